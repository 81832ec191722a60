/*
 * Turns accrued income into display rows, highest money first, taking logos and titles from the
 * open company directory.
 */
#include "market/companies/CompanyRevenueRows.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "market/companies/CompaniesController.h"

#include <algorithm>
#include <utility>

namespace brannoch {

std::vector<CompanyRevenueRows::Row> CompanyRevenueRows::Of(
    const LongDictionary& revenues, const IntDictionary& researchPoints)
{
    std::vector<std::pair<std::string, std::int64_t>> earned(revenues.begin(), revenues.end());
    // Companies with equal money keep the dictionary's iteration order.
    std::stable_sort(earned.begin(), earned.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<Row> rows;
    for (const auto& [key, revenue] : earned) {
        const Company* company = CompaniesController::Exists() ? CompaniesController::GetCompany(key) : nullptr;
        // A key that is not active, or any key while no directory is open, still gets a row, with
        // an empty logo and a localized placeholder title; missing points count as 0.
        rows.push_back({ key, company ? company->logo : std::string(),
            company ? company->title : LanguageController::Localize("unknown_company", false),
            RevenueText(revenue, researchPoints.Get(key, 0)) });
    }
    return rows;
}

std::string CompanyRevenueRows::RevenueText(std::int64_t revenue, std::int64_t researchPoints, const char* pointsSign)
{
    // The money has a fixed plus, while the caller can choose what precedes the points.
    return "+" + StringUtility::FormatInt(revenue, true) + "$ & " + pointsSign
        + StringUtility::FormatInt(researchPoints) + "<sprite=2>";
}

} // namespace brannoch
