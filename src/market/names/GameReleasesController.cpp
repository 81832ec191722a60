#include "market/names/GameReleasesController.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataLoader.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GameGenre.h"
#include "core/data/GameTheme.h"
#include "core/data/GamingPlatform.h"
#include "core/market/GameStateController.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/logo/CustomImageController.h"
#include "market/companies/CompaniesController.h"
#include "market/names/ReleasesServices.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace brannoch {

namespace {

using Words = std::span<const std::string_view>;

constexpr std::array<std::string_view, 51> CommonWords { "Empire", "Quest", "Legends", "Chronicles", "Odyssey", "Saga",
    "Frontier", "Tale", "Legacy", "Realm", "Rise", "Shadow", "Destiny", "Infinity", "Guardian", "Awakening", "Genesis",
    "Horizon", "Secrets", "Echoes", "Winds", "Prophecy", "Whispers", "Vault", "Glory", "Honor", "Valor", "Thunder",
    "Storm", "Ember", "Blaze", "Spectre", "Oath", "Nightmare", "Dawn", "Eclipse", "Fallen", "Mystery", "Adventure",
    "Explorer", "Dream", "Wonder", "Journey", "Vision", "Flame", "Spirit", "Beacon", "Pulse", "Orbit", "Spark",
    "Signal" };

constexpr std::array<std::string_view, 20> Prefixes { "The", "A", "Project", "Operation", "Beyond", "Under", "Over",
    "Return to", "Escape from", "Call of", "Last", "Age of", "Rise of", "Fall of", "Curse of", "Legacy of",
    "Battle for", "Tales of", "Chronicles of", "Realm of" };

constexpr std::array<std::string_view, 20> Suffixes { "Remastered", "Definitive Edition", "Redux", "HD", "Reborn", "X",
    "VR", "2000", "2077", "3D", "Ultimate", "Gold Edition", "Chronicles", "Origins", "Online", "Infinite", "Enhanced",
    "Legendary Edition", "Extended", "Anniversary" };

constexpr std::array<std::string_view, 10> Connectors { "of", "and", "in", "from", "with", "without", "against", "for",
    "beyond", "beneath" };

constexpr std::array<std::string_view, 47> ActionWords { "Strike", "Battle", "Chaos", "Arena", "Rampage", "Force",
    "Assault", "Conflict", "Raid", "Siege", "Blitz", "Warzone", "Crusade", "Duel", "Clash", "Combat", "Uprising",
    "Melee", "Havoc", "Rumble", "Annihilation", "Storm", "Wrath", "Onslaught", "Gladiator", "Vendetta", "Riot",
    "Mayhem", "Brawl", "Inferno", "Rage", "Ambush", "Showdown", "Purge", "Outrage", "Rush", "Confrontation",
    "Overdrive", "Berserk", "Vortex", "Explosion", "Crisis", "Nemesis", "Impact", "Reactor", "Shock", "Strikepoint" };

// "Champion" stands twice, so it comes up twice as often.
constexpr std::array<std::string_view, 50> RpgWords { "Quest", "Kingdom", "Hero", "Myth", "Fate", "Saga", "Blade",
    "Prophecy", "Guardian", "Realm", "Legacy", "Chronicles", "Destiny", "Spell", "Sorcery", "Adventure", "Champion",
    "Ranger", "Mage", "Warrior", "Legend", "Mystic", "Oath", "Scrolls", "Covenant", "Ascension", "Reckoning",
    "Awakening", "Secrets", "Ancients", "Lore", "Summoner", "Pathfinder", "Rebirth", "Pilgrimage", "Bloodlines",
    "Runes", "Empire", "Paladin", "Wisdom", "Sanctum", "Cataclysm", "Warden", "Eclipse", "Divinity", "Echoes", "Hollow",
    "Throne", "Arcanum", "Champion" };

constexpr std::array<std::string_view, 47> AdventureWords { "Journey", "Expedition", "Mystery", "Explorer", "Lost",
    "Wonders", "Discovery", "Escape", "Secrets", "Voyage", "Treasure", "Legend", "Chronicle", "Pursuit", "Expanse",
    "Odyssey", "Quest", "Frontier", "Realm", "Path", "Trail", "Enigma", "Adventure", "Passage", "Horizon", "Pilgrimage",
    "Venture", "Encounter", "Riddle", "Legacy", "Island", "Search", "Map", "Uncharted", "Echoes", "Destiny", "Tales",
    "Mysteries", "Ruins", "Gateway", "Crossroads", "Voyager", "Trailblazer", "Wonder", "Whispers", "Hollow",
    "Outpost" };

constexpr std::array<std::string_view, 47> SimulationWords { "Simulator", "Vantor", "Builder", "Manager", "Factory",
    "City", "Empire", "World", "Workshop", "Studio", "Architect", "Planner", "Corporation", "Farm", "Industry",
    "Trader", "Production", "Market", "Business", "Trade", "Agency", "Economy", "Campus", "Resort", "Casino",
    "Paradise", "Academy", "Capital", "Estate", "Zoo", "Safari", "Universe", "Dynasty", "Network", "Garage", "Showroom",
    "Constructor", "Project", "System", "Guild", "Framework", "Enterprise", "Automation", "Lab", "Company",
    "Organization", "District" };

constexpr std::array<std::string_view, 44> StrategyWords { "Conquest", "Dominion", "Tactics", "Legion", "Command",
    "Siege", "Alliance", "Front", "Campaign", "Empire", "Frontier", "Order", "Coalition", "Generals", "Diplomacy",
    "Reign", "Fortress", "Kingdom", "Offensive", "Defensive", "Stronghold", "Outpost", "Colony", "Province", "Invasion",
    "Resistance", "Blockade", "Warfare", "Strategy", "Formation", "Squadron", "Armada", "Regiment", "Platoon",
    "Sovereign", "Revolution", "Doctrine", "Ambush", "Division", "Liberation", "Annexation", "Treason", "Unification",
    "Frontlines" };

constexpr std::array<std::string_view, 51> CasualWords { "Fun", "Dash", "Puzzle", "Party", "Cute", "Jolly", "Happy",
    "Blast", "Joy", "Pop", "Jump", "Rush", "Delight", "Splash", "Frenzy", "Bounce", "Jam", "Match", "Bubble", "Charm",
    "Wonder", "Picnic", "Smash", "Fiesta", "Blossom", "Candy", "Sprint", "Glee", "Cheer", "Bliss", "Giggles",
    "Carnival", "Festival", "Whimsy", "Magic", "Sparkle", "Sprinkle", "Glitter", "Dazzle", "Harmony", "Surprise",
    "Wonderland", "Craze", "Amusement", "Jubilee", "Twinkle", "Breeze", "Joyride", "Muffin", "Toys", "Zing" };

constexpr std::array<std::string_view, 18> StudioAdjectives { "Dark", "Neon", "Pixel", "Silent", "Epic", "Frozen",
    "Lunar", "Cyber", "Golden", "Quantum", "Infinite", "Hyper", "Lost", "Solar", "Iron", "Electric", "Fire", "Wild" };

constexpr std::array<std::string_view, 17> StudioNouns { "Void", "Echo", "Storm", "Nova", "Phoenix", "Eclipse",
    "Vortex", "Shadow", "Binary", "Circuit", "Titan", "Dawn", "Chaos", "Glitch", "Sage", "Zenith", "Synth" };

constexpr std::array<std::string_view, 15> StudioEndings { "Wolf", "Games", "Studios", "Interactive", "Pixel", "Forge",
    "Works", "Lab", "Entertainment", "Productions", "Soft", "Code", "Vision", "Craft", "Realm" };

Words GenreWords(const std::string& genreKey)
{
    if (genreKey == "action")
        return ActionWords;
    if (genreKey == "rpg")
        return RpgWords;
    if (genreKey == "adventure")
        return AdventureWords;
    if (genreKey == "simulation")
        return SimulationWords;
    if (genreKey == "strategy")
        return StrategyWords;
    if (genreKey == "casual")
        return CasualWords;
    return CommonWords;
}

/// A word of the list; a draw outside it is a fault of the caller's generator.
std::string Pick(Words words, const GameReleasesController::Draw& draw)
{
    const std::int32_t index = draw(static_cast<std::int32_t>(words.size()));
    if (index < 0 || static_cast<std::size_t>(index) >= words.size())
        throw std::out_of_range("A name draw fell outside its word list.");
    return std::string(words[static_cast<std::size_t>(index)]);
}

std::int32_t DrawNumber(std::int32_t count, const GameReleasesController::Draw& draw)
{
    const std::int32_t number = draw(count);
    if (number < 0 || number >= count)
        throw std::out_of_range("A name draw fell outside its range.");
    return number;
}

std::int32_t SharedDraw(std::int32_t count)
{
    return GlobalRandom::Range(0, count);
}

GameReleasesController* instance = nullptr;

std::string LowerTrimmed(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last
        = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    std::string result = first < last ? std::string(first, last) : std::string();
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

int WholeNumber(std::string_view part, const std::string& date)
{
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        throw std::invalid_argument("The release date \"" + date + "\" is not a day, a month and a year");
    return value;
}

struct MonthOfYear {
    int month = 0;
    int year = 0;
};

/// The month and year of a "dd.mm.yyyy" date; none for a date of fewer than three parts.
std::optional<MonthOfYear> ReadMonth(const std::string& date)
{
    const std::size_t first = date.find('.');
    const std::size_t second = first == std::string::npos ? first : date.find('.', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    const std::size_t third = date.find('.', second + 1);
    const std::string_view text(date);
    WholeNumber(text.substr(0, first), date);
    const int month = WholeNumber(text.substr(first + 1, second - first - 1), date);
    const int year = WholeNumber(
        third == std::string::npos ? text.substr(second + 1) : text.substr(second + 1, third - second - 1), date);
    return MonthOfYear { month, year };
}

/// The year of a release date; 0 for one of fewer than three parts.
int ReleaseYear(const std::string& date)
{
    const std::optional<MonthOfYear> read = ReadMonth(date);
    return read ? read->year : 0;
}

/// The graphics technology index that a game of that size reaches in that year on its own.
int YearTechnology(const std::string& gameSize, int year)
{
    // Small, Medium and AAA by the periods of the table: before 1996, 1996, then two years each from 1997.
    static constexpr std::array<std::array<int, 3>, 9> Levels { { { 0, 1, 1 }, { 0, 1, 2 }, { 1, 2, 3 }, { 2, 3, 4 },
        { 3, 4, 5 }, { 4, 5, 6 }, { 5, 6, 7 }, { 6, 7, 8 }, { 7, 8, 8 } } };
    std::size_t period = 0;
    if (year >= 2009)
        period = 8;
    else if (year >= 1997)
        period = static_cast<std::size_t>(2 + (year - 1997) / 2);
    else if (year == 1996)
        period = 1;
    const std::size_t column = gameSize == "Small" ? 0 : gameSize == "Medium" ? 1 : 2;
    return Levels.at(period).at(column);
}

} // namespace

GameReleasesController::GameReleasesController(ReleasesServices& services)
    : _services(services)
{
    if (instance)
        throw std::logic_error("The rival releases already exist");
    instance = this;
}

GameReleasesController::~GameReleasesController()
{
    _writer.disconnect();
    if (instance == this)
        instance = nullptr;
}

GameReleasesController& GameReleasesController::Instance()
{
    if (!instance)
        throw std::logic_error("There are no rival releases");
    return *instance;
}

bool GameReleasesController::Exists()
{
    return instance != nullptr;
}

void GameReleasesController::LoadData()
{
    const std::optional<std::string> table = DataLoader::LoadJson(TableKey);
    if (!table)
        throw std::runtime_error("The game data table \"game_releases\" is missing");
    std::string released;
    SavesController::TryGetFile(FileKey, released);
    LoadData(*table, released);
    _writer.disconnect();
    _writer = SavesController::OnSaveEvent().connect([this] { Save(); });
}

void GameReleasesController::LoadData(const std::string& table, const std::string& released)
{
    std::vector<CompanyGame> games = RecordJson::FromText<CompanyGamesArray>(table).games;
    std::vector<std::pair<int, std::size_t>> days;
    days.reserve(games.size());
    for (std::size_t index = 0; index < games.size(); ++index)
        days.emplace_back(TimeController::GetDateDays(games[index].releaseDate), index);
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CompanyGame> ordered;
    ordered.reserve(games.size());
    for (const auto& [day, index] : days)
        ordered.push_back(std::move(games.at(index)));

    std::deque<CompanyGame> releasedGames;
    std::unordered_map<std::string, std::size_t> releasedIndex;
    if (!released.empty()) {
        for (CompanyGame& game : RecordJson::FromText<CompanyGamesArray>(released).games) {
            const auto found = releasedIndex.find(game.key);
            if (found != releasedIndex.end()) {
                releasedGames.at(found->second) = std::move(game);
                continue;
            }
            releasedIndex.emplace(game.key, releasedGames.size());
            releasedGames.push_back(std::move(game));
        }
    }

    std::unordered_map<std::string, std::size_t> tableKeys;
    for (std::size_t index = 0; index < ordered.size(); ++index)
        tableKeys.emplace(ordered[index].key, index);
    _games = std::move(ordered);
    _tableKeys = std::move(tableKeys);
    _releasedGames = std::move(releasedGames);
    _releasedIndex = std::move(releasedIndex);
}

void GameReleasesController::Save() const
{
    CompanyGamesArray data;
    data.games.assign(_releasedGames.begin(), _releasedGames.end());
    SavesController::SetFile(FileKey, RecordJson::ToText(data));
}

void GameReleasesController::QuarterUpdate()
{
    const int month = TimeController::Month();
    const int year = TimeController::Year();

    std::vector<CompanyGame> quarter;
    for (const CompanyGame& game : _games) {
        const QuarterPlace place = CheckDateInLastQuarter(game.releaseDate, month, year);
        if (place == QuarterPlace::Later)
            break;
        if (place == QuarterPlace::Inside)
            quarter.push_back(game);
    }

    std::vector<std::int32_t> playerGames;
    int small = 0;
    int medium = 0;
    int aaa = 0;
    const auto count = [&small, &medium, &aaa](const std::string& size) {
        small += size == "Small";
        medium += size == "Medium";
        aaa += size == "AAA";
    };
    if (CompanyDataController::Exists()) {
        const std::vector<Game>& games = CompanyDataController::GetGamesList();
        for (std::size_t index = games.size(); index-- > 0;) {
            const QuarterPlace place = CheckDateInLastQuarter(games[index].releaseDate, month, year);
            if (place == QuarterPlace::Earlier)
                break;
            if (place == QuarterPlace::Inside) {
                playerGames.push_back(static_cast<std::int32_t>(index));
                count(games[index].gameSize);
            }
        }
    }
    for (const CompanyGame& game : quarter)
        count(game.gameSize);

    for (const std::string& size : GetAdditionalReleaseSizes(small, medium, aaa))
        quarter.push_back(GenerateGame(size, quarter));

    const int researched = GetResearchedGraphicsLevel();
    for (CompanyGame& game : quarter) {
        game.title = GetGameTitle(game.title);
        game.platforms = GetPlatforms(game.gameSize, game.developer, year);
        game.graphicsTechnology = GetGraphicsTechnology(game.gameSize, year, researched);
        Release(game);
    }
    PostNews(quarter, playerGames);
}

void GameReleasesController::Release(CompanyGame game)
{
    const std::string key = game.key;
    const auto found = _releasedIndex.find(key);
    if (found != _releasedIndex.end())
        _releasedGames.at(found->second) = game;
    else {
        _releasedIndex.emplace(key, _releasedGames.size());
        _releasedGames.push_back(game);
    }
    CompaniesController::AddGame(game.developer, key);
    if (GameStateController::Exists())
        for (const std::string& platform : game.platforms)
            GameStateController::AddPlatformGame(platform, key);
}

void GameReleasesController::PostNews(
    const std::vector<CompanyGame>& released, const std::vector<std::int32_t>& playerGames) const
{
    std::vector<ReleaseEntry> entries;
    for (const CompanyGame& game : released)
        entries.push_back({ false, game.key, game.rating, game.developer });
    for (const std::int32_t id : playerGames)
        entries.push_back({ true, std::to_string(id), CompanyDataController::GetGame(id).rating, {} });
    entries = GetBestReleases(std::move(entries));
    if (entries.empty())
        return;

    MarketNews news;
    news.type = "game_releases";
    news.titleKey = "game_releases_title";
    news.textKey = "game_releases_text";
    news.iconKey = "icon.gameplay";
    std::string flags;
    for (const ReleaseEntry& entry : entries) {
        if (!flags.empty())
            flags += '.';
        flags += entry.player ? "True" : "False";
        if (entry.player)
            news.aboutPlayer = true;
        else if (CompaniesController::CompanyExists(entry.developer)
            && std::find(news.companies.begin(), news.companies.end(), entry.developer) == news.companies.end())
            news.companies.push_back(entry.developer);
    }
    news.parameters.push_back(flags);
    for (const ReleaseEntry& entry : entries)
        news.parameters.push_back(entry.key);
    _services.AddNew(news);
}

CompanyGame* GameReleasesController::GetGame(const std::string& key)
{
    if (!instance)
        return nullptr;
    const auto found = instance->_releasedIndex.find(key);
    return found == instance->_releasedIndex.end() ? nullptr : &instance->_releasedGames.at(found->second);
}

bool GameReleasesController::CheckGameName(const std::string& name)
{
    if (!instance)
        return true;
    const std::string wanted = LowerTrimmed(name);
    return std::none_of(instance->_releasedGames.begin(), instance->_releasedGames.end(),
        [&wanted](const CompanyGame& game) { return LowerTrimmed(game.title) == wanted; });
}

std::vector<CompanyGame> GameReleasesController::GetLastYearReleases()
{
    std::vector<CompanyGame> games;
    if (!instance)
        return games;
    const int lastYear = TimeController::Year() - 1;
    for (const CompanyGame& game : instance->_releasedGames) {
        const int year = ReleaseYear(game.releaseDate);
        if (year > lastYear)
            break;
        if (year == lastYear)
            games.push_back(game);
    }
    return games;
}

std::vector<std::int32_t> GameReleasesController::GetPlayerLastYearReleases()
{
    std::vector<std::int32_t> ids;
    if (!CompanyDataController::Exists())
        return ids;
    const int lastYear = TimeController::Year() - 1;
    const std::vector<Game>& games = CompanyDataController::GetGamesList();
    for (std::size_t index = games.size(); index-- > 0;) {
        const int year = ReleaseYear(games[index].releaseDate);
        if (year < lastYear)
            break;
        if (year == lastYear)
            ids.push_back(static_cast<std::int32_t>(index));
    }
    return ids;
}

GameReleasesController::QuarterPlace GameReleasesController::CheckDateInLastQuarter(
    const std::string& date, int month, int year)
{
    const std::optional<MonthOfYear> read = ReadMonth(date);
    if (!read)
        return QuarterPlace::Earlier;
    const int firstMonth = month == 1 ? 10 : month - 3;
    const int quarterYear = month == 1 ? year - 1 : year;
    // Months counted from year 0, so that the year's turn needs no case of its own.
    const long long when = static_cast<long long>(read->year) * 12 + read->month;
    const long long first = static_cast<long long>(quarterYear) * 12 + firstMonth;
    if (when < first)
        return QuarterPlace::Earlier;
    if (when > first + 2)
        return QuarterPlace::Later;
    return QuarterPlace::Inside;
}

std::string GameReleasesController::GetGameTitle(const std::string& title)
{
    const auto accepted = [](const std::string& name) {
        return CompanyDataController::Exists() ? CompanyDataController::CheckUniqueName(name) : CheckGameName(name);
    };
    if (accepted(title))
        return title;
    for (const std::string& variant : { "The " + title, "A " + title, title + " X", title + " Z", "Project " + title })
        if (accepted(variant))
            return variant;
    return fmt::format("{} {}", title, GlobalRandom::Range(2, 20));
}

std::vector<std::string> GameReleasesController::GetAdditionalReleaseSizes(int small, int medium, int aaa)
{
    std::vector<std::string> sizes;
    if (small + medium > 0 && small + medium + aaa > 4)
        return sizes;
    while (true) {
        const bool few = small + medium + aaa <= 4;
        if (small == 0) {
            sizes.emplace_back("Small");
            ++small;
        } else if (medium == 0) {
            sizes.emplace_back("Medium");
            ++medium;
        } else if (!few) {
            break;
        } else if (aaa == 0) {
            sizes.emplace_back("AAA");
            ++aaa;
        } else if (small >= medium) {
            sizes.emplace_back("Medium");
            ++medium;
        } else {
            sizes.emplace_back("Small");
            ++small;
        }
    }
    return sizes;
}

std::size_t GameReleasesController::GetPlatformsCount(const std::string& gameSize, int year)
{
    if (gameSize == "Small")
        return year < 1998 ? 1 : year < 2000 ? 2 : 3;
    if (gameSize == "Medium")
        return year < 1998 ? 2 : 3;
    return 3;
}

std::vector<std::string> GameReleasesController::GetPlatforms(
    const std::string& gameSize, const std::string& developer, int year)
{
    std::vector<std::string> candidates
        = GameStateController::Exists() ? GameStateController::GetAvailablePlatforms() : std::vector<std::string>();
    const std::size_t count = GetPlatformsCount(gameSize, year);
    if (count >= candidates.size())
        return candidates;
    const auto own = std::find_if(candidates.begin(), candidates.end(), [&developer](const std::string& key) {
        return DataManager::CheckPlatform(key) && DataManager::GetPlatform(key).producer == developer;
    });
    std::vector<std::string> platforms;
    if (own != candidates.end())
        platforms.push_back(*own);
    for (const std::string& key : candidates) {
        if (platforms.size() >= count)
            break;
        if (own == candidates.end() || key != *own)
            platforms.push_back(key);
    }
    return platforms;
}

int GameReleasesController::GetResearchedGraphicsLevel()
{
    // The first level is where every studio starts; research begins at the one after it.
    int level = 1;
    if (!Researches::Exists())
        return level;
    for (std::size_t index = 2; index < DataManager::GRAPHICS_TECHNOLOGIES.size(); ++index) {
        if (!Researches::CheckTechnologyResearched(
                "graphics_technology_" + std::string(DataManager::GRAPHICS_TECHNOLOGIES[index])))
            break;
        ++level;
    }
    return level;
}

std::string GameReleasesController::GetGraphicsTechnology(const std::string& gameSize, int year, int researchedLevel)
{
    const int behind = gameSize == "Small" ? 2 : 1;
    const int index = std::clamp(std::max(YearTechnology(gameSize, year), researchedLevel - behind), 0,
        static_cast<int>(DataManager::GRAPHICS_TECHNOLOGIES.size()) - 1);
    return std::string(DataManager::GRAPHICS_TECHNOLOGIES.at(static_cast<std::size_t>(index)));
}

std::vector<GameReleasesController::ReleaseEntry> GameReleasesController::GetBestReleases(
    std::vector<ReleaseEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const ReleaseEntry& a, const ReleaseEntry& b) {
        if (a.rating != b.rating)
            return a.rating > b.rating;
        return a.player && !b.player;
    });
    if (entries.size() > NewsEntries)
        entries.resize(NewsEntries);
    return entries;
}

