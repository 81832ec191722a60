#pragma once

#include "chronicle/statistics/StatisticsController.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The totals panel of the reports app: time played, the company's value, money earned and spent, research, games,
/// bugs, awards, and three bars for the research done, the games' average rating and the studio's progress.
class StatisticsValues {
public:
    /// What the statistics do not hold themselves.
    struct Studio {
        std::int64_t companyPrice = 0;
        std::int32_t technologiesResearched = 0;
        std::int32_t technologies = 0;
        std::vector<float> ratings;
        /// Percent, 0 to 100.
        float gameProgress = 0;
    };

    struct Bar {
        /// 0 to 1.
        float value = 0;
        std::string label;
    };

    static StatisticsValues Of(const StatisticsController::StatisticsData& data, const Studio& studio);

    /// Time played, value, earned, spent, technologies, games, the rating's caption, bugs, awards, the progress's
    /// caption.
    std::array<std::string, 10> labels;
    Bar technologies;
    Bar rating;
    Bar progress;
};

} // namespace brannoch
