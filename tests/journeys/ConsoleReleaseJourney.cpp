/*
 * Follows finished consoles through the release ceremony and into what comes after: sales, a
 * sold-out question, a new batch, a reload and the consoles history. A console gets to the
 * ceremony either through the designer or by being placed into the company's data at full
 * progress; ClickRelease then waits for the card's button, and ReleaseWithTheMouse clicks through
 * the pages up to the closing one. The helpers have to run in that order, since each waits for a
 * screen that the one before it brings up. The last test walks the same screens to take pictures.
 */
#include "journeys/DesktopJourney.h"
#include "journeys/HudJourney.h"
#include "journeys/ScreenshotJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "development/consoles/rating/ConsoleRatingController.h"
#include "development/consoles/release/ConsoleReleaseController.h"
#include "market/sales/SalesController.h"
#include "studio/research/Researches.h"

#include <algorithm>

namespace brannoch::testing {
namespace {

/// A finished console released through its ceremony as a player clicks through it, sold, sold out and made again.
class ConsoleReleaseJourney : public HudJourney {
protected:
    // Gives the tests a console with a full set of scores and colours and two graphics
    // technologies. Its profit starts at minus its expenses, -400'000 against 400'000, as nothing
    // has been sold. Sound, cloud features and rating analysis are left unset, which later checks
    // depend on.
    static PlayerConsole MakeConsole(const std::string& title)
    {
        PlayerConsole console;
        console.title = title;
        console.technology = 640;
        console.design = 520;
        console.bugs = 1;
        console.consoleAspects = { 300000, 280000, 260000, 240000 };
        console.consoleFinancesDeltas = { 40, 40, 30, 20 };
        console.graphicsTechnologies = { 0, 1 };
        console.mainColor = { 0.42f, 0.77f, 1, 1 };
        console.additionalColor = { 1, 0.69f, 0.36f, 1 };
        console.profit = -400'000;
        console.expenses = 400'000;
        return console;
    }
    static void FinishConsole(const std::string& title)
    {
        CompanyDataController::AddConsoleProject(MakeConsole(title), 10);
        // Writes into the live project, so the console is finished without waiting for its days to
        // pass. The card still needs the next day to show its button.
        CompanyDataController::GetConsoleProjectInfo().progress = 100;
    }
    // A console on the market is listed among the platforms under its title, so titles used in one
    // test should differ from each other.
    static bool OnMarket(const std::string& title)
    {
        const std::vector<std::string> platforms = GameStateController::GetAvailablePlatforms();
        return std::find(platforms.begin(), platforms.end(), title) != platforms.end();
    }
    /// The card's release button, once the finished console's card shows it.
    void ClickRelease()
    {
        // The card swaps its bar for the button on the next day.
        if (TimeController::Instance().SelectedSpeed() != TimeController::SpeedFast)
            Click("speedFast");
        // The long limit is for a project that comes from the designer and has to be developed
        // from the start; one made by FinishConsole needs far less.
        ClickWhenShown("consoleReleaseButton", 240);
    }
    /// From the launcher through the designer's four pages to a console project, with the suggested name.
    void DesignConsole()
    {
        Researches::Instance().ResearchNextLevel("own_console");
        CompanyDataController::NotifyAppMenuStateChanged();
        ClickAt({ 960, 500 });
        Advance(1.5);
        ASSERT_NE(Find("launcherRing"), nullptr);
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
        Advance(0.8);
        // The entries count from 0, so this is the second one, the new console.
        ClickWhenShown("submenuEntryTap1", 3);
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleNamePage"); }, 3));
        Advance(0.5);
        Click("consoleSuggestion0");
        Click("consoleNext");
        // The first two rounds go on to the next page, while the click on Next in the last round
        // confirms the project.
        for (const char* page : { "consoleDesignPage", "consoleHardwarePage", "consoleOptionsPage" }) {
            ASSERT_TRUE(AdvanceUntil([&] { return Shown(page); }, 3)) << page;
            Advance(0.5);
            // The options page refuses to confirm without graphics, so one is picked first. The
            // page name is turned into a std::string because comparing two char pointers would
            // compare addresses.
            if (std::string(page) == "consoleOptionsPage")
                Click("consoleGraphics0");
            Click("consoleNext");
        }
        Advance(1);
        ASSERT_TRUE(CompanyDataController::HasConsoleProject());
    }
    /// Runs the ceremony from its first page to the hand-over, the copies slider where `copiesDrag` leaves it.
    void ReleaseWithTheMouse(double copiesDrag)
    {
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleReleaseAspects"); }, 5));
        // Saving is locked while the ceremony runs; the first test checks that the lock is gone
        // once it has closed.
        EXPECT_TRUE(SavesController::SaveLocked());
        // The button is awaited for longer than usual, as the page shows its aspects before it
        // offers to go on.
        ClickWhenShown("consoleReleaseAspectsContinue", 8);
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleReleaseCopies"); }, 3));
        EXPECT_TRUE(Get("consoleReleaseCopiesText")->property("text").toString().contains(" / "));
        // Zero means no drag at all, which leaves the slider at the number of copies the page
        // itself suggests.
        if (copiesDrag != 0) {
            Drag("consoleReleaseCopiesSlider", QPointF(copiesDrag, 0));
            Advance(0.3);
        }
        Click("consoleReleaseConfirm");
        ClickWhenShown("consoleReleaseOpenAnalysis", 30);
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleReleaseAnalysis"); }, 3));
        // Switches the analysis from its inputs to its points, whose rows are recognised by an en
        // dash.
        Click("consoleAnalysisPoints");
        Advance(0.3);
        EXPECT_TRUE(Get("consoleAnalysisRow0")->property("text").toString().contains("\u2013"));
        Click("consoleReleaseAnalysisBack");
        ClickWhenShown("consoleReleaseClose");
        // Waits for the rating page to go, so that the caller's next click does not land on it.
        ASSERT_TRUE(AdvanceUntil([&] { return !Shown("consoleReleaseRating"); }, 3));
        Advance(1);
    }
};

TEST_F(ConsoleReleaseJourney, ADesignedConsoleIsReleasedSoldOutMadeAgainAndKept)
{
    DesignConsole();
    // A failed ASSERT inside a helper returns from that helper alone, so the test has to ask here
    // before it reads the project.
    ASSERT_FALSE(HasFatalFailure());
    // The title is copied because the project is gone after the release, and the suggested name is
    // not known beforehand.
    const std::string title = CompanyDataController::GetConsoleProjectInfo().console.title;
    ClickRelease();
    // The whole slider to the left: no copies are made, and none are paid for.
    const std::int64_t before = FinancesController::Balance();
    ReleaseWithTheMouse(-2000);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_FALSE(CompanyDataController::HasConsoleProject());
    // Stops the test if the list is empty, as the next line takes a reference to its first
    // console.
    ASSERT_EQ(CompanyDataController::GetConsolesNumber(), 1);
    const PlayerConsole& released = CompanyDataController::GetConsole(0);
    EXPECT_EQ(released.copiesProduced, 0);
    EXPECT_EQ(FinancesController::Balance(), before);
    // The rating and its analysis do not depend on stock: both are there although no copy was
    // made.
    EXPECT_GT(released.rating, 0);
    EXPECT_FALSE(released.ratingAnalysis.empty());
    EXPECT_TRUE(SalesController::Instance().CheckConsoleOnSale(0));
    EXPECT_TRUE(OnMarket(title));
    EXPECT_FALSE(Shown("consoleCard")) << "the card went with the project";

    // The studio earns enough meanwhile for a batch of a thousand.
    FinancesController::AddMoney(9'000'000, FinancesController::IncomeType::Game);
    // Without stock the first day of sales sells nothing and asks for more copies.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("soldOutCard") != nullptr; }, 30));
    EXPECT_EQ(CompanyDataController::GetConsole(0).copiesSold, 0);
    ClickWhenShown("soldOutProduce", 3);
    Advance(0.5);
    // The offered batch must not be zero, which shows that the money added above is enough for
    // one.
    EXPECT_FALSE(Markup("soldOutCopies").startsWith("0")) << Markup("soldOutCopies").toStdString();
    ClickWhenShown("soldOutConfirm", 3);
    Advance(0.5);
    // Kept as a number, to be compared with the console that is loaded after the trip to the menu.
    const std::int64_t made = CompanyDataController::GetConsole(0).copiesProduced;
    EXPECT_GT(made, 0);

    // Saved on the way to the menu, and there again on return, on sale and on the market as it was.
    const bool onSale = SalesController::Instance().CheckConsoleOnSale(0);
    const bool onMarket = OnMarket(title);
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    Advance(1);
    ASSERT_EQ(CompanyDataController::GetConsolesNumber(), 1);
    EXPECT_EQ(CompanyDataController::GetConsole(0).title, title);
    EXPECT_EQ(CompanyDataController::GetConsole(0).copiesProduced, made);
    EXPECT_EQ(SalesController::Instance().CheckConsoleOnSale(0), onSale);
    EXPECT_EQ(OnMarket(title), onMarket);
}

TEST_F(ConsoleReleaseJourney, TheHistoryOpensFromTheLauncherOnceAConsoleIsOut)
{
    FinishConsole("Quartz Box");
    // Money enough for a first batch, so that no sold-out question stands in the way.
    FinancesController::AddMoney(20'000'000, FinancesController::IncomeType::Game);
    ClickRelease();
    // The drag of 0 keeps the suggested batch, so the console has stock from its first day.
    ReleaseWithTheMouse(0);
    ASSERT_FALSE(HasFatalFailure());
    // The clock stops, so that no sale's question stands over the launcher.
    Click("speedPause");
    PlayerConsole second = MakeConsole("Tin {0} <b>Cube</b>");
    second.rating = 4.5f;
    // Dated today and added last, the second console is the newest, and the history opens at it: 2
    // / 2.
    second.releaseDate = TimeController::GetDateString();
    second.revenue = { 120000, 80000 };
    // Added directly, without a ceremony, so this console has no rating analysis; the analysis is
    // opened on the first one further down.
    CompanyDataController::AddConsole(second);
    Advance(0.5);

    ASSERT_NE(Find("historyApp", false), nullptr);
    EXPECT_TRUE(Find("historyApp", false)->property("unlocked").toBool()) << "the history offers itself";
    EXPECT_TRUE(Find("historyApp", false)->property("available").toBool());
    ClickAt({ 960, 500 });
    Advance(1.5);
    ASSERT_NE(Find("launcherRing"), nullptr);
    const QString slot = QString::number(AppIndex("History"));
    ASSERT_NE(Find("ringButton" + slot), nullptr) << "the history has its button";
    // Its one way in, the consoles, opens straight away.
    Click("ringTap" + slot);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consolesHistoryDetails"); }, 3));
    Advance(0.5);
    EXPECT_TRUE(TimeController::IsPaused());
    EXPECT_EQ(Get("consolesHistoryCounter")->property("text").toString(), "2 / 2");
    // A typed name shows as it stands.
    EXPECT_EQ(Get("consolesHistoryTitle")->property("text").toString(), "Tin {0} <b>Cube</b>");
    // The text property reads the same whether or not the tags are interpreted; the format is what
    // shows that they are not.
    EXPECT_EQ(Get("consolesHistoryTitle")->property("textFormat").toInt(), Qt::PlainText);

    Click("consolesHistoryOpenStatistics");
    Advance(0.5);
    EXPECT_TRUE(Shown("consolesHistoryStatistics"));
    Click("consolesHistoryBack");
    Advance(0.3);
    Click("consolesHistoryOpenFeatures");
    Advance(0.5);
    // The console has two graphics technologies, so its rows are 0 and 1. It has no sound or cloud
    // features, hence no title for other features.
    EXPECT_NE(Find("consolesHistoryFeature1"), nullptr);
    EXPECT_TRUE(Shown("consolesHistoryGraphicsTitle"));
    EXPECT_EQ(Find("consolesHistoryFeaturesTitle"), nullptr) << "only graphics rows";
    Click("consolesHistoryBack");
    Advance(0.3);

    Click("consolesHistoryOpenList");
    Advance(0.5);
    ASSERT_NE(Find("consolesHistoryRow1"), nullptr);
    // The list runs from the newest while the counter runs from the oldest, so row 1 of two
    // consoles is 1 / 2.
    Click("consolesHistoryRow1"); // newest first: the first console
    Advance(0.5);
    EXPECT_EQ(Get("consolesHistoryCounter")->property("text").toString(), "1 / 2");
    Click("consolesHistoryOpenAnalysis");
    Advance(0.5);
    // The rows exist because this console went through the ceremony, which filled in its analysis.
    EXPECT_NE(Find("consoleAnalysisRow0"), nullptr);
    Click("consolesHistoryBack");
    Advance(0.3);
    Click("consolesHistoryNext");
    Advance(0.3);
    EXPECT_EQ(Get("consolesHistoryCounter")->property("text").toString(), "2 / 2");
    Click("pageClose");
    Advance(1);
    EXPECT_FALSE(Shown("consolesHistoryDetails"));
    // The clock was already paused by hand, so asking whether it is paused would prove nothing
    // here. The count of layers shows that the history has given back its own hold.
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 0);

