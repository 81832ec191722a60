/*
 * Runs the platform market against small hand-made catalogues and checks releases, shares, support
 * endings, player consoles, trends and the saved record. Start loads the state the save slot holds
 * or opens a new market, so a test that wants a clean game replaces the save first, and one that
 * wants a given state stores a record first. Days and weeks are stepped by direct calls:
 * DailyUpdate handles releases and trends, UpdatePlatformsPopularity moves the shares and retires
 * platforms. Outcomes are read from the shares, from the news the world collects and from the text
 * written to the slot.
 */
#include "core/market/GameStateController.h"

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/market/MarketFixture.h"
#include "core/saves/RecordError.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

namespace brannoch {

namespace {
class GameStateControllerTest : public testing::MarketFixture {
protected:
    /// A platform that comes out once its technology is researched, with exactly `share` (its minimum).
    static GamingPlatform Gated(const std::string& key, float share, float release = 0)
    {
        // The share passed to Platform is 0, because a platform waiting for release reports its
        // minimum instead. With release left at 0 it arrives at exactly that minimum; a large
        // release pushes against the upper cap.
        GamingPlatform platform = Platform(key, 0, "technology_researched." + key);
        platform.releasePopularity = release;
        platform.minPopularity = share;
        return platform;
    }

    float TotalShare() const
    {
        float total = 0;
        for (const auto& entry : market->Platforms())
            total += entry.popularity;
        return total;
    }

    // Takes effect at the next Start, which then loads this record instead of opening a new
    // market.
    void StoreState(const GameStateController::GameState& state)
    {
        SavesController::SetFile(GameStateController::FileKey, RecordJson::ToText(state));
    }
};
} // namespace

TEST_F(GameStateControllerTest, ANewGameOpensTheMarketAndAReleaseShrinksEveryShareByItsOwn)
{
    world.names["handheld_maker"] = "Pocketworks";
    Start({ Platform("desk", 50), Platform("tv", 30), Platform("arcade", 20), Gated("handheld", 20) });

    EXPECT_EQ(GameStateController::GetAvailablePlatforms(), (std::vector<std::string> { "desk", "tv", "arcade" }));
    EXPECT_FLOAT_EQ(Share("desk"), 50);
    EXPECT_EQ(GameStateController::GetPlatformReleaseDate("tv"), "01.01.1995");
    EXPECT_EQ(GameStateController::GetPlatformReleaseDate("handheld"), "??.??.????");
    ASSERT_EQ(market->UnreleasedPlatforms().size(), 1u);
    EXPECT_EQ(world.consolesGiven.size(), 3u);
    EXPECT_FLOAT_EQ(Share("handheld"), 20) << "off the market a platform holds its minimum";
    EXPECT_FLOAT_EQ(Share("nowhere"), 5);

    market->DailyUpdate();
    EXPECT_FALSE(GameStateController::CheckPlatformAvailable("handheld"));
    progress.researched.insert("handheld");
    // The tick moves the date to 02.01.1995 before the release, so the stored release date can be
    // told apart from the opening day. The update above, with nothing researched, must not release
    // the handheld.
    clock->Tick();
    market->DailyUpdate();

    // The newcomer takes 20, and each of the others loses 20 percent of its own share, not an
    // equal part: 50, 30 and 20 become 40, 24 and 16, which with the new 20 make 100 again.
    EXPECT_FLOAT_EQ(Share("desk"), 40);
    EXPECT_FLOAT_EQ(Share("tv"), 24);
    EXPECT_FLOAT_EQ(Share("arcade"), 16);
    EXPECT_FLOAT_EQ(Share("handheld"), 20);
    // The order follows falling share, neither catalogue nor release order: handheld with 20
    // stands between tv with 24 and arcade with 16.
    EXPECT_EQ(GameStateController::GetAvailablePlatforms(),
        (std::vector<std::string> { "desk", "tv", "handheld", "arcade" }));
    EXPECT_EQ(GameStateController::GetPlatformReleaseDate("handheld"), "02.01.1995");
    EXPECT_TRUE(market->UnreleasedPlatforms().empty());
    EXPECT_EQ(world.consolesGiven.back(), (std::pair<std::string, std::string> { "handheld_maker", "handheld" }));
    ASSERT_FALSE(world.news.empty());
    const MarketNews& news = world.news.back();
    EXPECT_EQ(news.type, "platform_release");
    EXPECT_EQ(news.titleKey, "x_released");
    EXPECT_EQ(news.textKey, "platform_release_text");
    EXPECT_EQ(news.iconKey, "icon.handheld");
    EXPECT_EQ(news.parameters, (std::vector<std::string> { "handheld", "handheld title", "Pocketworks" }));
}

TEST_F(GameStateControllerTest, AReleaseIsCappedAtSeventyUnlessItsMinimumIsHigherAndABankruptMakerReleasesNothing)
{
    struct Case {
        GamingPlatform platform;
        bool bankrupt;
        float share;
    };
    // A release popularity of 1000 is cut to 70, yet a minimum of 75 wins over that cap. A share
    // of -1 marks the case in which nothing may come out.
    const std::vector<Case> cases {
        { Gated("big", 1, 1000), false, 70 },
        { Gated("huge", 75, 1000), false, 75 },
        { Gated("orphan", 10, 10), true, -1 },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.platform.key);
        world.news.clear();
        world.bankrupt.clear();
        saves.ReplaceSave(SavesController::CreateSave(), {});
        if (test.bankrupt)
            world.bankrupt.insert(test.platform.producer);
        Start({ Platform("desk", 100), test.platform });
        world.consolesGiven.clear();
        progress.researched = { test.platform.key };
        market->DailyUpdate();

        // The bankrupt maker's platform leaves the waiting list as well, though it does not reach
        // the market, so later days do not try it again.
        EXPECT_TRUE(market->UnreleasedPlatforms().empty());
        if (test.share < 0) {
            EXPECT_FALSE(GameStateController::CheckPlatformAvailable(test.platform.key));
            EXPECT_TRUE(world.news.empty());
            EXPECT_TRUE(world.consolesGiven.empty());
            EXPECT_FLOAT_EQ(Share("desk"), 100);
        } else {
            EXPECT_FLOAT_EQ(Share(test.platform.key), test.share);
            EXPECT_FLOAT_EQ(Share("desk"), 100 - test.share);
        }
    }
}

