/*
 * Adds up the monthly income of bought companies in two dictionaries keyed by company, totals
 * them, and works out quarter labels and sale prices. The functions hold no state: the caller owns
 * both dictionaries, and each accrual adds another month to what they already contain.
 */
#include "market/companies/CompanyAcquisitions.h"

#include "core/utility/Saturating.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

std::int32_t CompanyAcquisitions::GetMonthlyResearchPointsGeneration(std::int64_t monthlyRevenue)
{
    // Each bound belongs to the higher tier: exactly 10,000,000 yields 10 points, 9,999,999 yields
    // 5.
    if (monthlyRevenue < 10'000'000)
        return 5;
    if (monthlyRevenue < 25'000'000)
        return 10;
    if (monthlyRevenue < 50'000'000)
        return 15;
    if (monthlyRevenue < 100'000'000)
        return 20;
    return 25;
}

void CompanyAcquisitions::Accrue(const std::vector<Company>& companies, LongDictionary& revenues, IntDictionary& points)
{
    for (const Company& company : companies) {
        if (!company.bought)
            continue;
        const std::int64_t revenue = company.revenue.empty() ? 0 : company.revenue.back();
        // Integer division drops the remainder, while the points tier looks at the whole month: a
        // last revenue of 20,000,000 adds 6,666,666 money and 10 points.
        revenues.Set(company.key, Saturating::Add(revenues.Get(company.key, 0), revenue / 3));
        points.Set(
            company.key, Saturating::Add32(points.Get(company.key, 0), GetMonthlyResearchPointsGeneration(revenue)));
    }
}

std::int64_t CompanyAcquisitions::AccruedRevenue(const LongDictionary& revenues)
{
    std::int64_t money = 0;
    for (const auto& [key, revenue] : revenues)
        money = Saturating::Add(money, revenue);
    return money;
}

std::int32_t CompanyAcquisitions::AccruedResearchPoints(const IntDictionary& points)
{
    std::int32_t total = 0;
    for (const auto& [key, researchPoints] : points)
        total = Saturating::Add32(total, researchPoints);
    return total;
}

std::string CompanyAcquisitions::GetQuarterLabel(int month, int year)
{
    switch (month) {
    case 1:
        return fmt::format("{0} Q4", year - 1);
    case 7:
        return fmt::format("{0} Q2", year);
    case 10:
        return fmt::format("{0} Q3", year);
    // April lands here, as does any month without its own case.
    default:
        return fmt::format("{0} Q1", year);
    }
}

std::int64_t CompanyAcquisitions::GetSalePrice(const Company& company)
{
    return std::max<std::int64_t>(0, company.companyPrice / 2);
}

} // namespace brannoch
