#pragma once

#include "chronicle/statistics/StatisticsController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The column graph of the reports app: one of the six statistics series over the weeks, months or years. It shows
/// once four weeks have been recorded; the months and years are offered once four of them have been, and the open
/// period is never drawn.
class StatisticsGraph {
public:
    static constexpr std::size_t MinimumSlots = 4;

    static bool Shown(const StatisticsController::StatisticsData& data);
    /// "last 3 weeks" and, when there are enough of them, the months and the years; index 0 weeks, 1 months, 2 years.
    static std::vector<std::string> RangeChoices(const StatisticsController::StatisticsData& data);
    /// The closed periods of the series at `series` (0 company value to 5 total earned) over the range at `range`;
    /// any other pair shows the weekly company value.
    static std::vector<std::int64_t> Values(const StatisticsController::StatisticsData& data, int series, int range);
};

} // namespace brannoch
