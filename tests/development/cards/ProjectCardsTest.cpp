/*
 * Runs the development cards against a founded company and a loaded game world. Tests write to the
 * project, the fake services or the task info, then ask for a rebuild with StartUpdateValue or a
 * day's change with UpdateValue, and let Run play the counts, dots and closing delays. The
 * fixture's own panel works on the fake services and a local tweener; the tests of the game, side
 * process and contract cards use the world's own cards, which react to company data and to the
 * development day.
 */
#include "development/cards/ProjectCards.h"

#include "app/world/GameWorld.h"
#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "development/cards/ProjectCardServices.h"
#include "development/process/SideProcessDay.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/offices/OfficesController.h"

#include <memory>

namespace brannoch {
namespace {

/// Marketing as a test sets it, with a clock that runs.
class CardServices : public ProjectCardServices {
public:
    bool ClockPaused() const override { return paused; }
    bool CurrentProjectAnnounced() const override { return announced; }
    std::int32_t CurrentProjectHype() const override { return hype; }
    void ReleaseButtonShown() override { ++releaseShown; }
    void ReleaseGame() override { ++released; }

    bool paused = false;
    bool announced = false;
    std::int32_t hype = 0;
    // Counts rather than flags, so a test can tell one call from two.
    int releaseShown = 0;
    int released = 0;
};

/// A founded company in the real game scene; the card under test is a second one on its own services and tweener.
class ProjectCardsTest : public testing::SaveFolderFixture {
protected:
    ProjectCardsTest()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~ProjectCardsTest() override
    {
        // The cards and the world go before the shared state is reset. Tweens left on the shared
        // tweener are dropped, and randomness and balance go back to the state in which the
        // constructor starts a test.
        panel.reset();
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    void SetUp() override
    {
        // The ASSERT macros return from the function they stand in, which a constructor does not
        // allow, so the fallible loading is done here. A fatal failure in SetUp also keeps the
        // test body from running.
        ASSERT_TRUE(CompanyCreationController::CreateSave({}));
        world = std::make_unique<GameWorld>();
        ASSERT_TRUE(world->Load());
        panel = std::make_unique<DevelopmentPanel>(services, tweener);
    }
    GameProject& StartProject(const std::string& title)
    {
        Game game;
        game.title = title;
        CompanyDataController::SetGameProject(game);
        // The reference comes from the controller after the game is handed over, not from the
        // local variable, so what a test writes through it reaches the project that the cards
        // read.
        return *CompanyDataController::GetCurrentProject();
    }
    void Run(float seconds)
    {
        // Time moves in steps of 0.05 and is rounded up to whole steps: 0.12 seconds takes three.
        // Both tweeners advance, since the fixture's panel counts on the local one and not on the
        // shared instance. The panel and the world must both exist here, as neither pointer is
        // checked.
        for (float t = 0; t < seconds; t += 0.05f) {
            tweener.Update(0.05);
            Tweener::Instance().Update(0.05);
            panel->Frame(0.05f);
            world->Cards().Frame(0.05f);
        }
    }

    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
    CardServices services;
    Tweener tweener;
    // Declared after the services and the tweener it is built on, so that it is destroyed before
    // them.
    std::unique_ptr<DevelopmentPanel> panel;
};

using Bar = DevelopmentPanel::StageBar;

TEST_F(ProjectCardsTest, TheProjectCardLaysOutEachStage)
{
    struct Case {
        int stage;
        float progress;
        std::string title;
        std::string status;
        DevelopmentPanel::StageType type;
        std::array<Bar, 4> bars;
    };
    using Type = DevelopmentPanel::StageType;
    // Braces and percent signs in a player's title show as typed.
    const std::string name = "Tide {0} {} 100%";
    // The figure is cut, not rounded, and the bar follows the cut figure: 40.8 gives 40% and 0.4,
    // 99.9 gives 99% and 0.99. Bars before the current stage are full, so stage 3 at 50 fills the
    // first three and half of the fourth. The fourth bar's first flag is set at stage 3 alone.
    // Stage -1 fills the first bar too, and stage 4 drops the figure from the title.
    const std::vector<Case> cases {
        { -1, 40.8f, name + " (40%)", "Starting", Type::Starting,
            { Bar { true, true, 0.4f }, Bar { false, false, 0 }, Bar { false, false, 0 }, Bar { false, false, 0 } } },
        { 0, 12, name + " (12%)", "Prototyping", Type::Basic,
            { Bar { true, true, 0.12f }, Bar { true, false, 0 }, Bar { true, false, 0 }, Bar { false, false, 0 } } },
        { 2, 99.9f, name + " (99%)", "Production", Type::Basic,
            { Bar { true, true, 1 }, Bar { true, true, 1 }, Bar { true, true, 0.99f }, Bar { false, false, 0 } } },
        { 3, 50, name + " (50%)", "Production", Type::Basic,
            { Bar { true, true, 1 }, Bar { true, true, 1 }, Bar { true, true, 1 }, Bar { true, true, 0.5f } } },
        { 4, 0, name, "Finishing", Type::Finishing,
            { Bar { true, true, 1 }, Bar { true, true, 1 }, Bar { true, true, 1 }, Bar { false, true, 1 } } },
    };
    GameProject& project = StartProject(name);
    // Open bugs hold stage 4 at "Finishing"; with none left the status would be "Development
    // finished".
    project.game.bugs = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        project.stage = c.stage;
        project.stageProgress = c.progress;
        panel->StartUpdateValue();
        EXPECT_TRUE(panel->Shown());
        EXPECT_EQ(panel->Title(), c.title);
        EXPECT_EQ(panel->Status(), c.status);
        EXPECT_EQ(panel->GetStageType(), c.type);
        EXPECT_EQ(panel->Bars(), c.bars);
        EXPECT_EQ(panel->AspectsShown(), c.stage > 0);
    }
    // A save edited to a stage that does not exist is refused, not read past the labels.
    project.stage = 7;
    EXPECT_THROW(panel->StartUpdateValue(), std::out_of_range);

