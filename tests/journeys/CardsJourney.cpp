/*
 * Puts the studio's data into a chosen state, lets the interface catch up and reads the cards and
 * seat bars as a player would see them. The tests write to the live project, task or employee,
 * call the matching update and then advance time so that the animations can settle before texts
 * and counters are read. Find is used where an item may be absent, Get where it has to be there.
 */
#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/time/TimeController.h"
#include "development/cards/ProjectCards.h"
#include "development/process/SideProcessDay.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"

namespace brannoch::testing {

/// The development cards in the HUD's column of the main screen, and the status bars over the desks.
class CardsJourney : public HudJourney {
protected:
    QString Text(const QString& name) { return Get(name)->property("text").toString(); }
    // The reference returned is to the controller's current project, not to the local game, which
    // is why later edits through it reach the card. The tests leave it alone once the project is
    // cancelled.
    GameProject& StartProject(const std::string& title)
    {
        Game game;
        game.title = title;
        game.design = 14;
        CompanyDataController::SetGameProject(game);
        return *CompanyDataController::GetCurrentProject();
    }
};

TEST_F(CardsJourney, TheProjectCardComesWithANewGameAndFollowsItToItsRelease)
{
    EXPECT_EQ(Find("projectCard"), nullptr) << "no project, no card";
    // The braces in the title look like a format placeholder. They must come through unchanged
    // when the percentage is put behind the title.
    GameProject& project = StartProject("Tide {0} Runner");
    Advance(0.4);
    QQuickItem* card = Get("projectCard");
    EXPECT_DOUBLE_EQ(card->scale(), 1);
    EXPECT_EQ(Text("projectCardTitle"), "Tide {0} Runner (0%)");
    EXPECT_EQ(Text("projectCardStatus"), "Starting");
    EXPECT_EQ(Get("projectDesignCounter")->property("value").toInt(), 14);
    EXPECT_EQ(Find("releaseButton"), nullptr);

    project.stageProgress = 60;
    // The field was written directly, so the card is told to read the project again before its
    // text is checked.
    ProjectCards::Instance().Project().UpdateValue();
    Advance(0.4);
    EXPECT_EQ(Text("projectCardTitle"), "Tide {0} Runner (60%)");

    // Into pre-production: the aspect bars come, and open up on a tap.
    project.stage = 1;
    // Progress counts within a stage: the 60 reached before goes back to 0 here, and the title
    // with it.
    project.stageProgress = 0;
    project.game.gameplay = 30;
    ProjectCards::Instance().Project().UpdateValue();
    ProjectCards::Instance().Project().EnableAspectsPanel();
    Advance(0.4);
    EXPECT_EQ(Text("projectCardTitle"), "Tide {0} Runner (0%)");
    EXPECT_EQ(Text("projectCardStatus"), "Pre-production");
    Click("projectAspectsToggle");
    Advance(0.4);
    EXPECT_TRUE(ProjectCards::Instance().Project().AspectsExpanded());
    Click("projectAspectsToggle");
    // Read straight after the click with no time advanced, so the state has to flip at once and
    // not when the bars have finished folding.
    EXPECT_FALSE(ProjectCards::Instance().Project().AspectsExpanded());

    // Done: the stage bars give way to the release button.
    project.stage = GameProject::StageReady;
    project.game.bugs = 0;
    ProjectCards::Instance().Project().UpdateValue();
    Advance(0.4);
    // A finished project shows its bare title, without the percentage.
    EXPECT_EQ(Text("projectCardTitle"), "Tide {0} Runner");
    EXPECT_EQ(Text("projectCardStatus"), "Development finished");
    EXPECT_EQ(Find("projectCardStages"), nullptr);
    Click("releaseButton");

    CompanyDataController::CancelGameProject();
    // The card may outlive its project while it shrinks, so its absence is awaited for up to two
    // seconds.
    EXPECT_TRUE(AdvanceUntil([&] { return Find("projectCard") == nullptr; }, 2)) << "the card shrinks away";
}

TEST_F(CardsJourney, AGameDayMovesTheProjectCardOn)
{
    StartProject("Lantern");
    Advance(0.4);
    TimeController::Instance().Tick();
    // The cast cuts the fraction off, so a progress of 7.9 is expected on the card as 7%.
    const int percent = static_cast<int>(CompanyDataController::GetCurrentProject()->stageProgress);
    // Without progress the card would keep the 0% it started with, and the comparison below would
    // prove nothing.
    ASSERT_GT(percent, 0) << "the studio worked on the game";
    Advance(0.5);
    EXPECT_EQ(Text("projectCardTitle"), QString("Lantern (%1%)").arg(percent));
}

TEST_F(CardsJourney, TheSideProcessCardCountsItsDaysAndClosesWhenTheWorkIsDone)
{
    CompanyDataController::AddDevelopmentProcess(
        "researching", true, "researching", "researching_finished", "icon.research", 2, false);
    Advance(0.2);
    EXPECT_EQ(Text("processCardTitle"), "Researching (0%)");
    // The day's work is called directly instead of ticking the clock, so exactly one of the two
    // days passes: 1 of 2 gives 50%, the second call 100%.
    SideProcessDay::Instance().UpdateDevelopmentProcess();
    Advance(0.5);
    EXPECT_EQ(Text("processCardTitle"), "Researching (50%)");
    SideProcessDay::Instance().UpdateDevelopmentProcess();
    Advance(0.5);
    // The finished texts are read half a second after the last day, before the card closes by
    // itself.
    EXPECT_EQ(Text("processCardStatus"), "Research finished");
    EXPECT_EQ(Text("processCardTitle"), "Researching (100%)");
    EXPECT_TRUE(AdvanceUntil([&] { return Find("processCard") == nullptr; }, 3));
}

TEST_F(CardsJourney, TheContractCardShowsTheDaysLeftAndAFailure)
{
    ASSERT_TRUE(ContractTasks::Instance().TakeTask(0));
    Advance(0.4);
    const ContractTask& task = ContractTasks::GetTask(CompanyDataController::GetTaskInfo().key);
    EXPECT_EQ(Get("contractDesignCounter")->property("value").toInt(), task.design);
    EXPECT_EQ(Text("contractCardDays"), QString("%1d").arg(task.days));

    // One day short of the limit, with the work not done: for a task of 10 days this sets 9, and
    // the update that follows brings the deadline and the failure.
    CompanyDataController::GetTaskInfo().daysPassed = task.days - 1;
    SideProcessDay::Instance().UpdateTask();
    Advance(0.4);
    EXPECT_EQ(Text("contractOutcomeText"), "Failed");
    EXPECT_TRUE(AdvanceUntil([&] { return Find("contractCard") == nullptr; }, 4));
}

TEST_F(CardsJourney, ATiredEmployeesSeatBarSendsThemOnHolidayWithTwoClicks)
{
    EXPECT_EQ(Find("seatBar"), nullptr) << "a rested studio shows no bars";
    Employee& me = *EmployeesController::GetEmployee(0);
    me.energy = 20;
    // The bars follow the employee's energy only after this update, so it has to come between the
    // change and the click.
    OfficesController::Instance().UpdateProgressBars();
    Advance(0.5);
    Click("seatBar");
    Advance(0.3);
    EXPECT_FALSE(me.state.onHoliday) << "the first click only asks";
    EXPECT_NE(Find("seatHolidayButton"), nullptr);
    Click("seatBar");
    Advance(0.6);
    EXPECT_TRUE(me.state.onHoliday);
    EXPECT_EQ(Find("seatHolidayButton"), nullptr);
    EXPECT_NE(Find("seatBar"), nullptr) << "the bar now shows the holiday";
}

} // namespace brannoch::testing
