/*
 * Checks that the built-in world data is complete and agrees with itself, then plays the platform
 * market over a whole long career. The content fixture loads the catalogue through DataManager,
 * reads companies and rival releases directly from their tables, and derives each company's
 * founding day. That map then serves both as the list of known makers and as the earliest date for
 * their platforms and games. Bad entries are mostly recorded as failures and skipped, so one run
 * reports as many of them as it can. The market test uses another fixture and advances the clock,
 * the progress and the market one day at a time.
 */
#include "core/data/CatalogueFixture.h"
#include "core/data/Company.h"
#include "core/data/CompanyGame.h"
#include "core/data/DataManager.h"
#include "core/market/MarketFixture.h"
#include "core/saves/RecordJson.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <regex>
#include <set>

namespace brannoch {

namespace {
// Gives the companies table its shape for RecordJson: one list under the name "companies". Self is
// a template parameter so that the same field list can serve a constant record as well as one
// being filled.
struct CompanyTable {
    std::vector<Company> companies;
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("companies", self.companies);
    }
};

// The same shape for rival releases. The list is called "games" inside the table, although the
// table itself is loaded as "game_releases".
struct ReleaseTable {
    std::vector<CompanyGame> games;
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("games", self.games);
    }
};

// Reads a table directly, without going through the catalogue. A missing table throws instead of
// giving an empty one, because the loops over its entries would otherwise have nothing to check
// and pass.
template <typename Table> Table BuiltIn(const std::string& key)
{
    const auto text = DataLoader::LoadJson(key);
    if (!text)
        throw std::runtime_error("no built-in table " + key);
    return RecordJson::FromText<Table>(*text);
}

// Written out by hand so that the data is compared with a fixed list and not with itself. The
// order is not alphabetical, so comparisons sort a copy first. A new genre has to be added here
// and rated by every theme and platform.
const std::vector<std::string> Genres { "action", "simulation", "strategy", "rpg", "adventure", "casual" };
const std::vector<std::string> Audiences { "all", "kids", "adults" };
// The first year that must have rival releases of both smaller sizes. The companies test spells
// out its own start date, which has to move together with this one.
constexpr int StartYear = 1995;
// The last year the longest career reaches (120 years of play, each one's game in hand finished, go past 2200):
// platforms, rival releases and awards go on until then.
constexpr int LastYear = 2250;

// Takes the number after the last point, so "03.12.1994" gives 1994. A text without a point is
// read from its beginning, because npos + 1 wraps to 0, and one that does not start with a number
// there throws.
int Year(const std::string& date)
{
    return std::stoi(date.substr(date.rfind('.') + 1));
}

// Sorting makes the result independent of the dictionary's own order, so it can be compared with a
// sorted list.
std::vector<std::string> SortedKeys(const IntDictionary& map)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

/// Every genre and every audience once, each value a whole compatibility from 10 to 100.
void ExpectCompleteMaps(const IntDictionary& genres, const IntDictionary& audiences, const std::string& owner)
{
    auto sortedGenres = Genres;
    std::sort(sortedGenres.begin(), sortedGenres.end());
    auto sortedAudiences = Audiences;
    std::sort(sortedAudiences.begin(), sortedAudiences.end());
    // Comparing the whole sorted lists catches a missing, a misspelt and an extra key in one
    // check, and prints both lists when they differ.
    EXPECT_EQ(SortedKeys(genres), sortedGenres) << owner << " does not rate exactly the six genres";
    EXPECT_EQ(SortedKeys(audiences), sortedAudiences) << owner << " does not rate exactly the three audiences";
    for (const IntDictionary* map : { &genres, &audiences })
        for (const auto& [key, value] : *map) {
            EXPECT_GE(value, 10) << owner << " / " << key;
            EXPECT_LE(value, 100) << owner << " / " << key;
        }
}

// Appends without clearing, so that several maps can be pooled in one list.
void AddValues(const IntDictionary& map, std::vector<int>& values)
{
    for (const auto& [key, value] : map)
        values.push_back(value);
}

/// The world as a plain slot reads it in the game scene: the catalogue, the companies and the rival releases.
class WorldContentTest : public testing::CatalogueFixture {
protected:
    // Set in the constructor so that it already holds when SetUp creates and loads the catalogue.
    WorldContentTest() { context.inGameScene = true; }