TEST_F(GameStateControllerTest, TheWeeklyMoveDropsPlatformsBelowTheTunableFloorAndTheRestMakeAHundred)
{
    // The toy starts at 3, between the two floors, so the same market loses it at 5 and keeps it
    // at 2. Without it the starting shares make just 97, and the total of 100 shows that the rest
    // are scaled up.
    for (const float floor : { 5.0f, 2.0f }) {
        SCOPED_TRACE(floor);
        BalanceValuesController::SetDouble("min_platform_popularity", floor);
        world.news.clear();
        saves.ReplaceSave(SavesController::CreateSave(), {});
        GamingPlatform permanent = Platform("pc", 60);
        permanent.isPermanent = true;
        Start({ permanent, Platform("tv", 37), Platform("toy", 3) });

        market->UpdatePlatformsPopularity();

        EXPECT_NEAR(TotalShare(), 100, 1e-3);
        const bool dropped = floor > 3;
        EXPECT_EQ(GameStateController::CheckPlatformAvailable("toy"), !dropped);
        ASSERT_EQ(world.news.size(), dropped ? 1u : 0u);
        if (dropped) {
            EXPECT_EQ(world.news[0].type, "platform_support_ended");
            EXPECT_EQ(world.news[0].titleKey, "x_support_ended");
            EXPECT_EQ(world.news[0].iconKey, "icon.toy");
            EXPECT_EQ(world.news[0].parameters, (std::vector<std::string> { "toy", "toy title", "toy_maker" }));
            EXPECT_EQ(GameStateController::GetPlatformReleaseDate("toy"), "01.01.1995") << "the date stays";
        }
    }
}

TEST_F(GameStateControllerTest, SharesThatAddUpToNothingFailTheWeekInsteadOfDividingByZero)
{
    // Both lower limits are set to 0, so the single platform is neither dropped nor lifted and the
    // shares add up to 0. Scaling them to 100 would then divide by zero.
    BalanceValuesController::SetDouble("min_platform_popularity", 0);
    GamingPlatform empty = Platform("void", 0);
    empty.minPopularity = 0;
    Start({ empty });
    EXPECT_THROW(market->UpdatePlatformsPopularity(), std::domain_error);
}

