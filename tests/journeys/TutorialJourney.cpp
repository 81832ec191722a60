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

    /// The pages that end only by their own button come back on screen after a load; the others wait hidden
    /// until the player does what they ask.
    static bool ComesBackAfterLoad(int page) { return page == 0 || page == 14 || page == 17 || page == 18; }

    void OpenRing()
    {
        ClickAt({ 960, 500 });
        ASSERT_TRUE(AdvanceUntil([&] { return Find("launcherRing") != nullptr; }, 3));
        Advance(1);
    }
    void OpenCreation()
    {
        OpenRing();
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("creationFirstPage"); }, 3));
        Advance(0.6);
    }
    /// The theme and the genre, from the slots themselves or from the card's buttons while the card shows.
    void ChooseTheme(bool byCard)
    {
        if (byCard)
            ClickCardButton("theme");
        else
            Click("themeSlot0");
        Advance(0.6);
        Click(QString::fromStdString("choice_" + Researches::GetUnlockedThemes().front()));
        Advance(0.6);
    }
    void ChooseGenre(bool byCard)
    {
        if (byCard)
            ClickCardButton("genre");
        else
            Click("genreSlot0");
        Advance(0.6);
        Click("choice_adventure");
        Advance(0.6);
    }
    /// After a load: lets the clock run and goes through the development screens as they come again, until
    /// `ready` holds.
    void ReplayUntil(const std::function<bool()>& ready, const char* what)
    {
        if (TimeController::IsPaused() && !ready())
            Click("speedNormal");
        for (int screen = 0; screen < 6 && !ready(); ++screen) {
            RunUntil(
                [&] {
                    return ready() || ScreenShown("prototypingSelection") || ScreenShown("prototypingResults")
                        || Find("keyFeaturesPage") != nullptr || Shown("aspectsContinue");
                },
                what);
            if (HasFatalFailure() || ready())
                return;
            if (ScreenShown("prototypingSelection")) {
                ConfirmTwoPrototypes();
                RunUntil([&] { return ScreenShown("prototypingResults"); }, "the prototyping results");
            }
            if (ScreenShown("prototypingResults"))
                ReadPrototypingResults();
            else if (Find("keyFeaturesPage") != nullptr && !Shown("aspectsContinue"))
                ConfirmTwoConcepts();
            else if (Shown("aspectsContinue"))
                Click("aspectsContinue");
            Advance(1);
        }
        ASSERT_TRUE(ready()) << what << " never came again";
    }

    /// One page of the main sequence: what the player checks while its card shows, how the player finds the
    /// page's screen again after quitting on it, and what the page asks, which brings the next page.
    struct PageStep {
        int page;
        std::function<void()> onCard;
        std::function<void()> comeBack;
        std::function<void()> deed;
    };

    std::vector<PageStep> Pages(const QString& title)
    {
        const auto none = [] {};
        return {
            { 0,
                [&] {
                    // Only the page's own buttons work: the desk does not open the launcher behind it.
                    ClickAt({ 960, 500 });
                    Advance(1);
                    EXPECT_EQ(Find("launcherRing"), nullptr);
                },
                none, [&] { ClickCardButton("next"); } },
            { 1, [&] { EXPECT_EQ(Find("launcherHome"), nullptr) << "the ring comes without its home button"; }, none,
                [&] {
                    ClickAt({ 960, 500 });
                } },
            { 2,
                [&] {
                    ASSERT_NE(Find("launcherRing"), nullptr);
                    // Only the creation app opens now.
                    Click(QStringLiteral("ringTap%1").arg(AppIndex("Researches")));
                    Advance(1);
                    EXPECT_EQ(Page(), 2);
                    EXPECT_FALSE(Shown("appFrame_Researches"));
                },
                [&] { OpenRing(); }, [&] { Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation"))); } },
            { 3, [&] { ASSERT_TRUE(Shown("creationFirstPage")); }, [&] { OpenCreation(); },
                [&] { ChooseTheme(CardShown(3)); } },
            { 4, none,
                [&] {
                    OpenCreation();
                    ChooseTheme(false);
                },
                [&] { ChooseGenre(CardShown(4)); } },
            { 5, none,
                [&] {
                    OpenCreation();
                    ChooseTheme(false);
                    ChooseGenre(false);
                },
                [&] { NameGameAndContinue(title); } },
            { 6, none,
                [&] {
                    OpenCreation();
                    ChooseTheme(false);
                    ChooseGenre(false);
                    NameGameAndContinue(title);
                    // The create button waits, dimmed, for the graphics.
                    ASSERT_TRUE(AdvanceUntil([&] { return Find("creationCreate") != nullptr; }, 5));
                    Advance(0.6);
                },
                [&] { ChooseGraphicsAndCreate(); } },
            { 7,
                [&] {
                    // The first game keeps its default logo: it is made at once.
                    ASSERT_TRUE(CompanyDataController::HasProject());
                    EXPECT_FALSE(Shown("creationLogoPage"));
                    EXPECT_EQ(TimeController::Instance().SelectedSpeed(), TimeController::SpeedPause);
                },
                none,
                [&] {
                    if (CardShown(7)) {
                        ClickCardButton("start");
                        EXPECT_EQ(TimeController::Instance().SelectedSpeed(), TimeController::SpeedNormal);
                    } else {
                        Click("speedNormal");
                    }
                    RunUntil([&] { return ScreenShown("prototypingSelection"); }, "the prototyping screen");
                } },
            { 8, none,
                [&] { ReplayUntil([&] { return ScreenShown("prototypingSelection"); }, "the prototyping screen"); },
                [&] {
                    ConfirmTwoPrototypes();
                    RunUntil([&] { return ScreenShown("prototypingResults"); }, "the prototyping results");
                    ReadPrototypingResults();
                    ASSERT_TRUE(AdvanceUntil([&] { return Find("keyFeaturesPage") != nullptr; }, 5));
                } },
            { 9, none,
                [&] {
                    ReplayUntil([&] { return Find("keyFeaturesPage") != nullptr && !Shown("aspectsContinue"); },
                        "the concepts");
                },
                [&] { ConfirmTwoConcepts(); } },
            { 10, none, [&] { ReplayUntil([&] { return Shown("aspectsContinue"); }, "the aspects"); },
                [&] {
                    Click("aspectsContinue");
                    RunUntil([&] { return Find("productionTiles") != nullptr; }, "the production screen");
                } },
            { 11, none,
                [&] { ReplayUntil([&] { return Find("productionTiles") != nullptr; }, "the production screen"); },
                [&] { ChooseFeaturesToTimeline(); } },
            { 12,
                [&] {
                    // The demonstration moves copies of the first two features between the grid and the timeline.
                    ASSERT_TRUE(AdvanceUntil([&] { return FindAll("tutorialFeatureCopy").size() == 2; }, 3));
                    Advance(1.2);
                    Shoot("tutorial-page-12-demonstration");
                    ASSERT_TRUE(TutorialController::Instance().DemonstrationRunning());
                    Click("tutorial_close");
                    Advance(0.8);
                    EXPECT_FALSE(TutorialController::Instance().DemonstrationRunning());
                    EXPECT_TRUE(FindAll("tutorialFeatureCopy").isEmpty());
                    const auto features = ProductionStageController::Instance().SelectedFeatures().size();
                    ASSERT_EQ(GridBlocks().size(), features) << "the features stand in the grid again";
                    // The player stops for the day while the team builds the game.
                    PlaceBlocksAndConfirm();
                },
                none,
                [&] {
                    Click("speedNormal");
                    RunUntil([&] { return Shown("postProductionConfirm") || CardShown(13); }, "the game's end");
                    if (Shown("postProductionConfirm")) {
                        Click("postProductionConfirm");
                        Advance(1);
                    }
                } },
            { 13, none, none,
                [&] {
                    Click("releaseButton");
                    ConfirmReleaseStart();
                    // The experience's Continue takes a click once its progress has shown.
                    ASSERT_TRUE(AdvanceUntil(
                        [&] {
                            return Shown("releaseExperienceContinue")
                                && Find("releaseExperienceContinue", false)->isEnabled();
                        },
                        15));
                    Advance(3);
                    Click("releaseExperienceContinue");
                    ClickWhenShown("releaseRatingClose", 30);
                    ClickWhenShown("releaseCategoriesClose");
                } },
            { 14, none, none, [&] { ClickCardButton("next"); } },
            { 15, none, none,
                [&] {
                    // The studio works on until the own engine can be researched.
                    Click("speedNormal");
                    RunUntil([&] { return Page() == 16 && CardShown(16); }, "the own engine", 600);
                } },
            { 16,
                [&] {
                    OpenRing();
                    // Only the research app opens, and it takes the page away.
                    Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
                    Advance(0.5);
                    EXPECT_TRUE(CardShown(16));
                    Shoot("tutorial-page-16-ring");
                },
                none,
                [&] {
                    if (Find("launcherRing") == nullptr)
                        OpenRing();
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
                    // The research app closes on the confirm; the clock, which a loaded game keeps still, is under
                    // it until then.
                    ASSERT_TRUE(AdvanceUntil([&] { return Find("appFrame_Researches") == nullptr; }, 3));
                    Click("speedNormal");
                    RunUntil(
                        [&] {
                            return Researches::CheckTechnologyResearched("own_engine")
                                && !CompanyDataController::HasDevelopmentProcess();
                        },
                        "the own engine's research");
                    OpenRing();
                    Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
                    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineNamePage"); }, 3));
                    Advance(0.5);
                    Click("engineSuggestion0");
                    Advance(0.2);
                    Click("engineCreate");
                } },
            { 17, none, none, [&] { ClickCardButton("next"); } },
            { 18, none, none, [&] { ClickCardButton("next"); } },
            { 19, none, none, [&] { ClickCardButton("close"); } },
        };
    }

    /// Reaches each page, quits on it to the main menu and loads the game again, sees the page come back and goes
    /// on with what it asks. `quitOn` chooses the pages to quit on.
    void LeadThrough(const QString& title, const std::function<bool(int)>& quitOn)
    {
        for (const PageStep& step : Pages(title)) {
            SCOPED_TRACE(::testing::Message() << "tutorial page " << step.page);
            ExpectCard(step.page, step.page == 13 ? 400 : 5);
            if (HasFatalFailure())
                return;
            Shoot(QStringLiteral("tutorial-page-%1").arg(step.page));
            step.onCard();
            if (HasFatalFailure())
                return;
            if (quitOn(step.page)) {
                QuitAndLoad();
                if (HasFatalFailure())
                    return;
                if (step.page == TutorialController::LastPage) {
                    // The last page only thanks the player: a load on it counts the tutorial as finished.
                    Advance(1);
                    EXPECT_FALSE(TutorialController::InTutorial());
                    EXPECT_TRUE(SavesController::GetBoolSetting(TutorialController::TutorialFinishedKey, false));
                    return;
                }
                ASSERT_EQ(Page(), step.page) << "the page reached is kept across the quit";
                if (ComesBackAfterLoad(step.page)) {
                    ExpectCard(step.page);
                } else {
                    Advance(1);
                    EXPECT_FALSE(CardShown(step.page)) << "a page that waits for the player's deed stays hidden";
                }
                step.comeBack();
                if (HasFatalFailure())
                    return;
            }
            step.deed();
            if (HasFatalFailure())
                return;
        }
        Advance(1);
    }

private:
    QString _shots;
};

TEST_F(TutorialJourney, ANewcomerIsLedFromTheFirstClickToTheFirstEngine)
{
    ASSERT_TRUE(TutorialController::InTutorial());
    LeadThrough("Moss Lantern", [](int) { return false; });
    EXPECT_FALSE(TutorialController::InTutorial());
    EXPECT_TRUE(SavesController::GetBoolSetting(TutorialController::TutorialFinishedKey, false));
    EXPECT_FALSE(SavesController::GetBoolSetting(TutorialController::InTutorialKey, true));
    EXPECT_FALSE(CardShown(19));
    // The finished tutorial hands over to the layout choice.
    EXPECT_TRUE(AdvanceUntil([&] { return Find("layoutChoice") != nullptr; }, 3));
}

TEST_F(TutorialJourney, EveryPageComesBackAfterAQuitAndTheTutorialGoesOn)
{
    ASSERT_TRUE(TutorialController::InTutorial());
    // From the prototype's results to the production timeline the development stages hold the slot; the device's
    // settings, with the tutorial's page, are kept all the same, and the stage comes again after the load.
    LeadThrough("Moss Lantern", [](int) { return true; });
    EXPECT_FALSE(TutorialController::InTutorial());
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
    Shoot("tutorial-layout-choice");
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

TEST_F(TutorialTipsJourney, EveryTipComesOnceAndCloses)
{
    for (const char* key : { "companies", "marketing", "engine_feature_support", "employees_responsibility" }) {
        SCOPED_TRACE(key);
        const QString card = QStringLiteral("tutorialCard_tip_%1").arg(key);
        SavesController::SetBoolSetting(std::string("tutorial.") + key, false);
        TutorialController::ShowTip(key);
        ASSERT_TRUE(AdvanceUntil([&] { return Shown(card); }, 3));
        Advance(0.8);
        Shoot(QStringLiteral("tutorial-tip-%1").arg(key));
        Click("tutorial_close");
        Advance(0.6);
        EXPECT_FALSE(Shown(card));
        EXPECT_TRUE(SavesController::GetBoolSetting(std::string("tutorial.") + key, false));
    }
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
    Shoot("tutorial-staff-0");
    Click("tutorial_next");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("tutorialCard_staff_1"); }, 3));
    Advance(0.8);
    Shoot("tutorial-staff-1");
    Click("tutorial_search");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("tutorialCard_staff_2"); }, 3));
    Advance(0.8);
    EXPECT_NE(Find("searchPanel"), nullptr) << "the candidate search is shown";
    Shoot("tutorial-staff-2");
    Click("tutorial_close");
    Advance(0.6);
    EXPECT_FALSE(Shown("tutorialCard_staff_2"));
}

} // namespace
} // namespace brannoch::testing
