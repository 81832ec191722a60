#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

struct Company;

/// Selling an owned rival from its card: half its value, never below 0, with no purchase delay after it. What it
/// accrued and the player has not collected stays to be paid at the next collection.
class CompanySale {
public:
    static std::int64_t SalePrice(const Company& company);
    /// False, changing nothing, when the company is gone or no longer the player's.
    static bool Sell(const std::string& companyKey);
};

} // namespace brannoch
