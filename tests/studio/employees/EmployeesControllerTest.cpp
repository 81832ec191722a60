/*
 * Covers the staff from search and hiring to study, holiday and firing, with the figures behind
 * them: candidates for a budget, salary steps, fees and skill limits. Staff keeps two lists, the
 * employees and the candidates found by searches, while StaffActions checks the conditions and
 * charges the money before it changes anyone. The company's own character sits at index 0, so the
 * people hired follow from 1 and move down when someone before them is fired. Changes that affect
 * the desks are announced through the seats signal, which the last test counts.
 */
#include "studio/employees/EmployeesController.h"

#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "studio/StudioWorldFixture.h"
#include "studio/employees/EmployeeStudy.h"
#include "studio/employees/StaffActions.h"
#include "studio/offices/OfficesController.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

using Staff = EmployeesController;

class EmployeesControllerTest : public testing::StudioWorldFixture {
protected:
    /// Runs one search of that budget to its end, the way the days do.
    void Search(std::int32_t budget)
    {
        // StartSearch does nothing while another search runs, so the loop plays this one to its
        // end. The staff's daily step is called directly, which leaves the calendar and the other
        // components where they are.
        Staff::StartSearch(budget, Staff::SearchDays);
        for (int day = 0; day < Staff::SearchDays; ++day)
            Staff::Instance().DailyUpdate();
    }
    static Employee Person(std::int64_t salary)
    {
        // Rested, and with potentials far above the skills, so that a test needs to set only the
        // field it is about.
        Employee person;
        person.name = "Ada Reyes";
        person.salary = salary;
        person.technology = 100;
        person.design = 100;
        person.technologyPotential = 1000;
        person.designPotential = 1000;
        person.energy = 100;
        person.age = 30;
        return person;
    }
};

TEST_F(EmployeesControllerTest, ANewCompanyStartsWithItsCharacterAloneAndTheMonthChargesTheSalary)
{
    CompanyCreationController::NewCompany company;
    company.characterName = "Mira Holt";
    company.characterGender = 1;
    company.characterPortrait = 7;
    company.technologyPercentage = 35;
    Found(company);
    ASSERT_EQ(Staff::GetEmployeesNumber(), 1);
    const Employee& me = *Staff::GetEmployee(0);
    EXPECT_EQ(me.name, "Mira Holt");
    // The stored portrait counts from 0 and the picture's name from 1, so 7 becomes 8; gender 1
    // selects the female set.
    EXPECT_EQ(Staff::LoadEmployeePortrait(me), "character.female_8");
    // The percentage shares out 200 points: 35 gives 70 technology and leaves 130 for design. Each
    // potential is ten times its skill.
    EXPECT_EQ(me.technology, 70);
    EXPECT_EQ(me.design, 130);
    EXPECT_EQ(me.technologyPotential, 700);
    EXPECT_EQ(me.designPotential, 1300);
    EXPECT_EQ(me.age, 18);
    EXPECT_TRUE(Staff::automaticHoliday);
    EXPECT_EQ(Staff::automaticHolidayEnergy, 20);
    EXPECT_EQ(world->TotalSalary(), 5000);
    EXPECT_EQ(world->EmployeesNumber(), 1);
    EXPECT_EQ(Staff::GetEmployee(1), nullptr);
}

TEST_F(EmployeesControllerTest, AStoredEmptyStaffLoadsAsTheDefaultCharacter)
{
    Found();
    // An empty staff and a null candidate list must both load: the first is filled with the
    // default character, so index 0 still exists, and the second becomes an empty list.
    SavesController::SetFile(Staff::FileKey, R"({"employees":[],"searchEmployees":null})");
    world->Employees().LoadData();
    ASSERT_EQ(Staff::GetEmployeesNumber(), 1);
    EXPECT_EQ(Staff::GetEmployee(0)->name, "You");
    EXPECT_EQ(Staff::GetEmployee(0)->technologyPotential, 1000);
    EXPECT_EQ(Staff::GetSearchEmployeesNumber(), 0);
}