    // A fatal failure here keeps the test body from running, so the tests can rely on loaded
    // tables. The founding days come last because they are derived from the companies.
    void SetUp() override
    {
        catalogue = std::make_unique<DataManager>(DataManager::SceneGenres());
        ASSERT_NO_THROW(catalogue->LoadData());
        ASSERT_NO_THROW(companies = BuiltIn<CompanyTable>("companies").companies);
        ASSERT_NO_THROW(releases = BuiltIn<ReleaseTable>("game_releases").games);
        for (const Company& company : companies)
            founded[company.key] = TimeController::GetDateDays(company.establishmentDate);
    }

    // The tests read through static functions of DataManager; this member keeps the loaded
    // instance alive for the length of a test.
    std::unique_ptr<DataManager> catalogue;
    std::vector<Company> companies;
    std::vector<CompanyGame> releases;
    // Company key to founding day, as a day number that can be compared with other dates. Look a
    // key up with count before using at, which throws for an unknown company.
    std::map<std::string, int> founded;
};
} // namespace

TEST_F(WorldContentTest, TheSixGenresEachLeanOnOneAspect)
{
    // A copy, so sorting it leaves the catalogue's own order alone.
    auto keys = DataManager::GetGenreKeys();
    std::sort(keys.begin(), keys.end());
    auto expected = Genres;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    for (const GameGenre& genre : DataManager::GetGameGenres()) {
        const std::vector<int> importances { genre.gameplayImportance, genre.visualsImportance,
            genre.narrativeImportance, genre.polishImportance };
        for (int importance : importances) {
            EXPECT_GE(importance, 0) << genre.key;
            EXPECT_LE(importance, 60) << genre.key;
        }
        const int sum = std::accumulate(importances.begin(), importances.end(), 0);
        EXPECT_GE(sum, 95) << genre.key;
        EXPECT_LE(sum, 105) << genre.key;
        // The sum alone would accept a flat genre: 25 for each aspect makes 100. With a sum of at
        // most 105 an even share is about 26, so 36 demands a clear favourite.
        EXPECT_GE(*std::max_element(importances.begin(), importances.end()), 36) << genre.key << " leans on nothing";
    }
}

TEST_F(WorldContentTest, ThemesAreWordsThatSuitSomeGenresAndNotOthers)
{
    EXPECT_GE(DataManager::GetThemesNumber(), 60u);
    EXPECT_NE(DataManager::GetGameTheme("game_development"), nullptr);
    // Lower-case words joined by single underscores. The whole key must match, so
    // "game_development" passes, while a digit, a capital, a hyphen or a doubled underscore fails.
    const std::regex word("[a-z]+(_[a-z]+)*");
    for (const GameTheme& theme : DataManager::GetGameThemes()) {
        EXPECT_TRUE(std::regex_match(theme.key, word)) << theme.key << " does not read as words in a title";
        ExpectCompleteMaps(theme.genresCompatibility, theme.targetAudienceCompatibility, theme.key);
        // Both start at the wrong end of the scale so that the first rating replaces them. A theme
        // without ratings keeps 0 and 100 and fails both checks below.
        int best = 0;
        int worst = 100;
        for (const auto& [genre, value] : theme.genresCompatibility) {
            best = std::max(best, value);
            worst = std::min(worst, value);
        }
        // Any four themes may start a company, so each must point somewhere and warn off somewhere.
        EXPECT_GE(best, 80) << theme.key << " has no good genre";
        EXPECT_LE(worst, 40) << theme.key << " has no bad genre";
    }

    // The combinations are read from the raw table, while the themes they name are looked up in
    // the loaded catalogue.
    const auto table = BuiltIn<DataManager::ThemeArray>("themes");
    EXPECT_GE(table.themeCombos.size(), 30u);
    std::set<std::pair<std::string, std::string>> pairs;
    for (const std::string& combo : table.themeCombos) {
        // Splits at the first point. A second point would stay in the second half, which then
        // names no theme, as theme keys contain no points.
        const auto point = combo.find('.');
        if (point == std::string::npos) {
            ADD_FAILURE() << combo << " is not two themes joined by a point";
            continue;
        }
        const std::string first = combo.substr(0, point);
        const std::string second = combo.substr(point + 1);
        EXPECT_NE(DataManager::GetGameTheme(first), nullptr) << combo << " names an unknown theme";
        EXPECT_NE(DataManager::GetGameTheme(second), nullptr) << combo << " names an unknown theme";
        EXPECT_NE(first, second) << combo;
        // The two names are put in order before they are stored, so a pair listed once as a.b and
        // once as b.a counts as a duplicate. The set keeps copies, not the references that minmax
        // returns.
        EXPECT_TRUE(pairs.insert(std::minmax(first, second)).second) << combo << " is listed twice";
    }
}