CompanyGame GameReleasesController::GenerateGame(
    const std::string& gameSize, const std::vector<CompanyGame>& quarter) const
{
    const std::vector<GameTheme>& themes = DataManager::GetGameThemes();
    const std::vector<GameGenre>& genres = DataManager::GetGameGenres();
    if (themes.empty() || genres.empty())
        throw std::logic_error("A game is generated without themes or genres in the catalogue");
    const auto pick = [](std::size_t size) {
        return static_cast<std::size_t>(GlobalRandom::Range(0, static_cast<std::int32_t>(size)));
    };
    const GameTheme& theme = themes.at(pick(themes.size()));
    const GameGenre* genre = &genres.at(pick(genres.size()));
    const auto compatibility = [&theme](const GameGenre& candidate) {
        const std::int32_t* value = theme.genresCompatibility.Find(candidate.key);
        return value ? *value : 60;
    };
    for (int redraw = 0; redraw < 3 && compatibility(*genre) < 50; ++redraw)
        genre = &genres.at(pick(genres.size()));

    CompanyGame game;
    game.title = GetGameTitle(GenerateGameName(theme, *genre));
    game.key = GetUniqueKey(StringUtility::ConvertToKey(game.title), quarter);
    game.genres = { genre->key };
    game.themes = { theme.key };
    game.targetAudience = "all";
    game.gameSize = gameSize;
    game.logo = CustomImageController::GetDefaultGameLogo(theme.key);
    game.developer = GenerateStudioName();

    const int month = TimeController::Month();
    const int year = TimeController::Year();
    const int releaseMonth = month == 1 ? GlobalRandom::Range(10, 13) : month - GlobalRandom::Range(1, 4);
    const int releaseYear = month == 1 ? year - 1 : year;
    const int day
        = GlobalRandom::Range(1, TimeController::MONTH_DAYS_ARRAY.at(static_cast<std::size_t>(releaseMonth - 1)) + 1);
    game.releaseDate = fmt::format("{:02}.{:02}.{}", day, releaseMonth, releaseYear);
    game.rating = static_cast<float>(GlobalRandom::Range(28, 39)) * 0.25f;
    return game;
}

