#pragma once

#include "development/workday/WorkdayMultipliers.h"
#include "development/workday/WorkdayValues.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace brannoch {

struct Employee;
struct Game;
class WorkdayServices;

/// One game day of the staff: who is on holiday regains energy, who studies counts a study day, and everyone else
/// works on the first thing that needs hands (the game project, else the contract, else the console), turning skill
/// into points and bugs on cooldowns of their own, growing a little and tiring. The development step runs it right
/// after the project's own progress.
class EmployeesWorkday {
public:
    /// `services` must outlive the day; the tunable values are read now.
    explicit EmployeesWorkday(WorkdayServices& services);

    /// The staff's day. `projectFactors` are the game project's factors for today, when it has one.
    void EmployeesUpdate(const std::optional<WorkdayMultipliers>& projectFactors = std::nullopt);

    const WorkdayMultipliers& Multipliers() const { return _multipliers; }
    float PointsDecrease() const { return _pointsDecrease; }
    float CooldownIncrease() const { return _cooldownIncrease; }
    /// Reads the tunable values again (a new load).
    void LoadValues();

    // The formulas; the skills come in truncated. Each keeps its draws from the game's random source.
    /// The energy factor: 1 above the threshold, less below it, 0 at no energy.
    float EnergyFactor(float energy) const;
    std::int32_t GetPointsBySkill(std::int32_t skill, float energy, std::int32_t developmentStage, float engineEffects,
        float aspectManagementMultiplier) const;
    /// Always a whole number of days of at least 1, also where the formula has no finite value.
    std::int32_t GetCooldownBySkill(std::int32_t skill, float energy) const;
    std::int32_t GetResearchPoints(std::int32_t technology, std::int32_t design, float energy) const;
    std::int32_t GetResearchingCooldown(std::int32_t technology, std::int32_t design) const;
    std::int32_t GetBugsCooldown(std::int32_t technology, std::int32_t design, std::int32_t age, float energy) const;
    std::int32_t GetBugFixCooldown(std::int32_t technology, std::int32_t design) const;
    float ImproveSkill(float skill, std::int32_t potential) const;
    /// A studio of the player's character alone does not tire.
    float ReduceEnergy(float energy, std::int32_t age, std::int32_t design, std::int32_t technology) const;

    /// What a day's points add to a contract with the needs left: points beyond one need count toward the other,
    /// beyond both they are lost.
    struct TaskFill {
        std::int32_t technology = 0;
        std::int32_t design = 0;
    };
    static TaskFill FillTask(
        std::int32_t technologyPoints, std::int32_t designPoints, std::int32_t technologyNeed, std::int32_t designNeed);

    // One employee's parts of the day.
    void EmployeeHolidayUpdate(Employee& employee) const;
    static void EmployeeStudyUpdate(Employee& employee);
    static void CheckAutomaticHoliday(Employee& employee);

    float holidayRegenerationStartValue = 2;
    float holidayRegenerationMultiplier = 1.01f;

private:
    void UpdateEmployeeMultipliers(const std::optional<WorkdayMultipliers>& projectFactors);
    void ProcessEmployee(Employee& employee, int index);
    void EmployeeProjectDevelopmentUpdate(Employee& employee, int index);
    void EmployeeTaskUpdate(Employee& employee, int index);
    void EmployeeConsoleUpdate(Employee& employee, int index);
    void EmployeeUpdateGameAspects(const Employee& employee, Game& game, int stage);
    /// A building day's research points and new bugs, shared by games and consoles.
    struct ResearchAndBugs {
        std::int32_t research = 0;
        std::int32_t bugs = 0;
    };
    ResearchAndBugs DrawResearchAndBugs(Employee& employee);
    /// A finishing day's bug fix: 1 when one was fixed.
    std::int32_t FixBug(Employee& employee);
    /// Divides by the staff's points decrease, or by 1 when that is not above 0.
    float PointsDivisor() const;
    /// A whole skill to the skill power, worked out once for each skill until the values are read again.
    float SkillTerm(std::int32_t skill) const;
    /// The points' factor of the company's experience, worked out again only when its count of games changes.
    float Experience() const;
    /// A power of the project's aspect shares and feature effects, which stay the same from one employee to the next:
    /// it is worked out again only when its base or exponent changes, bit for bit.
    struct PowerMemo {
        std::uint32_t base = 0;
        std::uint32_t exponent = 0;
        float value = 0;
        bool known = false;
    };
    static float Power(PowerMemo& memo, float base, float exponent);

    WorkdayServices& _services;
    WorkdayValues _values;
    WorkdayMultipliers _multipliers;
    float _pointsDecrease = 1;
    float _cooldownIncrease = 1;
    std::int32_t _staffNumber = 1;
    /// `SkillTerm` by skill; not yet worked out where not a number.
    mutable std::vector<float> _skillTerms;
    mutable int _experienceGames = -1;
    mutable float _experience = 1;
    /// By aspect: its share, its key features' effect and its production features' effect.
    std::array<std::array<PowerMemo, 3>, 4> _aspectPowers {};
};

} // namespace brannoch