TEST_F(GameStateControllerTest, PlayerConsolesJoinTheMarketWithTheirReceptionAndAWeakOneRetiresWithItsSales)
{
    Start({ Platform("desk", 100) });
    world.consoles = { { "Beacon", 1, "01.01.1995", 0 } };
    world.onSale = { "Beacon" };
    // ReleasePlayerConsole takes no argument and releases the last console in the studio's list,
    // so each console must be added before its call. The first one has a title text of its own,
    // and the ratings 1 and 8 pick the bad and the good text.
    GameStateController::ReleasePlayerConsole();
    world.consoles.push_back({ "Lighthouse", 8, "01.01.1995", 0 });
    GameStateController::ReleasePlayerConsole();

    ASSERT_EQ(world.news.size(), 2u);
    EXPECT_EQ(world.news[0].type, "player_console_release");
    EXPECT_TRUE(world.news[0].aboutPlayer);
    EXPECT_EQ(world.news[0].titleKey, "player_first_console_title");
    EXPECT_EQ(world.news[0].textKey, "player_first_console_release_bad");
    EXPECT_EQ(world.news[0].parameters, (std::vector<std::string> { "Beacon", "Lantern Works", "1" }));
    EXPECT_EQ(world.news[1].titleKey, "player_console_release_title");
    EXPECT_EQ(world.news[1].textKey, "player_console_release_good");
    EXPECT_EQ(world.news[1].parameters[2], "8");
    const float start = GameBalanceAlgorithms::GetPlayerConsoleStartMarketShare(world.consoles[1]);
    EXPECT_FLOAT_EQ(Share("Lighthouse"), start);
    EXPECT_EQ(GameStateController::GetPlatformReleaseDate("Beacon"), "01.01.1995");

    // A rating of 1 aims at 1 % on its first day, is held at 5 and so retires.
    market->UpdatePlatformsPopularity();
    EXPECT_FALSE(GameStateController::CheckPlatformAvailable("Beacon"));
    EXPECT_TRUE(GameStateController::CheckPlatformAvailable("Lighthouse"));
    EXPECT_EQ(world.salesStopped, (std::vector<std::string> { "Beacon" }));
    EXPECT_EQ(world.news.back().type, "player_console_support_ended");
    EXPECT_EQ(world.news.back().parameters, (std::vector<std::string> { "Beacon", "Beacon", "Lantern Works" }));
    EXPECT_NEAR(TotalShare(), 100, 1e-3);
}

TEST_F(GameStateControllerTest, AConsoleTheStudioDoesNotHaveLeavesTheMarketWithAWarningInsteadOfFailingTheWeek)
{
    // A damaged slot: the market names the studio's second console, but the studio has only one.
    Start({ Platform("desk", 100) });
    // With both consoles listed the first call releases Lighthouse, the last one; after the list
    // has been cut down, the second call releases Beacon. The market then holds Lighthouse, which
    // the studio can no longer find.
    world.consoles = { { "Beacon", 6, "01.01.1995", 0 }, { "Lighthouse", 8, "01.01.1995", 0 } };
    GameStateController::ReleasePlayerConsole();
    world.consoles = { { "Beacon", 6, "01.01.1995", 0 } };
    GameStateController::ReleasePlayerConsole();
    const std::size_t news = world.news.size();

    std::vector<std::string> warnings;
    // The sink refers to a local vector, so the previous one has to be put back before the test
    // ends.
    const auto previous = Log::SetSink([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning)
            warnings.emplace_back(line);
    });
    ASSERT_NO_THROW(market->UpdatePlatformsPopularity());
    ASSERT_NO_THROW(market->UpdatePlatformsPopularity());
    Log::SetSink(previous);

    EXPECT_FALSE(GameStateController::CheckPlatformAvailable("Lighthouse"));
    EXPECT_TRUE(GameStateController::CheckPlatformAvailable("Beacon"));
    EXPECT_NEAR(TotalShare(), 100, 1e-3);
    EXPECT_EQ(world.news.size(), news) << "no news of a console that does not exist";
    ASSERT_EQ(warnings.size(), 1u) << "logged once, not every week";
    EXPECT_NE(warnings[0].find("Lighthouse"), std::string::npos);
}

