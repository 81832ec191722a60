/*
 * Covers the games that rival studios bring out. The rules for dates, sizes, graphics, platforms
 * and ranking are checked first as plain static calls; the remaining tests run in a loaded
 * GameWorld. There a test founds a company, often swaps in its own release table or saved record
 * through LoadData, and may then tick the calendar so that the quarterly step releases games,
 * fills gaps and files the news. Found must run before world is used. Random and balance values
 * are shared by the whole process, so the fixture resets them on both sides of a test.
 */
#include "app/world/GameWorld.h"
#include "chronicle/news/News.h"
#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamingPlatform.h"
#include "core/market/GameStateController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "market/companies/CompaniesController.h"
#include "market/names/FillerReleases.h"
#include "market/names/GameReleasesController.h"
#include "market/names/ReleaseCalendar.h"
#include "market/names/ReleasePlatforms.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"
#include "studio/research/Researches.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace brannoch {
namespace {

using Place = ReleaseCalendar::QuarterPlace;
using Entry = GameReleasesController::ReleaseEntry;

TEST(RivalReleaseRules, TheLastQuarterIsTheThreeMonthsBeforeThisOne)
{
    struct Case {
        const char* date;
        // The month and year of the current date, the first month after the quarter in question: 1
        // and 2000 make October to December 1999 the Inside range.
        int month;
        int year;
        Place place;
    };
    const Case cases[] = {
        { "01.10.1999", 1, 2000, Place::Inside },
        { "31.12.1999", 1, 2000, Place::Inside },
        { "30.09.1999", 1, 2000, Place::Earlier },
        { "01.01.2000", 1, 2000, Place::Later },
        { "15.01.2001", 4, 2001, Place::Inside },
        { "31.03.2001", 4, 2001, Place::Inside },
        { "01.04.2001", 4, 2001, Place::Later },
        { "20.12.2000", 4, 2001, Place::Earlier },
        { "20.02.2002", 4, 2001, Place::Later },
        { "99.08.2001", 10, 2001, Place::Inside }, // the day is not read
        // A date of fewer than three parts is taken as long past, so it cannot hold up the quarters after it.
        { "2001", 4, 2001, Place::Earlier },
        { "03.2001", 4, 2001, Place::Earlier },
        { "", 4, 2001, Place::Earlier },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReleaseCalendar::CheckDateInLastQuarter(c.date, c.month, c.year), c.place) << c.date;
    // This date has its three parts, so it is not taken as long past; a month that is no number
    // throws instead.
    EXPECT_THROW(ReleaseCalendar::CheckDateInLastQuarter("01.xx.2001", 4, 2001), std::invalid_argument);
}

TEST(RivalReleaseRules, AThinQuarterIsFilledSmallAndMediumFirst)
{
    using Sizes = std::vector<std::string>;
    struct Case {
        // Games the quarter already has, by size; generated lists what is added, in order. { 2, 0,
        // 0 } gets the missing Medium and AAA, then a second Medium, which brings it to five
        // games.
        int small, medium, aaa;
        Sizes generated;
    };
    const Case cases[] = {
        { 0, 0, 0, { "Small", "Medium", "AAA", "Medium", "Small" } },
        { 3, 1, 0, { "AAA" } },
        { 2, 0, 3, {} },
        { 1, 1, 1, { "Medium", "Small" } },
        { 2, 0, 0, { "Medium", "AAA", "Medium" } },
        // Five AAA games still leave the quarter without a Small or Medium one.
        { 0, 0, 5, { "Small", "Medium" } },
        { 0, 3, 1, { "Small" } },
        { 4, 4, 4, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillerReleases::GetAdditionalReleaseSizes(c.small, c.medium, c.aaa), c.generated)
            << c.small << " " << c.medium << " " << c.aaa;
}

TEST(RivalReleaseRules, GraphicsFitSizeAndYearAndKeepPaceWithThePlayer)
{
    struct Case {
        const char* size;
        int year;
        // The player's graphics level can raise the result but a low one does not hold the year
        // back: a Small game of 1995 goes from text at 1 to 3d_level_3 at 8, while one of 2030 has
        // 3d_level_4 even at 1.
        int researched;
        const char* technology;
    };
    const Case cases[] = {
        { "Small", 1995, 1, "text" },
        { "Medium", 1995, 1, "2d_level_1" },
        { "AAA", 1996, 1, "2d_level_2" },
        { "Small", 1998, 1, "2d_level_1" },
        { "AAA", 2000, 1, "3d_level_1" },
        { "Medium", 2003, 3, "3d_level_2" },
        { "Medium", 2003, 8, "3d_level_4" },
        { "Small", 2003, 8, "3d_level_3" },
        { "AAA", 2003, 8, "3d_level_4" },
        { "Small", 1995, 8, "3d_level_3" },
        { "Small", 2030, 1, "3d_level_4" },
        { "AAA", 2030, 1, "3d_level_5" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReleasePlatforms::GetGraphicsTechnology(c.size, c.year, c.researched), c.technology)
            << c.size << " " << c.year << " " << c.researched;
}

TEST(RivalReleaseRules, PlatformCountsGrowWithTheYears)
{
    // 1997 and 1998 lie on either side of a step at which Small and Medium games each gain a
    // platform.
    EXPECT_EQ(ReleasePlatforms::GetPlatformsCount("Small", 1997), 1u);
    EXPECT_EQ(ReleasePlatforms::GetPlatformsCount("Small", 1998), 2u);
    EXPECT_EQ(ReleasePlatforms::GetPlatformsCount("Small", 2000), 3u);
    EXPECT_EQ(ReleasePlatforms::GetPlatformsCount("Medium", 1997), 2u);
    EXPECT_EQ(ReleasePlatforms::GetPlatformsCount("Medium", 1998), 3u);
    EXPECT_EQ(ReleasePlatforms::GetPlatformsCount("AAA", 1995), 3u);
}

TEST(RivalReleaseRules, TheNewsPresentsTheFiveBestWithThePlayerFirstAmongEquals)
{
    // Three games share 8.0: the player's "1" moves ahead of c and f although it is listed last,
    // and those two keep their listed order. The player's "0" at 7.0 would be sixth and drops out,
    // since being the player's only settles ties.
    const std::vector<Entry> entries { { false, "a", 7.0f, "x" }, { false, "b", 9.0f, "x" }, { false, "c", 8.0f, "y" },
        { false, "d", 7.5f, "y" }, { false, "e", 7.0f, "x" }, { false, "f", 8.0f, "x" }, { true, "0", 7.0f, {} },
        { true, "1", 8.0f, {} } };
    std::vector<std::string> order;
    for (const Entry& entry : GameReleasesController::GetBestReleases(entries))
        order.push_back(entry.key);
    EXPECT_THAT(order, ::testing::ElementsAre("b", "1", "c", "f", "d"));
    EXPECT_TRUE(GameReleasesController::GetBestReleases({}).empty());
}

/// A founded company playing in the real game scene, with a release table of the test's own.
class RivalReleasesTest : public testing::SaveFolderFixture {
protected:
    RivalReleasesTest()
        : scenes(loader, &saving)
    {
        // Both hold process-wide state, so values left by an earlier test would otherwise change
        // this one.
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~RivalReleasesTest() override
    {
        // The world goes first, so that tweens started at any time up to the end of its teardown
        // are killed with the rest.
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    // Writes a new save and then loads the world, so world is null until this has run.
    void Found()
    {
        CompanyCreationController::NewCompany company;
        company.name = "Marrowgate";
        ASSERT_TRUE(CompanyCreationController::CreateSave(company));
        Enter();
    }
    // Kept apart from Found so that a test can load an existing save again. The new world is built
    // before the assignment drops an old one, so such a test resets world first to avoid having
    // two at once.
    void Enter()
    {
        world = std::make_unique<GameWorld>();
        ASSERT_TRUE(world->Load());
    }
    /// Plays on to the first day of that month, when its quarterly step has run.
    void PlayTo(int month, int year)
    {
        // Stops on a day 1 with year and month both at or past their targets, and plays nothing if
        // the date already meets that. The month is compared on its own, so the target should lie
        // ahead. PlayTo(4, 1995) from January ends on 1 April, when January to March have become
        // the last quarter.
        while (TimeController::Year() < year || TimeController::Month() < month || TimeController::Day() != 1)
            TimeController::Instance().Tick();
    }
    static std::string Row(const std::string& key, const std::string& title, const std::string& size,
        const std::string& date, float rating)
    {
        // The arguments are pasted into the JSON without escaping, so they must hold no quotes or
        // backslashes. The developer is fixed to sony, which the news test relies on when it looks
        // up the maker's games.
        return R"({"key":")" + key + R"(","title":")" + title + R"(","genres":["rpg"],"themes":["space"],)"
            + R"("targetAudience":"teens","gameSize":")" + size + R"(","developer":"sony","releaseDate":")" + date
            + R"(","rating":)" + std::to_string(rating) + "}";
    }
    static std::string Table(const std::vector<std::string>& rows)
    {
        std::string text = R"({"games":[)";
        // A comma goes before each row but the first; with no rows the result is a valid empty
        // table, used by tests that load only a saved record.
        for (std::size_t index = 0; index < rows.size(); ++index)
            text += (index ? "," : "") + rows[index];
        return text + "]}";
    }
    static std::vector<std::string> Keys(const std::deque<CompanyGame>& games)
    {
        std::vector<std::string> keys;
        for (const CompanyGame& game : games)
            keys.push_back(game.key);
        return keys;
    }

    // scenes is built from loader and a pointer to saving, so both must be declared before it.
    // Members are destroyed in reverse order, which keeps them alive until scenes is gone.
    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

TEST_F(RivalReleasesTest, AQuarterReleasesItsTableGamesFillsTheRestAndPresentsThemInTheNews)
{
    Found();
    Game own;
    // The same title as the table's keep row but for its capitals, which forces that row to be
    // renamed.
    own.title = "Lantern Keep";
    own.gameSize = "Small";
    own.releaseDate = "10.03.1995";
    // Fillers are rated 9.5 at most, so one can only tie with this game, and ties go to the
    // player. That makes the first place in the news certain whatever the random draws are.
    own.rating = 9.5f;
    CompanyDataController::AddGame(own);
    // old and short_date count as Earlier and are never released, keep and early fall in the
    // quarter, and spring has to wait. keep is listed before early, so the release order checked
    // below is not the table's own.
    world->Releases().LoadData(
        Table({ Row("old", "Old Light", "Small", "01.12.1994", 6), Row("short_date", "Short Date", "AAA", "1995", 6),
            Row("keep", "lantern keep", "Small", "12.02.1995", 7), Row("early", "Early Bird", "AAA", "28.01.1995", 8),
            Row("spring", "Spring Tide", "Medium", "02.04.1995", 9) }),
        "");
    // The developer must exist as a company for the games and the news item to be filed under it,
    // so it is founded if the world does not have it.
    if (!CompaniesController::CompanyExists("sony")) {
        brannoch::Company maker;
        maker.key = "sony";
        maker.title = "Sunward";
        world->Companies().FoundCompany(maker);
    }
    // Serves as the count before the quarter and, as numbering starts at zero, as the number of
    // the next item.
    const std::int32_t newsBefore = News::GetNewsNumber();
    PlayTo(4, 1995);

    const auto& released = world->Releases().ReleasedGames();
    // The player's Small game, a Small and an AAA game of the table: two Medium games fill the quarter to five.
    ASSERT_EQ(released.size(), 4u);
    EXPECT_EQ(released[0].key, "early");
    EXPECT_EQ(released[1].key, "keep");
    EXPECT_EQ(released[1].title, "The lantern keep") << "the player's game has that title";
    EXPECT_EQ(released[2].gameSize, "Medium");
    EXPECT_EQ(released[3].gameSize, "Medium");
    EXPECT_EQ(world->Releases().TableGames().back().key, "spring") << "its quarter has not ended";
    EXPECT_EQ(GameReleasesController::GetGame("spring"), nullptr);
    EXPECT_EQ(GameReleasesController::GetGame("old"), nullptr) << "its quarter passed before the game began";
    for (std::size_t index = 2; index < released.size(); ++index) {
        const CompanyGame& filler = released[index];
        EXPECT_EQ(filler.targetAudience, "all");
        EXPECT_FALSE(filler.logo.empty());
        EXPECT_GE(filler.rating, 7.0f);
        EXPECT_LE(filler.rating, 9.5f);
        EXPECT_EQ(ReleaseCalendar::CheckDateInLastQuarter(filler.releaseDate, 4, 1995), Place::Inside);
        EXPECT_THAT(filler.developer, ::testing::Not(::testing::IsEmpty()));
    }
    for (const CompanyGame& game : released) {
        EXPECT_FALSE(game.platforms.empty()) << game.key;
        // The link runs both ways: a game names its platforms, and each of those platforms lists
        // the game.
        for (const std::string& platform : game.platforms)
            EXPECT_THAT(GameStateController::GetPlatformGames(platform).first, ::testing::Contains(game.key));
        EXPECT_FALSE(game.graphicsTechnology.empty());
        // False means the name is taken. The added blanks show that spaces around a name do not
        // make it a new one.
        EXPECT_FALSE(GameReleasesController::CheckGameName(" " + game.title + " "));
    }

    ASSERT_EQ(News::GetNewsNumber(), newsBefore + 1);
    const New& item = News::GetNew(newsBefore);
    EXPECT_EQ(item.type, "game_releases");
    EXPECT_EQ(News::GetNewTitleString(item), "Game releases of 1995 Q1");
    // One leading parameter and then one for each of the five games: the player's, two from the
    // table and two fillers.
    ASSERT_EQ(item.parameters.size(), 6u) << "five games at most";
    EXPECT_EQ(item.parameters[1], "0") << "the player's game is rated best";
    // The leading parameter starts with flags in the order of the games, parted by dots: True for
    // the player's game in first place, False for the rival's after it.
    EXPECT_EQ(item.parameters[0].substr(0, 11), "True.False.");
    EXPECT_THAT(CompanyDataController::Data().news, ::testing::Contains(newsBefore));
    // The table's games go to their developer, and the item is filed under it.
    const brannoch::Company* maker = CompaniesController::GetCompany("sony");
    ASSERT_NE(maker, nullptr);
    EXPECT_THAT(maker->games, ::testing::IsSupersetOf({ "early", "keep" }));
    EXPECT_THAT(maker->news, ::testing::Contains(newsBefore));
}

TEST_F(RivalReleasesTest, ReleasedGamesSurviveASaveAndALoadAndTheTableWaitsForItsQuarters)
{
    Found();
    world->Releases().LoadData(Table({ Row("early", "Early Bird", "AAA", "28.01.1995", 8) }), "");
    PlayTo(4, 1995);
    // A copy, not a reference, because the world that owns the list is destroyed before the
    // comparison.
    const std::deque<CompanyGame> released = world->Releases().ReleasedGames();
    // One game from the table and, as the player has none out, four fillers.
    ASSERT_EQ(released.size(), 5u);
    SavesController::Save();
    world.reset();

    StartSaves();
    Enter();
    EXPECT_EQ(world->Releases().ReleasedGames(), released);
    ASSERT_NE(GameReleasesController::GetGame(released[2].key), nullptr);
    EXPECT_EQ(*GameReleasesController::GetGame(released[2].key), released[2]);
    EXPECT_FALSE(CompanyDataController::CheckUniqueName(released[3].title)) << "the player may not reuse it";

    // A record that holds a key twice keeps the later game in the earlier one's place, and its title.
    CompanyGame later = released[0];
    later.rating = 1;
    later.title = "Late Bloom";
    // Three entries under two keys, since later is a copy of released[0] with another rating and
    // title; two games remain after loading.
    GameReleasesController::CompanyGamesArray stored { { released[0], released[1], later } };
    world->Releases().LoadData(Table({}), RecordJson::ToText(stored));
    ASSERT_EQ(world->Releases().ReleasedGames().size(), 2u);
    EXPECT_EQ(world->Releases().ReleasedGames()[0].rating, 1);
    EXPECT_FALSE(GameReleasesController::CheckGameName(" late BLOOM "));
    EXPECT_FALSE(GameReleasesController::CheckGameName(released[1].title));
    EXPECT_TRUE(GameReleasesController::CheckGameName(released[0].title)) << "no released game bears it now";
    EXPECT_TRUE(GameReleasesController::CheckGameName(released[3].title)) << "the new record lacks it";
}

TEST_F(RivalReleasesTest, GeneratedKeysNeverReplaceAGameThatIsOutOrWaiting)
{
    Found();
    CompanyGame out;
    out.key = "star_quest";
    CompanyGame outToo = out;
    outToo.key = "star_quest_2";
    // The second argument is the saved record, so star_quest and star_quest_2 count as released,
    // while star_quest_3 waits in the table until 2040.
    world->Releases().LoadData(Table({ Row("star_quest_3", "Star Quest Three", "Small", "01.01.2040", 7) }),
        RecordJson::ToText(GameReleasesController::CompanyGamesArray { { out, outToo } }));
    CompanyGame thisQuarter;
    thisQuarter.key = "star_quest_4";
    // Each candidate is blocked from a different side: the plain key and _2 by released games, _3
    // by the waiting table and _4 by the list passed in, so _5 is the first free one. A key nobody
    // holds comes back without a number.
    EXPECT_EQ(world->Releases().GetUniqueKey("star_quest", { thisQuarter }), "star_quest_5");
    EXPECT_EQ(world->Releases().GetUniqueKey("moon_quest", { thisQuarter }), "moon_quest");
}

TEST_F(RivalReleasesTest, PlatformsComeFromTheMarketAndTheDevelopersOwnFirst)
{
    Found();
    const std::vector<std::string> market = GameStateController::GetAvailablePlatforms();
    ASSERT_GE(market.size(), 3u);
    std::string maker;
    // Starting at 1 finds a maker with a platform other than the market's first, so that putting
    // its own platform first can differ from plain market order.
    for (std::size_t index = 1; index < market.size() && maker.empty(); ++index)
        if (DataManager::CheckPlatform(market[index]))
            maker = DataManager::GetPlatform(market[index]).producer;
    ASSERT_FALSE(maker.empty());
    // The maker was read from a platform in this same list, so the search finds one and own can be
    // dereferenced.
    const auto own = std::find_if(market.begin(), market.end(), [&maker](const std::string& key) {
        return DataManager::CheckPlatform(key) && DataManager::GetPlatform(key).producer == maker;
    });

    EXPECT_EQ(ReleasePlatforms::GetPlatforms("Small", maker, 1997), std::vector<std::string> { *own });
    // No platform has this developer as its producer, so the market's first one is taken.
    EXPECT_EQ(
        ReleasePlatforms::GetPlatforms("Small", "Quiet Fern Games", 1997), std::vector<std::string> { market[0] });
    const std::vector<std::string> medium = ReleasePlatforms::GetPlatforms("Medium", maker, 1997);
    ASSERT_EQ(medium.size(), 2u);
    EXPECT_EQ(medium[0], *own);
    // The second place goes to the first platform of the market not yet chosen; the maker may also
    // produce market[0], and then market[1] follows.
    EXPECT_EQ(medium[1], *own == market[0] ? market[1] : market[0]);
    EXPECT_EQ(ReleasePlatforms::GetPlatforms("AAA", maker, 1997).size(), std::min<std::size_t>(3, market.size()));
}

TEST_F(RivalReleasesTest, ThePlayersGraphicsResearchCountsFromTheFirstLevel)
{
    Found();
    EXPECT_EQ(ReleasePlatforms::GetResearchedGraphicsLevel(), 1) << "every studio starts on the first level";
    Researches::Instance().ResearchNextLevel("graphics_technology_2d_level_2");
    EXPECT_EQ(ReleasePlatforms::GetResearchedGraphicsLevel(), 2);
    // A level between this one and 2d_level_2 is still missing, so the unbroken run from the start
    // does not get longer.
    Researches::Instance().ResearchNextLevel("graphics_technology_3d_level_1");
    EXPECT_EQ(ReleasePlatforms::GetResearchedGraphicsLevel(), 2) << "a level skipped ends the count";
    Researches::Instance().ResearchAllTechnologies();
    // With everything researched the level is the list's size minus one, the index of its last
    // entry.
    EXPECT_EQ(ReleasePlatforms::GetResearchedGraphicsLevel(),
        static_cast<int>(DataManager::GRAPHICS_TECHNOLOGIES.size()) - 1);
}

TEST_F(RivalReleasesTest, TheAwardsOfAYearGetItsGamesThoughANewOneCameOutOnTheSecondOfJanuary)
{
    Found();
    // The date doubles as the title, which gives each game a title of its own.
    for (const char* date : { "10.06.1994", "20.11.1994", "02.01.1995" }) {
        Game own;
        own.title = date;
        own.releaseDate = date;
        CompanyDataController::AddGame(own);
    }
    // The result holds game numbers, newest first. Game 2, of January 1995, is the newest and has
    // to be passed over without ending the search for the games of 1994.
    EXPECT_THAT(GameReleasesController::GetPlayerLastYearReleases(), ::testing::ElementsAre(1, 0));
    CompanyGame lastYear;
    lastYear.key = "last_year";
    lastYear.releaseDate = "30.12.1994";
    CompanyGame older = lastYear;
    older.key = "older";
    older.releaseDate = "30.12.1993";
    CompanyGame thisYear = lastYear;
    thisYear.key = "this_year";
    thisYear.releaseDate = "01.01.1995";
    // One game from each of 1993, 1994 and 1995: only the middle one belongs to the year before
    // the current one, so both bounds are tested.
    world->Releases().LoadData(
        Table({}), RecordJson::ToText(GameReleasesController::CompanyGamesArray { { older, lastYear, thisYear } }));
    ASSERT_EQ(GameReleasesController::GetLastYearReleases().size(), 1u);
    EXPECT_EQ(GameReleasesController::GetLastYearReleases()[0].key, "last_year");
}

TEST_F(RivalReleasesTest, ManyYearsOfTheBuiltInTableReleaseUniqueGamesEveryQuarter)
{
    Found();
    // No LoadData call here, so this is the table the world loaded by itself.
    const std::size_t table = world->Releases().TableGames().size();
    ASSERT_GE(table, 100u);
    ASSERT_NO_THROW(PlayTo(1, 2011));
    const auto& released = world->Releases().ReleasedGames();
    std::set<std::string> keys;
    std::set<std::string> titles;
    for (const CompanyGame& game : released) {
        // insert reports false in second when the value is already in the set, which makes a
        // repeated key or title fail with its name.
        EXPECT_TRUE(keys.insert(game.key).second) << game.key;
        EXPECT_TRUE(titles.insert(game.title).second) << game.title;
    }
    // Sixty-four quarters, each with at least one release and so one news item.
    std::int32_t items = 0;
    for (const New& item : world->Feed().Items())
        items += item.type == "game_releases";
    // 1995 to 2010 are 16 years of four quarters. The last quarter counts too, because PlayTo
    // stops on 1 January 2011 after that day's step has run.
    EXPECT_EQ(items, 64);
    // A loose lower bound: the player releases nothing here, and the fill rule's cases above all
    // end with five games or more.
    EXPECT_GE(released.size(), 64u * 2);
    EXPECT_FALSE(GameReleasesController::GetLastYearReleases().empty());
    // Skips the six characters of day, month and their dots: "30.12.2010" leaves "2010".
    for (const CompanyGame& game : GameReleasesController::GetLastYearReleases())
        EXPECT_EQ(game.releaseDate.substr(6), "2010");
}

} // namespace
} // namespace brannoch
