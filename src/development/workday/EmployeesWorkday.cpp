/*
 * Runs one workday for the whole staff: shared factors are refreshed first, then the employees are
 * handled one after another, and the progress bars are updated last. An employee rests, studies or
 * works on one thing, taking the running game before the task and the task before the console.
 * Points, research, bugs and fixes come when their cooldowns run out, while skills grow on each
 * day of building. The formulas read the balance in _values and the factors that
 * UpdateEmployeeMultipliers sets, so that method must run before them. Skill terms, experience and
 * aspect powers are remembered between calls to spare repeated powers and logarithms.
 */
#include "development/workday/EmployeesWorkday.h"

#include "core/balance/Conversions.h"
#include "core/balance/GameBalanceAlgorithms.h"
#include "core/company/CompanyDataController.h"
#include "core/data/Employee.h"
#include "core/random/GameRandom.h"
#include "development/day/DevelopmentController.h"
#include "development/workday/WorkdayServices.h"
#include "studio/employees/EmployeesController.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace brannoch {

namespace {

/// Where the research cooldown has no finite value (no skill at all) or runs past a year, the employee tries
/// again after this many days at most.
constexpr float MaxCooldownDays = 365;

// The ceiling comes before the conversion, so a started point or day counts in full: 0.2 gives 1,
// while 3.0 stays 3.
std::int32_t RoundUp(float value)
{
    return Conversions::Truncate(std::ceil(value));
}

std::int32_t CooldownDays(float days)
{
    // Skills adding up to 0 make the research formula divide by the logarithm of 1, which is 0.
    // That result is not finite and becomes a wait of one day, as no integer could hold it.
    if (!std::isfinite(days))
        return 1;
    return std::max(1, RoundUp(std::min(days, MaxCooldownDays)));
}

/// Lowers the cooldown; once it is used up the output comes and the cooldown is drawn anew, else the day brings 0.
template <typename Output, typename Next> std::int32_t ByCooldown(std::int32_t& cooldown, Output output, Next next)
{
    // A cooldown of 3 brings 0 on two days and the output on the third. One that is already 0 or
    // less brings the output at once, so a drawn 0 acts like a 1.
    cooldown -= 1;
    if (cooldown > 0)
        return 0;
    // The output is worked out before the new cooldown, so both draw their random numbers in this
    // fixed order.
    const std::int32_t value = output();
    cooldown = next();
    return value;
}

// A value of 1 gives 0 whatever the base, and callers divide by this result, so they have to keep
// the value above 1 or handle the infinity.
float LogBase(float value, float base)
{
    return std::log(value) / std::log(base);
}

/// An effect or a share below 0, which an edited table may hold, brings no points rather than a non-number.
float PowerOrZero(float base, float exponent)
{
    return base < 0 ? 0.0f : std::pow(base, exponent);
}

} // namespace

EmployeesWorkday::EmployeesWorkday(WorkdayServices& services)
    : _services(services)
    , _values(WorkdayValues::Load())
{ }

// Skill terms and experience are built from the balance values, so both are forgotten here; -1
// matches no count of games and forces a new calculation. The aspect powers need no reset, because
// their exponent is part of what Power compares.
void EmployeesWorkday::LoadValues()
{
    _values = WorkdayValues::Load();
    _skillTerms.clear();
    _experienceGames = -1;
}

void EmployeesWorkday::EmployeesUpdate(const std::optional<WorkdayMultipliers>& projectFactors)
{
    std::vector<Employee>& staff = EmployeesController::GetEmployees();
    // Must come before the loop, since the points, cooldown and energy formulas read the fields it
    // sets.
    UpdateEmployeeMultipliers(projectFactors);
    for (std::size_t i = 0; i < staff.size(); ++i)
        ProcessEmployee(staff[i], static_cast<int>(i));
    _services.UpdateProgressBars();
}