TEST_F(EmployeesControllerTest, TheBudgetSetsHowManyCandidatesASearchFinds)
{
    // The pairs sit on both sides of each limit: 999,999 finds one candidate and 1,000,000 two,
    // 2,499,999 finds two and 2,500,000 three.
    const std::pair<std::int64_t, int> table[] { { 100000, 1 }, { 999999, 1 }, { 1000000, 2 }, { 2499999, 2 },
        { 2500000, 3 }, { 5000000, 3 } };
    for (const auto& [budget, count] : table)
        EXPECT_EQ(Staff::GetSearchEmployees(budget), count) << budget;
}

TEST_F(EmployeesControllerTest, SalariesAreClampedFirstThenRoundedDownToTheStep)
{
    // The step is 5,000, so 23,999 falls to 20,000 and 25,000 stays. 612,345 would round to
    // 610,000; it gives 600,000 because the upper limit is applied first. 9,000 and -5 are lifted
    // to the lower limit of 10,000.
    const std::pair<double, std::int64_t> table[] { { 9000, 10000 }, { 612345, 600000 }, { 23999, 20000 },
        { 25000, 25000 }, { -5, 10000 } };
    for (const auto& [computed, salary] : table)
        EXPECT_EQ(Staff::RoundSalary(computed), salary) << computed;
}

TEST_F(EmployeesControllerTest, ASearchEndsOnItsTwentyFirstDayWithCandidatesOfItsBudget)
{
    Found();
    Staff::StartSearch(100000, Staff::SearchDays);
    Staff::StartSearch(5000000, 5); // ignored while the first runs
    EXPECT_FLOAT_EQ(Staff::GetSearchProgress(), 0);
    PlayDays(20);
    EXPECT_TRUE(Staff::IsSearching());
    EXPECT_EQ(Staff::SearchDaysLeft(), 1);
    PlayDays(1);
    EXPECT_FALSE(Staff::IsSearching());
    EXPECT_TRUE(Staff::HasNewSearchResults());
    // Progress stays at 1 once the search is over instead of falling back to 0.
    EXPECT_FLOAT_EQ(Staff::GetSearchProgress(), 1);
    ASSERT_EQ(Staff::GetSearchEmployeesNumber(), 1) << "the budget of the first search";
    const Employee& candidate = *Staff::GetSearchEmployee(0);
    EXPECT_GE(candidate.age, 40);
    EXPECT_LE(candidate.age, 57);
    EXPECT_GE(candidate.technology + candidate.design, 120);
    EXPECT_LE(candidate.technology + candidate.design, 260);
    // The skill's fraction is dropped before comparing, so a skill of 70.4 with a potential of 70
    // passes.
    EXPECT_GE(candidate.technologyPotential, static_cast<int>(candidate.technology));
    EXPECT_EQ(candidate.salary % Staff::SalaryStep, 0);
    EXPECT_GE(candidate.salary, Staff::MinSalary);
    EXPECT_FALSE(candidate.state.hired);
    EXPECT_NE(candidate.name.find(' '), std::string::npos);
    EXPECT_GE(Staff::GetMaxEmployeeStat(), std::max(candidate.technology, candidate.design))
        << "the candidates count toward the best skill";
}

TEST_F(EmployeesControllerTest, NewCandidatesComeFirstAndTheOldestFallOffPastTwenty)
{
    Found();
    for (int search = 0; search < 6; ++search)
        Search(2500000);
    ASSERT_EQ(Staff::GetSearchEmployeesNumber(), 18);
    // A copy, because the next search shifts the list. Three new candidates in front move index 16
    // to 19, the last place kept, while index 17 would land on 20 and falls off.
    const Employee keptLast = *Staff::GetSearchEmployee(16);
    Search(2500000);
    ASSERT_EQ(Staff::GetSearchEmployeesNumber(), 20);
    EXPECT_EQ(*Staff::GetSearchEmployee(19), keptLast);
}

