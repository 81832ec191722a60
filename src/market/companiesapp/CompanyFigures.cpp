/*
 * Derives a company's card and ranking figures from its founding date and its monthly revenue
 * list. AnnualIncomeMonths decides how many months count, and both the income and the chart build
 * on that number, reading the list from its start.
 */
#include "market/companiesapp/CompanyFigures.h"

#include "core/data/Company.h"
#include "core/time/TimeController.h"
#include "core/utility/Saturating.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompanyValue.h"

#include <algorithm>
#include <limits>

namespace brannoch {

std::int32_t CompanyFigures::AgeDays(const Company& company, std::int32_t today)
{
    return today - TimeController::GetDateDays(company.establishmentDate);
}

std::size_t CompanyFigures::AnnualIncomeMonths(const Company& company, std::int32_t today)
{
    const std::int32_t age = AgeDays(company, today);
    // A founding date after `today` gives a negative age and also ends here, so the cast to an
    // unsigned size below never sees a negative number.
    if (age < DaysPerMonth)
        return 1;
    // An age of 95 days gives 3 full months.
    return std::min(company.revenue.size(), static_cast<std::size_t>(age / DaysPerMonth));
}

std::int64_t CompanyFigures::AnnualIncome(const Company& company, std::int32_t today)
{
    // A young company counts one month even if its list is empty, so the size is applied again
    // before the indexing.
    const std::size_t months = std::min(AnnualIncomeMonths(company, today), company.revenue.size());
    std::int64_t sum = 0;
    for (std::size_t month = 0; month < months; ++month)
        sum = Saturating::Add(sum, company.revenue.at(month));
    return sum;
}

std::vector<std::int64_t> CompanyFigures::RevenueChart(const Company& company, std::int32_t today)
{
    const std::size_t months = std::min({ AnnualIncomeMonths(company, today), company.revenue.size(), ChartColumns });
    // The limit of 12 keeps this unsigned subtraction from wrapping; 3 counted months give 9
    // leading zeros.
    std::vector<std::int64_t> columns(ChartColumns - months, 0);
    columns.insert(columns.end(), company.revenue.begin(), company.revenue.begin() + static_cast<long>(months));
    return columns;
}

std::int32_t CompanyFigures::Rank(std::int64_t player, std::span<const std::int64_t> rivals)
{
    // Equal figures do not push the player down: 300 against 500, 300 and 200 ranks second.
    const auto above = std::count_if(rivals.begin(), rivals.end(), [&](std::int64_t rival) { return rival > player; });
    return 1 + static_cast<std::int32_t>(above);
}

std::int64_t CompanyFigures::RevenueSum(const Company& company)
{
    return CompanyValue::GetAnnualRevenue(company);
}

} // namespace brannoch
