#pragma once

#include "studio/offices/BubblesPool.h"

#include <cstdint>

namespace brannoch {

/// The cards' counters that the office's bubbles fly into.
enum class PointsCounter : std::int32_t {
    ProjectTechnology,
    ProjectDesign,
    ProjectBugs,
    ConsoleTechnology,
    ConsoleDesign,
    ConsoleBugs,
    TaskTechnology,
    TaskDesign,
    Count
};

/// One bubble's worth of points waiting at a seat: research points only rise and vanish, the others fly into
/// their counter.
struct OfficePoint {
    enum class Kind : std::int32_t { Technology, Design, Bugs, Research };

    Kind kind = Kind::Technology;
    PointsCounter target = PointsCounter::Count;
    std::int64_t value = 0;
    /// The counter's ticket when the point was made; a counter set since then no longer expects it.
    BubblesPool::Ticket ticket = 0;

    bool IsResearch() const { return kind == Kind::Research; }
    bool operator==(const OfficePoint&) const = default;
};

} // namespace brannoch
