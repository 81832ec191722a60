/*
 * Plays single days of three side activities, a development process, a contract task and a console
 * project, and checks what each day leaves behind. A test puts the activity into the company data,
 * sets fields of a staff double and then calls one update per day. Results are read back from that
 * double, which holds the employees and records the research payments, and from the company data.
 * One SideProcessDay serves a whole test, so energy, cooldowns and progress carry over from one
 * update to the next.
 */
#include "development/process/SideProcessDay.h"

#include "core/company/CompanyDataController.h"
#include "development/process/DevelopmentDayServices.h"
#include "studio/StudioWorldFixture.h"
#include "studio/contracts/ContractTasks.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

/// A staff whose formulas are plain enough to count by hand: a day costs 10 energy, research yields the technology
/// skill, and the researching cooldown is 2 days.
class Staff : public DevelopmentDayServices {
public:
    std::vector<Employee>& Team() override { return employees; }
    float ReduceEnergy(float energy, std::int32_t, std::int32_t, std::int32_t) override { return energy - 10; }
    std::int32_t GetResearchPoints(std::int32_t technology, std::int32_t, float) override { return technology; }
    std::int32_t GetResearchingCooldown(std::int32_t, std::int32_t) override { return 2; }
    bool HasActiveAnalysis() const override { return analysis; }
    // Keeps each payment as its own entry, so a test sees how many payments were made as well as
    // their size.
    void AddResearchPoints(std::int32_t points) override { added.push_back(points); }
    float ConsoleStaffSpeed(bool) const override { return speed; }
    void VisualizePointsGeneration(std::size_t, std::int32_t) override { }

    std::vector<Employee> employees;
    bool analysis = false;
    float speed = 1;
    std::vector<std::int32_t> added;
};

class SideProcessDayTest : public testing::StudioWorldFixture {
protected:
    // Found() runs before world is used. The three skills differ, so a payment tells whose work it
    // holds: 7, 5 or 3 after truncation.
    SideProcessDayTest()
    {
        Found();
        for (float technology : { 7.9f, 5.0f, 3.0f }) {
            Employee employee;
            employee.technology = technology;
            staff.employees.push_back(employee);
        }
        day = std::make_unique<SideProcessDay>(staff, world->Tasks());
    }
    void StartProcess(bool researchPoints, int days)
    {
        CompanyDataController::AddDevelopmentProcess(
            "bug_fix", true, "in_progress", "finished", "icon.polish", days, researchPoints);
    }
    void TakeTask(const std::string& key)
    {
        CompanyDataController::AddTask(key);
        task = &ContractTasks::GetTask(key);
    }
    TaskInfo& Info() { return CompanyDataController::GetTaskInfo(); }

    // Declared before day, which is built from it, so it is constructed first and destroyed last.
    Staff staff;
    std::unique_ptr<SideProcessDay> day;
    const ContractTask* task = nullptr;
};

TEST_F(SideProcessDayTest, AResearchingProcessPaysTheDaysPointsOnceAndSkipsThoseAway)
{
    staff.employees[1].state.onHoliday = true;
    // A cooldown of 2 keeps this employee out on the first day and lets them pay on the second.
    staff.employees[2].researchingCooldown = 2;
    StartProcess(true, 3);
    day->UpdateDevelopmentProcess();
    EXPECT_EQ(staff.added, (std::vector<std::int32_t> { 7 })) << "skills are truncated; the third is cooling down";
    EXPECT_EQ(staff.employees[0].energy, 90);
    EXPECT_EQ(staff.employees[1].energy, 100) << "a holiday costs no energy";
    EXPECT_EQ(staff.employees[0].researchingCooldown, 2);

    staff.analysis = true;
    day->UpdateDevelopmentProcess();
    // The first employee began a cooldown of 2 the day before, so their 7 is missing here and 3 *
    // 1.5 = 4.5 is paid as 4.
    EXPECT_EQ(staff.added, (std::vector<std::int32_t> { 7, 4 })) << "the third's 3 points, times 1.5, truncated";
    EXPECT_TRUE(CompanyDataController::HasDevelopmentProcess());
    day->UpdateDevelopmentProcess();
    EXPECT_FALSE(CompanyDataController::HasDevelopmentProcess());

    for (Employee& employee : staff.employees)
        employee.state.onHoliday = true;
    StartProcess(true, 1);
    day->UpdateDevelopmentProcess();
    // Two entries were checked above and the third came from the first process's third day, so
    // this last day added none.
    EXPECT_EQ(staff.added.size(), 3u) << "nobody at work adds nothing";
}

TEST_F(SideProcessDayTest, AProcessWithoutResearchTiresEveryoneEvenOnHoliday)
{
    staff.employees[1].state.onHoliday = true;
    staff.employees[2].state.onStudy = true;
    StartProcess(false, 1);
    bool finished = false;
    // Connected before the update, because the signal comes within that one call.
    day->onProcessFinished.connect([&] { finished = true; });
    day->UpdateDevelopmentProcess();
    for (const Employee& employee : staff.employees)
        EXPECT_EQ(employee.energy, 90);
    EXPECT_TRUE(staff.added.empty());
    EXPECT_TRUE(finished) << "a process of one day ends at its first day";
}

TEST_F(SideProcessDayTest, ATaskSucceedsOnTheDayItsLastPointsArriveAndFailsAfterItsDays)
{
    TakeTask("small1"); // 15 and 15 in 9 days
    // Eight updates, which leave the ninth and last allowed day to the call below.
    for (int d = 1; d < 9; ++d)
        day->UpdateTask();
    EXPECT_EQ(Info().daysPassed, 8);
    Info().technologyPointsGenerated = 15;
    Info().designPointsGenerated = 15;
    day->UpdateTask();
    EXPECT_FALSE(CompanyDataController::HasTask());
    EXPECT_TRUE(world->Tasks().RewardPending());
    EXPECT_EQ(ContractTasks::GetCooldown(), 3);

    TakeTask("small1");
    // The 5 technology points beyond the 15 needed do not count towards design.
    Info().technologyPointsGenerated = 20; // technology met, design short
    for (int d = 1; d < 9; ++d)
        day->UpdateTask();
    EXPECT_TRUE(CompanyDataController::HasTask());
    bool failed = false;
    world->Tasks().onFailed.connect([&](const ContractTask&) { failed = true; });
    day->UpdateTask();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(CompanyDataController::HasTask());
    // This is still the value the earlier success left: nine further updates neither raised nor
    // lowered it.
    EXPECT_EQ(ContractTasks::GetCooldown(), 3) << "a failure adds no cooldown";

    // AddTask takes the key unchecked; the unknown name comes to light only when the day is
    // updated.
    CompanyDataController::AddTask("no_such_task");
    EXPECT_THROW(day->UpdateTask(), std::out_of_range);
}

TEST_F(SideProcessDayTest, TheConsoleMovesOnByTheStaffSpeedWithinAHundred)
{
    CompanyDataController::AddConsoleProject(PlayerConsole {}, 10);
    ConsoleProjectInfo& info = CompanyDataController::GetConsoleProjectInfo();
    info.addProgress = 30;
    staff.speed = 0; // everyone on holiday
    day->UpdateConsoleDevelopment();
    EXPECT_EQ(info.progress, 0);
    // 30 a day at speed 2 makes 60; a second such day would reach 120 and is held at 100.
    staff.speed = 2;
    day->UpdateConsoleDevelopment();
    EXPECT_EQ(info.progress, 60);
    day->UpdateConsoleDevelopment();
    EXPECT_EQ(info.progress, 100);
}

} // namespace
} // namespace brannoch