void EmployeesWorkday::UpdateEmployeeMultipliers(const std::optional<WorkdayMultipliers>& projectFactors)
{
    _staffNumber = EmployeesController::GetEmployeesNumber();
    _pointsDecrease = GameBalanceAlgorithms::GetEmployeesPointsDecrease(_staffNumber);
    _cooldownIncrease = GameBalanceAlgorithms::GetEmployeesCooldownIncrease(_staffNumber);
    const GameProject* project = CompanyDataController::GetCurrentProject();
    if (project != nullptr && !project->paused) {
        // The assignment replaces the whole set, company factors included, which is why those are
        // written after it. Without new factors, the ones of an earlier day stay in force.
        if (projectFactors)
            _multipliers = *projectFactors;
    } else if (CompanyDataController::HasTask() || CompanyDataController::HasConsoleProject()) {
        // A task or console must not be worked on with the factors of a paused or finished game.
        _multipliers.ResetProjectFactors();
    }
    // The company's own factors follow its upgrades and consoles day by day, whatever the staff works on.
    _multipliers.technologyPoints = DevelopmentController::GetTechnologyPointsMultiplier();
    _multipliers.designPoints = DevelopmentController::GetDesignPointsMultiplier();
    _multipliers.consoleGrowth = DevelopmentController::GetConsoleGrowthMultiplier();
}

void EmployeesWorkday::ProcessEmployee(Employee& employee, int index)
{
    // A holiday is tested before a study, so an employee who is on both rests first and the study
    // days do not count on meanwhile.
    if (employee.state.onHoliday) {
        EmployeeHolidayUpdate(employee);
    } else if (employee.state.onStudy) {
        EmployeeStudyUpdate(employee);
    } else {
        const GameProject* project = CompanyDataController::GetCurrentProject();
        bool worked = true;
        // The order of game, task and console has to match the one in UpdateEmployeeMultipliers,
        // or employees would work with factors meant for something else.
        if (project != nullptr && !project->paused)
            EmployeeProjectDevelopmentUpdate(employee, index);
        else if (CompanyDataController::HasTask())
            EmployeeTaskUpdate(employee, index);
        else if (CompanyDataController::HasConsoleProject())
            EmployeeConsoleUpdate(employee, index);
        else
            worked = false;
        // Only real work costs energy; staff with nothing to do keep theirs. The skills passed on
        // are those after the day's growth.
        if (worked)
            employee.energy = ReduceEnergy(employee.energy, employee.age, Conversions::Truncate(employee.design),
                Conversions::Truncate(employee.technology));
    }
    // Comes after the day's loss or recovery, so it judges the energy the employee ends the day
    // with.
    CheckAutomaticHoliday(employee);
}