TEST_F(WorldContentTest, CompatibilitiesUseTheWholeRangeAroundANeutralMean)
{
    // Ratings of themes and platforms, for genres and audiences alike, are pooled, so the limits
    // below hold for all of them together and not for each entry.
    std::vector<int> values;
    for (const GameTheme& theme : DataManager::GetGameThemes()) {
        AddValues(theme.genresCompatibility, values);
        AddValues(theme.targetAudienceCompatibility, values);
    }
    for (const GamingPlatform& platform : DataManager::GetPlatforms()) {
        AddValues(platform.genresCompatibility, values);
        AddValues(platform.targetAudienceCompatibility, values);
    }
    // Must stop the test: the smallest and largest elements of an empty list cannot be read, and
    // the mean would divide by zero.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(*std::min_element(values.begin(), values.end()), 10);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), 100);
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    // The middle of the range from 10 to 100 is 55, so the mean has to lie slightly above it.
    // Adding many generous or many harsh ratings can move it out of this band.
    EXPECT_GT(mean, 55.0);
    EXPECT_LT(mean, 61.0);
}

TEST_F(WorldContentTest, PlatformsComeFromTheirMakersAcrossTheYears)
{
    const auto& platforms = DataManager::GetPlatforms();
    EXPECT_GE(platforms.size(), 40u);
    std::set<std::string> titles;
    std::set<int> years;
    for (const GamingPlatform& platform : platforms) {
        EXPECT_FALSE(platform.title.empty()) << platform.key;
        ExpectCompleteMaps(platform.genresCompatibility, platform.targetAudienceCompatibility, platform.key);
        EXPECT_TRUE(titles.insert(platform.title).second) << platform.title << " names two platforms";
        // Reported and skipped, because looking up the founding day of an unknown maker below
        // would throw and end the test at the first such platform.
        if (!founded.count(platform.producer)) {
            ADD_FAILURE() << platform.key << " is made by unknown " << platform.producer;
            continue;
        }
        EXPECT_GT(platform.releasePopularity, 8.0F) << platform.key;
        EXPECT_LE(platform.minPopularity, platform.targetStartPopularity) << platform.key;
        // Checks both directions: the computer must be permanent and no other platform may be.
        EXPECT_EQ(platform.isPermanent, platform.key == "pc") << platform.key;
        // The computer has no release date, so it leaves the loop before the date checks and adds
        // no year to the set.
        if (platform.key == "pc") {
            EXPECT_GE(platform.minPopularity, 5.0F);
            EXPECT_TRUE(platform.releaseConditions.empty());
            continue;
        }
        // A platform comes out on its date, once its maker exists.
        if (platform.releaseConditions.size() != 1
            || platform.releaseConditions.front().rfind("date_passed.", 0) != 0) {
            ADD_FAILURE() << platform.key << " does not come out on a date";
            continue;
        }
        const std::string& condition = platform.releaseConditions.front();
        // Cuts off the condition's type, so "date_passed.03.12.1994" leaves "03.12.1994".
        const std::string date = condition.substr(std::string("date_passed.").size());
        EXPECT_LT(founded.at(platform.producer), TimeController::GetDateDays(date)) << platform.key;
        EXPECT_GT(platform.popularityDecayRate, 0.0F) << platform.key;
        years.insert(Year(date));
    }
    // The set is ordered, so its ends are the earliest and the latest release year. The latest may
    // fall up to three years before the last year, which is 2247 for 2250.
    EXPECT_EQ(*years.begin(), 1994);
    EXPECT_GE(*years.rbegin(), LastYear - 3);
    // Never more than two years in a row go by without a new platform.
    for (auto year = years.begin(); std::next(year) != years.end(); ++year)
        EXPECT_LE(*std::next(year) - *year, 3) << "no platform comes out for years after " << *year;

    // The first news item of a new game presents this platform and files it under its maker.
    ASSERT_TRUE(DataManager::CheckPlatform("ps1"));
    EXPECT_EQ(DataManager::GetPlatform("ps1").producer, "sony");
    EXPECT_EQ(DataManager::GetPlatform("ps1").releaseConditions, std::vector<std::string> { "date_passed.03.12.1994" });
}

