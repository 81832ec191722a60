/*
 * Takes a project through its prototype, from choosing features to the results and the change to
 * pre-production. SetUp leaves a project with full progress, and a clock tick then opens the
 * selection. Confirming two features moves the project to stage 0, where full progress and another
 * tick bring the results. The tests read the outcome from the screens and from the shared
 * controllers for company, finances, research, time and saving, so the order of tick, wait and
 * click matters throughout.
 */
#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "interface/hud/UIController.h"
#include "studio/research/Researches.h"

#include <algorithm>

namespace brannoch::testing {

/// A game project whose start has just finished, in the game scene: the day opens its prototype.
class PrototypingJourney : public HudJourney {
protected:
    void SetUp() override
    {
        HudJourney::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check a project would be set up on a scene that failed to start.
        if (HasFatalFailure())
            return;
        Game game;
        game.title = "Lantern Drift";
        game.gameSize = "Small";
        game.engine = -1;
        game.genres = { "rpg" };
        game.themes = { "space" };
        CompanyDataController::SetGameProject(game);
        // Full progress makes the next tick end the starting stage, -1, which the project keeps
        // until its prototype is confirmed.
        CompanyDataController::GetCurrentProject()->stageProgress = 100;
    }
    void OpenSelection()
    {
        TimeController::Instance().Tick();
        ASSERT_TRUE(AdvanceUntil([&] { return ScreenShown("prototypingSelection"); }, 5));
        // The screen counts as shown before it has come to rest; the extra second lets it settle
        // before tiles are clicked by position.
        Advance(1);
    }
    // Looks the tiles up anew at each call, so after a change of category a test gets those now on
    // screen and not old pointers.
    QList<QQuickItem*> Tiles() { return FindAll("prototypingTile"); }
    /// Runs the prototype to its results and through to their last continue, which leads on to pre-production.
    void ReachTheLastContinue()
    {
        OpenSelection();
        ChooseTwoAndConfirm();
        // Confirming has moved the project on to stage 0, so progress has to be filled again
        // before the tick can end the prototype.
        CompanyDataController::GetCurrentProject()->stageProgress = 100;
        TimeController::Instance().Tick();
        ASSERT_TRUE(AdvanceUntil([&] { return ScreenShown("prototypingResults"); }, 5));
        // The first page runs through its rate before it accepts a continue; pressed too early,
        // the click would not lead on to the levels.
        Advance(6);
        Click("prototypingContinue");
        Advance(4);
        ASSERT_EQ(FindAll("featureLevelRow").size(), 2);
    }
    // The sheet is the part that slides, so the tests read x from it and not from the stage around
    // it. A null stage gives null, which leaves callers a single result to check.
    static QQuickItem* SheetOf(const QQuickItem* stage)
    {
        return stage ? stage->findChild<QQuickItem*>("stageSheet") : nullptr;
    }
    void ChooseTwoAndConfirm()
    {
        // Guards the two lookups by index below, since at() needs an index inside the list.
        ASSERT_GE(Tiles().size(), 2);
        ClickAt(CentreOf(Tiles().at(0)));
        Advance(0.3);
        ClickAt(CentreOf(Tiles().at(1)));
        Advance(0.3);
        Click("prototypingConfirm");
        Advance(1);
    }
};

TEST_F(PrototypingJourney, ChoosingFeaturesAndConfirmingStartsThePrototypeAndPaysOnce)
{
    OpenSelection();
    EXPECT_EQ(Get("prototypingRange")->property("text").toString(), "10%-100%");
    EXPECT_EQ(Get("prototypingCount")->property("text").toString(), "0/2");
    // Read before the first confirm, so it also stands for the state before the refused attempt.
    const std::int64_t balance = FinancesController::Balance();
    Click("prototypingConfirm");
    Advance(0.3);
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->stage, -1) << "too few features: refused";
    ASSERT_GE(Tiles().size(), 2);
    for (int tile = 0; tile < 2; ++tile) {
        ClickAt(CentreOf(Tiles().at(tile)));
        Advance(0.3);
    }
    // The next category's features: a third is beyond the slots.
    QMetaObject::invokeMethod(Get("prototypingCategories"), "sectionSelected", Q_ARG(int, 1));
    // Gives the new category time to replace the old tiles, so the next lookup does not catch one
    // on its way out.
    Advance(1);
    ASSERT_FALSE(Tiles().isEmpty());
    ClickAt(CentreOf(Tiles().at(0)));
    Advance(0.3);
    EXPECT_EQ(Get("prototypingCount")->property("text").toString(), "2/2");
    Click("prototypingConfirm");
    Click("prototypingConfirm"); // a second click while the screen closes
    Advance(1);
    const GameProject& project = *CompanyDataController::GetCurrentProject();
    EXPECT_EQ(project.stage, 0);
    EXPECT_EQ(project.prototypingFeatures.size(), 2U);
    EXPECT_LT(FinancesController::Balance(), balance);
    // The game has earned nothing yet, so profit is simply the cost with its sign turned: expenses
    // of 500 would mean a profit of -500. A cost booked to only one of the two breaks this.
    EXPECT_EQ(-project.game.profit, project.game.expenses);
    EXPECT_FALSE(ScreenShown("prototypingSelection"));
}

TEST_F(PrototypingJourney, TheToggleShowsTheGameBeingPrototypedAndHidesItAgain)
{
    OpenSelection();
    // The lookup has to accept hidden items, because the panel exists before it is first opened.
    QQuickItem* info = Find("prototypingGameInfo", false);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible()) << "the panel starts closed";
    Click("prototypingInfo");
    Advance(0.6);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(Get("prototypingGameInfoTitle")->property("text").toString(), "Lantern Drift");
    EXPECT_NE(Find("prototypingThemeTile0"), nullptr);
    EXPECT_NE(Find("prototypingGenreTile0"), nullptr);
    EXPECT_EQ(Find("prototypingThemeTile1"), nullptr) << "a game of one theme shows one theme tile";
    Click("prototypingInfo");
    Advance(0.5);
    EXPECT_FALSE(info->isVisible());
}