    // The notice of a console's ended sales opens the history at that console.
    SalesController::Instance().StopConsoleSales(0);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("notificationText"); }, 3));
    Advance(0.3);
    Click("notificationText");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consolesHistoryDetails"); }, 3));
    EXPECT_EQ(Get("consolesHistoryCounter")->property("text").toString(), "1 / 2");
    Click("pageClose");
    Advance(1);
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 0);
}

/// Pictures of the ceremony's pages and of the consoles history, into the folder BRANNOCH_SCREENSHOTS names.
class ConsoleReleaseScreenshots : public ScreenshotJourney<ConsoleReleaseJourney> { };

// Checks little beyond each page turning up in time. Before each picture the clock is advanced, so
// that the page has come to rest when it is taken.
TEST_F(ConsoleReleaseScreenshots, TheCeremonyAndTheHistory)
{
    FinancesController::AddMoney(20'000'000, FinancesController::IncomeType::Game);
    // Filled by hand with sales, sound, cloud features and an award, so that the history's pages
    // have something to show for it.
    PlayerConsole earlier = MakeConsole("Quartz Box");
    earlier.rating = 6.5f;
    earlier.releaseDate = "03.04.1994";
    earlier.revenue = { 120000, 260000, 180000, 90000 };
    earlier.copiesSold = 1'234'567;
    earlier.profit = 2'345'678;
    earlier.soundTechnology = "sound_digital_audio";
    earlier.cloudFeatures = { "cloud_saves" };
    earlier.awards = { "platform_of_the_year.1994" };
    CompanyDataController::AddConsole(earlier);
    FinishConsole("Vektor Prime");
    ClickRelease();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleReleaseAspects"); }, 5));
    // The aspects page takes its time to unfold, so the picture waits much longer here than on the
    // later pages.
    Advance(7);
    Shoot("console-release-aspects");
    Click("consoleReleaseAspectsContinue");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleReleaseCopies"); }, 3));
    Advance(0.5);
    Shoot("console-release-copies");
    Click("consoleReleaseConfirm");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleReleaseOpenAnalysis"); }, 30));
    Advance(3);
    Shoot("console-release-rating");
    Click("consoleReleaseOpenAnalysis");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleReleaseAnalysis"); }, 3));
    Advance(0.5);
    Shoot("console-release-analysis-inputs");
    Click("consoleAnalysisPoints");
    Advance(0.5);
    Shoot("console-release-analysis-points");
    Click("consoleReleaseAnalysisBack");
    ClickWhenShown("consoleReleaseClose");
    ASSERT_TRUE(AdvanceUntil([&] { return !Shown("consoleReleaseRating"); }, 3));
    Advance(1);
    Click("speedPause");

    ClickAt({ 960, 500 });
    Advance(1.5);
    ASSERT_NE(Find("launcherRing"), nullptr);
    Click("ringTap" + QString::number(AppIndex("History")));
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consolesHistoryDetails"); }, 3));
    Advance(1);
    Shoot("consoles-history-newest");
    // The history opens at the newest console, Vektor Prime; one step back leads to Quartz Box
    // with its prepared figures.
    Click("consolesHistoryPrevious");
    Advance(1);
    Shoot("consoles-history-details");
    Click("consolesHistoryOpenFeatures");
    Advance(1);
    Shoot("consoles-history-features");
    Click("consolesHistoryBack");
    Advance(0.5);
    Click("consolesHistoryOpenStatistics");
    Advance(1);
    Shoot("consoles-history-statistics");
    Click("consolesHistoryBack");
    Advance(0.5);
    Click("consolesHistoryOpenList");
    Advance(1);
    Shoot("consoles-history-list");
    // Row 0 is the newest console, the one released above, and so the one with a rating analysis
    // to open.
    Click("consolesHistoryRow0");
    Advance(0.5);
    Click("consolesHistoryOpenAnalysis");
    Advance(1);
    Shoot("consoles-history-analysis");
}

} // namespace
} // namespace brannoch::testing
