#pragma once

#include "chronicle/reports/CondensedAmounts.h"
#include "chronicle/statistics/StatisticsController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The three rings of the reports app over the last 30 days: expenses by category, income by product and other
/// source, and copies by product. A ring shows its three largest parts (four when there are exactly four) and the
/// rest as "other", each part in whole thousands with a legend line coloured like it.
class StatisticsPieCharts {
public:
    /// What the rest of the studio adds: the office and the staff's monthly costs, which fill in a window that has
    /// not paid them yet, and the bought rivals, whose last collection stands in for their income.
    struct Studio {
        std::int64_t officeCost = 0;
        std::int64_t salaries = 0;
        std::int32_t ownedCompanies = 0;
    };

    struct Chart {
        /// A hidden ring shows its "no sales" sign in its place.
        bool shown = false;
        std::vector<std::int64_t> values;
        /// One line per value, in the ring's colours by position.
        std::vector<std::string> legend;
        std::string total;
    };

    static StatisticsPieCharts Of(const StatisticsController::StatisticsData& data, const Studio& studio);
    /// Sums the 30 daily slots by name.
    static std::vector<CondensedAmounts::Entry> SumDays(const StatisticsController::StatisticsData::DayList& days);
    /// The ring's parts: the condensed entries, then "other" when any entry went into it.
    static std::vector<CondensedAmounts::Entry> Parts(std::vector<CondensedAmounts::Entry> entries);

    Chart expenses;
    Chart income;
    Chart copies;
};

} // namespace brannoch
