/*
 * Keeps the rival games in two lists: the table's, sorted by day, and the released ones, in the
 * order they came out. Loading fills both; each quarter the table games dated in it are copied,
 * topped up with generated ones, given title, platforms and technology, released one by one and
 * then put in the news. An index from key to position and a count per title go with the released
 * list and have to change together with it. Several scans stop at the first game outside their
 * period, so they rely on the lists being in date order.
 */
#include "market/names/GameReleasesController.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataLoader.h"
#include "core/data/Game.h"
#include "core/market/GameStateController.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/NameKey.h"
#include "core/time/TimeController.h"
#include "market/companies/CompaniesController.h"
#include "market/names/FillerReleases.h"
#include "market/names/ReleaseCalendar.h"
#include "market/names/ReleasePlatforms.h"
#include "market/names/ReleasesServices.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace brannoch {

namespace {

using Place = ReleaseCalendar::QuarterPlace;
} // namespace

// Only the reference is kept, so the services have to outlive the controller.
GameReleasesController::GameReleasesController(ReleasesServices& services)
    : _services(services)
{ }

GameReleasesController::~GameReleasesController()
{
    // The writer's slot holds `this`; left connected, the next save would call a destroyed object.
    _writer.disconnect();
}

void GameReleasesController::LoadData()
{
    const std::optional<std::string> table = DataLoader::LoadJson(TableKey);
    if (!table)
        throw std::runtime_error("The game data table \"game_releases\" is missing");
    std::string released;
    SavesController::TryGetFile(FileKey, released);
    LoadData(*table, released);
    // A second load would otherwise leave two writers connected. Connecting comes last, so a first
    // load that throws leaves no writer to store an empty list over the slot's record.
    _writer.disconnect();
    _writer = SavesController::OnSaveEvent().connect([this] { Save(); });
}

