/*
 * Holds the clicks that hand staff members to the four aspect areas, then turns the finished
 * assignment into energy use and management percentages. All clicks share two picks, one area and
 * one employee, and at most one is set at a time: a click that finds the other kind picked places
 * the employee through Assign, which clears both. Init has to come first, as the staff size it
 * stores bounds the list clicks and sizes the energy table. Employees are known by index alone, so
 * SaveEmployeesData needs the staff in the order Init saw.
 */
#include "development/preproduction/EmployeeResponsibleAspectsPanel.h"

#include "core/balance/Conversions.h"
#include "core/company/GameProject.h"
#include "core/data/Employee.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brannoch {

namespace {
// Ranks by the better of the two skills: 80 technology with 20 design comes before 60 in both.
float Skill(const Employee& employee)
{
    return std::max(employee.technology, employee.design);
}

// Gameplay and polish are technical work; visuals and narrative are design.
bool TechnicalAspect(std::size_t aspect)
{
    return aspect == 0 || aspect == 3;
}
} // namespace

void EmployeeResponsibleAspectsPanel::Init(const std::vector<Employee>& staff)
{
    Clear();
    _staffSize = staff.size();
    std::vector<int> order(staff.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps staff order among equals, so the earlier of two equally skilled
    // employees makes the cut.
    std::stable_sort(order.begin(), order.end(), [&staff](int a, int b) {
        return Skill(staff.at(static_cast<std::size_t>(a))) > Skill(staff.at(static_cast<std::size_t>(b)));
    });
    if (order.size() > MaxListed)
        order.resize(MaxListed);
    // Once the best are chosen, their indices go back to ascending order, which is staff order.
    std::sort(order.begin(), order.end());
    _listed = std::move(order);
}

void EmployeeResponsibleAspectsPanel::Clear()
{
    _selectedEmployees = { -1, -1, -1, -1 };
    _areaSelected = -1;
    _employeeSelected = -1;
    _staffSize = 0;
    _listed.clear();
}

// Replaces whoever held the area. The employee's other areas stay as they are, so one person may
// answer for several aspects.
void EmployeeResponsibleAspectsPanel::Assign(int area, int employee)
{
    _selectedEmployees.at(static_cast<std::size_t>(area)) = employee;
    _areaSelected = -1;
    _employeeSelected = -1;
}

void EmployeeResponsibleAspectsPanel::AreaClick(int id)
{
    if (!ValidArea(id))
        return;
    if (_employeeSelected >= 0) {
        Assign(id, _employeeSelected);
        return;
    }
    if (_areaSelected == id) {
        _areaSelected = -1;
        return;
    }
    // A picked area that holds someone moves that person here: with employee 5 in area 0 picked, a
    // click on area 2 leaves 0 at -1 and 2 at 5. A picked area that is empty has nothing to move,
    // so the pick passes to the clicked one.
    if (_areaSelected >= 0) {
        const auto source = static_cast<std::size_t>(_areaSelected);
        const int moved = _selectedEmployees.at(source);
        if (moved >= 0) {
            _selectedEmployees.at(source) = -1;
            Assign(id, moved);
            return;
        }
    }
    _areaSelected = id;
}

bool EmployeeResponsibleAspectsPanel::SelectAreaEmployee(int id)
{
    // An empty area has no card to highlight; its clicks belong to AreaClick.
    if (!ValidArea(id) || _selectedEmployees.at(static_cast<std::size_t>(id)) < 0)
        return false;
    if (_areaSelected == id) {
        _areaSelected = -1;
        return false;
    }
    if (_employeeSelected >= 0) {
        Assign(id, _employeeSelected);
        return false;
    }
    if (_areaSelected >= 0) {
        const auto target = static_cast<std::size_t>(_areaSelected);
        const int here = _selectedEmployees.at(static_cast<std::size_t>(id));
        const int there = _selectedEmployees.at(target);
        // A filled target swaps; an empty one takes this area's employee and leaves this area empty.
        _selectedEmployees.at(static_cast<std::size_t>(id)) = there;
        _selectedEmployees.at(target) = here;
        _areaSelected = -1;
        return false;
    }
    _areaSelected = id;
    return true;
}

bool EmployeeResponsibleAspectsPanel::SelectListEmployee(int id)
{
    if (!ValidEmployee(id))
        return false;
    if (_employeeSelected == id) {
        _employeeSelected = -1;
        return false;
    }
    if (_areaSelected >= 0) {
        Assign(_areaSelected, id);
        return false;
    }
    _employeeSelected = id;
    return true;
}

bool EmployeeResponsibleAspectsPanel::CheckCanContinue() const
{
    return std::all_of(_selectedEmployees.begin(), _selectedEmployees.end(), [](int e) { return e >= 0; });
}

std::vector<std::int32_t> EmployeeResponsibleAspectsPanel::GetEnergyUsageData(
    const std::array<std::int32_t, 4>& shares) const
{
    // One entry per staff member, zero for those without an aspect. An employee with aspects of 30
    // and 20 percent uses 30 + 30 + 20 + 30 = 110.
    std::vector<std::int32_t> used(_staffSize, 0);
    for (std::size_t aspect = 0; aspect < 4; ++aspect) {
        const int employee = _selectedEmployees.at(aspect);
        if (employee >= 0)
            used.at(static_cast<std::size_t>(employee)) += shares.at(aspect) + ResponsibilityEnergy;
    }
    return used;
}

std::int32_t EmployeeResponsibleAspectsPanel::Effectiveness(float ratio)
{
    // The power below 1 softens a skill gap: half the best skill gives about 61 percent, and a
    // quarter or less about 37.
    const float limited = std::clamp(ratio, 0.25f, 1.0f);
    return Conversions::Truncate(std::clamp(100 * std::pow(limited, 0.7f), 25.0f, 100.0f));
}

void EmployeeResponsibleAspectsPanel::SaveEmployeesData(
    const std::array<std::int32_t, 4>& shares, std::vector<Employee>& staff, GameProject& project) const
{
    float bestTechnology = 0;
    float bestDesign = 0;
    // The best is sought over the whole staff, including people the list leaves out and those
    // without an aspect.
    for (const Employee& employee : staff) {
        bestTechnology = std::max(bestTechnology, employee.technology);
        bestDesign = std::max(bestDesign, employee.design);
    }
    const std::vector<std::int32_t> used = GetEnergyUsageData(shares);
    std::vector<std::int32_t> effectiveness(4, 0);
    for (std::size_t aspect = 0; aspect < 4; ++aspect) {
        const int index = _selectedEmployees.at(aspect);
        if (index < 0)
            continue;
        Employee& employee = staff.at(static_cast<std::size_t>(index));
        employee.state.developmentAspectResponsible = static_cast<std::int32_t>(aspect);
        // This is the total over all the employee's aspects, so a second pass for the same person
        // writes the same number.
        employee.state.developmentAspectEnergyUsed = used.at(static_cast<std::size_t>(index));
        const float skill = TechnicalAspect(aspect) ? employee.technology : employee.design;
        const float best = TechnicalAspect(aspect) ? bestTechnology : bestDesign;
        // A staff without any of that skill has its manager on a par with the best.
        const float ratio = best > 0 ? skill / best : 1;
        effectiveness.at(aspect) = Effectiveness(ratio);
    }
    project.developmentAspectsManagementEffectiveness = std::move(effectiveness);
}

} // namespace brannoch