void EmployeesWorkday::EmployeeProjectDevelopmentUpdate(Employee& employee, int index)
{
    GameProject& project = *CompanyDataController::GetCurrentProject();
    Game& game = project.game;
    const GameEngine& engine = CompanyDataController::GetEngine(game.engine);
    const auto& management = _multipliers.aspectManagement;
    const int stage = project.stage;
    std::int32_t technologyPoints = 0;
    std::int32_t designPoints = 0;
    std::int32_t researchPoints = 0;
    std::int32_t bugs = 0;
    // Up to stage 3 the employee makes points, research and bugs; in later stages only bugs are
    // fixed, and only while there are some.
    if (stage <= 3) {
        technologyPoints = ByCooldown(
            employee.technologyCooldown,
            [&] {
                // Coding and optimization are averaged and rounded up: levels 2 and 3 give 3.
                // Management entries 0 and 3 belong to the aspects that rest on the technology
                // skill, 1 and 2 to those that rest on design, as in EmployeeUpdateGameAspects.
                const std::int32_t points
                    = GetPointsBySkill(Conversions::Truncate(employee.technology), employee.energy, stage,
                        std::ceil(static_cast<float>(engine.codingLevel + engine.optimizationLevel) * 0.5f),
                        (management[0] + management[3]) * 0.5f);
                return RoundUp(_multipliers.technology * static_cast<float>(points) * _multipliers.technologyPoints);
            },
            [&] { return GetCooldownBySkill(Conversions::Truncate(employee.technology), employee.energy); });
        // Growth happens on each day of building, whether or not the cooldown ran out, and the new
        // cooldown above was still drawn from the old skill.
        employee.technology = ImproveSkill(employee.technology, employee.technologyPotential);
        designPoints = ByCooldown(
            employee.designCooldown,
            [&] {
                const std::int32_t points = GetPointsBySkill(Conversions::Truncate(employee.design), employee.energy,
                    stage, static_cast<float>(engine.graphicsLevel), (management[1] + management[2]) * 0.5f);
                return RoundUp(_multipliers.design * static_cast<float>(points) * _multipliers.designPoints);
            },
            [&] { return GetCooldownBySkill(Conversions::Truncate(employee.design), employee.energy); });
        employee.design = ImproveSkill(employee.design, employee.designPotential);
        const ResearchAndBugs side = DrawResearchAndBugs(employee);
        researchPoints = side.research;
        bugs = side.bugs;
    } else if (game.bugs >= 1) {
        // FixBug returns a count of fixed bugs, so the sign is turned to lower the game's total
        // below.
        bugs = -FixBug(employee);
    }
    EmployeeUpdateGameAspects(employee, game, stage);
    game.technology += technologyPoints;
    game.design += designPoints;
    game.bugs = std::max(0, game.bugs + bugs);
    if (researchPoints >= 1)
        _services.AddResearchPoints(researchPoints);
    _services.VisualizePointsGeneration(index, technologyPoints, designPoints, bugs, researchPoints);
}

void EmployeesWorkday::EmployeeUpdateGameAspects(const Employee& employee, Game& game, int stage)
{
    const GameProject& project = *CompanyDataController::GetCurrentProject();
    const GameEngine& engine = CompanyDataController::GetEngine(game.engine);
    // The four arrays share one order, the one of the sums at the end: gameplay, visuals,
    // narrative, polish. Narrative has no engine level, so its engine effect is 0.
    const std::array<float, 4> skills { employee.technology, employee.design, employee.design, employee.technology };
    const std::array<float, 4> engineEffects { static_cast<float>(engine.codingLevel),
        static_cast<float>(engine.graphicsLevel), 0.0f, static_cast<float>(engine.optimizationLevel) };
    std::array<std::int32_t, 4> added {};
    for (std::size_t i = 0; i < 4; ++i) {
        // The fixed stage 1 picks the production range of GetPointsBySkill, even while the project
        // is in another stage. No cooldown is involved, so aspects can grow every day.
        const auto points = static_cast<float>(GetPointsBySkill(
            Conversions::Truncate(skills[i]), employee.energy, 1, engineEffects[i], _multipliers.aspectManagement[i]));
        // One remembered power for each use: slot 0 for the development share, 1 for key features
        // and 2 for production features. The bases belong to the project, not to the employee, so
        // the whole staff can reuse them.
        auto& powers = _aspectPowers[i];
        const float share = Power(powers[0], static_cast<float>(project.developmentAspects.at(i)), _values.aspectPower);
        // Stays 0 outside stages 1 to 3, so nothing is added to the aspects from the fourth stage
        // on.
        std::int32_t value = 0;
        if (stage == 1) {
            value = Conversions::Truncate(share * points
                * Power(powers[1], static_cast<float>(project.keyFeaturesEffect.at(i)), _values.featureEffectPower));
        } else if (stage == 2 || stage == 3) {
            // Production also scales with the timeline: an effect of 0 leaves the factor at 1, and
            // one equal to the divisor doubles it.
            value = Conversions::Truncate(share * points
                * Power(
                    powers[2], static_cast<float>(project.productionFeaturesEffect.at(i)), _values.featureEffectPower)
                * (static_cast<float>(project.timelineEffects.at(i)) / _values.timelineEffectDivisorStage + 1.0f));
        }
        // The bonus goes only to the aspect this employee answers for, and small games have none.
        if (stage > 0 && static_cast<int>(i) == employee.state.developmentAspectResponsible
            && game.gameSize != "Small") {
            value = Conversions::Truncate(_values.aspectResponsibleMultiplier * static_cast<float>(value));
            const std::int32_t energyUsed = employee.state.developmentAspectEnergyUsed;
            // Energy spent on the aspect beyond 100 wears the value down: 150 leaves a factor of
            // 0.5, and 200 or more leaves nothing.
            if (energyUsed > 100) {
                const float factor = 1.0f - static_cast<float>(energyUsed - 100) / 100.0f;
                value = factor <= 0 ? 0 : Conversions::Truncate(factor * static_cast<float>(value));
            }
        }
        // The value is cut to a whole number after each step, so merging these steps into one
        // product would change the results.
        value = Conversions::Truncate(PowerOrZero(static_cast<float>(value), _values.aspectFinalPower));
        // An effect of 50 means half as much again, turning 10 into 15. The aspects' effects begin
        // at index 2 of the list.
        value = Conversions::Truncate(
            (project.incrementalFeatureEffects.at(i + 2) / 100.0f + 1.0f) * static_cast<float>(value));
        added[i] = value;
    }
    game.gameplay += added[0];
    game.visuals += added[1];
    game.narrative += added[2];
    game.polish += added[3];
}

