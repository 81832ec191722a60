#pragma once

#include "core/data/Company.h"

#include <cstdint>
#include <vector>

namespace brannoch {

/// The companies app's ranking of the market: the rivals by value with the player's company placed among them, and
/// the market's value and revenue month by month over the last year.
class CompaniesRanking {
public:
    struct Row {
        Company company;
        bool player = false;
    };
    /// Month by month, oldest first; months without any value are left out.
    struct Totals {
        std::vector<std::int64_t> values;
        std::vector<std::int64_t> revenues;
        std::int64_t lastValue = 0;
        std::int64_t revenueSum = 0;
    };

    /// The rivals from highest value to lowest (equal values keep their order); the player's row stands before the
    /// first rival it reaches, else last.
    static std::vector<Row> Rows(std::vector<Company> rivals, const Company& player);
    static Totals MarketTotals(const std::vector<Company>& rivals, const Company& player);
};

} // namespace brannoch