// Builds everything in local containers and moves them into the members at the end, so a text or
// date that cannot be read throws while the former state still stands.
void GameReleasesController::LoadData(const std::string& table, const std::string& released)
{
    std::vector<CompanyGame> games = RecordJson::FromText<CompanyGamesArray>(table).games;
    std::vector<std::pair<int, std::size_t>> days;
    days.reserve(games.size());
    for (std::size_t index = 0; index < games.size(); ++index)
        days.emplace_back(TimeController::GetDateDays(games[index].releaseDate), index);
    // Games of the same day keep their order in the table.
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CompanyGame> ordered;
    ordered.reserve(games.size());
    for (const auto& [day, index] : days)
        ordered.push_back(std::move(games.at(index)));

    std::deque<CompanyGame> releasedGames;
    std::unordered_map<std::string, std::size_t> releasedIndex;
    if (!released.empty()) {
        for (CompanyGame& game : RecordJson::FromText<CompanyGamesArray>(released).games) {
            // A key stored twice keeps its first position but takes the later record, so the index
            // has one entry per key.
            const auto found = releasedIndex.find(game.key);
            if (found != releasedIndex.end()) {
                releasedGames.at(found->second) = std::move(game);
                continue;
            }
            // The size before the push is the position the game is about to take, and the key is
            // copied before the game is moved away.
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
    // The title counts are not stored but rebuilt from the released games.
    _releasedTitles.clear();
    for (const CompanyGame& game : _releasedGames)
        CountTitle(game.title, 1);
}

void GameReleasesController::CountTitle(const std::string& title, int change)
{
    // A new title starts at 0 before the change is added. Entries at 0 are erased because
    // CheckGameName only asks whether one exists: with two bearers, replacing one leaves 1 and the
    // title stays taken.
    const auto [entry, added] = _releasedTitles.try_emplace(NameKey::Of(title), 0);
    entry->second += change;
    if (entry->second <= 0)
        _releasedTitles.erase(entry);
}

void GameReleasesController::Save() const
{
    CompanyGamesArray data;
    // The order is kept, so a reload finds the games as they were released.
    data.games.assign(_releasedGames.begin(), _releasedGames.end());
    SavesController::SetFile(FileKey, RecordJson::ToText(data));
}

// Gathers the table's and the player's games of the quarter, fills up by their sizes, then
// releases and reports. The player's games count towards the sizes but are not released here.
void GameReleasesController::QuarterUpdate()
{
    const int month = TimeController::Month();
    const int year = TimeController::Year();

    std::vector<CompanyGame> quarter;
    // Table games are never removed, so those of earlier quarters are passed over each time. The
    // matching ones are copied, which leaves the table's own titles untouched.
    for (const CompanyGame& game : _games) {
        const Place place = ReleaseCalendar::CheckDateInLastQuarter(game.releaseDate, month, year);
        if (place == Place::Later)
            break;
        if (place == Place::Inside)
            quarter.push_back(game);
    }

    std::vector<std::int32_t> playerGames;
    int small = 0;
    int medium = 0;
    int aaa = 0;
    const auto count = [&small, &medium, &aaa](const std::string& size) {
        // Each comparison adds 0 or 1; a size with another name counts nowhere.
        small += size == "Small";
        medium += size == "Medium";
        aaa += size == "AAA";
    };
    if (CompanyDataController::Exists()) {
        const std::vector<Game>& games = CompanyDataController::GetGamesList();
        // Runs from the newest game back and stops at the first one before the quarter. Games
        // dated after it are skipped, not counted.
        for (std::size_t index = games.size(); index-- > 0;) {
            const Place place = ReleaseCalendar::CheckDateInLastQuarter(games[index].releaseDate, month, year);
            if (place == Place::Earlier)
                break;
            if (place == Place::Inside) {
                playerGames.push_back(static_cast<std::int32_t>(index));
                count(games[index].gameSize);
            }
        }
    }
    for (const CompanyGame& game : quarter)
        count(game.gameSize);

    // The callback sees `quarter` as it grows, so a second generated game cannot take the key of
    // the first.
    for (const std::string& size : FillerReleases::GetAdditionalReleaseSizes(small, medium, aaa))
        quarter.push_back(FillerReleases::GenerateGame(
            size, [this, &quarter](const std::string& key) { return GetUniqueKey(key, quarter); }));

    const int researched = ReleasePlatforms::GetResearchedGraphicsLevel();
    for (CompanyGame& game : quarter) {
        // Title check and release alternate: each release registers its title before the next game
        // is checked, so two games of one quarter with the same title do not both keep it. The
        // platforms have to be set before Release, which files the game under them.
        game.title = FillerReleases::GetGameTitle(game.title);
        game.platforms = ReleasePlatforms::GetPlatforms(game.gameSize, game.developer, year);
        game.graphicsTechnology = ReleasePlatforms::GetGraphicsTechnology(game.gameSize, year, researched);
        Release(game);
    }
    PostNews(quarter, playerGames);
}

void GameReleasesController::Release(CompanyGame game)
{
    const std::string key = game.key;
    const auto found = _releasedIndex.find(key);
    // A key already released is replaced in place, so its position and pointers from GetGame stay
    // valid. The old title is given back before it is overwritten.
    if (found != _releasedIndex.end()) {
        CountTitle(_releasedGames.at(found->second).title, -1);
        _releasedGames.at(found->second) = game;
    } else {
        _releasedIndex.emplace(key, _releasedGames.size());
        _releasedGames.push_back(game);
    }
    CountTitle(game.title, 1);
    CompaniesController::AddGame(game.developer, key);
    // Without a game state the release still counts; only the listing by platform is left out.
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
    // The player's games have no developer here; their id, written as text, takes the place of the
    // key.
    for (const std::int32_t id : playerGames)
        entries.push_back({ true, std::to_string(id), CompanyDataController::GetGame(id).rating, {} });
    // Everything below uses the shortened list, so a player's game that misses the best five does
    // not mark the news as being about the player.
    entries = GetBestReleases(std::move(entries));
    if (entries.empty())
        return;

    MarketNews news;
    news.type = "game_releases";
    news.titleKey = "game_releases_title";
    news.textKey = "game_releases_text";
    news.iconKey = "icon.gameplay";
    std::string flags;
    // The flags become one parameter, joined by dots, and the keys follow in the same order:
    // rival, player, rival gives "False.True.False" and then three keys. A developer goes in once,
    // and only if the company exists.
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
    if (!Exists())
        return nullptr;
    // Looks at released games only; one still waiting in the table gives null.
    const auto found = Instance()._releasedIndex.find(key);
    return found == Instance()._releasedIndex.end() ? nullptr : &Instance()._releasedGames.at(found->second);
}

bool GameReleasesController::CheckGameName(const std::string& name)
{
    if (!Exists())
        return true;
    // Goes through the same NameKey as CountTitle, otherwise the lookup would miss.
    return !Instance()._releasedTitles.contains(NameKey::Of(name));
}

std::vector<CompanyGame> GameReleasesController::GetLastYearReleases()
{
    std::vector<CompanyGame> games;
    if (!Exists())
        return games;
    const int lastYear = TimeController::Year() - 1;
    for (const CompanyGame& game : Instance()._releasedGames) {
        const int year = ReleaseCalendar::ReleaseYear(game.releaseDate);
        // In 2005 the games of 2003 are passed over, those of 2004 taken, and the first of 2005
        // ends the scan.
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
    // The test comes before the decrement, so the unsigned index reaches 0 and an empty list ends
    // at once. The position in the list serves as the game's id.
    for (std::size_t index = games.size(); index-- > 0;) {
        const int year = ReleaseCalendar::ReleaseYear(games[index].releaseDate);
        if (year < lastYear)
            break;
        if (year == lastYear)
            ids.push_back(static_cast<std::int32_t>(index));
    }
    return ids;
}

std::vector<GameReleasesController::ReleaseEntry> GameReleasesController::GetBestReleases(
    std::vector<ReleaseEntry> entries)
{
    // Ratings 8 for a rival, 8 for the player and 9 for a rival come out as 9, the player's 8, the
    // rival's 8. Rivals with equal ratings keep the order they came in.
    std::stable_sort(entries.begin(), entries.end(), [](const ReleaseEntry& a, const ReleaseEntry& b) {
        if (a.rating != b.rating)
            return a.rating > b.rating;
        return a.player && !b.player;
    });
    if (entries.size() > NewsEntries)
        entries.resize(NewsEntries);
    return entries;
}

bool GameReleasesController::KeyTaken(const std::string& key, const std::vector<CompanyGame>& quarter) const
{
    // Table keys count before their games are out: a generated game holding one would be replaced
    // when the table's game is released.
    return _releasedIndex.contains(key) || _tableKeys.contains(key)
        || std::any_of(quarter.begin(), quarter.end(), [&key](const CompanyGame& game) { return game.key == key; });
}

std::string GameReleasesController::GetUniqueKey(const std::string& key, const std::vector<CompanyGame>& quarter) const
{
    if (!KeyTaken(key, quarter))
        return key;
    // With "dark_rise" and "dark_rise_2" taken the result is "dark_rise_3". The loop ends because
    // only finitely many keys are taken.
    for (int number = 2;; ++number) {
        const std::string candidate = key + "_" + std::to_string(number);
        if (!KeyTaken(candidate, quarter))
            return candidate;
    }
}

} // namespace brannoch
