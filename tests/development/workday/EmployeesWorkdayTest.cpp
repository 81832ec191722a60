/*
 * Runs simulated working days for a studio's staff and checks what each day leaves on the project,
 * the contract, the employees and the services around them. A test sets up employees through
 * EmployeesController and a project or task through CompanyDataController, both reached
 * statically, then runs days and reads the same live objects back. Employee 0 is the founder, and
 * people hired by a test are read from index 1. Balance values reach the workday through
 * LoadValues, so tests that pin a random range load again before they measure. The formulas for
 * filling a contract, growing a skill and waiting between points are also called directly, at
 * their edges.
 */
#include "development/workday/EmployeesWorkday.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/Employee.h"
#include "development/workday/WorkdayServices.h"
#include "studio/StudioWorldFixture.h"
#include "studio/employees/EmployeesController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace brannoch {
namespace {

using Staff = EmployeesController;

/// The studio around the working day, counting what reaches it.
class CountingServices final : public WorkdayServices {
public:
    // Sums the points rather than the calls, so that a test can compare the exact yield of a day.
    // BugFixed below carries no amount and counts one per call.
    void AddResearchPoints(std::int32_t points) override { research += points; }
    void BugFixed() override { ++bugsFixed; }
    // Knows a single contract, which needs 10 points of each kind. Any other key throws, and the
    // tests expect that exception to pass out of EmployeesUpdate.
    TaskTargets GetTask(const std::string& key) const override
    {
        if (key != "tiny_port")
            throw std::out_of_range("no contract " + key);
        return { 10, 10 };
    }
    void UpdateProgressBars() override { ++barRefreshes; }
    // This and the two callbacks below add to one total, so the sum of shown points can be
    // compared with the points gained whichever of the three a day calls.
    void VisualizePointsGeneration(int, int technology, int design, int, int) override { shown += technology + design; }
    void VisualizeTaskPoints(int, int technology, int design, int) override { shown += technology + design; }
    void VisualizeConsolePointsGeneration(int, int technology, int design, int, int) override
    {
        shown += technology + design;
    }

    int research = 0;
    int bugsFixed = 0;
    int barRefreshes = 0;
    int shown = 0;
};

class EmployeesWorkdayTest : public testing::StudioWorldFixture {
protected:
    EmployeesWorkdayTest() { Found(); }

    // The skills start far below the potentials, so that growth has room, and the energy is full,
    // so that one tiring day already shows. Tests change the returned copy before they hire it.
    static Employee Worker(int age = 30)
    {
        Employee person;
        person.name = "Theo Park";
        person.age = age;
        person.technology = 150;
        person.design = 150;
        person.technologyPotential = 600;
        person.designPotential = 600;
        person.energy = 100;
        return person;
    }
    // Returns the project held by the controller, not a copy: later days write into it and a test
    // may change it between days. The reference must not be used after DeleteGameProject.
    GameProject& StartProject(int stage)
    {
        Game game;
        game.gameSize = "Small";
        CompanyDataController::SetGameProject(game);
        GameProject& project = *CompanyDataController::GetCurrentProject();
        project.stage = stage;
        return project;
    }
    // Passes no multipliers; the test worked by hand is the one that calls EmployeesUpdate with
    // its own.
    void Days(int days)
    {
        for (int day = 0; day < days; ++day)
            workday.EmployeesUpdate();
    }

