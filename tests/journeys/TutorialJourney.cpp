#include "journeys/DesktopJourney.h"
#include "journeys/ProductionJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "development/production/ProductionStageController.h"
#include "interface/tutorial/TutorialController.h"
#include "studio/research/Researches.h"

#include <QDir>

namespace brannoch::testing {
namespace {

/// A newcomer led through the first game by the tutorial's pages, doing only what each page asks, by clicks.
class TutorialJourney : public ProductionJourney {
protected:
    TutorialJourney()
    {
        tutorial = true;
        _shots = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
        if (!_shots.isEmpty())
            QDir().mkpath(_shots);
    }

    int Page() const { return TutorialController::TutorialPage(); }
    /// The card of a main page is on screen, faded in.
    bool CardShown(int page) { return Shown(QStringLiteral("tutorialCard_page_%1").arg(page)); }
    /// Waits for the page to be reached and its card to show.
    void ExpectCard(int page, double seconds = 5)
    {
        ASSERT_TRUE(AdvanceUntil([&] { return Page() == page && CardShown(page); }, seconds))
            << "page " << page << " never showed; the tutorial is on page " << Page();
        Advance(0.8); // the sentence types itself
    }
    /// The one visible button of that name on the card on screen.
    void ClickCardButton(const QString& id) { Click("tutorial_" + id); }
    void Shoot(const QString& name)
    {
        if (!_shots.isEmpty())
            Screenshot(_shots + "/" + name + ".png");
    }
    /// Lets the days run at the speed the player chose until `done` holds.
    void RunUntil(const std::function<bool()>& done, const char* what, double seconds = 400)
    {
        ASSERT_TRUE(AdvanceUntil(done, seconds))
            << what << " never came, on day " << TimeController::TotalDays() << ", tutorial page " << Page();
        Advance(0.6);
    }
    /// Quits and comes back through the main menu's Play button, as a player who stops for the day.
    void QuitAndLoad()
    {
        ScenesController::LoadMainMenu();
        ASSERT_TRUE(AdvanceUntil(
            [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
        Restart();
        ASSERT_TRUE(EnterNewGame(0.5));
    }

    // The pages, each doing only what it asks.
    void FirstPages()
    {
        ExpectCard(0);
        Shoot("tutorial-page-0");
        // Only the page's own buttons work: the desk does not open the launcher behind it.
        ClickAt({ 960, 500 });
        Advance(1);
        EXPECT_EQ(Find("launcherRing"), nullptr);
        ClickCardButton("next");

        ExpectCard(1);
        Shoot("tutorial-page-1");
        EXPECT_EQ(Find("launcherHome"), nullptr) << "the ring comes without its home button";
        ClickAt({ 960, 500 });
        ExpectCard(2);
        ASSERT_NE(Find("launcherRing"), nullptr);
        Shoot("tutorial-page-2");
        // Only the creation app opens now.
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Researches")));
        Advance(1);
        EXPECT_EQ(Page(), 2);
        EXPECT_FALSE(Shown("appFrame_Researches"));
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
    }
    void CreationPages(const QString& title)
    {
        ExpectCard(3);
        ASSERT_TRUE(Shown("creationFirstPage"));
        Shoot("tutorial-page-3");
        ClickCardButton("theme");
        Advance(0.6);
        Click(QString::fromStdString("choice_" + Researches::GetUnlockedThemes().front()));
        ExpectCard(4);
        Shoot("tutorial-page-4");
        ClickCardButton("genre");
        Advance(0.6);
        Click("choice_adventure");
        ExpectCard(5);
        Shoot("tutorial-page-5");
        NameGameAndContinue(title);
        ExpectCard(6);
        Shoot("tutorial-page-6");
        ChooseGraphicsAndCreate();
        // The first game keeps its default logo: it is made at once.
        ExpectCard(7);
        ASSERT_TRUE(CompanyDataController::HasProject());
        EXPECT_FALSE(Shown("creationLogoPage"));
        EXPECT_EQ(TimeController::Instance().SelectedSpeed(), TimeController::SpeedPause);
        Shoot("tutorial-page-7");
        ClickCardButton("start");
        EXPECT_EQ(TimeController::Instance().SelectedSpeed(), TimeController::SpeedNormal);
    }
    void PrototypePages()
    {
        RunUntil([&] { return ScreenShown("prototypingSelection"); }, "the prototyping screen");
        ExpectCard(8);
        Shoot("tutorial-page-8");
        ConfirmTwoPrototypes();
        RunUntil([&] { return ScreenShown("prototypingResults"); }, "the prototyping results");
        ReadPrototypingResults();
        ASSERT_TRUE(AdvanceUntil([&] { return Find("keyFeaturesPage") != nullptr; }, 5));
        ExpectCard(9);
        Shoot("tutorial-page-9");
        ConfirmTwoConcepts();
        ExpectCard(10);
        Shoot("tutorial-page-10");
        Click("aspectsContinue");
    }
    void ProductionPages()
    {
        RunUntil([&] { return Find("productionTiles") != nullptr; }, "the production screen");
        ExpectCard(11);
        Shoot("tutorial-page-11");
        ChooseFeaturesToTimeline();
        ExpectCard(12);
        // The demonstration moves copies of the first two features between the grid and the timeline.
        ASSERT_TRUE(AdvanceUntil([&] { return FindAll("tutorialFeatureCopy").size() == 2; }, 3));
        Advance(1.2);
        Shoot("tutorial-page-12");
        ASSERT_TRUE(TutorialController::Instance().DemonstrationRunning());
        Click("tutorial_close");
        Advance(0.8);
        EXPECT_FALSE(TutorialController::Instance().DemonstrationRunning());
        EXPECT_TRUE(FindAll("tutorialFeatureCopy").isEmpty());
        const auto features = ProductionStageController::Instance().SelectedFeatures().size();
        ASSERT_EQ(GridBlocks().size(), features) << "the features stand in the grid again";
        PlaceBlocksAndConfirm();
        // The player stops for the day while the team builds the game; the page is still 12.
        QuitAndLoad();
        ASSERT_EQ(Page(), 12);
        Advance(1);
        EXPECT_FALSE(CardShown(12));
        Click("speedNormal");
    }
    void ReleasePages()
    {
        RunUntil([&] { return Shown("postProductionConfirm") || CardShown(13); }, "the game's end");
        if (Shown("postProductionConfirm")) {
            Click("postProductionConfirm");
            Advance(1);
        }
        ExpectCard(13, 400);
        Shoot("tutorial-page-13");
        Click("releaseButton");
        ConfirmReleaseStart();
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("releaseExperienceContinue"); }, 15));
        Advance(3);
        Click("releaseExperienceContinue");
        ClickWhenShown("releaseRatingClose", 30);
        ClickWhenShown("releaseCategoriesClose");
        ExpectCard(14);
        Shoot("tutorial-page-14");
        QuitAndLoad();
        ExpectCard(14);
        ClickCardButton("next");
    }
    void EnginePages()
    {
        ExpectCard(15);
        Shoot("tutorial-page-15");
        QuitAndLoad();
        ASSERT_EQ(Page(), 15);
        // The studio works on until the own engine can be researched.
        Click("speedNormal");
        RunUntil([&] { return Page() == 16 && CardShown(16); }, "the own engine", 600);
        Advance(0.8);
        ClickAt({ 960, 500 });
        Advance(1.5);
        Shoot("tutorial-page-16");
        // Only the research app opens, and it takes the page away.
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
        Advance(0.5);
        EXPECT_TRUE(CardShown(16));
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Researches")));
        ASSERT_TRUE(AdvanceUntil([&] { return Find("appFrame_Researches") != nullptr; }, 3));
        Advance(1);
        EXPECT_FALSE(CardShown(16));
        QQuickItem* engine = nullptr;
        for (QQuickItem* tile : FindAll("researchTile"))
            if (tile->property("key").toString() == "own_engine")
                engine = tile;
        ASSERT_NE(engine, nullptr);
        ClickItem(engine);
        Click("researchConfirm");
        RunUntil(
            [&] {
                return Researches::CheckTechnologyResearched("own_engine")
                    && !CompanyDataController::HasDevelopmentProcess();
            },
            "the own engine's research");
        ClickAt({ 960, 500 });
        Advance(1.5);
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineNamePage"); }, 3));
        Advance(0.5);
        Click("engineSuggestion0");
        Advance(0.2);
        Click("engineCreate");
        ExpectCard(17);
        Shoot("tutorial-page-17");
        QuitAndLoad();
        ExpectCard(17);
        ClickCardButton("next");
        ExpectCard(18);
        Shoot("tutorial-page-18");
        ClickCardButton("next");
        ExpectCard(19);
        Shoot("tutorial-page-19");
        ClickCardButton("close");
        Advance(1);
    }

private:
    QString _shots;
};

TEST_F(TutorialJourney, ANewcomerIsLedFromTheFirstClickToTheFirstEngineAcrossQuits)
{
    ASSERT_TRUE(TutorialController::InTutorial());
    FirstPages();
    CreationPages("Moss Lantern");
    PrototypePages();
    ProductionPages();
    ReleasePages();
    EnginePages();
    EXPECT_FALSE(TutorialController::InTutorial());
    EXPECT_TRUE(SavesController::GetBoolSetting(TutorialController::TutorialFinishedKey, false));
    EXPECT_FALSE(SavesController::GetBoolSetting(TutorialController::InTutorialKey, true));
    EXPECT_FALSE(CardShown(19));
    // The finished tutorial hands over to the layout choice.
    EXPECT_TRUE(AdvanceUntil([&] { return Find("layoutChoice") != nullptr; }, 3));
}

TEST_F(TutorialJourney, QuittingOnAPageThatEndsByItsButtonShowsItAgain)
{
    ExpectCard(0);
    QuitAndLoad();
    ExpectCard(0);
    ClickCardButton("next");
    ExpectCard(1);
    // A page that waits for the player's deed stays hidden after a load until the next page comes.
    QuitAndLoad();
    Advance(1);
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(CardShown(1));
    ClickAt({ 960, 500 });
    ExpectCard(2);
}

TEST_F(TutorialJourney, SkippingEndsItAndOffersTheLayoutChoice)
{
    ExpectCard(0);
    ClickCardButton("skip");
    Advance(1);
    EXPECT_FALSE(TutorialController::InTutorial());
    EXPECT_FALSE(CardShown(0));
    EXPECT_TRUE(SavesController::GetBoolSetting(TutorialController::TutorialFinishedKey, false));
    EXPECT_NE(Find("layoutChoice"), nullptr);
    // Another company on this device never sees it again.
    QuitAndLoad();
    Advance(1);
    EXPECT_FALSE(TutorialController::InTutorial());
}

/// A device that has finished the tutorial: its tips and staff pages still come, once each.
class TutorialTipsJourney : public ProductionJourney {
protected:
    void Shoot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        Screenshot(folder + "/" + name + ".png");
    }
};

TEST_F(TutorialTipsJourney, ATipHoldsTheClockUntilItIsClosedAndNeverComesAgain)
{
    SavesController::SetBoolSetting("tutorial.marketing", false);
    Click("speedNormal");
    Advance(0.3);
    ASSERT_FALSE(TimeController::IsPaused());
    TutorialController::ShowTip("marketing");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("tutorialCard_tip_marketing"); }, 3));
    Advance(0.8);
    EXPECT_TRUE(TimeController::IsPaused());
    Shoot("tutorial-tip");
    // Under the tip nothing else takes a click.
    ClickAt({ 960, 500 });
    Advance(0.5);
    EXPECT_EQ(Find("launcherRing"), nullptr);
    Click("tutorial_close");
    Advance(0.6);
    EXPECT_FALSE(Shown("tutorialCard_tip_marketing"));
    EXPECT_FALSE(TimeController::IsPaused());
    EXPECT_EQ(TimeController::Instance().SelectedSpeed(), TimeController::SpeedNormal);
    TutorialController::ShowTip("marketing");
    Advance(1);
    EXPECT_FALSE(Shown("tutorialCard_tip_marketing"));
}

TEST_F(TutorialTipsJourney, TheStaffPagesLeadToTheCandidateSearch)
{
    ClickAt({ 960, 500 });
    Advance(1.5);
    Click(QStringLiteral("ringTap%1").arg(AppIndex("Employees")));
    ASSERT_TRUE(AdvanceUntil([&] { return Find("appEmployees") != nullptr; }, 3));
    Advance(0.8);
    // A one-seat office has nobody to hire yet: no staff pages.
    EXPECT_FALSE(Shown("tutorialCard_staff_0"));
    TutorialController::OpenEmployeesTutorial();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("tutorialCard_staff_0"); }, 3));
    Advance(0.8);
    Click("tutorial_next");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("tutorialCard_staff_1"); }, 3));
    Advance(0.8);
    Shoot("tutorial-staff");
    Click("tutorial_search");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("tutorialCard_staff_2"); }, 3));
    Advance(0.8);
    EXPECT_NE(Find("searchPanel"), nullptr) << "the candidate search is shown";
    Click("tutorial_close");
    Advance(0.6);
    EXPECT_FALSE(Shown("tutorialCard_staff_2"));
}

} // namespace
} // namespace brannoch::testing
