/*
 * Chooses the winners of the past year once each January and gives out what they earn. DailyUpdate
 * calls HandOutAwards, which writes award texts into the winning records and leaves a Pending,
 * then starts the ceremony. FlushAfterEffects later pays the prize, adds the news and raises
 * popularity; a timer, a starting save or a scene change runs it, whichever comes first. The
 * company award must be judged last, because its points draw on the award texts and results of the
 * others.
 */
#include "market/awards/AwardsController.h"

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Company.h"
#include "core/data/CompanyGame.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamingPlatform.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "market/awards/AwardsServices.h"
#include "market/companies/CompaniesController.h"
#include "platform/log/Log.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace brannoch {

namespace {
constexpr const char* IndieKey = "best_indie_game";
constexpr const char* MediumKey = "best_medium_game";
constexpr const char* BestGameKey = "game_of_the_year";
constexpr const char* ConsoleKey = "platform_of_the_year";
// The company bonuses are added before the size factor multiplies the score, so a best game is
// worth 25 points at factor 1 and 50 at factor 2.
constexpr float IndieCompanyBonus = 5;
constexpr float MediumCompanyBonus = 10;
constexpr float BestGameCompanyBonus = 25;
constexpr float ConsoleCompanyBonus = 15;
constexpr std::size_t RevenueMonths = 12;

/// The year of a date text "dd.mm.yyyy"; 0 for one without a whole year.
int YearOf(const std::string& date)
{
    // For "04.01.2015" the last point is at index 5 and the digits after it give 2015.
    const std::size_t point = date.rfind('.');
    if (point == std::string::npos || point + 1 >= date.size())
        return 0;
    int year = 0;
    for (std::size_t i = point + 1; i < date.size(); ++i) {
        if (date[i] < '0' || date[i] > '9')
            return 0;
        year = year * 10 + (date[i] - '0');
        // Stopping above a million keeps the next multiplication by ten within the range of int.
        if (year > 1'000'000)
            return 0;
    }
    return year;
}

/// Days since a platform's market release; 0 for a date the market never knew.
float DaysSince(const std::string& date)
{
    // A platform without a known date gets no age penalty, and the text is not parsed as a date.
    if (date.empty() || date == GameStateController::UnknownDate)
        return 0;
    return static_cast<float>(TimeController::GetDateDays() - TimeController::GetDateDays(date));
}

std::string AwardText(const std::string& category, int year)
{
    return category + "." + std::to_string(year);
}

/// One side's candidates, best first.
template <typename Candidate> struct Ranked {
    // The two lists run in parallel: scores[i] belongs to entries[i].
    std::vector<Candidate> entries;
    std::vector<float> scores;

    bool Empty() const { return entries.empty(); }
};

template <typename Candidate, typename Score>
Ranked<Candidate> Rank(const std::vector<Candidate>& candidates, Score&& score)
{
    std::vector<std::pair<float, Candidate>> scored;
    for (const Candidate& candidate : candidates)
        scored.emplace_back(score(candidate), candidate);
    // The stable sort keeps equal scores in the order they came in, so the candidate listed first
    // leads. Just the scores are compared, which keeps pointer values out of the order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    Ranked<Candidate> ranked;
    for (auto& [value, candidate] : scored) {
        ranked.scores.push_back(value);
        ranked.entries.push_back(candidate);
    }
    return ranked;
}

/// The rival wins only with a strictly better best candidate; the player wins ties and any contest without rivals.
bool PlayerWins(const Ranked<CompanyGame*>& rivals, const Ranked<std::int32_t>& player)
{
    // The callers make sure that at least one side has a candidate, so false here means that there
    // is a rival to take the award.
    if (player.Empty())
        return false;
    // With 8.0 on both sides the player wins; a rival at 8.1 against 8.0 takes the award.
    return rivals.Empty() || !(rivals.scores.front() > player.scores.front());
}

} // namespace

// Ranks below every finite score; it stands for a company whose value gives no size factor.
const float AwardsController::LowestScore = -std::numeric_limits<float>::infinity();

AwardsController::AwardsController(AwardsServices& services)
    : _services(services)
{
    // A save or a scene change in the moment between the ceremony and its after-effects must not keep the award
    // texts without the prize.
    _saveStarted = SavesController::OnSaveStartedEvent().connect([this] { FlushAfterEffects(); });
    _sceneLeaving
        = ScenesController::ON_START_LOADING_SCENE().connect([this](const std::string&) { FlushAfterEffects(); });
}