TEST_F(EmployeesControllerTest, TheSameSeedFindsTheSameCandidates)
{
    Found();
    // Seeding again before the second call puts both at the same point of the sequence, so chance
    // taken from anywhere but GameRandom could make them differ.
    GameRandom::Initialize(4242);
    const Employee first = Staff::GenerateSearchEmployee(3000000);
    GameRandom::Initialize(4242);
    const Employee again = Staff::GenerateSearchEmployee(3000000);
    EXPECT_EQ(first.age, again.age);
    EXPECT_EQ(first.technology, again.technology);
    EXPECT_EQ(first.salary, again.salary);
    EXPECT_EQ(first.portrait, again.portrait);
}

TEST_F(EmployeesControllerTest, TheNewYearAgesTheStaffButNotTheCandidates)
{
    Found();
    Search(100000);
    const int candidateAge = Staff::GetSearchEmployee(0)->age;
    Staff::Instance().YearlyUpdate();
    EXPECT_EQ(Staff::GetEmployee(0)->age, 19);
    EXPECT_EQ(Staff::GetSearchEmployee(0)->age, candidateAge);
}

TEST_F(EmployeesControllerTest, AHiredCandidateStaysListedAsHiredAndCannotBeHiredTwice)
{
    Found();
    Search(100000);
    // A reference into the candidate list, not a copy: Hire marks this very entry as hired, and
    // the later checks read that mark.
    Employee& candidate = *Staff::GetSearchEmployee(0);
    const std::int64_t balance = FinancesController::Balance();
    // The second argument is the number of places in the office. The character already fills the
    // only one here; with 4 there is room.
    EXPECT_EQ(StaffActions::CheckCanHire(candidate, 1), StaffActions::HireCheck::OfficeFull);
    EXPECT_FALSE(StaffActions::Hire(candidate, 1));
    ASSERT_TRUE(StaffActions::Hire(candidate, 4));
    // Hiring charges five salaries at once, so someone on 20,000 costs 100,000 to take on.
    EXPECT_EQ(FinancesController::Balance(), balance - 5 * candidate.salary);
    EXPECT_TRUE(Staff::GetSearchEmployee(0)->state.hired);
    ASSERT_EQ(Staff::GetEmployeesNumber(), 2);
    EXPECT_EQ(Staff::GetEmployee(1)->name, candidate.name);
    EXPECT_TRUE(Staff::GetEmployee(1)->state.hired);
    EXPECT_EQ(StaffActions::CheckCanHire(candidate, 4), StaffActions::HireCheck::AlreadyHired);
    EXPECT_FALSE(StaffActions::Hire(candidate, 4));
    EXPECT_EQ(Staff::GetEmployeesNumber(), 2);

    Employee dear = Person(400000); // 2,000,000 to hire
    EXPECT_EQ(StaffActions::CheckCanHire(dear, 4), StaffActions::HireCheck::CannotAfford);
    const std::int64_t before = FinancesController::Balance();
    EXPECT_FALSE(StaffActions::Hire(dear, 4));
    EXPECT_EQ(FinancesController::Balance(), before);
}

TEST_F(EmployeesControllerTest, FiringPaysTenSalariesAndSparesTheCharacterAndAnyoneOnHoliday)
{
    Found();
    Staff::HireEmployee(Person(20000));
    Staff::HireEmployee(Person(150000));
    EXPECT_FALSE(StaffActions::Fire(*Staff::GetEmployee(0)));
    Staff::GetEmployee(1)->state.onHoliday = true;
    EXPECT_FALSE(StaffActions::Fire(*Staff::GetEmployee(1)));
    Staff::GetEmployee(1)->state.onHoliday = false;

    // Leaves exactly 1,000,000. Firing costs ten salaries, so the 150,000 salary cannot be paid
    // off, while the 20,000 one takes 200,000 and leaves 800,000.
    FinancesController::RemoveMoney(
        FinancesController::Balance() - 1000000, FinancesController::ExpenseType::DevelopmentTools);
    EXPECT_FALSE(StaffActions::Fire(*Staff::GetEmployee(2))) << "1,500,000 is more than the balance";
    EXPECT_EQ(Staff::GetEmployeesNumber(), 3);
    EXPECT_EQ(FinancesController::Balance(), 1000000);

    ASSERT_TRUE(StaffActions::Fire(*Staff::GetEmployee(1)));
    EXPECT_EQ(FinancesController::Balance(), 800000);
    EXPECT_EQ(Staff::GetEmployeesNumber(), 2);
    // The list closes up after a firing: the employee who was at index 2 is now at 1, so an index
    // or pointer taken earlier may no longer mean the same person.
    EXPECT_EQ(Staff::GetEmployee(1)->salary, 150000);
    // Ten of these salaries come to 10, which the balance covers, so the refusal comes from the
    // person not being on the staff.
    Employee stranger = Person(1);
    EXPECT_FALSE(StaffActions::Fire(stranger));
}

