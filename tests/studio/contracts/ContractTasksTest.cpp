/*
 * Follows a contract task from the drawn offer through taking, finishing or giving up to the
 * reward and the cooldown that holds back the next one. Each test founds a company, and those that
 * finish a task take an offer by its index, fill in its points and run the task's step of the day
 * by hand. The reward is a delayed call, so it arrives through RunSeconds, or earlier when a save
 * or a scene change forces it.
 */
#include "studio/contracts/ContractTasks.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "development/process/SideProcessDay.h"
#include "studio/StudioWorldFixture.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

class ContractTasksTest : public testing::StudioWorldFixture {
protected:
    ContractTasks& Tasks() { return ContractTasks::Instance(); }
    /// The running task has done its work; the day decides.
    void MeetTargets()
    {
        // Needs a taken task, since GetTask throws for a key it does not know. The points are set
        // to exactly the targets, so reaching a target has to count as meeting it.
        TaskInfo& info = CompanyDataController::GetTaskInfo();
        const ContractTask& task = ContractTasks::GetTask(info.key);
        info.technologyPointsGenerated = task.technology;
        info.designPointsGenerated = task.design;
    }
};

TEST_F(ContractTasksTest, AnOfferHoldsOneTaskOfEachSizeAndIsDrawnWhenTheSaveHasNone)
{
    Found();
    EXPECT_FALSE(SavesController::HasString(ContractTasks::OffersKey));
    // The first pass reads offers drawn on demand; the later ones read what SelectRandomTasks
    // left, repeated because the draw is random.
    for (int draw = 0; draw < 20; ++draw) {
        const ContractTasks::Offers offers = ContractTasks::GetOffers();
        EXPECT_EQ(ContractTasks::GetTask(offers[0]).size, ContractTask::Size::Small);
        EXPECT_EQ(ContractTasks::GetTask(offers[1]).size, ContractTask::Size::Medium);
        EXPECT_EQ(ContractTasks::GetTask(offers[2]).size, ContractTask::Size::Big);
        ContractTasks::SelectRandomTasks();
    }
    SavesController::SetString(ContractTasks::OffersKey, "small1, nonsense, big1");
    EXPECT_NE(ContractTasks::GetOffers()[1], "nonsense") << "a damaged offer is drawn again";
    EXPECT_THROW(ContractTasks::GetTask("nonsense"), std::out_of_range);
}

TEST_F(ContractTasksTest, StaffSizeAndCooldownDecideWhatCanBeTaken)
{
    Found();
    // The first argument is the offer's index and the second the number of staff: the medium task
    // is closed to one and open to three, the big one closed to three and open to four.
    EXPECT_TRUE(Tasks().CanTake(0, 1));
    EXPECT_FALSE(Tasks().CanTake(1, 1));
    EXPECT_TRUE(Tasks().CanTake(1, 3));
    EXPECT_FALSE(Tasks().CanTake(2, 3));
    EXPECT_TRUE(Tasks().CanTake(2, 4));
    // A cooldown of 4 still lets a task through and 5 does not.
    SavesController::SetInt(ContractTasks::CooldownKey, 4);
    EXPECT_TRUE(Tasks().CanTake(0, 1));
    SavesController::SetInt(ContractTasks::CooldownKey, 5);
    EXPECT_FALSE(Tasks().CanTake(0, 1));
}

TEST_F(ContractTasksTest, ASuccessLeavesACooldownOfSixAndTwoWeeksPassBeforeTheNext)
{
    Found();
    const std::int64_t start = FinancesController::Balance();
    const std::string key = ContractTasks::GetOffers()[0];
    ASSERT_TRUE(Tasks().TakeTask(0));
    EXPECT_EQ(CompanyDataController::GetTaskInfo().key, key);
    EXPECT_EQ(ContractTasks::GetCooldown(), 3);
    // Four people are enough for the small task and a cooldown of 3 is under the limit, so only
    // the running task can cause this refusal.
    EXPECT_FALSE(Tasks().CanTake(0, 4)) << "the studio is busy";
    EXPECT_FALSE(Tasks().TakeTask(0));

    MeetTargets();
    world->DevelopmentDay().UpdateTask();
    EXPECT_FALSE(CompanyDataController::HasTask());
    EXPECT_EQ(ContractTasks::GetCooldown(), 6);
    EXPECT_EQ(FinancesController::Balance(), start) << "paid while the card shows \"finishing\"";
    RunSeconds(ContractTasks::RewardDelay + 0.2);
    EXPECT_EQ(FinancesController::Balance(), start + ContractTasks::GetTask(key).reward);
    RunSeconds(ContractTasks::SuccessShowTime + 0.2);
    EXPECT_FALSE(Tasks().CardShowing());

    // The cooldown stands at 6: one week brings it to 5, still blocked, and the second to 4, which
    // is open.
    ContractTasks::WeeklyUpdate();
    EXPECT_FALSE(Tasks().CanTake(0, 1));
    ContractTasks::WeeklyUpdate();
    EXPECT_TRUE(Tasks().CanTake(0, 1));
}

TEST_F(ContractTasksTest, APendingRewardIsPaidOnceBeforeASaveOrASceneChange)
{
    Found();
    const std::int64_t start = FinancesController::Balance();
    const std::int64_t reward = ContractTasks::GetTask(ContractTasks::GetOffers()[0]).reward;
    ASSERT_TRUE(Tasks().TakeTask(0));
    MeetTargets();
    world->DevelopmentDay().UpdateTask();
    // No seconds have run, so the save itself has to pay the reward before it writes. The delayed
    // call that follows must then find nothing left to pay.
    SavesController::Save();
    EXPECT_EQ(FinancesController::Balance(), start + reward);
    RunSeconds(ContractTasks::RewardDelay + 0.2);
    EXPECT_EQ(FinancesController::Balance(), start + reward) << "paid once";
    Leave();

    StartSaves();
    Enter();
    EXPECT_EQ(FinancesController::Balance(), start + reward) << "the save held it";

    // The success above left a cooldown that would refuse the next task.
    SavesController::SetInt(ContractTasks::CooldownKey, 0);
    ASSERT_TRUE(Tasks().TakeTask(0));
    // Read before the day's step, because a finished task is removed and its key goes with it.
    const std::int64_t second = ContractTasks::GetTask(CompanyDataController::GetTaskInfo().key).reward;
    MeetTargets();
    world->DevelopmentDay().UpdateTask();
    ScenesController::ON_START_LOADING_SCENE().emit(ScenesController::MainMenuScene);
    EXPECT_EQ(FinancesController::Balance(), start + reward + second);
}

TEST_F(ContractTasksTest, GivingUpHidesTheCardSoTheOffersCanBeTakenAtOnce)
{
    Found();
    ASSERT_TRUE(Tasks().TakeTask(0));
    EXPECT_TRUE(Tasks().CardShowing());
    const std::int64_t balance = FinancesController::Balance();
    ASSERT_TRUE(Tasks().RemoveTask());
    EXPECT_FALSE(Tasks().CardShowing());
    // Giving up keeps the 3 set when the task was taken instead of the 6 of a success, which is
    // why a new task is open at once.
    EXPECT_EQ(ContractTasks::GetCooldown(), 3);
    EXPECT_TRUE(Tasks().CanTake(0, 1));
    EXPECT_EQ(FinancesController::Balance(), balance);
    EXPECT_FALSE(Tasks().RemoveTask());
}

} // namespace
} // namespace brannoch