// Keeps the last result for one pair of base and exponent and works it out again only when either
// changes.
float EmployeesWorkday::Power(PowerMemo& memo, float base, float exponent)
{
    // Comparing bits asks for exactly the same input, and even a non-number matches itself, which
    // a comparison of floats would deny.
    const auto baseBits = std::bit_cast<std::uint32_t>(base);
    const auto exponentBits = std::bit_cast<std::uint32_t>(exponent);
    if (!memo.known || memo.base != baseBits || memo.exponent != exponentBits)
        memo = { baseBits, exponentBits, PowerOrZero(base, exponent), true };
    return memo.value;
}

void EmployeesWorkday::EmployeeTaskUpdate(Employee& employee, int index)
{
    TaskInfo& task = CompanyDataController::GetTaskInfo();
    const WorkdayServices::TaskTargets targets = _services.GetTask(task.key);
    const std::int32_t technologyPoints = ByCooldown(
        employee.technologyCooldown,
        [&] {
            // Stage 2 here and stage 1 for design lead to the same range in GetPointsBySkill. An
            // engine effect of 0 and a management factor of 1 leave the points unchanged, as a
            // task has neither.
            return RoundUp(_multipliers.technologyPoints
                * static_cast<float>(
                    GetPointsBySkill(Conversions::Truncate(employee.technology), employee.energy, 2, 0, 1)));
        },
        [&] { return GetCooldownBySkill(Conversions::Truncate(employee.technology), employee.energy); });
    employee.technology = ImproveSkill(employee.technology, employee.technologyPotential);
    const std::int32_t designPoints = ByCooldown(
        employee.designCooldown,
        [&] {
            return RoundUp(_multipliers.designPoints
                * static_cast<float>(
                    GetPointsBySkill(Conversions::Truncate(employee.design), employee.energy, 1, 0, 1)));
        },
        [&] { return GetCooldownBySkill(Conversions::Truncate(employee.design), employee.energy); });
    employee.design = ImproveSkill(employee.design, employee.designPotential);
    const std::int32_t technology = Conversions::Truncate(employee.technology);
    const std::int32_t design = Conversions::Truncate(employee.design);
    const std::int32_t researchPoints = ByCooldown(
        employee.researchingCooldown,
        [&] {
            // Research beside a task is divided and rounded up again, so any positive amount still
            // brings at least 1.
            return RoundUp(static_cast<float>(GetResearchPoints(technology, design, employee.energy))
                / _values.taskResearchDivisor);
        },
        [&] { return GetResearchingCooldown(technology, design); });

    // Only what the task still needs is passed in, so the totals stop at the targets, and the
    // points shown are those really added.
    const TaskFill added = FillTask(technologyPoints, designPoints, targets.technology - task.technologyPointsGenerated,
        targets.design - task.designPointsGenerated);
    task.technologyPointsGenerated += added.technology;
    task.designPointsGenerated += added.design;

    if (researchPoints >= 1)
        _services.AddResearchPoints(researchPoints);
    _services.VisualizeTaskPoints(index, added.technology, added.design, researchPoints);
}