AwardsController::~AwardsController()
{
    *_alive = false;
    // Both connections and the delayed call capture this, so they have to go before the members
    // do.
    _saveStarted.disconnect();
    _sceneLeaving.disconnect();
    Tweener::Instance().Kill(this);
}

bool AwardsController::AwardsShown()
{
    // Exists is asked first, so the answer is false without touching Instance when there is no
    // controller.
    return Exists() && Instance()._ceremony.Shown();
}

// The days 3 to 9 are seven in a row, so with totalDays growing by one a day exactly one of them
// leaves remainder 4. The lower bound rules out total day 4, which has the same remainder; the
// first total that can pass is 11.
bool AwardsController::IsAwardDay(int totalDays, int day, int month)
{
    return totalDays >= 10 && month == 1 && day >= 3 && day <= 9 && totalDays % 7 == 4;
}

void AwardsController::DailyUpdate()
{
    if (!IsAwardDay(TimeController::TotalDays(), TimeController::Day(), TimeController::Month()))
        return;
    const std::optional<AwardResults> results = HandOutAwards();
    if (!results)
        return;
    _ceremony.ShowAwardsAnimation(*results);
    // The check holds a weak pointer to a shared flag instead of this, so it can still be asked
    // after the controller is gone: lock then fails, or the flag reads false.
    const std::weak_ptr<bool> alive = _alive;
    Tweener::Instance().Delay(
        this, AfterEffectsDelay, [this] { FlushAfterEffects(); },
        [alive] {
            const std::shared_ptr<bool> held = alive.lock();
            return held && *held;
        });
}

void AwardsController::Skip(const std::string& logLine, const std::string& reason, int year)
{
    Log::Error(logLine);
    _services.ReportException(fmt::format("Awards skipped ({}), year {}", reason, year));
}