TEST_F(EmployeesControllerTest, AStudyIsOfferedWhileTwiceItsGainFitsBelowThePotential)
{
    const EmployeeStudy* course = nullptr;
    // Found by its gains instead of its title, since the limits below depend on the 60 points.
    for (const EmployeeStudy& study : EmployeeStudy::All())
        if (study.addTechnology == 60 && study.addDesign == 0)
            course = &study;
    ASSERT_NE(course, nullptr);
    const auto offered = [&](float technology) {
        Employee person = Person(0);
        person.technology = technology;
        person.designPotential = 100; // no room for any design
        const auto studies = EmployeeStudy::GetAvailableStudies(person);
        return std::any_of(studies.begin(), studies.end(), [&](const auto& s) { return s.title == course->title; });
    };
    // Twice the gain is 120: 880 + 120 just reaches the potential of 1,000, while 881 + 120 passes
    // it.
    EXPECT_TRUE(offered(880));
    EXPECT_FALSE(offered(881));
    Employee near = Person(0);
    // Ten points remain below the potential of 1,000, so the course gives 10 instead of its 60.
    near.technology = 990;
    EXPECT_EQ(course->TechnologyGain(near), 10) << "a study never lifts a skill past its potential";
}

/// A wallet with a few research points.
class Wallet final : public StudyWallet {
public:
    explicit Wallet(std::int32_t points)
        : points(points)
    { }
    std::int32_t ResearchPoints() const override { return points; }
    bool RemoveResearchPoints(std::int32_t remove) override
    {
        // All or nothing: with 4 points, a request for 5 returns false and leaves the 4.
        if (points < remove)
            return false;
        points -= remove;
        return true;
    }
    std::int32_t points;
};

TEST_F(EmployeesControllerTest, AStudyIsPaidOnceAndOnlyWhenBothCostsAreCovered)
{
    Found();
    Employee& me = *Staff::GetEmployee(0);
    const EmployeeStudy& study = EmployeeStudy::All().front();
    // One point short of the price. The same balance pays for the study further down, so the
    // points alone cause this refusal.
    Wallet poor(study.researchPoints - 1);
    const std::int64_t balance = FinancesController::Balance();
    EXPECT_FALSE(StaffActions::StartStudy(me, study, poor));
    EXPECT_EQ(FinancesController::Balance(), balance);
    EXPECT_FALSE(me.state.onStudy);

    // A wallet that shows enough points and still refuses them starts nothing and takes no money.
    class Refusing final : public StudyWallet {
        std::int32_t ResearchPoints() const override { return 1000; }
        bool RemoveResearchPoints(std::int32_t) override { return false; }
    } refusing;
    // Taking the points can fail even after the count looked sufficient, so money may be charged
    // only once they are really gone.
    EXPECT_FALSE(StaffActions::StartStudy(me, study, refusing));
    EXPECT_EQ(FinancesController::Balance(), balance);
    EXPECT_FALSE(me.state.onStudy);

    Wallet wallet(100);
    int seatRefreshes = 0;
    sigc::connection seats = OfficesController::OnSeatsChanged().connect([&] { ++seatRefreshes; });
    ASSERT_TRUE(StaffActions::StartStudy(me, study, wallet));
    EXPECT_FALSE(StaffActions::StartStudy(me, study, wallet)) << "a second click pays nothing";
    // The slot holds a reference to a local counter and the signal outlives this test, so the link
    // is cut before the counter goes.
    seats.disconnect();
    EXPECT_EQ(seatRefreshes, 1) << "the seat shows the study from its first day";
    EXPECT_EQ(FinancesController::Balance(), balance - study.money);
    EXPECT_EQ(wallet.points, 100 - study.researchPoints);
    EXPECT_TRUE(me.state.onStudy);
    EXPECT_EQ(me.state.studyLength, study.days);
    EXPECT_EQ(me.state.completedStudies, std::vector<std::string> { study.title });

    me.state.onStudy = false; // even before it ends, a study taken is never offered again
    const auto again = EmployeeStudy::GetAvailableStudies(me);
    EXPECT_TRUE(std::none_of(again.begin(), again.end(), [&](const auto& s) { return s.title == study.title; }));
}