void EmployeesWorkday::EmployeeConsoleUpdate(Employee& employee, int index)
{
    ConsoleProjectInfo& info = CompanyDataController::GetConsoleProjectInfo();
    PlayerConsole& console = info.console;
    const float growth = _multipliers.consoleGrowth;
    std::int32_t technologyPoints = 0;
    std::int32_t designPoints = 0;
    std::int32_t researchPoints = 0;
    std::int32_t bugs = 0;
    // Below 100 the console is built like a game; from 100 on, only its bugs are worked on.
    if (info.progress < 100) {
        technologyPoints = ByCooldown(
            employee.technologyCooldown,
            [&] {
                return RoundUp(growth * _multipliers.technologyPoints
                    * static_cast<float>(
                        GetPointsBySkill(Conversions::Truncate(employee.technology), employee.energy, 2, 0, 1)));
            },
            [&] { return GetCooldownBySkill(Conversions::Truncate(employee.technology), employee.energy); });
        employee.technology = ImproveSkill(employee.technology, employee.technologyPotential);
        designPoints = ByCooldown(
            employee.designCooldown,
            [&] {
                return RoundUp(growth * _multipliers.designPoints
                    * static_cast<float>(
                        GetPointsBySkill(Conversions::Truncate(employee.design), employee.energy, 1, 0, 1)));
            },
            [&] { return GetCooldownBySkill(Conversions::Truncate(employee.design), employee.energy); });
        employee.design = ImproveSkill(employee.design, employee.designPotential);
        const ResearchAndBugs side = DrawResearchAndBugs(employee);
        researchPoints = side.research;
        bugs = side.bugs;
    } else if (console.bugs >= 1) {
        bugs = -FixBug(employee);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // All four aspects rest on the technology skill, with a new random draw for each. This
        // loop stands outside the progress test, so aspects go on growing while bugs are fixed.
        const auto points = static_cast<float>(
            GetPointsBySkill(Conversions::Truncate(employee.technology), employee.energy, 1, 0, 1));
        console.consoleAspects.at(i) += Conversions::Truncate(growth
            * std::pow(static_cast<float>(console.consoleFinancesDeltas.at(i)), _values.consoleAspectPower) * points);
    }
    console.design += designPoints;
    console.technology += technologyPoints;
    console.bugs = std::max(0, console.bugs + bugs);
    if (researchPoints >= 1)
        _services.AddResearchPoints(researchPoints);
    _services.VisualizeConsolePointsGeneration(index, technologyPoints, designPoints, bugs, researchPoints);
}

EmployeesWorkday::ResearchAndBugs EmployeesWorkday::DrawResearchAndBugs(Employee& employee)
{
    // Both come from the skills as they stand after the day's growth, research first.
    const std::int32_t technology = Conversions::Truncate(employee.technology);
    const std::int32_t design = Conversions::Truncate(employee.design);
    ResearchAndBugs side;
    side.research = ByCooldown(
        employee.researchingCooldown, [&] { return GetResearchPoints(technology, design, employee.energy); },
        [&] { return GetResearchingCooldown(technology, design); });
    side.bugs = ByCooldown(
        employee.bugsCooldown, [] { return GameRandom::Range(1, 3); },
        [&] { return GetBugsCooldown(technology, design, employee.age, employee.energy); });
    return side;
}

// Brings 1 on the day the cooldown runs out and 0 before, telling the services only on that day.
// Callers ask only while bugs remain, so the cooldown stands still in between.
std::int32_t EmployeesWorkday::FixBug(Employee& employee)
{
    return ByCooldown(
        employee.bugFixCooldown,
        [this] {
            _services.BugFixed();
            return 1;
        },
        [&] {
            return GetBugFixCooldown(
                Conversions::Truncate(employee.technology), Conversions::Truncate(employee.design));
        });
}