std::optional<AwardResults> AwardsController::HandOutAwards()
{
    // The awards look back: those held in January 2016 are for 2015.
    const int year = TimeController::Year() - 1;
    const std::vector<CompanyGame*> rivalGames = _services.LastYearRivalReleases();
    const std::vector<std::int32_t> playerGames = _services.PlayerLastYearReleases();
    std::int32_t awardsWon = 0;
    if (rivalGames.empty() && playerGames.empty()) {
        Skip("No releases", "no releases", year);
        return std::nullopt;
    }

    // Within one size the plain rating decides; the size weights apply just to the game of the
    // year.
    const auto rivalsOfSize = [&rivalGames](const std::string& size) {
        std::vector<CompanyGame*> games;
        for (CompanyGame* game : rivalGames)
            if (game->gameSize == size)
                games.push_back(game);
        return Rank(games, [](const CompanyGame* game) { return game->rating; });
    };
    const auto playerOfSize = [&playerGames](const std::string& size) {
        std::vector<std::int32_t> games;
        for (const std::int32_t id : playerGames)
            if (CompanyDataController::GetGame(id).gameSize == size)
                games.push_back(id);
        return Rank(games, [](std::int32_t id) { return CompanyDataController::GetGame(id).rating; });
    };

    const Ranked<CompanyGame*> indieRivals = rivalsOfSize("Small");
    const Ranked<std::int32_t> indiePlayer = playerOfSize("Small");
    // Both size classes are checked before the first award text is written, so skipping for lack
    // of small or medium games leaves the game records as they were.
    if (indieRivals.Empty() && indiePlayer.Empty()) {
        Skip("No indie games", "no indie games", year);
        return std::nullopt;
    }
    const Ranked<CompanyGame*> mediumRivals = rivalsOfSize("Medium");
    const Ranked<std::int32_t> mediumPlayer = playerOfSize("Medium");
    if (mediumRivals.Empty() && mediumPlayer.Empty()) {
        Skip("No medium games", "no medium games", year);
        return std::nullopt;
    }

    AwardResults results;
    results.year = year;
    // Stores the winner in the results and appends a text such as "best_indie_game.2015" to the
    // winning game's own record. GetCompanyPoints later takes these texts apart, so their form
    // must match what it expects. The rival branch may read the front entry because PlayerWins
    // returns false without rivals only when the player has no games either, which the checks
    // above exclude.
    const auto award = [&](const Ranked<CompanyGame*>& rivals, const Ranked<std::int32_t>& player,
                           const std::string& category, AwardResult& result) {
        result.player = PlayerWins(rivals, player);
        if (result.player) {
            const std::int32_t id = player.entries.front();
            CompanyDataController::GetGameForUpdate(id).awards.push_back(AwardText(category, year));
            result.winner = std::to_string(id);
            ++awardsWon;
        } else {
            CompanyGame* game = rivals.entries.front();
            game->awards.push_back(AwardText(category, year));
            result.winner = game->key;
        }
    };
    award(indieRivals, indiePlayer, IndieKey, results.BestIndieGame);
    award(mediumRivals, mediumPlayer, MediumKey, results.BestMediumGame);
    // Games of every size compete here, so a winner of the small or medium award can win this one
    // too.
    award(Rank(rivalGames, [](const CompanyGame* game) { return GetGameOfTheYearPoints(*game); }),
        Rank(playerGames, [](std::int32_t id) { return GetGameOfTheYearPoints(id); }), BestGameKey, results.BestGame);

    // The platform of the year: last year's catalogue platforms, then last year's player consoles; failing both,
    // everything on the market.
    struct PlatformCandidate {
        bool player = false;
        std::string key;
        float score = 0;
    };
    std::vector<PlatformCandidate> platforms;
    for (const GamingPlatform& platform : GameStateController::GetLastYearPlatforms())
        platforms.push_back({ false, platform.key, GetConsolePoints(platform) });
    for (const MarketConsole& console : GameStateController::GetLastYearPlayerConsoles()) {
        // A market console without a player record cannot be scored and is left out.
        if (const PlayerConsole* record = CompanyDataController::GetConsole(console.title))
            platforms.push_back({ true, console.title, GetConsolePoints(*record) });
    }
    if (platforms.empty()) {
        // The player's consoles are gathered apart and appended after the loop, so catalogue
        // platforms come first here as well and win ties.
        std::vector<PlatformCandidate> consoles;
        for (const std::string& key : GameStateController::GetAvailablePlatforms()) {
            if (key == "pc")
                continue;
            if (DataManager::CheckPlatform(key))
                platforms.push_back({ false, key, GetConsolePoints(DataManager::GetPlatform(key)) });
            else if (const PlayerConsole* record = CompanyDataController::GetConsole(key))
                consoles.push_back({ true, key, GetConsolePoints(*record) });
        }
        platforms.insert(platforms.end(), consoles.begin(), consoles.end());
    }
    if (platforms.empty()) {
        Skip("No platforms", "no platforms", year);
        return std::nullopt;
    }
    // The strict comparison keeps the earliest of equal candidates. The pointer stays valid
    // because the vector no longer changes from here on.
    const PlatformCandidate* bestPlatform = &platforms.front();
    for (const PlatformCandidate& candidate : platforms)
        if (candidate.score > bestPlatform->score)
            bestPlatform = &candidate;
    results.BestConsole = { bestPlatform->player, bestPlatform->key };
    // A player's console gets an award text in its record; a catalogue platform's win is kept in
    // the results alone, which is where GetCompanyPoints looks for it.
    if (bestPlatform->player) {
        if (PlayerConsole* console = CompanyDataController::GetConsoleForUpdate(bestPlatform->key))
            console->awards.push_back(AwardText(ConsoleKey, year));
    }

    // The company of the year.
    const Company* bestRival = nullptr;
    float bestRivalScore = LowestScore;
    // The local copy must live until the winner's key has been read, since bestRival points into
    // it.
    const std::vector<Company> companies = CompaniesController::GetCompanies();
    for (const Company& company : companies) {
        const float score = GetCompanyPoints(company, results);
        // The first company is accepted whatever its score, so bestRival is null only when there
        // are no companies.
        if (!bestRival || score > bestRivalScore) {
            bestRival = &company;
            bestRivalScore = score;
        }
    }
    // A rival has to be strictly ahead: at 40 to 40 the player's company wins, as it does when
    // there are no rivals. GetPlayerCompanyPoints needs the four earlier results to be filled in
    // by now.
    const bool rivalCompanyWins = bestRival && bestRivalScore > GetPlayerCompanyPoints(playerGames, results);
    results.BestCompany = rivalCompanyWins ? AwardResult { false, bestRival->key } : AwardResult { true, "" };
    if (!rivalCompanyWins)
        ++awardsWon;

    // Set before returning, so a save or scene change that comes before the timer finds the
    // effects and applies them.
    _pending = Pending { results, awardsWon };
    return results;
}