    CompanyDataController::DeleteGameProject();
    // Having no project is an ordinary state: the same rebuild hides the card instead of throwing.
    panel->StartUpdateValue();
    EXPECT_FALSE(panel->Shown());
}

TEST_F(ProjectCardsTest, TheTitleCountsUpWithinAStageAndStartsANewStageAtItsOwnFigure)
{
    GameProject& project = StartProject("Orbit");
    project.stage = 2;
    project.stageProgress = 90;
    // The rebuild sets 90 as the figure shown, and the daily update then starts the count to 98.
    // The listener is connected after both, so the list holds only what the running count
    // announces.
    panel->StartUpdateValue();
    project.stageProgress = 98;
    panel->UpdateValue();
    std::vector<std::string> titles;
    panel->onTexts.connect([&] {
        if (titles.empty() || titles.back() != panel->Title())
            titles.push_back(panel->Title());
    });
    Run(0.5f);
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.back(), "Orbit (98%)");
    EXPECT_GT(titles.size(), 2u) << "the figure counts rather than jumps";

    // The day the stage is switched the title shows the new stage's figure at once, without counting down.
    project.stage = 3;
    project.stageProgress = 0;
    titles.clear();
    panel->UpdateValue();
    EXPECT_EQ(panel->Title(), "Orbit (0%)");
    Run(0.5f);
    // The listener is still connected, so a count down from 98 would leave figures in between
    // here.
    for (const std::string& title : titles)
        EXPECT_EQ(title, "Orbit (0%)");