TEST_F(PrototypingJourney, TheIncrementalStepAndTheSelectionSlidePastEachOther)
{
    // With this research at level 3 the screen opens on the incremental step instead of going
    // straight to the features. It has to be done before the tick that opens the screen.
    while (Researches::GetTechnologyLevel("extra_content") < 3)
        Researches::Instance().ResearchNextLevel("extra_content");
    OpenSelection();
    QQuickItem* step = Get("incrementalStep");
    QQuickItem* selection = Find("featureSelection", false);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(step->x(), 0);
    EXPECT_FALSE(selection->isVisible());
    EXPECT_EQ(Find("prototypingInfo"), nullptr) << "the game's toggle waits for a selection without the step";

    Click("incrementalConfirm");
    // Short enough to fall inside the slide: both pages are then off their resting place, and the
    // sign of x tells the direction of each.
    Advance(0.15);
    EXPECT_LT(step->x(), 0) << "the step leaves to the left";
    EXPECT_GT(selection->x(), 0) << "the selection comes in from the right";
    Advance(0.6);
    EXPECT_EQ(selection->x(), 0);
    EXPECT_FALSE(step->isVisible());

    Click("prototypingBack");
    Advance(0.15);
    EXPECT_LT(step->x(), 0) << "going back, the step returns from the left";
    Advance(0.6);
    EXPECT_EQ(step->x(), 0);
    EXPECT_FALSE(selection->isVisible());
}

TEST_F(PrototypingJourney, TheResultsShowTheRateRaiseTheLevelsAndLockSavingUntilPreProduction)
{
    OpenSelection();
    ChooseTwoAndConfirm();
    CompanyDataController::GetCurrentProject()->stageProgress = 100;
    TimeController::Instance().Tick();
    ASSERT_TRUE(AdvanceUntil([&] { return ScreenShown("prototypingResults"); }, 5));
    Advance(0.5);
    EXPECT_TRUE(SavesController::SaveLocked());
    Click("prototypingContinue");
    Advance(0.2);
    EXPECT_TRUE(FindAll("featureLevelRow").isEmpty()) << "the rate has not finished";
    Advance(5);
    EXPECT_FALSE(FindAll("prototypingInsight").isEmpty());
    // Taken between the two pages, before the continue that brings up the levels. The later check
    // allows equality, so a prototype that yields no points passes too.
    const int points = Researches::GetResearchPoints();
    Click("prototypingContinue");
    Advance(4);
    EXPECT_EQ(FindAll("featureLevelRow").size(), 2);
    EXPECT_GE(Researches::GetResearchPoints(), points);
    Click("prototypingContinue");
    Advance(1);
    EXPECT_FALSE(ScreenShown("prototypingResults")) << "pre-production takes over";
}

TEST_F(PrototypingJourney, TheResultsSlideAwayAsPreProductionSlidesInWithTheClockHeld)
{
    ReachTheLastContinue();
    // The helper's assertions end only the helper, so the test has to stop here itself if the
    // results were not reached.
    if (HasFatalFailure())
        return;
    QQuickItem* results = SheetOf(Find("prototypingResults", false));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(Find("preProductionStage", false), nullptr) << "a stage is built only once it is queued";

    Click("prototypingContinue");
    // Looked up with no time passed since the click, so the next stage has to be built within the
    // click itself.
    QQuickItem* preProduction = SheetOf(Find("preProductionStage", false));
    ASSERT_NE(preProduction, nullptr) << "pre-production is built as the results hand over";
    // Both start from the state right after the click, and the watcher can only lower the one and
    // clear the other, so a single lapse among the samples is remembered to the end.
    int fewestLayers = TimeController::Instance().PanelLayers();
    bool pausedThroughout = TimeController::IsPaused();
    const auto watchTheClock = [&] {
        fewestLayers = std::min(fewestLayers, TimeController::Instance().PanelLayers());
        pausedThroughout = pausedThroughout && TimeController::IsPaused();
    };
    // The condition is false on purpose: the wait runs its full 0.2, sampling the clock whenever
    // it is asked, and stops in the middle of the slide.
    AdvanceUntil(
        [&] {
            watchTheClock();
            return false;
        },
        0.2);
    EXPECT_TRUE(results->isVisible()) << "the results stay in sight as they leave";
    EXPECT_TRUE(preProduction->isVisible());
    EXPECT_LT(results->x(), 0) << "the results leave to the left";
    EXPECT_GT(preProduction->x(), 0) << "pre-production comes in from the right";
    EXPECT_FALSE(Find("stageCover")) << "no cover runs between the two";

    AdvanceUntil(
        [&] {
            watchTheClock();
            return false;
        },
        1);
    // The slide is over. The results are gone by now too, so the `results` pointer must not be
    // used from here on.
    EXPECT_EQ(preProduction->x(), 0);
    EXPECT_EQ(Find("prototypingResults", false), nullptr) << "the results are let go once they have left";
    EXPECT_TRUE(ScreenShown("preProductionStage"));
    EXPECT_EQ(UIController::Instance().OverlayPanelsCount(), 1u) << "one screen in the slot, not two queued";
    // Had the results dropped their layer before pre-production took its own, a sample in between
    // would have read 0.
    EXPECT_GE(fewestLayers, 1) << "the pause layer is held throughout";
    EXPECT_TRUE(pausedThroughout);
}

} // namespace brannoch::testing