bool GameReleasesController::KeyTaken(const std::string& key, const std::vector<CompanyGame>& quarter) const
{
    return _releasedIndex.contains(key) || _tableKeys.contains(key)
        || std::any_of(quarter.begin(), quarter.end(), [&key](const CompanyGame& game) { return game.key == key; });
}

std::string GameReleasesController::GetUniqueKey(const std::string& key, const std::vector<CompanyGame>& quarter) const
{
    if (!KeyTaken(key, quarter))
        return key;
    for (int number = 2;; ++number) {
        const std::string candidate = key + "_" + std::to_string(number);
        if (!KeyTaken(candidate, quarter))
            return candidate;
    }
}

std::string GameReleasesController::ThemeWord(const std::string& themeKey)
{
    std::string word = themeKey;
    std::replace(word.begin(), word.end(), '_', ' ');
    return StringUtility::ToCap(word);
}

std::string GameReleasesController::GenerateGameName(const GameTheme& theme, const GameGenre& genre)
{
    return GenerateGameName(theme, genre, SharedDraw);
}

std::string GameReleasesController::GenerateStudioName()
{
    return GenerateStudioName(SharedDraw);
}

std::string GameReleasesController::GenerateGameName(const GameTheme& theme, const GameGenre& genre, const Draw& draw)
{
    const std::string t = ThemeWord(theme.key);
    // The genre's word is drawn for every pattern, also those that leave it out.
    const std::string w = Pick(GenreWords(genre.key), draw);
    switch (DrawNumber(9, draw)) {
    case 0:
        return Pick(Prefixes, draw) + " " + t;
    case 1: {
        const std::string connector = Pick(Connectors, draw);
        return t + " " + connector + " " + Pick(CommonWords, draw);
    }
    case 2:
        return t + ": " + w;
    case 3:
        return w + " of " + t;
    case 4:
        return t + " " + Pick(Suffixes, draw);
    case 5:
        return w + " " + Pick(Connectors, draw) + " " + t;
    case 6:
        return Pick(Prefixes, draw) + " " + w;
    case 7:
        return w + ": " + t;
    default:
        return t + " " + w;
    }
}

std::string GameReleasesController::GenerateStudioName(const Draw& draw)
{
    // Each word is drawn in its own statement: the order of the draws is the order of the words.
    const std::int32_t form = DrawNumber(5, draw);
    std::string name = form == 2 || form == 3 ? Pick(StudioNouns, draw) : Pick(StudioAdjectives, draw);
    if (form == 4)
        name += " " + Pick(StudioNouns, draw);
    name += " " + Pick(StudioEndings, draw);
    return name;
}

} // namespace brannoch
