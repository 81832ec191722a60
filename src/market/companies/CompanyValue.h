#pragma once

#include "core/data/Company.h"

#include <cstdint>
#include <vector>

namespace brannoch {

/// What the companies are worth against each other: the player's studio valued from its money, income, fans,
/// office, technologies, owned companies and upgrades; the market's shares of annual revenue; and the largest
/// value, fans and revenue the companies app measures its bars against.
class CompanyValue {
public:
    /// The player's company value in whole thousands.
    static std::int64_t GetCompanyPrice();
    /// The company's share of the market's annual revenue in percent with one decimal; 0 for an empty market.
    static float GetMarketShare(const Company& company);
    /// The player's studio's share of the market's annual revenue.
    static float GetPlayerMarketShare();
    /// The larger of the most valuable rival's value and the player's; 1 without rivals.
    static std::int64_t GetMaxCompanyPrice();
    /// The larger of the most rival fans and the player's.
    static std::int64_t GetMaxCompanyFans();
    /// The larger of the highest rival annual revenue and the player's last twelve months.
    static std::int64_t GetMaxCompanyAnnualRevenue();
    /// The sum of a company's twelve monthly revenues, held at the 64-bit range.
    static std::int64_t GetAnnualRevenue(const Company& company);

    /// The sum of the companies' values, held at the 64-bit range.
    static std::int64_t MarketSum(const std::vector<Company>& companies);
    /// The most valuable company, the first among equals; none for an empty market.
    static const Company* TopCompany(const std::vector<Company>& companies);
};

} // namespace brannoch
