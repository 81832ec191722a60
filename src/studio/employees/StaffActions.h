#pragma once

#include "core/data/Employee.h"

#include <cstdint>

namespace brannoch {

struct EmployeeStudy;

/// The research points a study is paid with; the studio's research wallet answers it.
class StudyWallet {
public:
    virtual ~StudyWallet() = default;
    virtual std::int32_t ResearchPoints() const = 0;
    /// False, and nothing taken, when the wallet holds fewer.
    virtual bool RemoveResearchPoints(std::int32_t points) = 0;
};

/// What the player does to a person on the employee card: hiring a candidate, firing, sending on holiday and
/// starting a study. Each checks its rule again at the moment it pays, so a repeated click cannot pay twice.
class StaffActions {
public:
    enum class HireCheck { Allowed, CannotAfford, OfficeFull, AlreadyHired };

    static constexpr std::int64_t HireSalaries = 5;
    static constexpr std::int64_t FireSalaries = 10;
    /// Below this energy an employee is sent on holiday rather than to a study.
    static constexpr float StudyEnergy = 40;

    static std::int64_t HireCost(const Employee& candidate) { return HireSalaries * candidate.salary; }
    static std::int64_t FireCost(const Employee& employee) { return FireSalaries * employee.salary; }

    static HireCheck CheckCanHire(const Employee& candidate, int officeCapacity);
    /// Pays, marks the candidate hired and appends it to the staff. False when the rule does not hold.
    static bool Hire(Employee& candidate, int officeCapacity);
    /// Pays and removes the employee. False, with the employee staying, for the player's character, anyone on
    /// holiday, anyone not on the staff, or when the balance does not cover the cost.
    static bool Fire(const Employee& employee);
    /// False when already on holiday.
    static bool SendOnHoliday(Employee& employee);
    /// Whether the study can start now: not studying, not on holiday, still available and both costs covered.
    static bool CanStartStudy(const Employee& employee, const EmployeeStudy& study, const StudyWallet& wallet);
    /// Pays both costs and starts the study. False, with nothing paid, when it cannot start now.
    static bool StartStudy(Employee& employee, const EmployeeStudy& study, StudyWallet& wallet);
    /// Sends every employee below 30 energy who is not on holiday; the number sent.
    static int SendTiredOnHoliday();
    static int CountTired();

    /// The research wallet studies are paid from; the world sets it for as long as it lives.
    static void SetStudyWallet(StudyWallet* wallet);
    static StudyWallet* GetStudyWallet();

private:
    static inline StudyWallet* _wallet = nullptr;
};

} // namespace brannoch