    // A finished game shows its title alone, and the release button comes up once.
    project.stage = 4;
    panel->UpdateValue();
    EXPECT_EQ(panel->Title(), "Orbit");
    // A second day in the finished stage must not bring the button up again, so the count stays at
    // one.
    panel->UpdateValue();
    EXPECT_EQ(services.releaseShown, 1);
    panel->Release();
    EXPECT_EQ(services.released, 1);
    // Release looks at the stage when it is called, so moving the project back turns the same call
    // into one that does nothing.
    project.stage = 3;
    panel->Release();
    EXPECT_EQ(services.released, 1) << "only a finished game is released";
}

TEST_F(ProjectCardsTest, TheDotsRunWhileWorkGoesOnAndRestWhenItStands)
{
    GameProject& project = StartProject("Hollow");
    project.stage = 4;
    project.game.bugs = 2;
    panel->StartUpdateValue();
    std::vector<std::string> shown;
    panel->onTexts.connect([&] { shown.push_back(panel->Status()); });
    // The comparison is exact: within 1.9 seconds the status is announced four times, beginning
    // with the bare word, and one announcement more or less fails the test.
    Run(1.9f);
    EXPECT_EQ(shown, (std::vector<std::string> { "Finishing", "Finishing.", "Finishing..", "Finishing..." }));

    // The clock stands: so do the dots.
    services.paused = true;
    shown.clear();
    // Longer than the run that gave four announcements, so silence here means the dots have
    // stopped and are not merely late.
    Run(2);
    EXPECT_TRUE(shown.empty());
    services.paused = false;

    // The last bug is fixed: the first day after says so, and the dots stop.
    project.game.bugs = 0;
    panel->UpdateValue();
    EXPECT_EQ(panel->Status(), "Development finished");
    shown.clear();
    Run(2);
    EXPECT_TRUE(shown.empty());

    // A paused project says so until the next day clears the pause.
    project.stage = 2;
    project.paused = true;
    panel->UpdateValue();
    EXPECT_EQ(panel->Status(), "Development paused");
    // The status is compared whole after two seconds, which also shows that a paused project gets
    // no dots.
    Run(2);
    EXPECT_EQ(panel->Status(), "Development paused");
    project.paused = false;
    panel->UpdateValue();
    Run(0.6f);
    // By now dots may follow the word, so only the beginning is compared; rfind with position 0
    // matches nowhere but at the start.
    EXPECT_EQ(panel->Status().rfind("Production", 0), 0u) << panel->Status();
}

TEST_F(ProjectCardsTest, HypeShowsOnlyForAnAnnouncedGameAfterPrototyping)
{
    GameProject& project = StartProject("Keep");
    services.announced = true;
    services.hype = 35;
    std::vector<bool> pops;
    panel->onHypePanel.connect([&](bool shown) { pops.push_back(shown); });
    // Both the rebuild and the daily update are tried at each early stage. The listener is already
    // connected, so a pop here would also break the exact list at the end of the test.
    for (const int stage : { -1, 0 }) {
        project.stage = stage;
        panel->StartUpdateValue();
        panel->UpdateValue();
        EXPECT_FALSE(panel->HypeShown()) << stage;
    }
    project.stage = 1;
    panel->UpdateValue();
    EXPECT_TRUE(panel->HypeShown());
    // The first figure is there without any Run, while the later step from 35 to 40 has to be
    // given time to count.
    EXPECT_EQ(panel->HypeText(), "35%");
    services.hype = 40;
    panel->UpdateValue();
    Run(0.5f);
    EXPECT_EQ(panel->HypeText(), "40%");
    services.announced = false;
    panel->UpdateValue();
    EXPECT_FALSE(panel->HypeShown());
    EXPECT_EQ(pops, (std::vector<bool> { true, false }));
}

TEST_F(ProjectCardsTest, AspectBarsAreMeasuredAgainstTheBestGameTheStudioReleased)
{
    GameProject& project = StartProject("First");
    project.stage = 1;
    project.game.gameplay = 50;
    project.game.visuals = 25;
    panel->StartUpdateValue();
    // With no released game the project's own best aspect is the measure: 50 / 50 gives 1 and 25 /
    // 50 gives 0.5.
    EXPECT_EQ(panel->Aspects(), (std::array<float, 4> { 1, 0.5f, 0, 0 })) << "a first game fills its best bar";

    Game released;
    released.title = "Older";
    released.gameplay = 200;
    CompanyDataController::AddGame(released);
    panel->UpdateValue();
    // One measure serves all the aspects. The older game's gameplay of 200 now divides the visuals
    // as well: 50 / 200 is 0.25 and 25 / 200 is 0.125.
    EXPECT_EQ(panel->Aspects(), (std::array<float, 4> { 0.25f, 0.125f, 0, 0 }));

    panel->ExpandAspectsPanel();
    EXPECT_TRUE(panel->AspectsExpanded());
    panel->StartUpdateValue();
    EXPECT_FALSE(panel->AspectsExpanded()) << "a rebuild shows the small bars";
}

TEST_F(ProjectCardsTest, TheGameCardComesWithTheProjectAndGoesWithIt)
{
    DevelopmentPanel& card = world->Cards().Project();
    int enabled = 0;
    card.onEnable.connect([&] { ++enabled; });
    // No update is called on the card: setting the project is enough to show it, with a single
    // signal. The design points are written afterwards and are in place before the save.
    StartProject("Courier").game.design = 12;
    EXPECT_TRUE(card.Shown());
    EXPECT_EQ(enabled, 1);

    // Loading the slot again shows the card as it stands.
    SavesController::Save();
    panel.reset();
    // The old world is released before the new one is built. Assignment alone would construct the
    // new world while the old one still lived.
    world.reset();
    world = std::make_unique<GameWorld>();
    ASSERT_TRUE(world->Load());
    EXPECT_TRUE(world->Cards().Project().Shown());
    EXPECT_EQ(world->Cards().Project().Title(), "Courier (0%)");
    EXPECT_EQ(OfficesController::Instance().Counter(PointsCounter::ProjectDesign).TargetPoints(), 12)
        << "the counters start from the game's points";

    CompanyDataController::CancelGameProject();
    EXPECT_FALSE(world->Cards().Project().Shown());
    panel = std::make_unique<DevelopmentPanel>(services, tweener);
}

TEST_F(ProjectCardsTest, TheSideProcessCardFollowsItsDaysAndClosesItselfWhenDone)
{
    DevelopmentProcessPanel& card = world->Cards().Process();
    EXPECT_FALSE(card.Shown());
    // The process takes four days, so each day adds 25%. The braces in the name must come through
    // as typed, as in a project title.
    CompanyDataController::AddDevelopmentProcess(
        "{1} engine", false, "researching", "researching_finished", "icon.research", 4, false);
    ASSERT_TRUE(card.Shown());
    EXPECT_EQ(card.Title(), "{1} engine (0%)");
    EXPECT_EQ(card.Icon(), "icon.research");

    SideProcessDay& day = world->DevelopmentDay();
    day.UpdateDevelopmentProcess();
    Run(0.5f);
    EXPECT_EQ(card.Title(), "{1} engine (25%)");
    EXPECT_FLOAT_EQ(card.Progress(), 0.25f);
    for (int i = 0; i < 3; ++i)
        day.UpdateDevelopmentProcess();
    // The status changes on the last day itself, while the title still needs time to count up to
    // 100%.
    EXPECT_EQ(card.Status(), "Research finished");
    Run(0.5f);
    EXPECT_EQ(card.Title(), "{1} engine (100%)");
    EXPECT_TRUE(card.Shown()) << "the finished card stays a moment";
    Run(1.2f);
    EXPECT_FALSE(card.Shown());

    // A new process started while the last one's card still says it is done keeps the card.
    CompanyDataController::AddDevelopmentProcess("first", false, "researching", "researching_finished", "", 1, false);
    // A one-day process is done after this single update. The second one is added before any time
    // runs, while the first one's closing delay is still pending.
    day.UpdateDevelopmentProcess();
    CompanyDataController::AddDevelopmentProcess("second", false, "researching", "researching_finished", "", 3, false);
    // The first finished card was gone within 1.7 seconds, so two seconds would expose a leftover
    // delay closing the new card. No day passes, hence the 0% below.
    Run(2);
    EXPECT_TRUE(card.Shown());
    EXPECT_EQ(card.Title(), "second (0%)");
}

TEST_F(ProjectCardsTest, TheContractCardCountsThePointsStillWantedAndShowsTheOutcome)
{
    TaskPanel& card = world->Cards().Task();
    ASSERT_TRUE(world->Tasks().TakeTask(0));
    ASSERT_TRUE(card.Shown());
    const ContractTask& task = ContractTasks::GetTask(CompanyDataController::GetTaskInfo().key);
    // The counter starts at the full requirement, because it shows the points still wanted and not
    // those already made.
    EXPECT_EQ(OfficesController::Instance().Counter(PointsCounter::TaskDesign).TargetPoints(), task.design);
    EXPECT_EQ(card.DaysLeft(), task.days);
    EXPECT_FLOAT_EQ(card.TimeLeft(), 1);

    CompanyDataController::GetTaskInfo().daysPassed = 3;
    // The days are written directly into the task info, so the signal is emitted by hand to make
    // the card read them again.
    world->DevelopmentDay().onTaskProgress.emit();
    EXPECT_EQ(card.DaysLeft(), task.days - 3);

    // The points are in: "finishing" until the reward is paid, then the sum, then the card goes.
    TaskInfo& info = CompanyDataController::GetTaskInfo();
    info.designPointsGenerated = task.design;
    info.technologyPointsGenerated = task.technology;
    // Both kinds of points now meet the requirement, and this day's update notices it. The outcome
    // still waits: it is None after 0.6 seconds, Success five seconds later, and the card is gone
    // after 2.5 more.
    world->DevelopmentDay().UpdateTask();
    Run(0.6f);
    EXPECT_EQ(card.Title().rfind("Finishing", 0), 0u) << card.Title();
    EXPECT_EQ(card.GetOutcome(), TaskPanel::Outcome::None);
    Run(5);
    EXPECT_EQ(card.GetOutcome(), TaskPanel::Outcome::Success);
    EXPECT_NE(card.SuccessText().find("+" + StringUtility::FormatInt(task.reward) + "$"), std::string::npos);
    Run(2.5f);
    EXPECT_FALSE(card.Shown());

    // The first argument is what is still wanted, the second the requirement: with 15 of 60 left,
    // 45 are done and the bar stands at 0.75. A requirement of zero counts as met, so it gives a
    // full bar rather than a division by zero.
    EXPECT_FLOAT_EQ(TaskPanel::CounterFill(15, 60), 0.75f);
    EXPECT_FLOAT_EQ(TaskPanel::CounterFill(-4, 60), 1) << "points beyond the requirement fill the bar, no more";
    EXPECT_FLOAT_EQ(TaskPanel::CounterFill(0, 0), 1);
}

} // namespace
} // namespace brannoch
