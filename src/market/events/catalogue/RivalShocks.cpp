/*
 * Applies market-wide shocks to the rival companies. Both shocks go through ForEachRival and
 * change a rival's price and the last entry of its revenue, if there is one. Catastrophe uses
 * whole-number percentages and a fixed loss, while Crisis scales by powers of its argument through
 * ScaleByDecimal, which throws on a factor outside its range.
 */
#include "market/events/catalogue/RivalShocks.h"

#include "core/utility/Saturating.h"
#include "market/companies/CompaniesController.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace brannoch {

namespace {

template <typename Change> void ForEachRival(Change&& change)
{
    for (const Company& listed : CompaniesController::GetCompanies())
        if (Company* company = CompaniesController::GetCompany(listed.key))
            change(*company);
}

} // namespace

void RivalShocks::Catastrophe(std::int64_t loss)
{
    ForEachRival([loss](Company& company) {
        // Dividing first keeps the product small and cuts to whole hundreds: 12,345 becomes 123 x
        // 99 = 12,177 before the loss.
        company.companyPrice = Saturating::Subtract(company.companyPrice / 100 * 99, loss);
        if (!company.revenue.empty())
            company.revenue.back() = company.revenue.back() / 100 * 95;
    });
}

void RivalShocks::Crisis(float crisis)
{
    // With the smaller exponent the price falls less than the revenue: a crisis of 0.5 gives about
    // 0.76 and 0.57.
    const float priceFactor = std::pow(crisis, 0.4f);
    const float revenueFactor = std::pow(crisis, 0.8f);
    ForEachRival([priceFactor, revenueFactor](Company& company) {
        company.companyPrice = ScaleByDecimal(company.companyPrice, priceFactor);
        if (!company.revenue.empty())
            company.revenue.back() = ScaleByDecimal(company.revenue.back(), revenueFactor);
    });
}

std::int64_t RivalShocks::ScaleByDecimal(std::int64_t value, float factor)
{
    // Written as a negation so that NaN is rejected too.
    if (!(factor >= 1e-6f && factor <= 1))
        throw std::domain_error(
            "A rival's value can only shrink by a factor in [1e-6, 1], not " + std::to_string(factor));
    // The factor's seven significant digits as a whole mantissa over a power of ten: 0.8912345 is 8912345 / 10^7.
    const std::string digits = fmt::format("{:.6e}", factor);
    const std::size_t e = digits.find('e');
    const std::int64_t mantissa = std::stoll(digits.substr(0, 1) + digits.substr(2, e - 2));
    const int places = 6 - std::stoi(digits.substr(e + 1));
    std::int64_t divisor = 1;
    for (int i = 0; i < places; ++i)
        divisor *= 10;
    // Split so that no product leaves the range: value = whole x divisor + rest, both cut toward zero.
    const std::int64_t whole = value / divisor;
    const std::int64_t rest = value % divisor;
    // For 25,000,000 at 0.5: 2 x 5,000,000 + 5,000,000 x 5,000,000 / 10^7 = 12,500,000.
    return whole * mantissa + rest * mantissa / divisor;
}

} // namespace brannoch
