#pragma once

#include "core/data/Office.h"

#include <cstdint>

namespace brannoch {

/// What the offices section needs of the studio's offices and staff: the list of offices, the current one, the move
/// itself and the staff that must fit. The game scene answers it from the offices and staff components.
class OfficeMoves {
public:
    virtual ~OfficeMoves() = default;

    virtual std::int32_t CurrentOfficeLevel() const = 0;
    virtual std::int32_t MaxOfficeLevel() const = 0;
    /// Throws std::out_of_range for a level outside the list.
    virtual const Office& GetOffice(std::int32_t level) const = 0;
    /// Moves the studio into the office of that level.
    virtual void UpdateOffice(std::int32_t level) = 0;
    virtual std::int32_t EmployeesNumber() const = 0;
    virtual std::int32_t ResearchPoints() const = 0;
    /// A negative amount removes points.
    virtual void AddResearchPoints(std::int32_t points) = 0;
};

} // namespace brannoch
