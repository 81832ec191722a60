/*
 * Carries out the decisions made about staff: hiring, firing, holidays and studies. Hiring, firing
 * and studying check first, then pay, and only then change the records, while holidays cost
 * nothing. Employees are passed as references into the lists of EmployeesController, so identity
 * is by address. Successful changes end by refreshing the seats.
 */
#include "studio/employees/StaffActions.h"

#include "core/data/Employee.h"
#include "core/finances/FinancesController.h"
#include "studio/employees/EmployeeStudy.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"

#include <algorithm>

namespace brannoch {

namespace {
// The comparisons are strict, so energy of exactly 30 is not tired.
constexpr float TiredEnergy = 30;

// Leaves the seats alone so that SendTiredOnHoliday can change many employees and refresh once.
void BeginHoliday(Employee& employee)
{
    employee.state.onHoliday = true;
    employee.state.holidayEfficiency = 0;
}

/// The seats show who sits where and who is away: they follow every change to the staff at once.
void RefreshSeats()
{
    // The offices may not exist yet; the change to the staff still stands and only the redraw is
    // skipped.
    if (OfficesController::Exists())
        OfficesController::Instance().UpdateProgressBars();
}
} // namespace

StaffActions::HireCheck StaffActions::CheckCanHire(const Employee& candidate, int officeCapacity)
{
    // The order decides which reason is reported: a candidate who is too expensive for a full
    // office gives CannotAfford. A balance equal to the cost is enough.
    if (FinancesController::Balance() < HireCost(candidate))
        return HireCheck::CannotAfford;
    // The player's character counts as staff, so a capacity of 1 is already full with the player
    // alone.
    if (EmployeesController::GetEmployeesNumber() >= officeCapacity)
        return HireCheck::OfficeFull;
    return candidate.state.hired ? HireCheck::AlreadyHired : HireCheck::Allowed;
}

bool StaffActions::Hire(Employee& candidate, int officeCapacity)
{
    if (CheckCanHire(candidate, officeCapacity) != HireCheck::Allowed)
        return false;
    if (!FinancesController::RemoveMoney(HireCost(candidate), FinancesController::ExpenseType::EmployeesSearch))
        return false;
    // The candidate stays in the list, marked, so it cannot be hired twice; the staff gets the same record.
    candidate.state.hired = true;
    // The mark is set before the copy is made, so the staff record carries it too. From here the
    // two records are separate.
    EmployeesController::HireEmployee(candidate);
    RefreshSeats();
    return true;
}

bool StaffActions::Fire(const Employee& employee)
{
    const std::vector<Employee>& staff = EmployeesController::GetEmployees();
    const auto it = std::find_if(staff.begin(), staff.end(), [&](const Employee& e) { return &e == &employee; });
    // The first employee is the player's character and cannot be fired. A record outside the staff
    // list, such as a candidate, ends up at end() and is refused.
    if (it == staff.end() || it == staff.begin() || employee.state.onHoliday)
        return false;
    // Payment must precede the removal: the cost is read from the employee, and that reference no
    // longer denotes them once the vector has erased the entry.
    if (!FinancesController::RemoveMoney(FireCost(employee), FinancesController::ExpenseType::Salary))
        return false;
    EmployeesController::FireEmployee(&employee);
    RefreshSeats();
    return true;
}

bool StaffActions::SendOnHoliday(Employee& employee)
{
    // Keeps a second call from resetting the holidayEfficiency of a holiday already under way.
    if (employee.state.onHoliday)
        return false;
    BeginHoliday(employee);
    RefreshSeats();
    return true;
}

bool StaffActions::CanStartStudy(const Employee& employee, const EmployeeStudy& study, const StudyWallet& wallet)
{
    if (employee.state.onStudy || employee.state.onHoliday)
        return false;
    // Matching by title lets the caller pass a copy of a study. The list already leaves out
    // studies taken before and those without enough room.
    const auto available = EmployeeStudy::GetAvailableStudies(employee);
    if (std::none_of(
            available.begin(), available.end(), [&](const EmployeeStudy& s) { return s.title == study.title; }))
        return false;
    return FinancesController::Balance() >= study.money && wallet.ResearchPoints() >= study.researchPoints;
}

bool StaffActions::StartStudy(Employee& employee, const EmployeeStudy& study, StudyWallet& wallet)
{
    if (!CanStartStudy(employee, study, wallet))
        return false;
    // The points go first: a wallet that refuses them leaves the money untouched, and the money was checked above.
    if (!wallet.RemoveResearchPoints(study.researchPoints))
        return false;
    if (!FinancesController::RemoveMoney(study.money, FinancesController::ExpenseType::Studies))
        return false;
    EmployeeState& state = employee.state;
    state.onStudy = true;
    state.studyLength = study.days;
    state.studyDaysPassed = 0;
    // Gains are fixed from the skills at the start, already capped by the potentials of that
    // moment.
    state.studyAddTechnology = study.TechnologyGain(employee);
    state.studyAddDesign = study.DesignGain(employee);
    // Recorded at the start and not at the end, so the study leaves the available list at once.
    state.completedStudies.push_back(study.title);
    RefreshSeats();
    return true;
}

void StaffActions::SetStudyWallet(StudyWallet* wallet)
{
    // Only the pointer is kept and nothing here frees it, so the wallet must live as long as it is
    // set. The study checks use the wallet passed to them, not this one.
    _wallet = wallet;
}

StudyWallet* StaffActions::GetStudyWallet()
{
    return _wallet;
}

int StaffActions::CountTired()
{
    const std::vector<Employee>& staff = EmployeesController::GetEmployees();
    // Uses the same condition as SendTiredOnHoliday, so the count matches the number it would
    // send.
    return static_cast<int>(std::count_if(
        staff.begin(), staff.end(), [](const Employee& e) { return e.energy < TiredEnergy && !e.state.onHoliday; }));
}

int StaffActions::SendTiredOnHoliday()
{
    int sent = 0;
    // The player's character is included when tired. Only flags change in the loop, so the list
    // keeps its size and the iteration stays valid.
    for (Employee& employee : EmployeesController::GetEmployees()) {
        if (employee.energy < TiredEnergy && !employee.state.onHoliday) {
            BeginHoliday(employee);
            ++sent;
        }
    }
    if (sent > 0)
        RefreshSeats();
    return sent;
}

} // namespace brannoch