TEST_F(GameStateControllerTest, SavingAndLoadingGivesTheSameRecordAndTheWriterStoresLaterMoves)
{
    const std::vector<GamingPlatform> platforms { Platform("desk", 50), Platform("tv", 50), Gated("handheld", 20) };
    Start(platforms);
    world.consoles = { { "Beacon", 6, "01.01.1995", 3 } };
    GameStateController::ReleasePlayerConsole();
    // String games come back in the first list and numbered ones in the second. The handheld is
    // not on the market yet, so the game added to it must leave no entry.
    GameStateController::AddPlatformGame("desk", std::string("rival_racer"));
    GameStateController::AddPlatformGame("Beacon", 4);
    GameStateController::AddPlatformGame("handheld", 5);
    market->UpdatePlatformsPopularity();
    market->SaveGameState();
    // Taken after a weekly move, so the record is not just that of a newly opened market. Loading
    // and saving it must give this text to the letter; the move further down must then change it,
    // which shows that the save event reaches the loaded market.
    const std::string first = SavesController::GetFile(GameStateController::FileKey, "");

    Start(platforms);
    EXPECT_EQ(GameStateController::GetPlatformGames("desk").first, (std::vector<std::string> { "rival_racer" }));
    EXPECT_EQ(GameStateController::GetPlatformGames("Beacon").second, (std::vector<std::int32_t> { 4 }));
    EXPECT_TRUE(GameStateController::GetPlatformGames("handheld").second.empty());
    ASSERT_EQ(market->UnreleasedPlatforms().size(), 1u);
    market->SaveGameState();
    EXPECT_EQ(SavesController::GetFile(GameStateController::FileKey, ""), first);

    market->UpdatePlatformsPopularity();
    SavesController::OnSaveEvent().emit();
    EXPECT_NE(SavesController::GetFile(GameStateController::FileKey, ""), first);
}

TEST_F(GameStateControllerTest, ASlotFromASmallerCatalogueGetsTheNewPlatformsStillToComeAndNotThoseItMissed)
{
    Start({ Platform("desk", 50), Gated("handheld", 20) });
    market->SaveGameState();

    // The game now ships a later platform and one whose day this slot has already passed.
    Start({ Platform("desk", 50), Gated("handheld", 20), Gated("visor", 15), Platform("tablet", 30) });
    std::vector<std::string> waiting;
    for (const GamingPlatform& platform : market->UnreleasedPlatforms())
        waiting.push_back(platform.key);
    // Visor's condition is still open, so it joins the waiting list. Tablet's has already been
    // met, so it is put neither on the list nor on the market, and the later update does not bring
    // it in.
    EXPECT_EQ(waiting, (std::vector<std::string> { "handheld", "visor" }));
    EXPECT_EQ(GameStateController::GetAvailablePlatforms(), std::vector<std::string> { "desk" });

    progress.researched.insert("visor");
    clock->Tick();
    market->DailyUpdate();
    EXPECT_TRUE(GameStateController::CheckPlatformAvailable("visor"));
    EXPECT_FALSE(GameStateController::CheckPlatformAvailable("tablet"));
    market->SaveGameState();
    Start({ Platform("desk", 50), Gated("handheld", 20), Gated("visor", 15), Platform("tablet", 30) });
    EXPECT_EQ(market->UnreleasedPlatforms().size(), 1u) << "a released platform does not come out twice";
}

TEST_F(GameStateControllerTest, APlatformComesOutOnTheFirstDayOnWhichAllItsConditionsHold)
{
    const auto platform = [](const std::string& key, std::vector<std::string> conditions) {
        GamingPlatform made = Platform(key, 10);
        made.releaseConditions = std::move(conditions);
        return made;
    };
    // The clock's fourth day is 04.01.1995, the first on which that date counts as passed.
    Start({ Platform("desk", 100), platform("visor", { "date_passed.04.01.1995", "technology_researched.visor" }),
        platform("pad", { "game_days_passed.3" }),
        platform("slate", { "technology_researched.slate", "date_passed.01.01.1995" }),
        platform("dial", { "date_passed.02.01.1995", "no_such_condition.1" }) });
    ASSERT_EQ(market->UnreleasedPlatforms().size(), 4u);
    progress.researched.insert("visor");
    // Each row lists what is out after that day. Pad needs 3 days and comes on day 3; visor is
    // researched from the start but waits for its date until day 4; slate's date has long passed
    // and waits for the research of day 6. Dial stays away even on day 400.
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> days {
        { 1, {} },
        { 2, {} },
        { 3, { "pad" } },
        { 4, { "pad", "visor" } },
        { 5, { "pad", "visor" } },
        { 6, { "pad", "visor", "slate" } },
        { 400, { "pad", "visor", "slate" } },
    };
    for (const auto& [day, released] : days) {
        SCOPED_TRACE(day);
        progress.totalDays = day;
        if (day == 6)
            progress.researched.insert("slate");
        market->DailyUpdate();
        for (const char* key : { "visor", "pad", "slate", "dial" }) {
            const bool out = std::find(released.begin(), released.end(), key) != released.end();
            EXPECT_EQ(GameStateController::CheckPlatformAvailable(key), out) << key;
        }
    }
    EXPECT_EQ(market->UnreleasedPlatforms().size(), 1u) << "a condition of an unknown type never holds";
}

