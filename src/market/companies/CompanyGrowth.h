#pragma once

#include "core/data/Company.h"

#include <cstdint>
#include <vector>

namespace brannoch {

/// How the rivals grow month by month: each follows its own recent growth, lifted by a fresh game or platform and
/// held back by a crisis, within the balance's bounds; a company under a year old keeps its revenue. When the
/// market as a whole grows too much or too little, the grown-up companies are corrected toward its bounds.
class CompanyGrowth {
public:
    /// Days a company must have existed before its revenue follows the market.
    static constexpr std::int32_t GrownUpDays = 365;

    /// The mean growth between consecutive months whose earlier revenue is above 0; 1 when there is none.
    static double CalculateAverageGrowth(const std::vector<std::int64_t>& revenue);
    /// How much the company's newest game and platform lift its growth.
    static double CalculateRecentReleasesMultiplier(const Company& company);
    /// One month of the company's growth; true when it ran dry (no fans, value or last revenue left).
    static bool UpdateCompanyRevenue(Company& company, double crisisGrowth);
    /// The grown-up companies' newest revenue, value and fans corrected when the market's `ratio` to the last
    /// month lies outside [low, high].
    static void CorrectMarket(std::vector<Company>& companies, double ratio, double low, double high);
};

} // namespace brannoch