TEST_F(WorldContentTest, RivalCompaniesHaveAYearOfRevenueAndSomeAreFoundedLater)
{
    EXPECT_GE(companies.size(), 24u);
    // Founding days are compared with this day as numbers. A company founded on the day itself
    // does not count as later.
    const int start = TimeController::GetDateDays("01.01.1995");
    std::set<std::string> keys;
    std::set<std::string> titles;
    int later = 0;
    for (const Company& company : companies) {
        EXPECT_TRUE(keys.insert(company.key).second) << company.key << " is used twice";
        EXPECT_TRUE(titles.insert(company.title).second) << company.title << " names two companies";
        EXPECT_FALSE(company.title.empty()) << company.key;
        EXPECT_FALSE(company.logo.empty()) << company.key;
        EXPECT_EQ(company.revenue.size(), 12u) << company.key;
        for (std::int64_t month : company.revenue)
            EXPECT_GT(month, 0) << company.key << " would go bankrupt in its first month";
        EXPECT_GT(company.companyPrice, 0) << company.key;
        EXPECT_GT(company.fans, 0) << company.key;
        EXPECT_FALSE(company.bought) << company.key;
        EXPECT_TRUE(company.games.empty() && company.consoles.empty() && company.news.empty()) << company.key;
        if (founded.at(company.key) > start)
            ++later;
    }
    EXPECT_GE(later, 5);
    // The platforms test expects this company as the maker of "ps1".
    EXPECT_TRUE(keys.count("sony"));
}

TEST_F(WorldContentTest, RivalReleasesNameWhatExistsAndFillEveryYear)
{
    EXPECT_GE(releases.size(), 150u);
    std::set<std::string> keys;
    std::set<std::string> titles;
    // The sizes released in each year. They are noted before the developer is checked, so a game
    // with an unknown developer does not also make its year look empty.
    std::map<int, std::set<std::string>> sizes;
    for (const CompanyGame& game : releases) {
        EXPECT_TRUE(keys.insert(game.key).second) << game.key << " is used twice";
        EXPECT_TRUE(titles.insert(game.title).second) << game.title << " names two games";
        sizes[Year(game.releaseDate)].insert(game.gameSize);
        if (!founded.count(game.developer)) {
            ADD_FAILURE() << game.key << " is made by unknown " << game.developer;
            continue;
        }
        const int day = TimeController::GetDateDays(game.releaseDate);
        EXPECT_GT(day, founded.at(game.developer)) << game.key << " comes out before its studio exists";
        EXPECT_TRUE(std::find(Audiences.begin(), Audiences.end(), game.targetAudience) != Audiences.end()) << game.key;
        EXPECT_TRUE(game.gameSize == "Small" || game.gameSize == "Medium" || game.gameSize == "AAA") << game.key;
        EXPECT_GT(game.rating, 0.0F) << game.key;
        EXPECT_LE(game.rating, 10.0F) << game.key;
        for (const std::string& platform : game.platforms)
            EXPECT_TRUE(DataManager::CheckPlatform(platform)) << game.key << " on unknown " << platform;
        for (const std::string& genre : game.genres)
            EXPECT_NE(DataManager::GetGameGenre(genre), nullptr) << game.key << " names unknown genre " << genre;
        // Each theme is checked against each genre of the game, so two themes and two genres make
        // four pairs that all need at least 60. A genre the theme does not rate counts as 0 and
        // fails.
        for (const std::string& key : game.themes) {
            const GameTheme* theme = DataManager::GetGameTheme(key);
            if (theme == nullptr) {
                ADD_FAILURE() << game.key << " names unknown theme " << key;
                continue;
            }
            for (const std::string& genre : game.genres)
                EXPECT_GE(theme->genresCompatibility.Get(genre, 0), 60)
                    << game.key << " pairs " << key << " with " << genre << ", which does not suit it";
        }
        // With an empty list the loops above would check nothing and pass, so emptiness needs its
        // own check.
        EXPECT_FALSE(game.genres.empty() || game.themes.empty()) << game.key;
    }
    // A year without a Small and a Medium rival game has no awards.
    for (int year = StartYear; year <= LastYear; ++year) {
        // Indexing creates an empty set for a year without releases, so such a year is reported as
        // a failure and does not throw.
        EXPECT_TRUE(sizes[year].count("Small")) << year << " has no Small game";
        EXPECT_TRUE(sizes[year].count("Medium")) << year << " has no Medium game";
    }
}