// Adds ratings up without averaging, so a platform with many games gains on one with a few good
// ones: ten games rated 6 give 60, three rated 9 give 27.
float AwardsController::PlatformGamesRatings(const std::string& key)
{
    // The player's games first, then the rivals' games the market recorded for the platform.
    const auto [rivalGames, playerGames] = GameStateController::GetPlatformGames(key);
    float sum = 0;
    for (const std::int32_t id : playerGames) {
        // An id outside the list of games is passed over, so it never reaches GetGame.
        if (id >= 0 && id < CompanyDataController::GetGamesNumber())
            sum += CompanyDataController::GetGame(id).rating;
    }
    // Rival games are looked up through the controller's services; while no controller exists,
    // just the player's games count.
    if (Exists()) {
        for (const std::string& game : rivalGames)
            if (const CompanyGame* record = Instance()._services.RivalGame(game))
                sum += record->rating;
    }
    return sum;
}

// Larger games get a head start: a Medium game rated 8 scores 9.2 and an AAA game rated 7.5 scores
// 9.75, both ahead of a Small one rated 9. Any other size keeps its rating.
float AwardsController::GetGameOfTheYearPoints(float rating, const std::string& gameSize)
{
    if (gameSize == "Medium")
        return rating * 1.15f;
    if (gameSize == "AAA")
        return rating * 1.3f;
    return rating;
}

float AwardsController::GetGameOfTheYearPoints(const CompanyGame& game)
{
    return GetGameOfTheYearPoints(game.rating, game.gameSize);
}

float AwardsController::GetGameOfTheYearPoints(std::int32_t gameId)
{
    const Game& game = CompanyDataController::GetGame(gameId);
    return GetGameOfTheYearPoints(game.rating, game.gameSize);
}

// Adds the starting popularity, the present popularity if the platform is on the market and half
// the sum of its games' ratings, and takes off a tenth of a point per day since release. With 20,
// 15, 200 days and ratings of 60 that is 20 + 15 - 20 + 30 = 45. An old platform can fall below
// zero.
float AwardsController::GetConsolePoints(const GamingPlatform& platform)
{
    float score = platform.targetStartPopularity;
    if (GameStateController::CheckPlatformAvailable(platform.key))
        score += GameStateController::GetPlatformPopularity(platform.key);
    score -= 0.1f * DaysSince(GameStateController::GetPlatformReleaseDate(platform.key));
    return score + 0.5f * PlatformGamesRatings(platform.key);
}

float AwardsController::GetConsolePoints(const PlayerConsole& console)
{
    float score = GameBalanceAlgorithms::GetPlayerConsoleStartMarketShare(console.popularity, console.rating);
    if (GameStateController::CheckPlatformAvailable(console.title))
        score += GameStateController::GetPlatformPopularity(console.title);
    score -= 0.1f * DaysSince(GameStateController::GetPlatformReleaseDate(console.title));
    // The rating scales the whole total, games included: 7 leaves it unchanged and a lower rating
    // shrinks it.
    return (score + 0.5f * PlatformGamesRatings(console.title)) * (console.rating / 7);
}

// Turns the change between the first and the last of twelve months into points, from -12.5 to 50
// for revenues that are not negative. The list must run from oldest to newest.
float AwardsController::RevenueGrowth(std::span<const std::int64_t> revenues)
{
    // Keeps the newest twelve entries; with fifteen, the first three are dropped.
    if (revenues.size() > RevenueMonths)
        revenues = revenues.subspan(revenues.size() - RevenueMonths);
    // A short history is led by months without revenue.
    const std::int64_t oldest = revenues.size() < RevenueMonths ? 0 : revenues.front();
    // Leaving here also covers an empty list, for which back() would be undefined, and a zero that
    // would be divided by.
    if (oldest == 0)
        return -12.5f;
    const std::int64_t newest = revenues.back();
    const auto growth = static_cast<float>(static_cast<long double>(newest) / static_cast<long double>(oldest) - 1.0L);
    // A fall from 100 to 70 is -0.3 and gives the flat -6.25. That equals 25 times -0.25, so the
    // points do not jump at the limit.
    if (growth < -0.25f)
        return -6.25f;
    // Growth from 100 to 150 gives 12.5 points; three times the revenue or more gives the full 50.
    return 25 * std::min(growth, 2.0f);
}