TEST_F(EmployeesControllerTest, TheHolidayEntrySendsEveryTiredEmployeeTheCharacterIncluded)
{
    Found();
    Staff::HireEmployee(Person(10000));
    Staff::HireEmployee(Person(10000));
    Staff::GetEmployee(0)->energy = 12;
    // Above the 20 at which automatic holidays are set, yet still tired: the manual entry works
    // with a higher limit of its own.
    Staff::GetEmployee(1)->energy = 29.9f;
    EXPECT_EQ(StaffActions::CountTired(), 2);
    EXPECT_EQ(StaffActions::SendTiredOnHoliday(), 2);
    EXPECT_TRUE(Staff::GetEmployee(0)->state.onHoliday);
    EXPECT_FALSE(Staff::GetEmployee(2)->state.onHoliday);
    // Their energy is still low, but people already on holiday are not counted again, which keeps
    // a second call from sending them twice.
    EXPECT_EQ(StaffActions::CountTired(), 0);
    EXPECT_EQ(Staff::GetActiveEmployeesNumber(), 1);
}

} // namespace
} // namespace brannoch

namespace brannoch {
namespace {

TEST_F(EmployeesControllerTest, HiringFiringAndHolidaysRefreshTheSeatsAtOnce)
{
    Found();
    Staff::HireEmployee(Person(10000));
    Staff::HireEmployee(Person(10000));
    Employee candidate = Person(10000);
    int refreshes = 0;
    sigc::connection seats = OfficesController::OnSeatsChanged().connect([&] { ++refreshes; });

    // The character and two employees fill three of the four places, so this hire takes the last
    // one.
    ASSERT_TRUE(StaffActions::Hire(candidate, 4));
    EXPECT_EQ(refreshes, 1) << "the new employee's desk must show before the next day";
    ASSERT_TRUE(StaffActions::Fire(*Staff::GetEmployee(1)));
    EXPECT_EQ(refreshes, 2) << "the seat of the fired employee must show the next one";
    // Index 1 now holds the second of the two people added at the start, who moved down when the
    // first was fired.
    ASSERT_TRUE(StaffActions::SendOnHoliday(*Staff::GetEmployee(1)));
    EXPECT_EQ(refreshes, 3);
    // Nobody else is tired, so the call below sends one person and emits one signal.
    Staff::GetEmployee(0)->energy = 10;
    ASSERT_EQ(StaffActions::SendTiredOnHoliday(), 1);
    EXPECT_EQ(refreshes, 4);
    EXPECT_EQ(StaffActions::SendTiredOnHoliday(), 0);
    EXPECT_FALSE(StaffActions::SendOnHoliday(*Staff::GetEmployee(1)));
    // The firing freed a place, so the office is not full; the hired mark left on this candidate
    // is what refuses the second hire.
    EXPECT_FALSE(StaffActions::Hire(candidate, 4));
    EXPECT_EQ(refreshes, 4) << "nothing changed, so nothing is redrawn";
    seats.disconnect();
}

} // namespace
} // namespace brannoch