TEST_F(GameStateControllerTest, ADamagedRecordFailsTheLoadAndRegistersNoWriter)
{
    const std::vector<std::string> records { "", "{\"platformsData\":", "{\"popularGenreTimer\":\"x\"}" };
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        saves.ReplaceSave(SavesController::CreateSave(), {});
        SavesController::SetFile(GameStateController::FileKey, record);
        EXPECT_ANY_THROW(Start({ Platform("desk", 100) }));
        // A writer registered before the failure would answer this event and overwrite the
        // player's record. The fallback text differs from each of the records, so a lost file
        // would fail the check as well.
        SavesController::OnSaveEvent().emit();
        EXPECT_EQ(SavesController::GetFile(GameStateController::FileKey, "?"), record);
    }
}

TEST_F(GameStateControllerTest, PlatformsTheCatalogueNoLongerHoldsAreLeftOffTheMarketAndKeptInTheRecord)
{
    // A mod gave the slot a handheld on the market, with games on it, and a visor still to come; the mod is gone.
    const std::vector<GamingPlatform> modded { Platform("desk", 60), Platform("handheld", 40), Gated("visor", 10),
        Gated("tablet", 10) };
    Start(modded);
    GameStateController::AddPlatformGame("handheld", std::string("rival_racer"));
    GameStateController::AddPlatformGame("handheld", 2);
    market->SaveGameState();

    const std::vector<GamingPlatform> plain { Platform("desk", 60), Gated("tablet", 10) };
    Start(plain);
    EXPECT_EQ(GameStateController::GetAvailablePlatforms(), std::vector<std::string> { "desk" });
    EXPECT_FALSE(GameStateController::CheckPlatformAvailable("handheld"));
    EXPECT_TRUE(GameStateController::GetPlatformGames("handheld").first.empty());
    EXPECT_EQ(GameStateController::GetPlatformReleaseDate("handheld"), "01.01.1995") << "its history stays";
    ASSERT_EQ(market->UnreleasedPlatforms().size(), 1u);
    EXPECT_EQ(market->UnreleasedPlatforms().front().key, "tablet");
    // The weeks and the days run on what the catalogue holds.
    for (int week = 0; week < 10; ++week) {
        clock->Tick();
        market->DailyUpdate();
        market->UpdatePlatformsPopularity();
    }
    // Handheld's 40 is gone, so desk's 60 has to be scaled up to 100. Ten weeks of rounding can
    // add up, so the tolerance is wider than for a single week.
    EXPECT_NEAR(TotalShare(), 100, 0.01);
    // This save happens while the mod is missing. If it wrote just the platforms in use, the
    // handheld, its games and the visor would be lost for good.
    market->SaveGameState();

    // With the mod back, the slot has its handheld with its games, and the visor still to come.
    Start(modded);
    EXPECT_TRUE(GameStateController::CheckPlatformAvailable("handheld"));
    EXPECT_EQ(GameStateController::GetPlatformGames("handheld").first, (std::vector<std::string> { "rival_racer" }));
    EXPECT_EQ(GameStateController::GetPlatformGames("handheld").second, (std::vector<std::int32_t> { 2 }));
    std::vector<std::string> waiting;
    for (const GamingPlatform& platform : market->UnreleasedPlatforms())
        waiting.push_back(platform.key);
    std::sort(waiting.begin(), waiting.end());
    EXPECT_EQ(waiting, (std::vector<std::string> { "tablet", "visor" }));
}