// The factor is the fifth root of the value in millions, held between 1 and 5: 32 million gives 2,
// anything up to one million gives 1, and 3125 million or more gives 5. A negative value has no
// factor, as std::pow would return NaN for it.
std::optional<float> AwardsController::SizeFactor(std::int64_t companyValue)
{
    if (companyValue < 0)
        return std::nullopt;
    const double factor = std::pow(static_cast<double>(companyValue) / 1'000'000.0, 0.2);
    return static_cast<float>(std::clamp(factor, 1.0, 5.0));
}

// Scores a rival company from its games of the year, their awards, its platforms and its revenue,
// then multiplies by the size factor. The award texts of that year must already be in the game
// records, or the bonuses are missed.
float AwardsController::GetCompanyPoints(const Company& company, const AwardResults& results) const
{
    const std::optional<float> size = SizeFactor(company.companyPrice);
    if (!size)
        return LowestScore;
    const int year = results.year;
    const std::string yearSuffix = "." + std::to_string(year);
    float score = 1;
    for (const std::string& key : company.games) {
        const CompanyGame* game = _services.RivalGame(key);
        // Unknown games and those released in another year add nothing, and their awards are not
        // read either.
        if (!game || YearOf(game->releaseDate) != year)
            continue;
        score += game->rating;
        for (const std::string& text : game->awards) {
            // For 2015 the suffix is ".2015", so "best_indie_game.2015" passes and is cut to
            // "best_indie_game". The length check turns away a text that is nothing but the
            // suffix.
            if (text.size() <= yearSuffix.size() || !text.ends_with(yearSuffix))
                continue;
            const std::string category = text.substr(0, text.size() - yearSuffix.size());
            if (category == IndieKey)
                score += IndieCompanyBonus;
            else if (category == MediumKey)
                score += MediumCompanyBonus;
            else if (category == BestGameKey)
                score += BestGameCompanyBonus;
        }
    }
    const auto& consoles = company.consoles;
    // The player flag is tested first because a player's console is named by its title, which must
    // not be matched against catalogue keys.
    if (!results.BestConsole.player
        && std::find(consoles.begin(), consoles.end(), results.BestConsole.winner) != consoles.end())
        score += ConsoleCompanyBonus;
    for (const std::string& key : consoles) {
        if (!DataManager::CheckPlatform(key) || YearOf(GameStateController::GetPlatformReleaseDate(key)) != year)
            continue;
        // A platform released in the award year adds a fifth of its points, so 45 become 9.
        score += GetConsolePoints(DataManager::GetPlatform(key)) / 5;
    }
    score += RevenueGrowth(company.revenue);
    return score * *size;
}

// Mirrors GetCompanyPoints for the player, with the same weights, so a change to one side's
// scoring tips the contest unless the other follows. Bonuses come from the results instead of
// award texts, and the games must already be limited to the award year. Ratings of 8 and 7, the
// indie award and 50 percent growth give 1 + 15 + 5 + 12.5 = 33.5, which a size factor of 2
// doubles to 67.
float AwardsController::GetPlayerCompanyPoints(
    const std::vector<std::int32_t>& games, const AwardResults& results) const
{
    const std::optional<float> size = SizeFactor(_services.PlayerCompanyValue());
    if (!size)
        return LowestScore;
    float score = 1;
    for (const std::int32_t id : games)
        score += CompanyDataController::GetGame(id).rating;
    if (results.BestIndieGame.player)
        score += IndieCompanyBonus;
    if (results.BestMediumGame.player)
        score += MediumCompanyBonus;
    if (results.BestGame.player)
        score += BestGameCompanyBonus;
    if (results.BestConsole.player)
        score += ConsoleCompanyBonus;
    for (const PlayerConsole& console : CompanyDataController::GetConsolesList()) {
        if (YearOf(console.releaseDate) == results.year)
            score += GetConsolePoints(console) / 5;
    }
    const std::vector<std::int64_t> revenues = _services.PlayerRevenues();
    score += RevenueGrowth(revenues);
    return score * *size;
}

std::int64_t AwardsController::PrizeMoney(const AwardResults& results)
{
    std::int64_t sum = 0;
    if (results.BestIndieGame.player)
        sum += BestIndieGamePrize;
    if (results.BestMediumGame.player)
        sum += BestMediumGamePrize;
    if (results.BestGame.player)
        sum += BestGamePrize;
    if (results.BestConsole.player)
        sum += BestConsolePrize;
    if (results.BestCompany.player)
        sum += BestCompanyPrize;
    return sum;
}

