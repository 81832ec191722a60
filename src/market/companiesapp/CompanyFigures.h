#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brannoch {

struct Company;

/// The figures a company card and a ranking row show of a company: the months of its annual income, that income,
/// the revenue chart's columns and the player's rank among the rivals.
class CompanyFigures {
public:
    static constexpr std::size_t ChartColumns = 12;
    static constexpr std::int32_t DaysPerMonth = 30;

    /// Days since the company's founding, for the day count `today`.
    static std::int32_t AgeDays(const Company& company, std::int32_t today);
    /// One month for a company younger than 30 days, else the months it has lived, at most its revenue list.
    static std::size_t AnnualIncomeMonths(const Company& company, std::int32_t today);
    /// The sum of the counted months of its revenue list, from its start.
    static std::int64_t AnnualIncome(const Company& company, std::int32_t today);
    /// The counted months right-aligned in 12 columns, zeros before them.
    static std::vector<std::int64_t> RevenueChart(const Company& company, std::int32_t today);
    /// 1 + the number of rival figures the player's does not reach.
    static std::int32_t Rank(std::int64_t player, std::span<const std::int64_t> rivals);
    /// The whole revenue list's sum, held at the 64-bit range.
    static std::int64_t RevenueSum(const Company& company);
};

} // namespace brannoch