TEST_F(GameStateControllerTest, LastYearsReleasesSkipThisYearsAndStopAtTheFirstOlderConsole)
{
    // With the date in March 1995, last year is 1994. The dates sit at its edges: 31.12.1994
    // counts, while 31.12.1993, 01.01.1994 and 01.01.1995 do not.
    StoreDate(10, 3, 1995);
    GameStateController::GameState state;
    state.platformsReleaseDates.Set("pc", "01.01.1994");
    state.platformsReleaseDates.Set("tv", "31.12.1994");
    state.platformsReleaseDates.Set("desk", "31.12.1993");
    state.platformsReleaseDates.Set("handheld", "01.01.1995");
    StoreState(state);
    Start({ Platform("pc", 10), Platform("desk", 10), Platform("tv", 10), Platform("handheld", 10) });
    const auto platforms = GameStateController::GetLastYearPlatforms();
    ASSERT_EQ(platforms.size(), 1u);
    EXPECT_EQ(platforms[0].key, "tv");

    struct Case {
        std::vector<std::string> dates;
        std::vector<std::string> expected;
    };
    // The list is read from the newest console back: dates of this year are passed over, last
    // year's are taken, and the first older one ends the search. In the second case c2 is taken,
    // c1 from 1993 stops it, and c0 is not reached although it is from 1994. This relies on
    // consoles standing in release order.
    const std::vector<Case> cases {
        { { "01.06.1993", "10.05.1994", "20.11.1994", "02.01.1995" }, { "c2", "c1" } },
        { { "01.06.1994", "10.05.1993", "20.11.1994" }, { "c2" } },
        { { "01.06.1995" }, {} },
    };
    for (const Case& test : cases) {
        world.consoles.clear();
        for (std::size_t i = 0; i < test.dates.size(); ++i)
            world.consoles.push_back({ "c" + std::to_string(i), 5, test.dates[i], 0 });
        std::vector<std::string> titles;
        for (const MarketConsole& console : GameStateController::GetLastYearPlayerConsoles())
            titles.push_back(console.title);
        EXPECT_EQ(titles, test.expected) << test.dates.back();
    }
}

TEST_F(GameStateControllerTest, ATrendStartsByChanceRunsItsTimerAndEndsTheDayAfter)
{
    struct Case {
        bool genre;
        std::string titleKey;
        std::string iconPrefix;
    };
    for (const Case& test :
        { Case { true, "popular_genre_title", "icon." }, Case { false, "popular_theme_title", "theme." } }) {
        SCOPED_TRACE(test.titleKey);
        world.news.clear();
        saves.ReplaceSave(SavesController::CreateSave(), {});
        GameStateController::GameState state;
        // One timer is 0, so its trend may start on any day by chance; the other, at 100000,
        // cannot run out within the 5000 days the loop allows. That keeps the two kinds apart.
        state.popularGenreTimer = test.genre ? 0 : 100000;
        state.popularThemeTimer = test.genre ? 100000 : 0;
        StoreState(state);
        Start({ Platform("desk", 100) });
        // A reference, so the helpers below read the state as it is after each update. The trend
        // helper returns a copy, which lets key hold the name for the later comparison.
        const auto& stored = market->State();
        const auto trend = [&] { return test.genre ? stored.popularGenre : stored.popularTheme; };
        const auto otherTimer = [&] { return test.genre ? stored.popularThemeTimer : stored.popularGenreTimer; };

        int days = 0;
        while (trend().empty()) {
            ASSERT_LT(++days, 5000) << "no trend started";
            // The genre is handled first, and on the day its trend starts the theme timer is not
            // counted down, so it keeps its value from before the update.
            const int before = otherTimer();
            market->DailyUpdate();
            if (!trend().empty() && test.genre) {
                EXPECT_EQ(otherTimer(), before) << "the theme step does not run on the day a genre trend starts";
            }
        }
        ASSERT_EQ(world.news.size(), 1u);
        EXPECT_EQ(world.news[0].type, "popular_genre");
        EXPECT_EQ(world.news[0].titleKey, test.titleKey);
        EXPECT_EQ(world.news[0].iconKey.rfind(test.iconPrefix, 0), 0u);
        const std::string key = trend();
        EXPECT_TRUE(test.genre ? GameStateController::CheckTrendingGenre({ "other", key })
                               : GameStateController::CheckTrendingTheme({ key }));
        EXPECT_FALSE(
            test.genre ? GameStateController::CheckTrendingGenre({}) : GameStateController::CheckTrendingTheme({}));

        const int length = test.genre ? stored.popularGenreTimer : stored.popularThemeTimer;
        EXPECT_GE(length, 100);
        EXPECT_LT(length, 300);
        // The timer counts down to 0 with the trend still on, and the update after that ends it: a
        // length of 100 lasts through 100 updates and ends on the 101st. The same timer then holds
        // the pause that follows.
        for (int day = 0; day < length; ++day)
            market->DailyUpdate();
        EXPECT_EQ(trend(), key);
        market->DailyUpdate();
        EXPECT_TRUE(trend().empty());
        const int pause = test.genre ? stored.popularGenreTimer : stored.popularThemeTimer;
        EXPECT_GE(pause, 150);
        EXPECT_LT(pause, 400);
        EXPECT_EQ(world.news.back().titleKey, test.genre ? "popular_genre_ended_title" : "popular_theme_ended_title");
    }
}

} // namespace brannoch