TEST_F(WorldContentTest, EveryGenreAndThemeHasItsName)
{
    std::vector<std::string> missing;
    // Clears strings and settings that an earlier test may have left, which could hide a missing
    // name.
    LanguageController::Reset();
    // The lookups below are made only for their side effect: each key without a text is reported
    // here, and the returned texts are ignored.
    LanguageController::SetMissingKeyObserver([&missing](const std::string& key) { missing.push_back(key); });
    for (const GameGenre& genre : DataManager::GetGameGenres())
        DataManager::GetGenreTitle(genre.key, true);
    for (const GameTheme& theme : DataManager::GetGameThemes()) {
        EXPECT_EQ(theme.titleKey, "theme_" + theme.key);
        LanguageController::GetString(theme.titleKey);
    }
    // The observer holds a reference to the local list, so it has to be removed before the test
    // ends.
    LanguageController::SetMissingKeyObserver({});
    LanguageController::Reset();
    EXPECT_EQ(missing, std::vector<std::string> {});
}

namespace {
// Takes the saves, progress, clock, market and Start from MarketFixture, and does not load the
// catalogue and company tables of the fixture above.
class WorldMarketTest : public testing::MarketFixture { };
} // namespace

TEST_F(WorldMarketTest, ThreePlatformsOrMoreOfMoreThanOneKindAreOnTheMarketEveryDayOfALongCareer)
{
    const auto platforms = BuiltIn<DataManager::PlatformArray>("platforms").platforms;
    // Platform key to icon key. Platforms that share an icon count as one kind of device.
    std::map<std::string, std::string> kinds;
    for (const GamingPlatform& platform : platforms)
        kinds[platform.key] = platform.iconKey;
    for (unsigned seed : { 3U, 29U }) {
        // Fixes the random sequence so that a failure can be repeated. The messages below name the
        // seed for the same reason.
        GlobalRandom::Seed(seed);
        // Each seed begins with a new save and the first day; otherwise the second run would carry
        // on from where the first one ended.
        saves.ReplaceSave(SavesController::CreateSave(), {});
        progress.totalDays = 1;
        Start(platforms);
        std::set<std::string> seen;
        std::size_t fewest = 100;
        std::string fewestDate;
        std::string oneKindDate;
        // Each pass looks at the market first and then moves on one day, so the opening day is
        // checked too.
        while (TimeController::Year() <= LastYear) {
            const auto available = GameStateController::GetAvailablePlatforms();
            // Only a smaller count replaces the record, so the date is the first day on which the
            // minimum was reached.
            if (available.size() < fewest) {
                fewest = available.size();
                fewestDate = TimeController::GetDateString();
            }
            // Besides the computer, which never leaves, a player has more than one kind of device to choose from.
            std::set<std::string> kindsOnSale;
            for (const std::string& key : available)
                if (key != "pc")
                    kindsOnSale.insert(kinds.at(key));
            // Variety is demanded only after 2035, and only the first offending date is kept for
            // the message.
            if (kindsOnSale.size() < 2 && oneKindDate.empty() && TimeController::Year() > 2035)
                oneKindDate = TimeController::GetDateString();
            seen.insert(available.begin(), available.end());
            // The order matters: the clock moves, the fake progress copies its day count, and only
            // then does the market update. The progress does not follow the clock by itself, so
            // without the copy release conditions would be judged on an old day.
            clock->Tick();
            progress.totalDays = TimeController::TotalDays();
            market->DailyUpdate();
            // Popularity changes weekly, on days divisible by 7 and after that day's market
            // update.
            if (TimeController::TotalDays() % 7 == 0)
                market->UpdatePlatformsPopularity();
        }
        EXPECT_GE(fewest, 3u) << "seed " << seed << ": only " << fewest << " platforms on " << fewestDate;
        EXPECT_EQ(oneKindDate, "") << "seed " << seed << ": one kind of platform alone on the market";
        // Equal sizes mean that every platform in the table was on sale on at least one day of
        // this run.
        EXPECT_EQ(seen.size(), platforms.size()) << "seed " << seed << ": a platform never reached the market";
        EXPECT_TRUE(GameStateController::CheckPlatformAvailable("pc"));
    }
}

} // namespace brannoch