void AwardsController::AddMoney(const AwardResults& results)
{
    const std::int64_t sum = PrizeMoney(results);
    // Without a prize there is no entry in the finances and no income display.
    if (sum <= 0)
        return;
    FinancesController::AddMoney(sum, FinancesController::IncomeType::Awards);
    _services.ShowIncome("awards", sum);
}

std::string AwardsController::GameTitle(const AwardResult& award) const
{
    // The winner text holds the player's game id in decimal here, which std::stoi needs; for a
    // rival it is a key and goes through the lookup below.
    if (award.player)
        return CompanyDataController::GetGame(std::stoi(award.winner)).title;
    const CompanyGame* game = _services.RivalGame(award.winner);
    // A rival's game that is no longer found is named by its key.
    return game ? game->title : award.winner;
}

void AwardsController::AddNew(const AwardResults& results)
{
    MarketNews news;
    news.type = "game_awards";
    news.titleKey = "game_rewards_title";
    news.textKey = "game_rewards_text";
    news.iconKey = "feature.achievements";

    const AwardResult& console = results.BestConsole;
    // The player's console is already named by its title; a catalogue key is exchanged for the
    // platform's title if it is known.
    std::string platformName = console.winner;
    if (!console.player && DataManager::CheckPlatform(console.winner))
        platformName = DataManager::GetPlatform(console.winner).title;
    const AwardResult& company = results.BestCompany;
    news.parameters = { std::to_string(results.year), GameTitle(results.BestIndieGame),
        GameTitle(results.BestMediumGame), GameTitle(results.BestGame), platformName,
        company.player ? CompanyDataController::GetCompanyName()
                       : CompaniesController::GetCompanyName(company.winner) };

    // Each rival win adds its developer, so a company with two winning games is listed twice.
    for (const AwardResult* game : { &results.BestIndieGame, &results.BestMediumGame, &results.BestGame }) {
        if (game->player)
            continue;
        if (const CompanyGame* record = _services.RivalGame(game->winner))
            news.companies.push_back(record->developer);
    }
    if (!console.player && DataManager::CheckPlatform(console.winner)) {
        const std::string& producer = DataManager::GetPlatform(console.winner).producer;
        // A producer that is not among the companies is left out of the news item's list.
        if (CompaniesController::CompanyExists(producer))
            news.companies.push_back(producer);
    }
    if (!company.player)
        news.companies.push_back(company.winner);
    // One win in any of the five places is enough to mark the news as being about the player.
    for (std::size_t i = 0; i < AwardResults::Count; ++i)
        news.aboutPlayer = news.aboutPlayer || results.At(i).player;
    _services.AddNew(news);
}

void AwardsController::AddPopularity(const AwardResults& results)
{
    // Only the first game award the player won raises its game's popularity.
    const std::pair<const AwardResult*, std::int32_t> boosts[] = { { &results.BestIndieGame, IndiePopularityBoost },
        { &results.BestMediumGame, MediumPopularityBoost }, { &results.BestGame, BestGamePopularityBoost } };
    for (const auto& [award, boost] : boosts) {
        if (!award->player)
            continue;
        const std::int32_t id = std::stoi(award->winner);
        // The loop ends after the first win even when that game is off sale. If the player won the
        // indie and the medium award and the indie game is no longer sold, neither game gains
        // popularity.
        if (_services.GameOnSale(id)) {
            Game& game = CompanyDataController::GetGameForUpdate(id);
            // The result stays between 0 and 100, so a game already near the top gains less than
            // the full boost.
            game.popularity = std::clamp(game.popularity + boost, 0, 100);
        }
        break;
    }
    if (results.BestConsole.player) {
        if (PlayerConsole* console = CompanyDataController::GetConsoleForUpdate(results.BestConsole.winner))
            console->popularity = std::clamp(console->popularity + ConsolePopularityBoost, 0, 100);
    }
}

void AwardsController::FlushAfterEffects()
{
    // The timer, a save and a scene change can each arrive here; whichever comes after the first
    // finds nothing pending and leaves.
    if (!_pending)
        return;
    const Pending pending = std::move(*_pending);
    // Cleared before the effects run, so that if one of them leads to a save or scene change, the
    // nested call returns at once and the prize is not paid twice.
    _pending.reset();
    // Cancels the delayed call when a save or a scene change got here before it.
    Tweener::Instance().Kill(this);
    AddMoney(pending.results);
    AddNew(pending.results);
    AddPopularity(pending.results);
    _services.AwardsWon(pending.awardsWon);
}

} // namespace brannoch
