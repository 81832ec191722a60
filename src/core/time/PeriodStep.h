#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brannoch {

/// One component's part of a game day: its name (for the error reports) and the call that does it.
struct PeriodStep {
    std::string name;
    std::function<void()> run;
};

/// Everything a game day runs, period by period, each list in its fixed order. The game scene fills it; the clock
/// only calls it.
struct DaySteps {
    std::vector<PeriodStep> daily;
    std::vector<PeriodStep> weekly;
    std::vector<PeriodStep> monthly;
    std::vector<PeriodStep> quarterly;
    std::vector<PeriodStep> yearly;
    /// The interface's refresh after the day, outside the error guards.
    std::vector<PeriodStep> endOfDay;
};

} // namespace brannoch
