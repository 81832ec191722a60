/*
 * Fills a company with finished games and engines, opens their histories from the launcher and
 * pages through them with the mouse. AddGame writes straight into the company's data, so the tests
 * call NotifyAppMenuStateChanged before they open the launcher through OpenHistoryRing. Besides
 * the texts, the tests follow the layers that open pages put on the clock, which must be back at
 * zero once a page is closed. A second fixture reuses the same helpers to take pictures of both
 * pages.
 */
#include "journeys/DesktopJourney.h"
#include "journeys/HudJourney.h"
#include "journeys/ScreenshotJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/time/TimeController.h"
#include "development/rating/RatingController.h"
#include "interface/logo/CustomImageController.h"
#include "market/sales/SalesController.h"

#include <QTest>

namespace brannoch::testing {
namespace {

/// The games and engines histories opened from the launcher with the mouse, paged through and left again.
class HistoryJourney : public HudJourney {
protected:
    // Makes a released game without developing one. The engine is a position in the company's
    // engines in the order they were added, so 0 is the first; the tests pass -1 for a game
    // without one.
    static void AddGame(const std::string& title, float rating, std::int64_t profit, std::int32_t engine,
        const std::string& graphics = "2d_level_1")
    {
        Game game;
        game.title = title;
        game.rating = rating;
        game.profit = profit;
        game.gameSize = "Medium";
        game.themes = { "space" };
        game.genres = { "action" };
        game.platforms = { "pc" };
        game.graphicsTechnology = graphics;
        game.engine = engine;
        game.logo = CustomImageController::GetDefaultGameLogo("space");
        game.releaseDate = "14.03.1998";
        // Two weeks of sales, which give the statistics page its two columns. The second is the
        // 80,000$ that the test reads under the pointer.
        game.revenue = { 120'000, 80'000 };
        game.awards = { "game_of_the_year.1998" };
        RatingController::CalculateRatingsAndReviews(game);
        // The analysis call takes no game: it speaks of the one calculated last. It therefore has
        // to follow the calculation for this game and come before the next one's.
        game.ratingAnalysis = RatingController::GetRatingAnalysisString();
        CompanyDataController::AddGame(game);
    }
    // Asserts inside, which ends only this helper on failure. The tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE so as not to go on clicking in a launcher that did not open.
    void OpenHistoryRing()
    {
        ClickAt({ 960, 500 });
        Advance(1.5);
        ASSERT_NE(Find("launcherRing"), nullptr);
        // The tap area is looked up by the app's index, so the test does not depend on where the
        // history stands in the ring.
        Click(QStringLiteral("ringTap%1").arg(AppIndex("History")));
        Advance(0.8);
    }
};

TEST_F(HistoryJourney, BothHistoriesOpenFromTheLauncherAndHoldTheClock)
{
    // With the clock stopped by hand, the Advance calls below pass time for animations and not
    // days of the game.
    Click("speedPause");
    GameEngine engine;
    engine.name = "Driftwood";
    engine.graphicsTechnologies = { 0, 1, 4 };
    engine.releaseDate = "02.02.1997";
    CompanyDataController::AddEngine(engine);
    AddGame("Copper Comet", 8.5f, 1'234'567, 0);
    // The title holds a placeholder and a tag on purpose. The page must show both as plain
    // characters, neither filling in the one nor reading the other as formatting.
    AddGame("Tin {0} <b>Lighthouse</b>", 6, -20'000, -1);
    CompanyDataController::NotifyAppMenuStateChanged();
    Advance(0.5);

    // Games first, then engines: no console is out.
    ASSERT_NO_FATAL_FAILURE(OpenHistoryRing());
    ASSERT_NE(Find("submenuEntry0"), nullptr);
    ASSERT_NE(Find("submenuEntry1"), nullptr);
    EXPECT_EQ(Find("submenuEntry2"), nullptr);
    ClickWhenShown("submenuEntryTap0", 3);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("gamesHistoryPage"); }, 3));
    Advance(0.5);
    EXPECT_TRUE(TimeController::IsPaused());
    // The counter follows the order of adding, so the newest of two games is number 2 and the page
    // opens at the end. Previous leads to the older one.
    EXPECT_EQ(Get("gamesHistoryCounter")->property("text").toString(), "2 / 2") << "the newest first";
    EXPECT_EQ(Get("gamesHistoryTitle")->property("text").toString(), "Tin {0} <b>Lighthouse</b>");

    Click("gamesHistoryPrevious");
    Advance(0.8);
    EXPECT_EQ(Get("gamesHistoryCounter")->property("text").toString(), "1 / 2");
    // 1,234,567 is cut down to whole thousands; rounding to the nearest would give 1,235,000.
    EXPECT_TRUE(Markup("gamesHistoryStats").contains("+1,234,000$")) << Markup("gamesHistoryStats").toStdString();