// Points one side cannot use go over to the other. With 5 technology and 8 design points for needs
// of 10 and 3, 5 design points are spare, so technology gets 10 and design 3. What exceeds both
// needs is lost.
EmployeesWorkday::TaskFill EmployeesWorkday::FillTask(
    std::int32_t technologyPoints, std::int32_t designPoints, std::int32_t technologyNeed, std::int32_t designNeed)
{
    const std::int32_t designOverflow = std::max(0, designPoints - designNeed);
    const std::int32_t technologyAvailable = technologyPoints + designOverflow;
    // Measured after the design surplus has come in; whatever technology cannot take goes back to
    // design, where the need caps it again.
    const std::int32_t technologyOverflow = std::max(0, technologyAvailable - technologyNeed);
    const std::int32_t designAvailable = designPoints + technologyOverflow;
    TaskFill added;
    added.technology = technologyAvailable < 0 ? 0 : std::min(technologyAvailable, technologyNeed);
    added.design = designAvailable < 0 ? 0 : std::min(designAvailable, designNeed);
    return added;
}

// The formulas.

float EmployeesWorkday::EnergyFactor(float energy) const
{
    // Above the threshold, tiredness costs nothing; at or below it, the factor follows a power of
    // the remaining part. Energy below 0 counts as 0, which keeps the base of the power from being
    // negative.
    if (energy > _values.energyThreshold)
        return 1;
    return std::pow(std::max(0.0f, energy) / _values.energyThreshold, _values.energyPower);
}

float EmployeesWorkday::PointsDivisor() const
{
    // The formulas divide by this, so a decrease of 0 or less counts as 1 and changes nothing.
    return _pointsDecrease > 0 ? _pointsDecrease : 1.0f;
}

// Multiplies a random base by energy, engine, project, management and experience factors and
// divides by the decrease for staff size. Stage 0 has a range of its own, stage -1 ignores the
// skill, and all other stages share the production range. Since the product is rounded up, any
// positive result gives at least 1 point, while a factor of 0 gives none.
std::int32_t EmployeesWorkday::GetPointsBySkill(std::int32_t skill, float energy, std::int32_t developmentStage,
    float engineEffects, float aspectManagementMultiplier) const
{
    const float energyFactor = EnergyFactor(energy);
    const float skillTerm = SkillTerm(skill);
    float base = 0;
    if (developmentStage == 0)
        base = skillTerm * GameRandom::Range(_values.stagePrototypingRangeMin, _values.stagePrototypingRangeMax);
    else if (developmentStage == -1)
        base = GameRandom::Range(_values.stagePrototypeRangeMin, _values.stagePrototypeRangeMax);
    else
        base = skillTerm * GameRandom::Range(_values.stageProductionRangeMin, _values.stageProductionRangeMax);
    const float experience = Experience();
    return RoundUp((_values.engineEffectsMultiplier * engineEffects + 1.0f) * energyFactor * base
        * _multipliers.featureLevels * _multipliers.featurePrice * _multipliers.engine * _multipliers.stage
        * aspectManagementMultiplier / PointsDivisor() * experience);
}

float EmployeesWorkday::SkillTerm(std::int32_t skill) const
{
    // Skills stay far below this; one beyond it, or below 0, is worked out on each call.
    constexpr std::int32_t tableSize = 1024;
    if (skill < 0 || skill >= tableSize)
        return std::pow(static_cast<float>(skill), _values.skillPower);
    // The table is made on first use, with non-numbers marking the terms still to be worked out.
    // LoadValues empties it, because the terms depend on skillPower.
    if (_skillTerms.empty())
        _skillTerms.assign(tableSize, std::numeric_limits<float>::quiet_NaN());
    float& term = _skillTerms[static_cast<std::size_t>(skill)];
    if (std::isnan(term))
        term = std::pow(static_cast<float>(skill), _values.skillPower);
    return term;
}

