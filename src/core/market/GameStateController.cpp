/*
 * Keeps the shares of the platforms on the market and moves them through releases, weekly curves
 * and departures, alongside the genre and theme in fashion. LoadGameState fills it first: it sorts
 * the slot's record or the catalogue into the live market, the platforms still to come and those
 * the catalogue lacks, then registers SaveGameState. DailyUpdate brings out the platforms that are
 * due and steps the trends, while UpdatePlatformsPopularity recomputes the shares and removes what
 * fell below the floor. News goes out through MarketWorld when there is one. The static operations
 * reach the same live list through Instance().
 */
#include "core/market/GameStateController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/balance/GameBalanceAlgorithms.h"
#include "core/conditions/DatePassedCondition.h"
#include "core/conditions/GameDaysPassedCondition.h"
#include "core/conditions/GameProgress.h"
#include "core/data/DataManager.h"
#include "core/market/PopularityCurves.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace brannoch {

namespace {
/// A release never takes more of the market than this, unless the platform's own minimum is higher.
constexpr float MaxReleaseShare = 70;
/// The share a platform the catalogue does not know is taken to hold.
constexpr float UnknownPlatformShare = 5;

// Trend timers in game days; whole-number draws exclude their maximum.
constexpr std::int32_t TrendLengthMin = 100;
// The draw excludes this value, so a trend is given 100 to 299 days.
constexpr std::int32_t TrendLengthMax = 300;
// The quiet time after a trend, drawn as 150 to 399 days, before the daily chance of a new one
// begins.
constexpr std::int32_t TrendPauseMin = 150;
constexpr std::int32_t TrendPauseMax = 400;
/// The first day count of the clock on which the platform's conditions can all hold: the latest of its date and
/// day-count conditions (the others may hold on any day), never for a condition of an unknown type.
std::int64_t FirstPossibleDay(const GamingPlatform& platform)
{
    // A platform without date or day-count conditions keeps this lowest value, so any day passes
    // the check in DailyUpdate. Conditions first possible on days 400 and 650 give 650.
    std::int64_t first = std::numeric_limits<std::int64_t>::min();
    for (const std::shared_ptr<const GameCondition>& condition : platform.Conditions()) {
        if (!condition)
            return std::numeric_limits<std::int64_t>::max();
        if (const auto* date = dynamic_cast<const DatePassedCondition*>(condition.get()))
            first = std::max(first, date->FirstDay());
        else if (const auto* days = dynamic_cast<const GameDaysPassedCondition*>(condition.get()))
            first = std::max(first, days->FirstDay());
    }
    return first;
}

/// One chance in this many each day, once the pause is over, that a trend starts.
constexpr std::int32_t TrendStartChance = 100;

/// The calendar year of a date text; 0 for a blank one.
int YearOf(const std::string& date)
{
    const int days = TimeController::GetDateDays(date);
    // The 1 is taken off so that the last of each 365 days stays in its own year: 365 gives 0, 366
    // and 730 give 1, 731 gives 2.
    return days <= 0 ? 0 : (days - 1) / 365;
}

int DaysSince(const std::string& date)
{
    // Both dates become day counts first, so a release today gives 0 and one a week ago gives 7.
    return TimeController::GetDateDays() - TimeController::GetDateDays(date);
}

std::string RatingText(float rating)
{
    // to_string writes six decimals, and the trailing zeros go first, then a bare point: 7.5 runs
    // from "7.500000" to "7.5", and 10 from "10.000000" through "10." to "10". The point keeps the
    // zero of 10 from being trimmed.
    std::string text = std::to_string(rating);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

std::string CompanyName(const std::string& company)
{
    const MarketWorld* world = MarketWorld::Current();
    return world ? world->GetCompanyName(company) : company;
}

std::vector<MarketConsole> PlayerConsoles()
{
    const MarketWorld* world = MarketWorld::Current();
    return world ? world->PlayerConsoles() : std::vector<MarketConsole> {};
}

std::string PlayerCompanyName()
{
    const MarketWorld* world = MarketWorld::Current();
    return world ? world->PlayerCompanyName() : std::string {};
}

/// How a console's reception reads in its news, by its rating out of 10.
const char* ReceptionSuffix(float rating)
{
    // Both limits belong to the lower group: 4 is still bad, 7 is still neutral, and 7.1 is good.
    if (rating <= 4)
        return "bad";
    return rating <= 7 ? "neutral" : "good";
}
} // namespace

GameStateController::GameStateController() = default;

GameStateController::~GameStateController()
{
    // The writer's handler captures `this`, so a save after the market is gone must not reach it.
    _writer.disconnect();
}

// The pointer leads into _platformsData, so it holds only until an entry is added to or erased
// from that list.
GameStateController::PlatformStateData* GameStateController::Find(const std::string& key)
{
    const auto it = std::find_if(
        _platformsData.begin(), _platformsData.end(), [&](const PlatformStateData& entry) { return entry.key == key; });
    return it == _platformsData.end() ? nullptr : &*it;
}

void GameStateController::Put(PlatformStateData entry)
{
    // Keeps keys unique: an entry with the same key is replaced whole, game lists included, and
    // keeps its place in the order.
    if (PlatformStateData* existing = Find(entry.key))
        *existing = std::move(entry);
    else
        _platformsData.push_back(std::move(entry));
}

void GameStateController::Shrink(float share)
{
    // Makes room for a newcomer by cutting each share in proportion. With a newcomer of 20, shares
    // of 50 and 30 become 40 and 24, so a market of 100 drops to 80 and the newcomer fills it
    // again.
    for (PlatformStateData& entry : _platformsData)
        entry.popularity *= (100.0f - share) / 100.0f;
}

void GameStateController::Post(MarketNews news)
{
    if (MarketWorld* world = MarketWorld::Current())
        world->AddNew(news);
}

std::vector<std::string> GameStateController::GetAvailablePlatforms()
{
    std::vector<const PlatformStateData*> entries;
    for (const PlatformStateData& entry : Instance()._platformsData)
        entries.push_back(&entry);
    // Only pointers are sorted, so the market keeps its own order, and the stable sort leaves
    // platforms with equal shares in that order.
    std::stable_sort(entries.begin(), entries.end(),
        [](const PlatformStateData* a, const PlatformStateData* b) { return a->popularity > b->popularity; });
    std::vector<std::string> keys;
    for (const PlatformStateData* entry : entries)
        keys.push_back(entry->key);
    return keys;
}

float GameStateController::GetPlatformPopularity(const std::string& key)
{
    // The live share comes first, then the catalogue's minimum. The title of a console that has
    // left the market gives 5 if the catalogue does not hold it.
    if (const PlatformStateData* entry = Instance().Find(key))
        return entry->popularity;
    if (DataManager::CheckPlatform(key))
        return DataManager::GetPlatform(key).minPopularity;
    return UnknownPlatformShare;
}

std::string GameStateController::GetPlatformReleaseDate(const std::string& key)
{
    // Read from the dates of the record and not from the live entries, so a platform that has left
    // the market still has its date.
    return Instance()._gameState.platformsReleaseDates.Get(key, UnknownDate);
}

bool GameStateController::CheckPlatformAvailable(const std::string& key)
{
    return Instance().Find(key) != nullptr;
}

std::pair<std::vector<std::string>, std::vector<std::int32_t>> GameStateController::GetPlatformGames(
    const std::string& key)
{
    if (const PlatformStateData* entry = Instance().Find(key))
        return { entry->competitorGames, entry->playerGames };
    return {};
}

void GameStateController::AddPlatformGame(const std::string& key, const std::string& game)
{
    // A game for a platform that is not on the market is dropped silently; the overload for the
    // player's game ids does the same.
    if (PlatformStateData* entry = Instance().Find(key))
        entry->competitorGames.push_back(game);
}

void GameStateController::AddPlatformGame(const std::string& key, std::int32_t game)
{
    if (PlatformStateData* entry = Instance().Find(key))
        entry->playerGames.push_back(game);
}

void GameStateController::ReleasePlayerConsole()
{
    GameStateController& market = Instance();
    const std::vector<MarketConsole> consoles = PlayerConsoles();
    if (consoles.empty())
        throw std::logic_error("The player has no console to release");
    // The id is the console's index in PlayerConsoles, which UpdatePlatformsPopularity later uses
    // to find the console again. Its order must therefore stay as it is, with new consoles at the
    // end.
    const auto id = static_cast<std::int32_t>(consoles.size() - 1);
    const MarketConsole& console = consoles.back();
    const float share = GameBalanceAlgorithms::GetPlayerConsoleStartMarketShare(console);
    const std::string today = TimeController::GetDateString();

    // Shrinking comes before Put, or the newcomer's own share would be cut too.
    market.Shrink(share);
    PlatformStateData entry;
    entry.isPlayer = true;
    entry.id = id;
    entry.key = console.title;
    entry.popularity = share;
    entry.releaseDate = today;
    market.Put(std::move(entry));
    market._gameState.platformsReleaseDates.Set(console.title, today);

    // The first console has news texts of its own. With a rating of 8 it takes
    // "player_first_console_release_good", and a later console with that rating takes
    // "player_console_release_good".
    const bool first = id == 0;
    const std::string suffix = ReceptionSuffix(console.rating);
    market.Post({ "player_console_release", first ? "player_first_console_title" : "player_console_release_title",
        (first ? "player_first_console_release_" : "player_console_release_") + suffix, "",
        { console.title, PlayerCompanyName(), RatingText(console.rating) }, {}, true });
}

std::vector<GamingPlatform> GameStateController::GetLastYearPlatforms()
{
    const GameStateController& market = Instance();
    const int lastYear = TimeController::Year() - 1;
    std::vector<GamingPlatform> platforms;
    for (const GamingPlatform& platform : DataManager::GetPlatforms()) {
        if (platform.key == "pc")
            continue;
        // The date record also holds platforms that have left the market since, so they count here
        // too; a platform that never came out has no date and is skipped.
        const std::string* date = market._gameState.platformsReleaseDates.Find(platform.key);
        if (date && YearOf(*date) == lastYear)
            platforms.push_back(platform);
    }
    return platforms;
}

std::vector<MarketConsole> GameStateController::GetLastYearPlayerConsoles()
{
    const int year = TimeController::Year();
    const std::vector<MarketConsole> consoles = PlayerConsoles();
    std::vector<MarketConsole> lastYear;
    // Newest first: this year's consoles come before last year's, and everything after the first older one is
    // older still.
    for (auto it = consoles.rbegin(); it != consoles.rend(); ++it) {
        // In year 5, consoles of the years 3, 4, 4 and 5 are read from the end: 5 is skipped, both
        // of 4 are taken, and 3 ends the loop.
        const int released = YearOf(it->releaseDate);
        if (released == year)
            continue;
        if (released != year - 1)
            break;
        lastYear.push_back(*it);
    }
    return lastYear;
}

std::string GameStateController::GetPopularGenre()
{
    return Instance()._gameState.popularGenre;
}

std::string GameStateController::GetPopularTheme()
{
    return Instance()._gameState.popularTheme;
}

bool GameStateController::CheckTrendingGenre(const std::vector<std::string>& genres)
{
    // An empty name means that no genre is in fashion, so it is ruled out before the search and an
    // empty entry in `genres` cannot match it. Without a market nothing is trending.
    if (!Exists() || Instance()._gameState.popularGenre.empty())
        return false;
    return std::find(genres.begin(), genres.end(), Instance()._gameState.popularGenre) != genres.end();
}

bool GameStateController::CheckTrendingTheme(const std::vector<std::string>& themes)
{
    if (!Exists() || Instance()._gameState.popularTheme.empty())
        return false;
    return std::find(themes.begin(), themes.end(), Instance()._gameState.popularTheme) != themes.end();
}

void GameStateController::DailyUpdate()
{
    // Due platforms are moved out first and released after the loop, so that ReleasePlatform runs
    // only when the two parallel lists are whole again.
    std::vector<GamingPlatform> due;
    // A platform whose date has not come yet is passed over without asking its other conditions.
    const bool clock = GameProgress::Connected();
    // Without a connected clock the day is not compared at all, and each platform is asked for its
    // conditions.
    const std::int64_t today = clock ? GameProgress::Current().TotalDays() : 0;
    for (std::size_t i = 0; i < _unreleasedPlatforms.size();) {
        if ((!clock || today >= _unreleasedFirstDays[i]) && _unreleasedPlatforms[i].CheckConditions()) {
            due.push_back(std::move(_unreleasedPlatforms[i]));
            // Both lists lose the same index, since a platform's first day is found only by its
            // position. The index then stays put, because the next platform has moved into it.
            _unreleasedPlatforms.erase(_unreleasedPlatforms.begin() + static_cast<std::ptrdiff_t>(i));
            _unreleasedFirstDays.erase(_unreleasedFirstDays.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (const GamingPlatform& platform : due)
        ReleasePlatform(platform);

    // A day on which the genre trend starts or ends skips the theme step, so at most one trend
    // changes a day and the theme timer stands still on that day.
    if (!UpdateGenreTrend())
        UpdateThemeTrend();
}

void GameStateController::ReleasePlatform(const GamingPlatform& platform)
{
    MarketWorld* world = MarketWorld::Current();
    // The platform has already left the unreleased list in DailyUpdate, so with a bankrupt
    // producer it is not tried again the next day.
    if (world && world->CompanyBankrupted(platform.producer))
        return;
    float share = platform.releasePopularity * GlobalRandom::Range(0.8f, 1.2f);
    // The cap comes first and the minimum last, so the minimum wins. A release popularity of 60
    // drawn at 1.19 gives 71.4, which is cut to 70, but a platform with a minimum of 75 gets 75.
    share = std::max(std::min(share, MaxReleaseShare), platform.minPopularity);
    const std::string today = TimeController::GetDateString();

    // The others give way before the newcomer is added, so its share stays as drawn.
    Shrink(share);
    PlatformStateData entry;
    entry.key = platform.key;
    entry.popularity = share;
    entry.releaseDate = today;
    Put(std::move(entry));
    _gameState.platformsReleaseDates.Set(platform.key, today);

    if (world)
        world->AddConsole(platform.producer, platform.key);
    Post({ "platform_release", "x_released", "platform_release_text", platform.iconKey,
        { platform.key, platform.title, CompanyName(platform.producer) }, {}, false });
}

// Works in passes that depend on their order: drop consoles without a counterpart, move each share
// along its curve while summing, remove what is below the floor, then scale the rest by the sum.
void GameStateController::UpdatePlatformsPopularity()
{
    const float floor = BalanceValuesController::GetFloat("min_platform_popularity", 5);
    std::vector<MarketConsole> consoles;
    bool consolesRead = false;
    for (std::size_t i = 0; i < _platformsData.size();) {
        const PlatformStateData& entry = _platformsData[i];
        if (!entry.isPlayer) {
            ++i;
            continue;
        }
        // The studio's consoles are fetched at the first player entry and then reused; a market
        // without player entries never asks for them.
        if (!consolesRead) {
            consoles = PlayerConsoles();
            consolesRead = true;
        }
        // The sign is tested before the cast, because a negative id would turn into a huge
        // unsigned index.
        if (entry.id >= 0 && static_cast<std::size_t>(entry.id) < consoles.size()) {
            ++i;
            continue;
        }
        // A damaged slot names a console the studio does not have. Unlike a platform the catalogue lacks it cannot
        // come back (a later console would take its number), so it leaves the market without news.
        Log::Warning(fmt::format("The console \"{}\" ({}) of the slot's market is not among the studio's {} consoles; "
                                 "it is taken off the market",
            entry.key, entry.id, consoles.size()));
        // `entry` refers into this list and is invalid from here on, so the warning has to be
        // written before. The index stays, as the next entry takes this place.
        _platformsData.erase(_platformsData.begin() + static_cast<std::ptrdiff_t>(i));
    }

    float sum = 0;
    for (PlatformStateData& entry : _platformsData) {
        const int days = DaysSince(entry.releaseDate);
        if (entry.isPlayer) {
            // The pass above has left only ids within `consoles`, so this index exists.
            const MarketConsole& console = consoles.at(static_cast<std::size_t>(entry.id));
            entry.popularity
                = PopularityCurves::Console(entry.popularity, days, console.rating, GlobalRandom::Range(0.97f, 1.03f));
            if (entry.popularity > 0)
                sum += entry.popularity;
            continue;
        }
        // Entries that are not the player's have a catalogue record, because LoadGameState sets
        // the others aside and ReleasePlatform adds only catalogue platforms.
        const GamingPlatform& platform = DataManager::GetPlatform(entry.key);
        entry.popularity = platform.isPermanent
            ? PopularityCurves::Permanent(platform, entry.popularity, GlobalRandom::Range(0.97f, 1.03f))
            : PopularityCurves::Platform(platform, entry.popularity, days, GlobalRandom::Range(0.8f, 1.2f));
        if (entry.popularity >= floor)
            sum += entry.popularity;
    }

    // The keys are collected first because RemovePlatform erases from the list that this loop
    // walks. A share exactly at the floor stays.
    std::vector<std::string> leaving;
    for (const PlatformStateData& entry : _platformsData)
        if (entry.popularity < floor)
            leaving.push_back(entry.key);
    for (const std::string& key : leaving)
        RemovePlatform(key);

    // Guards the division below; an empty market passes, as it has nothing to divide.
    if (!_platformsData.empty() && !(sum > 0))
        throw std::domain_error("The shares of the platforms on the market add up to nothing");
    // Catalogue platforms left at 30 and 20 have a sum of 50 and come out at 60 and 40.
    for (PlatformStateData& entry : _platformsData)
        entry.popularity = entry.popularity / sum * 100.0f;
}

void GameStateController::RemovePlatform(const std::string& key)
{
    const auto it = std::find_if(
        _platformsData.begin(), _platformsData.end(), [&](const PlatformStateData& entry) { return entry.key == key; });
    if (it == _platformsData.end())
        return;
    // Copied because the news below still needs the entry after it is erased. Its release date
    // stays in platformsReleaseDates.
    const PlatformStateData entry = *it;
    _platformsData.erase(it);

    if (entry.isPlayer) {
        MarketWorld* world = MarketWorld::Current();
        if (world && world->ConsoleOnSale(entry.key))
            world->StopConsoleSales(entry.key);
        // A console's key is its title, so it fills both places that the catalogue platforms' news
        // gives to key and title.
        Post({ "player_console_support_ended", "x_support_ended", "platform_support_ended_text", "",
            { entry.key, entry.key, PlayerCompanyName() }, {}, false });
        return;
    }
    const GamingPlatform& platform = DataManager::GetPlatform(entry.key);
    Post({ "platform_support_ended", "x_support_ended", "platform_support_ended_text", platform.iconKey,
        { platform.key, platform.title, CompanyName(platform.producer) }, {}, false });
}

bool GameStateController::UpdateGenreTrend()
{
    // The timer counts down both the trend and the pause, and popularGenre tells which it is. A
    // timer of 1 drops to 0 today and the change can come on the next step, so a trend drawn at
    // 100 ends on the 101st call.
    if (_gameState.popularGenreTimer >= 1) {
        --_gameState.popularGenreTimer;
        return false;
    }
    if (!_gameState.popularGenre.empty()) {
        _gameState.popularGenreTimer = GlobalRandom::Range(TrendPauseMin, TrendPauseMax);
        // The genre may be missing from the catalogue; the trend still ends then, and its news
        // goes out without an icon.
        const GameGenre* genre = DataManager::GetGameGenre(_gameState.popularGenre);
        Post({ "popular_genre", "popular_genre_ended_title", "popular_genre_ended_text", genre ? genre->iconKey : "",
            { DataManager::GetGenreTitleKey(_gameState.popularGenre) }, {}, false });
        // Cleared only after the news has used the key. The empty name marks the pause for the
        // steps to come.
        _gameState.popularGenre.clear();
        return true;
    }
    const std::vector<GameGenre>& genres = DataManager::GetGameGenres();
    // The draw gives 0 to 99 and only 0 starts a trend, so once the pause is over the wait is
    // about 100 days on average. Without genres in the catalogue none starts.
    if (genres.empty() || GlobalRandom::Range(0, TrendStartChance) != 0)
        return false;
    const GameGenre& genre
        = genres.at(static_cast<std::size_t>(GlobalRandom::Range(0, static_cast<std::int32_t>(genres.size()))));
    _gameState.popularGenre = genre.key;
    _gameState.popularGenreTimer = GlobalRandom::Range(TrendLengthMin, TrendLengthMax);
    Post(
        { "popular_genre", "popular_genre_title", "popular_genre_text", genre.iconKey, { genre.titleKey }, {}, false });
    return true;
}

// Runs the same cycle as the genre trend with its own timer and name, but is called only on days
// when the genre step returned false.
bool GameStateController::UpdateThemeTrend()
{
    if (_gameState.popularThemeTimer >= 1) {
        --_gameState.popularThemeTimer;
        return false;
    }
    // The news feed localises the one parameter of every item of the genre type, themes included.
    if (!_gameState.popularTheme.empty()) {
        _gameState.popularThemeTimer = GlobalRandom::Range(TrendPauseMin, TrendPauseMax);
        Post({ "popular_genre", "popular_theme_ended_title", "popular_theme_ended_text",
            "theme." + _gameState.popularTheme, { DataManager::GetThemeTitleKey(_gameState.popularTheme) }, {},
            false });
        // As with the genre, the key is needed for the news until here, and the empty name then
        // stands for the pause.
        _gameState.popularTheme.clear();
        return true;
    }
    const std::vector<GameTheme>& themes = DataManager::GetGameThemes();
    if (themes.empty() || GlobalRandom::Range(0, TrendStartChance) != 0)
        return false;
    const GameTheme& theme
        = themes.at(static_cast<std::size_t>(GlobalRandom::Range(0, static_cast<std::int32_t>(themes.size()))));
    _gameState.popularTheme = theme.key;
    _gameState.popularThemeTimer = GlobalRandom::Range(TrendLengthMin, TrendLengthMax);
    Post({ "popular_genre", "popular_theme_title", "popular_theme_text", "theme." + theme.key, { theme.titleKey }, {},
        false });
    return true;
}

void GameStateController::LoadGameState()
{
    // Everything is gathered in locals up to the switch below, so an exception while reading
    // leaves the members untouched.
    GameState state;
    std::vector<GamingPlatform> unreleased;
    std::vector<PlatformStateData> absent;
    std::vector<std::string> absentUnreleased;
    std::string json;
    // Without a stored record the slot gets a new market, built from the catalogue in the other
    // branch.
    const bool stored = SavesController::TryGetFile(FileKey, json);
    if (stored) {
        state = RecordJson::FromText<GameState>(json);
        for (const std::string& key : state.unreleasedPlatforms) {
            if (DataManager::CheckPlatform(key))
                unreleased.push_back(DataManager::GetPlatform(key));
            else
                absentUnreleased.push_back(key);
        }
        // A platform the catalogue gained after the slot was made (a newer game, a mod) comes out on its day like
        // the others, unless that day has already passed for this slot: the market of a later decade never runs dry.
        for (const GamingPlatform& platform : DataManager::GetPlatforms()) {
            // A platform is known if it ever came out, is still to come or is on the market. The
            // date record matters for those that have left: without it they would look new here.
            const bool known = state.platformsReleaseDates.Contains(platform.key)
                || std::find(state.unreleasedPlatforms.begin(), state.unreleasedPlatforms.end(), platform.key)
                    != state.unreleasedPlatforms.end()
                || std::any_of(state.platformsData.begin(), state.platformsData.end(),
                    [&platform](const PlatformStateData& entry) { return entry.key == platform.key; });
            if (!known && !platform.CheckConditions()) {
                state.unreleasedPlatforms.push_back(platform.key);
                unreleased.push_back(platform);
            }
        }
    } else {
        const std::string today = TimeController::GetDateString();
        for (const GamingPlatform& platform : DataManager::GetPlatforms()) {
            // A platform whose conditions hold at the start is on sale at once with today as its
            // release date; the others wait for DailyUpdate. The shares are the catalogue's own
            // and are not scaled here.
            if (!platform.CheckConditions()) {
                state.unreleasedPlatforms.push_back(platform.key);
                unreleased.push_back(platform);
                continue;
            }
            PlatformStateData entry;
            entry.key = platform.key;
            entry.popularity = platform.targetStartPopularity;
            entry.releaseDate = today;
            state.platformsData.push_back(std::move(entry));
            state.platformsReleaseDates.Set(platform.key, today);
        }
        // No trend is running in a new market, so these timers act as the first pause and hold
        // back the first theme and genre for at least 100 days.
        state.popularThemeTimer = GlobalRandom::Range(TrendLengthMin, TrendLengthMax);
        state.popularGenreTimer = GlobalRandom::Range(TrendLengthMin, TrendLengthMax);
    }

    // A platform whose catalogue entry is gone sells nothing and takes no share, but its record waits for the
    // entry to come back.
    std::vector<PlatformStateData> onMarket;
    for (PlatformStateData& entry : state.platformsData) {
        // The player flag is asked first, since a console is stored under its title and needs no
        // catalogue entry to stay on the market.
        if (entry.isPlayer || DataManager::CheckPlatform(entry.key))
            onMarket.push_back(std::move(entry));
        else
            absent.push_back(std::move(entry));
    }
    for (const PlatformStateData& entry : absent)
        Log::Warning("The platform \"" + entry.key + "\" of the slot's market is not in the catalogue; it is left off");
    for (const std::string& key : absentUnreleased)
        Log::Warning("The platform \"" + key + "\" still to come in the slot is not in the catalogue; it is left out");

    // Built aside and switched in only once everything was read, so that a damaged record leaves the market as
    // it was and registers no writer that could store half of it.
    _gameState = std::move(state);
    _platformsData.clear();
    // Going through Put means that a key occurring twice in the record ends up as one entry, with
    // the later data in the earlier place.
    for (PlatformStateData& entry : onMarket)
        Put(std::move(entry));
    // The live entries now sit in _platformsData alone. The record's own list stays empty between
    // saves, so readers need Platforms() and not State().platformsData.
    _gameState.platformsData.clear();
    _unreleasedPlatforms = std::move(unreleased);
    _absentPlatforms = std::move(absent);
    _absentUnreleased = std::move(absentUnreleased);
    // Rebuilt in the order of _unreleasedPlatforms, because DailyUpdate pairs the two by index.
    _unreleasedFirstDays.clear();
    for (const GamingPlatform& platform : _unreleasedPlatforms)
        _unreleasedFirstDays.push_back(FirstPossibleDay(platform));

    MarketWorld* world = MarketWorld::Current();
    // Only a new market reports its starting platforms to the world, and only after the list is
    // filled. The catalogue lookup succeeds because their keys were just taken from it.
    if (!stored && world)
        for (const PlatformStateData& entry : _platformsData)
            world->AddConsole(DataManager::GetPlatform(entry.key).producer, entry.key);

    // Loading again must not leave two writers connected, or each save would write the record
    // twice.
    _writer.disconnect();
    _writer = SavesController::OnSaveEvent().connect([this] { SaveGameState(); });
}

void GameStateController::SaveGameState()
{
    // The record's list is put together just for writing: the live market first, then the entries
    // the catalogue lacks, so those move to the end of the stored order.
    _gameState.platformsData = _platformsData;
    _gameState.platformsData.insert(_gameState.platformsData.end(), _absentPlatforms.begin(), _absentPlatforms.end());
    // DailyUpdate takes releases only out of _unreleasedPlatforms, so the keys in the record are
    // out of date by now and are written anew from the live list.
    _gameState.unreleasedPlatforms.clear();
    for (const GamingPlatform& platform : _unreleasedPlatforms)
        _gameState.unreleasedPlatforms.push_back(platform.key);
    _gameState.unreleasedPlatforms.insert(
        _gameState.unreleasedPlatforms.end(), _absentUnreleased.begin(), _absentUnreleased.end());
    SavesController::SetFile(FileKey, RecordJson::ToText(_gameState));
    // Emptied again so that no second, ageing copy of the market stays in the record until the
    // next save.
    _gameState.platformsData.clear();
}

} // namespace brannoch