    Click("gamesHistoryAwardsButton");
    Advance(0.5);
    EXPECT_TRUE(Shown("gamesHistoryAwards"));
    // The awards close by a click on themselves, unlike the pages below, which share one back
    // button.
    Click("gamesHistoryAwards");
    Advance(0.5);
    EXPECT_FALSE(Shown("gamesHistoryAwards"));

    Click("gamesHistoryOpenFeatures");
    Advance(0.5);
    EXPECT_TRUE(Shown("gamesHistoryFeatures"));
    EXPECT_TRUE(Shown("gamesHistoryEngine"));
    Click("gamesHistoryBack");
    Advance(0.5);
    Click("gamesHistoryOpenStatistics");
    Advance(0.5);
    EXPECT_TRUE(Shown("gamesHistoryStatistics"));
    // Each week names itself under its column and shows its whole figure under the pointer, over its column and
    // clear of every text on the page, the tallest week's too.
    EXPECT_EQ(Get("gamesHistoryWeek1")->property("text").toString(), "Week 2");
    // Rectangles in scene coordinates can be compared even when the items have different parents,
    // positions or scales.
    const auto sceneRect = [](QQuickItem* item) {
        return item->mapRectToScene({ 0, 0, item->width(), item->height() });
    };
    for (const int week : { 0, 1 }) {
        const QString pointer = QStringLiteral("gamesHistoryWeekPointer%1").arg(week);
        QTest::mouseMove(Window(), CentreOf(Get(pointer)).toPoint());
        Advance(0.6);
        ASSERT_TRUE(Shown(pointer + "Whole")) << week;
        const QRectF whole = sceneRect(Get(pointer + "Whole"));
        // The vertical axis runs downwards, so a smaller value means that the label's lower edge
        // lies above the middle of the column's pointer area.
        EXPECT_LT(whole.bottom(), sceneRect(Get(pointer)).center().y()) << "over the column, week " << week;
        for (const char* text :
            { "gamesHistoryRevenue", "gamesHistoryExpenses", "gamesHistoryWeek0", "gamesHistoryWeek1" })
            EXPECT_FALSE(whole.intersects(sceneRect(Get(text)))) << text << " under week " << week;
    }
    // The pointer still rests on the last column of the loop. Columns count from 0 and names from
    // 1, so column 1 is week 2.
    EXPECT_EQ(Get("gamesHistoryWeekPointer1Whole")->property("text").toString(), "Week 2: 80,000$");
    Click("gamesHistoryBack");
    Advance(0.5);
    Click("gamesHistoryOpenAnalysis");
    Advance(0.5);
    EXPECT_TRUE(Shown("gamesHistoryAnalysis"));
    Click("gamesHistoryBack");
    Advance(0.5);

    Click("gamesHistoryOpenList");
    Advance(0.5);
    ASSERT_NE(Find("gamesHistoryRow1"), nullptr);
    Click("gamesHistoryRow0"); // newest first: the second game
    Advance(0.5);
    // The page stood on game 1 before the list was opened, so 2 / 2 shows that the row really
    // moved it.
    EXPECT_EQ(Get("gamesHistoryCounter")->property("text").toString(), "2 / 2");
    Click("pageClose");
    Advance(1);
    EXPECT_FALSE(Shown("gamesHistoryPage"));
    // A layer left behind here would go on holding the clock after the page has gone.
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 0);

    ASSERT_NO_FATAL_FAILURE(OpenHistoryRing());
    ClickWhenShown("submenuEntryTap1", 3);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("enginesHistoryInfo"); }, 3));
    Advance(0.5);
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 1) << "the engines history holds a layer of its own";
    EXPECT_EQ(Get("enginesHistoryCounter")->property("text").toString(), "1 / 1");
    EXPECT_NE(Find("enginesHistoryGraphics1Left"), nullptr);
    EXPECT_EQ(Find("enginesHistoryGraphics1Right"), nullptr) << "three technologies: the second row is half";
    // The engine was given only a name, technologies and a date, so there are no features to put
    // under a title.
    EXPECT_FALSE(Shown("enginesHistoryFeaturesTitle"));
    EXPECT_NE(Find("enginesHistoryGame0Left"), nullptr);
    Click("pageClose");
    Advance(1);
    EXPECT_FALSE(Shown("enginesHistoryInfo"));
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 0);

    // The notice of a game's ended sales opens the games history on that game.
    SalesController::Instance().AddSaleGame();
    // Added after the sale began, so that the game in the notice is no longer the newest. A page
    // that ignored the notice would open on 3 / 3.
    AddGame("Late Arrival", 5, 0, -1);
    Advance(0.5);
    // Positions count from 0, so 1 is the second game and the counter must read 2 / 3.
    SalesController::Instance().StopGameSales(1);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("notificationText"); }, 3));
    Advance(0.3);
    Click("notificationText");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("gamesHistoryPage"); }, 3));
    Advance(0.5);
    EXPECT_EQ(Get("gamesHistoryCounter")->property("text").toString(), "2 / 3") << "not the newest";
    Click("pageClose");
    Advance(1);
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 0);
}