    // Has to stand before the workday, which receives it on construction: members are built in the
    // order of declaration and destroyed in reverse.
    CountingServices services;
    EmployeesWorkday workday { services };
};

TEST_F(EmployeesWorkdayTest, TheCharacterAloneNeverTiresWhileTheProjectGrows)
{
    GameProject& project = StartProject(2);
    project.productionFeaturesEffect = { 4, 4, 4, 4 };
    Days(60);
    const Employee& me = *Staff::GetEmployee(0);
    EXPECT_EQ(me.energy, 100);
    EXPECT_GT(project.game.technology, 0);
    EXPECT_GT(project.game.design, 0);
    EXPECT_GT(project.game.gameplay + project.game.visuals + project.game.narrative + project.game.polish, 0);
    EXPECT_GT(services.research, 0);
    // A point that is added but not shown, or shown twice, breaks this equality.
    EXPECT_EQ(services.shown, project.game.technology + project.game.design);
    EXPECT_EQ(services.barRefreshes, 60);
    EXPECT_GT(me.technology, 100) << "skills grow with the work";

    // One colleague ends the founder's exemption from tiring: within five days both are below 100.
    // The founder is looked up again afterwards, so the checks do not depend on a reference taken
    // before the hire.
    Staff::HireEmployee(Worker());
    Days(5);
    EXPECT_LT(Staff::GetEmployee(0)->energy, 100);
    EXPECT_LT(Staff::GetEmployee(1)->energy, 100);
}

TEST_F(EmployeesWorkdayTest, AProductionDayOfTheFounderAloneAddsUpAsWorkedByHand)
{
    // Every range is pinned to one value, so that the day can be worked out on paper:
    //   staff of one: D = 2^0.2 / 1.15 = 0.99887, C = 2^0.3 / 1.23 = 1.00093; energy 100 gives E = 1
    //   technology: 150^0.3 x 0.6 = 2.6975, x 1.2 x 1.1 x 0.97 x 1 / D = 3.458 -> 4; x 1.2 = 4.8 -> 5 points
    //   its cooldown: 10 / log25(151) x 1 x C = 6.42 -> 7 days; the skill grows by 449.4^0.2 / 25 = 0.1357
    //   design: 80^0.3 x 0.6 x 1.2804 / D = 2.864 -> 3; x 0.9 = 2.7 -> 3 points
    //   research, with the grown skills truncated: 230^0.3 x 0.4 / D = 2.047 -> 3 points
    //   bug cooldown: C x 230^0.3 x 0.2 x 30^0.5 x 100^0.3 = 22.31 -> 22 days
    //   aspects (points 4, 3, 3, 4 by technology, design, design, technology):
    //     gameplay 40^0.8 x 4 x 9^0.5 x 1.1 = 252.5 -> 252, ^0.8 = 83.4 -> 83
    //     visuals and narrative 20^0.8 x 3 x 4^0.5 = 65.9 -> 65, ^0.8 -> 28; polish 20^0.8 x 4 x 1 = 43.9 -> 43 -> 20
    const std::pair<const char*, double> pinned[] {
        { "stage_production_range_min", 0.6 },
        { "stage_production_range_max", 0.6 },
        { "cooldown_variance_min", 1 },
        { "cooldown_variance_max", 1 },
        { "skill_improve_range_min", 25 },
        { "skill_improve_range_max", 25 },
        { "research_range_min", 0.4 },
        { "research_range_max", 0.4 },
        { "research_cooldown_range_min", 1.5 },
        { "research_cooldown_range_max", 1.5 },
        { "bugs_range_min", 0.2 },
        { "bugs_range_max", 0.2 },
    };
    for (const auto& [key, value] : pinned)
        BalanceValuesController::SetDouble(key, value);
    // Must come after the loop and before the measured day, or the day would not work with the
    // pinned values.
    workday.LoadValues();

    Employee& me = *Staff::GetEmployee(0);
    me.age = 30;
    // The fraction shows that the points use the truncated skill, 150, while growth works from the
    // exact one: 600 - 150.6 = 449.4. After growing, 150.7357 and 80.1397 truncate to 150 and 80,
    // which gives the 230 in the research formula.
    me.technology = 150.6f;
    me.design = 80;
    me.technologyPotential = 600;
    me.designPotential = 600;
    me.energy = 100;
    GameProject& project = StartProject(2);
    project.game.engine = -1;
    project.developmentAspects = { 40, 20, 20, 20 };
    // The square roots of these are 3, 2, 2 and 1, in the order gameplay, visuals, narrative,
    // polish. The first timeline effect, 10, becomes the factor 1.1 on gameplay; the zeros leave
    // the other aspects unchanged.
    project.productionFeaturesEffect = { 9, 4, 4, 1 };
    project.timelineEffects = { 10, 0, 0, 0 };

    WorkdayMultipliers factors;
    factors.featureLevels = 1.2f;
    factors.featurePrice = 1.1f;
    factors.engine = 0.97f;
    factors.stage = 1;
    // The four factors above multiply to 1.2804 and apply before the first rounding up. These last
    // two apply to the rounded points, which are then rounded up again: 4 x 1.2 = 4.8 gives 5. The
    // aspects take the points from between the two steps, 4 and 3.
    factors.technology = 1.2f;
    factors.design = 0.9f;
    workday.EmployeesUpdate(factors);

    EXPECT_EQ(project.game.technology, 5);
    EXPECT_EQ(project.game.design, 3);
    EXPECT_EQ(services.research, 3);
    // The pinned ranges leave the number of bugs open between one and two; the other results here
    // have a single expected value.
    EXPECT_TRUE(project.game.bugs == 1 || project.game.bugs == 2) << project.game.bugs;
    EXPECT_EQ(project.game.gameplay, 83);
    EXPECT_EQ(project.game.visuals, 28);
    EXPECT_EQ(project.game.narrative, 28);
    EXPECT_EQ(project.game.polish, 20);
    EXPECT_EQ(me.technologyCooldown, 7);
    EXPECT_EQ(me.bugsCooldown, 22);
    EXPECT_NEAR(me.technology, 150.7357f, 1e-4f);
    // The step shrinks with the distance to the potential: (600 - 80)^0.2 / 25 = 0.1397.
    EXPECT_NEAR(me.design, 80.1397f, 1e-4f);
    EXPECT_EQ(me.energy, 100) << "the founder alone does not tire";
}

TEST_F(EmployeesWorkdayTest, AFinishedGameOnlyLosesItsBugsAndNeverBelowNone)
{
    Staff::HireEmployee(Worker());
    // At stage 4 a day brings no points, research or skill growth, but it still costs energy.
    GameProject& project = StartProject(4);
    Days(10);
    EXPECT_EQ(project.game.technology + project.game.design + project.game.bugs, 0);
    EXPECT_EQ(services.research, 0);
    EXPECT_LT(Staff::GetEmployee(1)->energy, 100) << "waiting for release is still work";
    EXPECT_EQ(Staff::GetEmployee(1)->technology, 150) << "no growth while fixing";

    project.game.bugs = 3;
    // Far more days than three bugs need. The surplus shows that the count stops at 0 and that
    // BugFixed is not called once no bug is left.
    Days(80);
    EXPECT_EQ(project.game.bugs, 0);
    EXPECT_EQ(services.bugsFixed, 3);
}

TEST_F(EmployeesWorkdayTest, AContractTakesOverflowFromOneNeedIntoTheOther)
{
    // The needs are what the task still lacks, not its full targets, and the added values are what
    // FillTask grants of the points offered.
    struct Case {
        int technology, design, needTechnology, needDesign, addedTechnology, addedDesign;
    };
    // In the first row 5 technology points meet a need of 2, and the 3 left over join the 3 design
    // points to make 6. In the second, 12 design points fill the need of 10 and pass 2 on to
    // technology.
    const Case table[] {
        { 5, 3, 2, 10, 2, 6 }, // the task holds 8 of 10 technology and none of 10 design
        { 0, 12, 10, 10, 2, 10 },
        { 30, 30, 5, 5, 5, 5 }, // beyond both needs the points are lost
        { 0, 0, 0, 0, 0, 0 },
    };
    for (const Case& c : table) {
        const auto added = EmployeesWorkday::FillTask(c.technology, c.design, c.needTechnology, c.needDesign);
        EXPECT_EQ(added.technology, c.addedTechnology) << c.technology << "/" << c.design;
        EXPECT_EQ(added.design, c.addedDesign) << c.technology << "/" << c.design;
    }
}

TEST_F(EmployeesWorkdayTest, AContractFillsUpToItsTargetsAndAnUnknownOneFailsTheDay)
{
    Staff::HireEmployee(Worker());
    CompanyDataController::AddTask("tiny_port");
    // Long enough to pass both targets, so the exact 10 and 10 below show that surplus points do
    // not overshoot them.
    Days(120);
    const TaskInfo& task = CompanyDataController::GetTaskInfo();
    EXPECT_EQ(task.technologyPointsGenerated, 10);
    EXPECT_EQ(task.designPointsGenerated, 10);
    // Renames the live task to a key the services do not know. The lookup then throws in the
    // middle of the day, and the error has to reach the caller.
    CompanyDataController::GetTaskInfo().key = "vanished";
    EXPECT_THROW(workday.EmployeesUpdate(), std::out_of_range);
}

TEST_F(EmployeesWorkdayTest, HolidaysEndWhenTheEnergyIsFull)
{
    // No flat daily gain fits both lengths: 2.44 a day fills 100 in 41 days, but would fill the
    // missing 80 in 33 days, not 34.
    for (const auto& [start, days] : { std::pair { 0.0f, 41 }, std::pair { 20.0f, 34 } }) {
        Employee person = Worker();
        person.energy = start;
        person.state.onHoliday = true;
        int day = 0;
        // The limit of 100 days turns a holiday that never ends into a failed check instead of an
        // endless loop. The person is not on the staff, so only the direct call changes the
        // energy.
        while (person.state.onHoliday && day < 100) {
            workday.EmployeeHolidayUpdate(person);
            ++day;
        }
        EXPECT_EQ(day, days) << start;
        EXPECT_EQ(person.energy, 100);
    }
}

TEST_F(EmployeesWorkdayTest, TheAutomaticHolidayStartsTheDayTheThresholdIsReached)
{
    Staff::automaticHoliday = true;
    Staff::automaticHolidayEnergy = 20;
    Employee tired = Worker(60);
    tired.technology = tired.design = 50;
    // Just above the threshold of 20, so the holiday cannot be due before the day's work has cost
    // some energy. The check must therefore follow that loss within the same day.
    tired.energy = 20.1f;
    Staff::HireEmployee(tired);
    StartProject(2);
    Days(1);
    const Employee& after = *Staff::GetEmployee(1);
    EXPECT_LE(after.energy, 20);
    EXPECT_TRUE(after.state.onHoliday);
    EXPECT_EQ(after.state.holidayEfficiency, 0);

    Staff::automaticHoliday = false;
    // Far below the threshold, yet with the switch off the day must not send anyone on holiday.
    Staff::GetEmployee(0)->energy = 3;
    Days(1);
    EXPECT_FALSE(Staff::GetEmployee(0)->state.onHoliday);
    // The switch is static and would stay off after this test body.
    Staff::automaticHoliday = true;
}

TEST_F(EmployeesWorkdayTest, AStudyEndsAfterItsDaysAndStopsAtThePotentials)
{
    Employee& me = *Staff::GetEmployee(0);
    me.technology = 990;
    me.technologyPotential = 1000;
    me.state.onStudy = true;
    me.state.studyLength = 3;
    // 990 + 40 would pass the potential of 1000, so the technology gain is cut to 10, while the
    // design gain of 5 arrives whole. Both are credited when the study ends on the third day.
    me.state.studyAddTechnology = 40;
    me.state.studyAddDesign = 5;
    const float design = me.design;
    // Work on a stage 2 project raises skills, so an unchanged 990 after two days shows that a
    // student does not work.
    StartProject(2);
    Days(2);
    EXPECT_TRUE(Staff::GetEmployee(0)->state.onStudy);
    EXPECT_EQ(Staff::GetEmployee(0)->technology, 990) << "no work while studying";
    Days(1);
    EXPECT_FALSE(Staff::GetEmployee(0)->state.onStudy);
    EXPECT_EQ(Staff::GetEmployee(0)->technology, 1000);
    EXPECT_EQ(Staff::GetEmployee(0)->design, design + 5);
}

TEST_F(EmployeesWorkdayTest, SkillsGrowTowardThePotentialAndStopThere)
{
    // With a divisor of 25 the first step is only 5^0.2 / 25 = 0.055, and the steps shrink as the
    // gap closes. 400 days leave time to arrive, and the exact comparison shows that the skill
    // ends on the potential instead of creeping towards it.
    float skill = 595;
    for (int day = 0; day < 400; ++day)
        skill = workday.ImproveSkill(skill, 600);
    EXPECT_EQ(skill, 600);
    // A skill above its potential is brought down to it.
    EXPECT_EQ(workday.ImproveSkill(700, 600), 600);
    // The growth formula alone would add about 0.14 with a divisor of 25, so a skill of 0 needs a
    // floor to reach 1 in one day.
    EXPECT_GE(workday.ImproveSkill(0, 600), 1);
}

TEST_F(EmployeesWorkdayTest, CooldownsStayFiniteWithoutEnergyOrSkill)
{
    // Without one fixed variance, two calls with equal input could draw different waits and the
    // comparisons below would mean nothing.
    BalanceValuesController::SetDouble("cooldown_variance_min", 1);
    BalanceValuesController::SetDouble("cooldown_variance_max", 1);
    workday.LoadValues();
    // Skill and energy count as at least 1: a founder alone at skill 100 and energy 1 waits
    // 10 / log25(101) x C / (1 / 30)^0.75 = 89.5 -> 90 days, and so does one at energy 0.25 or 0.
    const struct {
        int skill;
        float energy;
        int sameAsSkill;
        float sameAsEnergy;
    } cases[] { { 0, 50, 1, 50 }, { 100, 0, 100, 1 }, { 100, 0.25f, 100, 1 }, { 0, 0, 1, 1 } };
    for (const auto& c : cases) {
        const int days = workday.GetCooldownBySkill(c.skill, c.energy);
        EXPECT_EQ(days, workday.GetCooldownBySkill(c.sameAsSkill, c.sameAsEnergy)) << c.skill << " " << c.energy;
        EXPECT_GE(days, 1);
    }
    EXPECT_EQ(workday.GetCooldownBySkill(100, 1), 90);
    // With an energy factor of 1 the wait is 6.98, rounded up to 7. Dividing by (100 / 30)^0.75
    // would give 3 days, so the factor is held at 1 for the rested.
    EXPECT_EQ(workday.GetCooldownBySkill(100, 100), 7) << "a rested employee";
    EXPECT_GE(workday.GetResearchingCooldown(0, 0), 1);
    // Points treat energy differently from cooldowns: 0 is not raised to 1 here, or rounding up
    // would still grant a point.
    EXPECT_EQ(workday.GetPointsBySkill(300, 0, 2, 0, 1), 0) << "no energy, no points";
    EXPECT_EQ(workday.GetResearchPoints(300, 300, 0), 0);
}

TEST_F(EmployeesWorkdayTest, ANegativeFeatureEffectBringsNoAspectPoints)
{
    // An edited feature table may hold effects below 0; those aspects stay put, the others still grow.
    for (const int stage : { 1, 2 }) {
        GameProject& project = StartProject(stage);
        // Both tables get the same values, so the expectations hold whichever of them a stage
        // reads.
        project.keyFeaturesEffect = { -4, 4, 4, 4 };
        project.productionFeaturesEffect = { -4, 4, 4, 4 };
        // The third share is negative too, so narrative is stopped by its share and gameplay by
        // its effect. A fractional power of a negative number is NaN in std::pow, so neither may
        // reach one.
        project.developmentAspects = { 25, 25, -25, 25 };
        Days(5);
        EXPECT_EQ(project.game.gameplay, 0) << stage;
        EXPECT_EQ(project.game.narrative, 0) << stage;
        EXPECT_GT(project.game.visuals, 0) << stage;
        EXPECT_GT(project.game.polish, 0) << stage;
        CompanyDataController::DeleteGameProject();
    }
}

TEST_F(EmployeesWorkdayTest, TheNextDayFollowsTheProjectsNewSharesAndEffects)
{
    // The powers of the shares and effects are kept from one employee and day to the next: a change must tell.
    for (const int stage : { 1, 2 }) {
        GameProject& project = StartProject(stage);
        project.developmentAspects = { 40, 20, 20, 20 };
        project.keyFeaturesEffect = { 4, 4, 4, 4 };
        project.productionFeaturesEffect = { 4, 4, 4, 4 };
        Days(5);
        // A copy, because the days that follow write into the live game.
        const Game before = project.game;
        EXPECT_GT(before.gameplay, 0) << stage;

        // Only the shares change here. Powers kept from the earlier 40 would let gameplay go on
        // growing.
        project.developmentAspects = { 0, 20, 20, 40 };
        Days(5);
        EXPECT_EQ(project.game.gameplay, before.gameplay) << stage << ": a share of none brings nothing";
        EXPECT_GT(project.game.polish, before.polish) << stage;

        const Game shared = project.game;
        // Polish keeps its share of 40, so only the effect of 0 can stop it now.
        project.keyFeaturesEffect = { 4, 4, 4, 0 };
        project.productionFeaturesEffect = { 4, 4, 4, 0 };
        Days(5);
        EXPECT_EQ(project.game.polish, shared.polish) << stage << ": an effect of none brings nothing";
        EXPECT_GT(project.game.visuals, shared.visuals) << stage;
        CompanyDataController::DeleteGameProject();
    }
}

TEST_F(EmployeesWorkdayTest, TheWorldsWorkdayPutsTheStaffOnTheProject)
{
    const GameProject& project = StartProject(2);
    // Uses the world's own workday instead of the fixture's, so the counting services play no part
    // and the contract lookup that fails below is the world's.
    for (int day = 0; day < 20; ++day)
        world->Workday().EmployeesUpdate();
    EXPECT_GT(project.game.technology + project.game.design, 0);
    CompanyDataController::DeleteGameProject();
    CompanyDataController::AddTask("unknown_port");
    EXPECT_THROW(world->Workday().EmployeesUpdate(), std::out_of_range) << "no contract without its table";
}

} // namespace
} // namespace brannoch