float EmployeesWorkday::Experience() const
{
    const int games = CompanyDataController::Exists() ? CompanyDataController::GetGamesNumber() : 0;
    if (games != _experienceGames) {
        // With no games, log10(1) is 0 and the factor is 1; nine games give log10(10) = 1, so the
        // factor is 1 plus the multiplier. It is worked out again only when the number of games
        // changes.
        _experience = _values.gamesNumberMultiplierPerGame * std::log10(static_cast<float>(games) + 1.0f) + 1.0f;
        _experienceGames = games;
    }
    return _experience;
}

std::int32_t EmployeesWorkday::GetCooldownBySkill(std::int32_t skill, float energy) const
{
    // No skill or no energy would make the wait endless; the least of each keeps it a (long) number of days.
    const auto effectiveSkill = static_cast<float>(std::max(skill, 1));
    const float variance = GameRandom::Range(_values.cooldownVarianceMin, _values.cooldownVarianceMax);
    // A skill of 0 counts as 1, so the logarithm is taken of 2 and the division has no zero below
    // it. Low energy lengthens the wait through its factor, and a larger _cooldownIncrease does
    // the same.
    return RoundUp(_values.cooldownBaseDivisor / LogBase(effectiveSkill + 1.0f, _values.cooldownLogBase) * variance
        * _cooldownIncrease / EnergyFactor(std::max(energy, 1.0f)));
}

std::int32_t EmployeesWorkday::GetResearchPoints(std::int32_t technology, std::int32_t design, float energy) const
{
    const float variance = GameRandom::Range(_values.researchRangeMin, _values.researchRangeMax);
    // Technology and design count together, so only their sum matters here.
    return RoundUp(EnergyFactor(energy) * std::pow(static_cast<float>(technology + design), _values.researchSkillPower)
        * variance / PointsDivisor());
}

std::int32_t EmployeesWorkday::GetResearchingCooldown(std::int32_t technology, std::int32_t design) const
{
    const float variance = GameRandom::Range(_values.researchCooldownRangeMin, _values.researchCooldownRangeMax);
    // The sum gets 1 added, so skills of 0 reach the logarithm as 1 and the division has no finite
    // result; CooldownDays turns that into a valid number of days.
    return CooldownDays(_values.researchCooldownBase
        / LogBase(static_cast<float>(technology + design) + 1.0f, _values.researchCooldownLogBase) * variance
        * _cooldownIncrease);
}

std::int32_t EmployeesWorkday::GetBugsCooldown(
    std::int32_t technology, std::int32_t design, std::int32_t age, float energy) const
{
    const float variance = GameRandom::Range(_values.bugsRangeMin, _values.bugsRangeMax);
    // Sums and ages below 0 count as 0, because a fractional power of a negative number is not a
    // number. Energy counts as at least 1, so a negative exponent cannot make the wait endless.
    return Conversions::Truncate(_cooldownIncrease
        * std::pow(static_cast<float>(std::max(0, technology + design)), _values.bugsSkillPower) * variance
        * std::pow(static_cast<float>(std::max(0, age)), _values.bugsAgePower)
        * std::pow(std::max(energy, 1.0f), _values.bugsEnergyPower));
}

std::int32_t EmployeesWorkday::GetBugFixCooldown(std::int32_t technology, std::int32_t design) const
{
    // Skills adding up to 0 or less count as 1, so the power below has a positive base.
    const std::int32_t sum = technology + design > 0 ? technology + design : 1;
    const std::int32_t skill = Conversions::Truncate(std::pow(static_cast<float>(sum), _values.bugFixSkillPower));
    const float draw = GameRandom::Range(_values.bugFixRangeMin, _values.bugFixRangeMax);
    // The divisor is never below 1. The result may be cut to 0, which ByCooldown treats like a
    // wait of one day.
    return Conversions::Truncate(draw / static_cast<float>(skill > 1 ? skill : 1) * _cooldownIncrease);
}