TEST_F(HistoryJourney, TheOpeningShowsTheGamesPictureOrThePlainGroundForATextGame)
{
    Click("speedPause");
    AddGame("Copper Comet", 8, 10'000, -1);
    CompanyDataController::NotifyAppMenuStateChanged();
    Advance(0.5);
    // Names the item that the app currently offers for its opening animation. It is asked anew
    // each time, because the choice depends on the game shown, and no item gives an empty name,
    // which fails the comparison without touching a null pointer.
    const auto animImage = [&] {
        auto* image = Get("historyApp")->property("animImage").value<QQuickItem*>();
        return image ? image->objectName() : QString();
    };

    // With games but no engines there is only one history, so the page opens from the ring with no
    // submenu in between.
    ASSERT_NO_FATAL_FAILURE(OpenHistoryRing());
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("gamesHistoryPage"); }, 3));
    EXPECT_EQ(animImage(), "gamesHistoryAnimPreview");
    Advance(0.5);
    EXPECT_NEAR(Get("gamesHistoryPreview")->opacity(), 1, 0.01);
    Click("pageClose");
    Advance(1);

    // A text-only game: its text shows, the picture fades out and the opening takes the plain ground.
    AddGame("Tin Lighthouse", 6, 0, -1, "text");
    CompanyDataController::NotifyAppMenuStateChanged();
    Advance(0.5);
    ASSERT_NO_FATAL_FAILURE(OpenHistoryRing());
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("gamesHistoryPage"); }, 3));
    // The text game is the newest and so the one the page opens on; the older game with a picture
    // must not decide the opening.
    EXPECT_EQ(animImage(), "gamesHistoryAnimDefault");
    Advance(0.5);
    EXPECT_TRUE(Shown("gamesHistoryPreviewText"));
    EXPECT_FALSE(Shown("gamesHistoryPreview"));
    // Its lines stop short of the logo in the corner.
    QQuickItem* text = Get("gamesHistoryPreviewText");
    EXPECT_LE(text->mapToScene({ text->width(), 0 }).x(), Get("gamesHistoryLogo")->mapToScene({ 0, 0 }).x());
    const QColor tint = Get("gamesHistoryPreviewOverlay")->property("color").value<QColor>();
    EXPECT_EQ(tint.red(), 200);
    // 20 of 255 is about 8 percent, a faint tint that leaves the text beneath it readable.
    EXPECT_EQ(tint.alpha(), 20);
    Click("pageClose");
    Advance(1);
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 0);
}

class HistoryScreenshots : public ScreenshotJourney<HistoryJourney> { };

TEST_F(HistoryScreenshots, TheGamesAndTheEnginesPages)
{
    Click("speedPause");
    GameEngine engine;
    engine.name = "Driftwood";
    engine.graphicsTechnologies = { 0, 1, 4 };
    engine.releaseDate = "02.02.1997";
    CompanyDataController::AddEngine(engine);
    // The same object is filled again for the second engine. Each field set for the first is set
    // anew, so nothing of it carries over.
    engine.name = "Saltglass";
    engine.graphicsTechnologies = { 0, 1, 2, 4, 5 };
    engine.releaseDate = "11.09.1998";
    CompanyDataController::AddEngine(engine);
    // One game for each engine, by the positions 0 and 1, so that neither engine is without a
    // game.
    AddGame("Copper Comet", 8.5f, 1'234'567, 0);
    AddGame("Tiny Lighthouse", 7, 250'000, 1);
    CompanyDataController::NotifyAppMenuStateChanged();
    Advance(0.5);

    ASSERT_NO_FATAL_FAILURE(OpenHistoryRing());
    ClickWhenShown("submenuEntryTap0", 3);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("gamesHistoryPage"); }, 3));
    Advance(1);
    Shoot("history-games");
    Click("pageClose");
    Advance(1);

    ASSERT_NO_FATAL_FAILURE(OpenHistoryRing());
    ClickWhenShown("submenuEntryTap1", 3);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("enginesHistoryInfo"); }, 3));
    Advance(1);
    // Resting the pointer on the button puts its hover look into the picture; the wait lets that
    // look settle first.
    QTest::mouseMove(Window(), CentreOf(Get("enginesHistoryPrevious")).toPoint());
    Advance(1.5);
    Shoot("history-engines");
}

} // namespace
} // namespace brannoch::testing
