#pragma once

#include "core/data/Employee.h"

#include <cstdint>
#include <vector>

namespace brannoch {

/// What the development day needs of the studio for its side work: the staff with their working formulas, the
/// research wallet and the running analysis. The game scene answers it from the staff, research and analysis
/// components as they join the game.
class DevelopmentDayServices {
public:
    virtual ~DevelopmentDayServices() = default;

    /// The staff in list order, the player's own character first.
    virtual std::vector<Employee>& Team() = 0;
    /// An employee's energy after a day's work.
    virtual float ReduceEnergy(float energy, std::int32_t age, std::int32_t design, std::int32_t technology) = 0;
    virtual std::int32_t GetResearchPoints(std::int32_t technology, std::int32_t design, float energy) = 0;
    virtual std::int32_t GetResearchingCooldown(std::int32_t technology, std::int32_t design) = 0;
    virtual bool HasActiveAnalysis() const = 0;
    virtual void AddResearchPoints(std::int32_t points) = 0;
    /// How much faster than one person the staff works on the console.
    virtual float ConsoleStaffSpeed(bool activeOnly) const = 0;
    /// Shows research points rising from an employee's desk.
    virtual void VisualizePointsGeneration(std::size_t employee, std::int32_t researchPoints) = 0;
};

} // namespace brannoch
