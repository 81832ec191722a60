#pragma once

#include "core/data/Office.h"

#include <cstdint>
#include <stdexcept>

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

    /// The game scene's offices, for the screens; it connects itself for as long as it lives.
    static OfficeMoves& Current()
    {
        if (!_current)
            throw std::logic_error("No game scene has offices");
        return *_current;
    }
    static bool Connected() { return _current != nullptr; }
    static void Connect(OfficeMoves* offices) { _current = offices; }

private:
    static inline OfficeMoves* _current = nullptr;
};

} // namespace brannoch
