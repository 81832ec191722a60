/*
 * Puts the staff and released-game events through a table of cases and a few longer scenarios.
 * Each case names an event and a choice, prepares a studio, and checks the outcome against a
 * picture of the staff and balance taken before; the fixture's CheckCase drives them all. Several
 * outcomes are random, so the checks accept each permitted result and verify that the rest of the
 * state agrees with it. The separate tests cover what one choice cannot show: conditions, delays,
 * refusals and effects that arrive days later.
 */
#include "market/events/EventFixture.h"

#include "core/company/CompanyDataController.h"
#include "core/company/GameProject.h"
#include "core/data/Game.h"
#include "market/sales/SalesController.h"
#include "studio/offices/OfficesController.h"
#include "support/StageProject.h"

#include <algorithm>
#include <functional>

namespace brannoch {
namespace {

using Staff = std::vector<Employee>;
using Before = testing::EventBefore;
using EventCase = testing::EventCase;

const Staff& Employees()
{
    return EmployeesController::GetEmployees();
}

// Employees are matched by name alone, so Left misses a departure when someone of the same name
// remains. The names in a test's staff have to differ.
bool Contains(const Staff& staff, const std::string& name)
{
    return std::any_of(staff.begin(), staff.end(), [&](const Employee& e) { return e.name == name; });
}

/// Who of `before` is gone now; none when nobody left.
std::vector<std::string> Left(const Before& before)
{
    std::vector<std::string> gone;
    for (const Employee& employee : before.staff)
        if (!Contains(Employees(), employee.name))
            gone.push_back(employee.name);
    return gone;
}

/// A staff of `count` with these salaries, the founder at index 0 left as founded.
void StaffOfSalary(int count, std::int64_t salary)
{
    testing::EventFixture::StaffOf(count);
    // Starts at 1 because index 0 is the founder, who counts toward the staff: a count of 5 means
    // the founder and four others.
    for (std::size_t i = 1; i < EmployeesController::GetEmployees().size(); ++i)
        EmployeesController::GetEmployees()[i].salary = salary;
}

/// A game released today and on sale.
void ReleaseGameToday()
{
    Game game;
    game.title = "Harbour Lights";
    game.gameSize = "Small";
    game.engine = -1;
    game.technology = 60;
    game.design = 40;
    game.rating = 7;
    game.price = 5;
    game.releaseDate = TimeController::GetDateString();
    CompanyDataController::AddGame(game);
    SalesController::Instance().AddSaleGame();
    // The bug cases measure from this 50: ignoring the fault has to leave 45, 40 or 35. Index 0 is
    // right only while this is the company's first game.
    CompanyDataController::GetGameForUpdate(0).popularity = 50;
}

/// Two staff on a game in its second stage, a quarter of the way through it.
void ProjectWithAMistakeToMake()
{
    testing::EventFixture::StaffOf(2);
    GameProject& project = testing::StartStageProject("Small", 2);
    project.stageProgress = 25;
    project.game.design = 900;
    project.game.technology = 450;
}

/// The resignation with a raise: the employee either leaves or stays on a raise rounded down to a thousand.
void CheckRaise(const Before& before, std::int64_t factor)
{
    EXPECT_EQ(Employees().front().name, before.staff.front().name);
    const std::vector<std::string> gone = Left(before);
    if (!gone.empty()) {
        EXPECT_EQ(gone.size(), 1u);
        EXPECT_EQ(Employees().size(), before.staff.size() - 1);
        return;
    }
    int raised = 0;
    // Comparing by index works because this point is reached only when nobody left, so both lists
    // still line up. Exactly one salary may differ.
    for (std::size_t i = 1; i < Employees().size(); ++i) {
        if (Employees()[i].salary != before.staff[i].salary) {
            ++raised;
            // The whole-number division does the rounding down. For 10,500 and a factor of 115:
            // 1,207,500 / 100,000 gives 12, so the new salary is 12,000; factors of 130 and 150
            // give 13,000 and 15,000.
            EXPECT_EQ(Employees()[i].salary, before.staff[i].salary * factor / 100'000 * 1000);
        }
    }
    EXPECT_EQ(raised, 1);
}

/// The strike: an offer that works costs what it says; one that fails, or no offer, starts the strike.
void CheckStrike(const Before& before, int choice)
{
    const bool striking = CompanyDataController::HasDevelopmentProcess();
    // A running process is the sign that the strike broke out. In that case the offer must have
    // cost nothing: balance and staff are compared whole with the state before.
    if (striking) {
        EXPECT_EQ(CompanyDataController::Data().developmentProcessTitle, "employee_strike");
        EXPECT_GE(CompanyDataController::Data().developmentProcessDuration, 15);
        EXPECT_LE(CompanyDataController::Data().developmentProcessDuration, 29);
        EXPECT_EQ(FinancesController::Balance(), before.balance);
        EXPECT_EQ(Employees(), before.staff);
        return;
    }
    ASSERT_NE(choice, 3) << "ignoring a strike always leads to one";
    if (choice == 0) {
        // A salary total of 60,000 gives 3 x 60,000 = 180,000, down to 100,000 in steps of 100,000.
        EXPECT_EQ(FinancesController::Balance(), before.balance - 100'000);
        return;
    }
    const std::int64_t percent = choice == 1 ? 115 : 130;
    // Unlike the raise of a single employee, this one is not rounded to a thousand: 10,500 becomes
    // 12,075 at 115 percent and 13,650 at 130.
    for (std::size_t i = 0; i < Employees().size(); ++i)
        EXPECT_EQ(Employees()[i].salary, before.staff[i].salary * percent / 100) << "the founder's pay too";
}

const std::vector<EventCase>& Cases()
{
    // Built on the first call and kept for the whole run, so the reference handed to the suite
    // below stays valid.
    static const std::vector<EventCase> cases {
        { "QuitAccepted", "employee_quit", 0, [] { StaffOfSalary(5, 10'500); },
            [](const Before& before) {
                EXPECT_EQ(Employees().size(), 4u);
                EXPECT_EQ(Employees().front().name, before.staff.front().name) << "the founder never quits";
            } },
        { "QuitRaise15", "employee_quit", 1, [] { StaffOfSalary(5, 10'500); },
            [](const Before& before) { CheckRaise(before, 115); } },
        { "QuitRaise30", "employee_quit", 2, [] { StaffOfSalary(5, 10'500); },
            [](const Before& before) { CheckRaise(before, 130); } },
        { "QuitRaise50", "employee_quit", 3, [] { StaffOfSalary(5, 10'500); },
            [](const Before& before) { CheckRaise(before, 150); } },
        { "Mistake", "employee_mistake", -1, [] { ProjectWithAMistakeToMake(); },
            [](const Before&) {
                const GameProject& project = *CompanyDataController::GetCurrentProject();
                const float lost = 25 - project.stageProgress;
                // The mistake costs 20 points of progress or all 25, leaving 5 or 0.
                EXPECT_TRUE(lost == 20 || lost == 25) << lost;
                // Design and technology fall by the same share. Losing 25 gives 25 / 225, one
                // ninth, so about 100 of 900 and 50 of 450; losing 20 takes about 80 and 40. The
                // points lost are cut to whole numbers, so the float arithmetic here has to match
                // the event's.
                const float share = lost / 225;
                EXPECT_EQ(project.game.design, 900 - static_cast<std::int32_t>(share * 900.0f));
                EXPECT_EQ(project.game.technology, 450 - static_cast<std::int32_t>(share * 450.0f));
            } },
        { "TeamBuildingYes", "teambuilding_training", 0,
            [] {
                testing::EventFixture::StaffOf(3);
                testing::EventFixture::SetBalance(1'000'000);
            },
            [](const Before& before) {
                // The price is 50,000 a head, the founder included.
                EXPECT_EQ(FinancesController::Balance(), before.balance - 150'000) << "three staff at the last load";
                EXPECT_TRUE(CompanyDataController::HasDevelopmentProcess());
                EXPECT_EQ(CompanyDataController::Data().developmentProcessDuration, 14);
                EXPECT_TRUE(RandomEventsController::Instance().Data().hasDevelopmentProcess);
                EXPECT_EQ(RandomEventsController::Instance().Data().developmentProcessKey, "teambuilding_training");
            } },
        { "TeamBuildingNo", "teambuilding_training", 1,
            [] {
                testing::EventFixture::StaffOf(3);
                testing::EventFixture::SetBalance(1'000'000);
            },
            [](const Before& before) {
                EXPECT_EQ(FinancesController::Balance(), before.balance);
                EXPECT_FALSE(CompanyDataController::HasDevelopmentProcess());
                EXPECT_FALSE(RandomEventsController::Instance().Data().hasDevelopmentProcess);
            } },
        { "BugFix", "not_found_bug", 0,
            [] {
                testing::EventFixture::SetBalance(1'000'000);
                ReleaseGameToday();
            },
            [](const Before& before) {
                EXPECT_EQ(FinancesController::Balance(), before.balance - 50'000);
                EXPECT_TRUE(CompanyDataController::HasDevelopmentProcess());
                EXPECT_EQ(CompanyDataController::Data().developmentProcessDuration, 10);
                EXPECT_TRUE(CompanyDataController::GetDevelopmentProcessGenerateResearchPoints());
                const RandomEventsController::SaveData& data = RandomEventsController::Instance().Data();
                EXPECT_TRUE(data.hasDevelopmentProcess);
                // The callback goes by a key of its own here, while team building reuses the
                // event's key. Its one parameter, stored as text, equals the index of the released
                // game, so the callback can still find the game after a load.
                EXPECT_EQ(data.developmentProcessKey, "bug_fixed");
                EXPECT_EQ(data.developmentProcessParams, std::vector<std::string> { "0" });
            } },
        { "BugIgnored", "not_found_bug", 1, [] { ReleaseGameToday(); },
            [](const Before&) {
                const std::int32_t popularity = CompanyDataController::GetGame(0).popularity;
                EXPECT_TRUE(popularity == 45 || popularity == 40 || popularity == 35) << popularity;
                EXPECT_FALSE(CompanyDataController::HasDevelopmentProcess());
            } },
        { "StrikeCompensation", "employee_strike", 0,
            [] {
                StaffOfSalary(6, 10'000);
                // StaffOfSalary leaves the founder's pay alone, so it is set here to bring the
                // total of six salaries to the 60,000 that CheckStrike reckons with.
                EmployeesController::GetEmployees().front().salary = 10'000;
                testing::EventFixture::SetBalance(1'000'000);
            },
            [](const Before& before) { CheckStrike(before, 0); } },
        { "StrikeRaise15", "employee_strike", 1, [] { StaffOfSalary(6, 10'500); },
            [](const Before& before) { CheckStrike(before, 1); } },
        { "StrikeRaise30", "employee_strike", 2, [] { StaffOfSalary(6, 10'500); },
            [](const Before& before) { CheckStrike(before, 2); } },
        { "StrikeIgnored", "employee_strike", 3, [] { StaffOfSalary(6, 10'500); },
            [](const Before& before) { CheckStrike(before, 3); } },
        { "Retirement", "employee_retirement", -1,
            [] {
                // The founder is made the oldest on purpose: at 80 he must still be there when
                // Maren Holt, 64, has gone.
                EmployeesController::GetEmployees().front().age = 80;
                testing::EventFixture::StaffOf(3);
                testing::EventFixture::Hire("Maren Holt", 64);
            },
            [](const Before& before) {
                EXPECT_EQ(Left(before), std::vector<std::string> { "Maren Holt" });
                EXPECT_EQ(Employees().front().name, before.staff.front().name);
            } },
    };
    return cases;
}

class StaffEventsTable : public testing::EventFixture, public ::testing::WithParamInterface<EventCase> { };

TEST_P(StaffEventsTable, TheChoiceHasItsEffectAndItLastsThroughASaveAndALoad)
{
    CheckCase(GetParam());
}

// Each case's name becomes part of its test's name, so names must be unique and hold only letters,
// digits and underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(
    Each, StaffEventsTable, ::testing::ValuesIn(Cases()), [](const auto& info) { return info.param.name; });

class StaffRandomEventsTest : public testing::EventFixture { };

TEST_F(StaffRandomEventsTest, TheConditionsAskForTheRightStudio)
{
    StaffOf(4);
    EXPECT_FALSE(Invoke("employee_quit")) << "four staff";
    StaffOf(5);
    EXPECT_TRUE(Invoke("employee_quit")) << "exactly five";
    // A successful Invoke leaves its dialog showing. It is closed here so that the refusals below
    // can be put down to the studio alone.
    CloseDialog();
    EXPECT_FALSE(Invoke("employee_strike")) << "five staff";
    EXPECT_FALSE(Invoke("employee_mistake")) << "no project";
    EXPECT_FALSE(Invoke("not_found_bug")) << "nothing on sale";
    SetBalance(50'000);
    // The price of a team building is worked out at load time from the staff of that moment. Only
    // after this load is it 5 x 50,000 = 250,000, well above the balance of 50,000.
    SaveAndLoad();
    EXPECT_FALSE(Invoke("teambuilding_training")) << "the price of 250,000 is out of reach";
    EXPECT_FALSE(Invoke("employee_retirement")) << "nobody is old enough";
}

TEST_F(StaffRandomEventsTest, AMistakeTakesItsPointsOffTheCardsCountersAQuarterSecondLater)
{
    ProjectWithAMistakeToMake();
    // The project's points were written straight into the record; after the load the counters on
    // the card show them, which the next assertions confirm before anything is lost.
    SaveAndLoad();
    BubblesPool& design = OfficesController::Instance().Counter(PointsCounter::ProjectDesign);
    BubblesPool& technology = OfficesController::Instance().Counter(PointsCounter::ProjectTechnology);
    ASSERT_EQ(design.TargetPoints(), 900) << "the card shows the project";
    ASSERT_EQ(technology.TargetPoints(), 450);

    ASSERT_TRUE(Invoke("employee_mistake"));
    // The two waits enclose the quarter second: nothing has happened at 0.2, and at 0.3 each
    // counter has taken its whole loss in one step.
    Wait(0.2f);
    EXPECT_EQ(design.Losses(), 0) << "not before a quarter of a second";
    Wait(0.1f);
    const Game& game = CompanyDataController::GetCurrentProject()->game;
    ASSERT_LT(game.design, 900);
    EXPECT_EQ(design.Losses(), 1);
    EXPECT_EQ(design.LastLoss(), 900 - game.design);
    EXPECT_EQ(design.CurrentPoints(), game.design) << "the figure drops at once";
    EXPECT_EQ(technology.Losses(), 1);
    EXPECT_EQ(technology.LastLoss(), 450 - game.technology);
    EXPECT_EQ(technology.CurrentPoints(), game.technology);
}

TEST_F(StaffRandomEventsTest, AFixTheBalanceCannotCoverIsRefusedAndTheDialogStaysOpen)
{
    ReleaseGameToday();
    SetBalance(40'000);
    ASSERT_TRUE(Invoke("not_found_bug"));
    Choose(0);
    EXPECT_TRUE(Dialog().Showing());
    // The fix costs 50,000. After the refusal the choices have to stay usable, or the player would
    // be stuck in a dialog that neither acts nor closes.
    EXPECT_FALSE(Dialog().ChoicesLocked());
    EXPECT_EQ(FinancesController::Balance(), 40'000);
    EXPECT_FALSE(Scheduler().Data().hasDevelopmentProcess);
}

TEST_F(StaffRandomEventsTest, AnOldReleaseIsNoReasonForAFault)
{
    ReleaseGameToday();
    PlayDays(14);
    EXPECT_TRUE(Invoke("not_found_bug")) << "fourteen days out";
    CloseDialog();
    // Day 14 is the last on which the fault can turn up. All the days played lie well inside a new
    // save's cool-down of 75, so no drawn event interferes.
    PlayDays(1);
    EXPECT_FALSE(Invoke("not_found_bug")) << "fifteen days out";
}

TEST_F(StaffRandomEventsTest, TheFixedGameGainsPopularityAndSaysSo)
{
    SetBalance(1'000'000);
    ReleaseGameToday();
    ASSERT_TRUE(Invoke("not_found_bug"));
    Choose(0);
    Wait(1);
    SaveAndLoad();
    int days = 0;
    while (CompanyDataController::HasDevelopmentProcess()) {
        // Checked before each day is played, so the dialog that opens on the tenth and last day is
        // left to the assertion after the loop.
        EXPECT_FALSE(Dialog().Showing()) << "day " << days;
        PlayDays(1);
        ++days;
    }
    EXPECT_EQ(days, 10);
    ASSERT_TRUE(Dialog().Showing()) << "the fix reports its outcome on the day it ends";
    const std::string text = Dialog().Text();
    // The space after the number matters: without it, a gain of 50 would pass for a gain of 5.
    EXPECT_TRUE(text.find("gains 5 ") != std::string::npos || text.find("gains 10 ") != std::string::npos) << text;
    EXPECT_LE(CompanyDataController::GetGame(0).popularity, 100);
    EXPECT_FALSE(Scheduler().Data().hasDevelopmentProcess);
}

TEST_F(StaffRandomEventsTest, TrainingGrowsSkillsByAFewPercentUpToTenPointsAndThePotential)
{
    StaffOf(6);
    std::vector<Employee>& staff = EmployeesController::GetEmployees();
    staff[1].technology = 300; // 3 % would be 9, 6 % 18: at most 10
    staff[1].technologyPotential = 400;
    staff[2].technology = 99; // the potential of 100 stops it
    staff[3].technology = 100;
    // A real copy, taken after the skills are set and before the training, since the staff
    // reference follows the live list.
    const Staff before = staff;
    SetBalance(1'000'000);
    ASSERT_TRUE(Invoke("teambuilding_training"));
    Choose(0);
    Wait(1);
    while (CompanyDataController::HasDevelopmentProcess())
        PlayDays(1);
    PlayDays(1);
    const Staff& after = EmployeesController::GetEmployees();
    // Growth is between 3 and 6 percent. At 300 the smallest step is 9 points, giving 309, and any
    // larger one stops at 10, giving 310. An employee at 99 would reach about 102 but ends at the
    // potential of 100, and one already at 100 gains nothing.
    EXPECT_GE(after[1].technology, 309);
    EXPECT_LE(after[1].technology, 310);
    EXPECT_EQ(after[2].technology, 100);
    EXPECT_EQ(after[3].technology, 100);
    // These employees were not set by hand, so their growth shows the plain range: a design of 50
    // ends from 51.5 up to just under 53. The 0.001 allows for float rounding at the lower end.
    for (std::size_t i = 4; i < after.size(); ++i) {
        EXPECT_GE(after[i].design, before[i].design * 1.03f - 0.001f);
        EXPECT_LT(after[i].design, before[i].design * 1.06f);
    }
    EXPECT_GT(after[0].technology + after[0].design, before[0].technology + before[0].design) << "the founder too";
}

} // namespace
} // namespace brannoch
