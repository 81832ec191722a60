#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The rows of a collection from the bought rivals, as the quarterly income report and the reports app both list
/// them: one per company, most money first, each with its logo, its name and what it brought in whole thousands and
/// research points. A company that has left the market since (a damaged slot, a removed mod) keeps its row as an
/// "unknown company", without a logo.
class CompanyRevenueRows {
public:
    struct Row {
        std::string key;
        std::string logo;
        std::string title;
        /// "+1,234,000$ & +15<sprite=2>".
        std::string revenue;

        bool operator==(const Row&) const = default;
    };

    /// Equal revenues keep the order of the map.
    static std::vector<Row> Of(const LongDictionary& revenues, const IntDictionary& researchPoints);
    /// Money cut to whole thousands, then the research points with their pictogram; `pointsSign` stands before
    /// the points.
    static std::string RevenueText(std::int64_t revenue, std::int64_t researchPoints, const char* pointsSign = "+");
};

} // namespace brannoch