float EmployeesWorkday::ImproveSkill(float skill, std::int32_t potential) const
{
    const auto ceiling = static_cast<float>(potential);
    // Leaving here keeps the gap to the potential above 0 for the power below, and brings a skill
    // that stands above its potential back to it.
    if (skill >= ceiling)
        return ceiling;
    // The gain comes from the distance still to go, divided by a random number and limited to
    // skillImproveMax for a day.
    const float gain = std::clamp(std::pow(ceiling - skill, _values.skillImprovePower)
            / GameRandom::Range(_values.skillImproveRangeMin, _values.skillImproveRangeMax),
        0.0f, _values.skillImproveMax);
    // The skill becomes at least 1 after a day's growth, but the potential has the last word: a
    // potential of 0 keeps it at 0.
    return std::min(std::max(skill + gain, 1.0f), ceiling);
}

float EmployeesWorkday::ReduceEnergy(float energy, std::int32_t age, std::int32_t design, std::int32_t technology) const
{
    // An employee working alone never tires.
    if (_staffNumber <= 1)
        return energy;
    const float quality
        = std::clamp(std::pow(static_cast<float>(std::max(0, design + technology)), _values.energyQualityPower)
                - _values.energyQualityOffset,
            0.0f, _values.energyQualityMax);
    // This term is at most 0, so age, like the skills above, can only lower the base loss.
    const float ageTerm
        = std::clamp(std::pow(static_cast<float>(std::max(0, age)), _values.energyAgePower) - _values.energyAgeOffset,
            _values.energyAgeMin, 0.0f);
    const float loss = (_values.energyBaseDecrease - quality + ageTerm)
        * GameRandom::Range(_values.energyVarianceMin, _values.energyVarianceMax);
    // The limits hold even when the terms outweigh the base decrease and the loss turns negative:
    // energy then rises, but not past 100.
    return std::clamp(energy - loss, 0.0f, 100.0f);
}

// Holidays and studies.

void EmployeesWorkday::EmployeeHolidayUpdate(Employee& employee) const
{
    EmployeeState& state = employee.state;
    // An efficiency of 0 marks the first day of a holiday and is replaced by the starting value.
    if (state.holidayEfficiency == 0)
        state.holidayEfficiency = holidayRegenerationStartValue;
    employee.energy += state.holidayEfficiency;
    // The efficiency is changed after use, so the stored value is the one for the next day.
    state.holidayEfficiency *= holidayRegenerationMultiplier;
    if (employee.energy >= 100) {
        employee.energy = 100;
        state.onHoliday = false;
    }
}

void EmployeesWorkday::EmployeeStudyUpdate(Employee& employee)
{
    EmployeeState& state = employee.state;
    state.studyDaysPassed += 1;
    // A study of 5 days returns here on the first four and pays out on the fifth. Nothing is
    // gained before that day.
    if (state.studyDaysPassed < state.studyLength)
        return;
    // The study adds its points in one go, but like daily growth it cannot lift a skill past the
    // employee's potential.
    employee.technology = std::min(employee.technology + static_cast<float>(state.studyAddTechnology),
        static_cast<float>(employee.technologyPotential));
    employee.design = std::min(
        employee.design + static_cast<float>(state.studyAddDesign), static_cast<float>(employee.designPotential));
    state.onStudy = false;
}

void EmployeesWorkday::CheckAutomaticHoliday(Employee& employee)
{
    // Someone already on holiday is left alone, as starting again would reset the efficiency
    // reached so far.
    if (!EmployeesController::automaticHoliday || employee.state.onHoliday)
        return;
    if (employee.energy <= static_cast<float>(EmployeesController::automaticHolidayEnergy)) {
        employee.state.onHoliday = true;
        // The 0 makes EmployeeHolidayUpdate begin with the starting value the next day, instead of
        // going on from an earlier holiday.
        employee.state.holidayEfficiency = 0;
    }
}

} // namespace brannoch
