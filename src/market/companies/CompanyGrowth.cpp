/*
 * Moves a rival forward one month and pulls the grown-up companies back when the market drifts.
 * Past growth, newest releases, the crisis factor and a random factor multiply into one rate. The
 * correction rewrites the newest revenue month in place, so it relies on the monthly update having
 * appended that month first.
 */
#include "market/companies/CompanyGrowth.h"

#include "core/balance/BalanceValuesController.h"
#include "core/random/GameRandom.h"
#include "core/time/TimeController.h"
#include "core/utility/Saturating.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompaniesServices.h"

#include <algorithm>

namespace brannoch {

double CompanyGrowth::CalculateAverageGrowth(const std::vector<std::int64_t>& revenue)
{
    double sum = 0;
    int pairs = 0;
    for (std::size_t i = 0; i + 1 < revenue.size(); ++i) {
        // Skipping these pairs avoids dividing by zero and ignores leading empty months: {0, 100,
        // 110, 99} averages 1.1 and 0.9 to 1.0.
        if (revenue[i] <= 0)
            continue;
        sum += static_cast<double>(revenue[i + 1]) / static_cast<double>(revenue[i]);
        ++pairs;
    }
    return pairs == 0 ? 1.0 : sum / pairs;
}

double CompanyGrowth::CalculateRecentReleasesMultiplier(const Company& company)
{
    const std::int32_t today = CompaniesController::Today();
    const CompaniesServices& services = CompaniesController::Services();
    double multiplier = 1;
    if (!company.games.empty())
        if (const std::optional<std::int32_t> released = services.RivalGameReleaseDays(company.games.back())) {
            const std::int32_t days = today - *released;
            multiplier = days <= 29 ? 1.05 : days <= 59 ? 1.025 : 1.0;
        }
    if (!company.consoles.empty())
        if (const std::optional<std::int32_t> released = services.PlatformReleaseDays(company.consoles.back())) {
            const std::int32_t days = today - *released;
            // Multiplies onto the game's factor: a game out 10 days and a platform out 40 give
            // 1.05 * 1.075 = 1.12875.
            multiplier *= days <= 29 ? 1.1 : days <= 59 ? 1.075 : days <= 89 ? 1.05 : days <= 119 ? 1.025 : 1.0;
        }
    return multiplier;
}

bool CompanyGrowth::UpdateCompanyRevenue(Company& company, double crisisGrowth)
{
    const double average = CalculateAverageGrowth(company.revenue);
    const double releases = CalculateRecentReleasesMultiplier(company);
    const float random = GameRandom::Range(BalanceValuesController::GetFloat("company_growth_random_factor_min", 0.98f),
        BalanceValuesController::GetFloat("company_growth_random_factor_max", 1.03f));
    // With the default bounds, an average of 1.02, releases of 1.05 and neutral other factors give
    // 1.071, cut to 1.05. std::clamp needs the minimum not to exceed the maximum.
    const double growth = std::clamp(average * crisisGrowth * releases * random,
        BalanceValuesController::GetDouble("company_growth_multiplier_min", 0.97),
        BalanceValuesController::GetDouble("company_growth_multiplier_max", 1.05));

    const bool grownUp
        = CompaniesController::Today() - TimeController::GetDateDays(company.establishmentDate) >= GrownUpDays;
    if (grownUp && !company.revenue.empty()) {
        // Read before the erase, which would empty a one-month list. Dropping the oldest month and
        // appending one keeps the length.
        const std::int64_t last = company.revenue.back();
        company.revenue.erase(company.revenue.begin());
        company.revenue.push_back(Saturating::Truncate(growth * static_cast<double>(last)));
    }
    // Value and fans move even while a young company's revenue stands still.
    company.companyPrice = Saturating::Truncate(growth * static_cast<double>(company.companyPrice));
    company.fans = Saturating::Truncate(growth * static_cast<double>(company.fans));

    // An empty revenue list counts as 0, so the company is reported dry.
    const std::int64_t lastRevenue = company.revenue.empty() ? 0 : company.revenue.back();
    return company.fans < 1 || company.companyPrice < 1 || lastRevenue < 1;
}

void CompanyGrowth::CorrectMarket(std::vector<Company>& companies, double ratio, double low, double high)
{
    if (ratio >= low && ratio <= high)
        return;
    // With bounds 0.98 and 1.03, a ratio of 1.1 gives 0.89, raised to 0.98; a ratio of 0.9 gives
    // 1.09, cut to 1.03.
    const double correction = std::clamp(low / ratio, low, high);
    const std::int32_t today = CompaniesController::Today();
    for (Company& company : companies) {
        if (today - TimeController::GetDateDays(company.establishmentDate) < GrownUpDays)
            continue;
        // The newest month is recomputed from the one before it, replacing its growth, whereas
        // value and fans are scaled on top of theirs.
        if (company.revenue.size() >= 2)
            company.revenue.back()
                = Saturating::Truncate(correction * static_cast<double>(company.revenue[company.revenue.size() - 2]));
        company.companyPrice = Saturating::Truncate(correction * static_cast<double>(company.companyPrice));
        company.fans = Saturating::Truncate(correction * static_cast<double>(company.fans));
    }
}

} // namespace brannoch
