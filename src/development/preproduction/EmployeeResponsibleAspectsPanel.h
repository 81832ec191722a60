#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace brannoch {

struct Employee;
struct GameProject;

/// Who answers for each of the four aspects of a larger game: the player moves staff members into the aspect
/// areas, between them and out of them. Each responsibility takes energy in proportion to the aspect's share,
/// and how well an aspect is managed follows its manager's skill against the best of the staff.
class EmployeeResponsibleAspectsPanel {
public:
    /// The staff list shows at most this many, the most skilled.
    static constexpr std::size_t MaxListed = 8;
    /// A responsibility costs its aspect's share plus this much energy.
    static constexpr std::int32_t ResponsibilityEnergy = 30;

    /// Starts with nobody responsible for anything and nothing picked, for a staff of this skill.
    void Init(const std::vector<Employee>& staff);
    /// Nobody at all, for a game that needs no managers.
    void Clear();

    /// A click on the empty area `id`.
    void AreaClick(int id);
    /// A click on the card inside filled area `id`; true when that card becomes highlighted.
    bool SelectAreaEmployee(int id);
    /// A click on the staff card of employee `id`; true when that card becomes highlighted.
    bool SelectListEmployee(int id);
    void DeselectAreaEmployee() { _areaSelected = -1; }
    void DeselectListEmployee() { _employeeSelected = -1; }

    /// Every aspect has someone responsible.
    bool CheckCanContinue() const;
    /// The energy each employee's responsibilities take, by employee index, for the aspects' shares.
    std::vector<std::int32_t> GetEnergyUsageData(const std::array<std::int32_t, 4>& shares) const;
    /// Writes each responsible employee's aspect and energy use and the project's management effectiveness.
    void SaveEmployeesData(
        const std::array<std::int32_t, 4>& shares, std::vector<Employee>& staff, GameProject& project) const;
    /// How well an aspect is managed, in percent, for a manager whose skill is `ratio` of the best.
    static std::int32_t Effectiveness(float ratio);

    /// The employee responsible for each aspect, -1 for nobody.
    const std::array<int, 4>& Selected() const { return _selectedEmployees; }
    int AreaSelected() const { return _areaSelected; }
    int EmployeeSelected() const { return _employeeSelected; }
    /// The staff members the list shows, by index, in staff order.
    const std::vector<int>& Listed() const { return _listed; }

private:
    void Assign(int area, int employee);
    bool ValidArea(int id) const { return id >= 0 && id < 4; }
    bool ValidEmployee(int id) const { return id >= 0 && static_cast<std::size_t>(id) < _staffSize; }

    std::array<int, 4> _selectedEmployees { -1, -1, -1, -1 };
    int _areaSelected = -1;
    int _employeeSelected = -1;
    std::size_t _staffSize = 0;
    std::vector<int> _listed;
};

} // namespace brannoch
