/*
 * Carries one purchase attempt from opening the panel to its outcome. Open picks the rival and
 * resets the chance, SetChance moves the price, and MakeOffer checks, draws and applies the
 * result. The company is looked up by key at each use, so its disappearance in the meantime is
 * noticed. Prices are worked out in integers from a chance in millionths.
 */
#include "market/companiesapp/CompanyPurchase.h"

#include "core/company/CompanyDataController.h"
#include "core/data/Company.h"
#include "core/finances/FinancesController.h"
#include "core/random/GlobalRandom.h"
#include "market/companies/CompaniesController.h"
#include "market/companiesapp/CompaniesAppServices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brannoch {

namespace {

/// The chance as millionths, so that the price of a slider position is exact decimal arithmetic.
constexpr std::int64_t ChanceScale = 1'000'000;

std::int64_t ChanceMillionths(double chance)
{
    // Rounding brings a product that lands a hair under a whole number back to it, where
    // truncation would lose a millionth.
    return std::llround(std::clamp(chance, 0.0, 1.0) * static_cast<double>(ChanceScale));
}

} // namespace

CompanyPurchase::CompanyPurchase(CompaniesAppServices& services)
    : _services(services)
{ }

void CompanyPurchase::Open(const std::string& companyKey)
{
    _companyKey = companyKey;
    _chance = StartChance;
    _offered = false;
}

void CompanyPurchase::SetChance(double chance)
{
    _chance = std::clamp(chance, 0.0, 1.0);
}

std::int64_t CompanyPurchase::Offer() const
{
    const Company* company = CompaniesController::GetCompany(_companyKey);
    return company ? OfferFor(company->companyPrice, _chance) : 0;
}

bool CompanyPurchase::Affordable() const
{
    return FinancesController::Balance() >= Offer();
}

CompanyPurchase::Outcome CompanyPurchase::MakeOffer()
{
    // Only Open clears this flag, so a second call during the same showing changes nothing.
    if (_offered)
        return Outcome::AlreadyOffered;
    Company* company = CompaniesController::GetCompany(_companyKey);
    if (!company)
        return Outcome::CompanyGone;
    // The price is fixed before the draw, so the amount checked against the balance is the amount
    // paid.
    const std::int64_t offer = Offer();
    if (FinancesController::Balance() < offer)
        return Outcome::BalanceShort;

    // Set after the checks and before the draw: a short balance leaves the offer available, while
    // a refusal uses it up.
    _offered = true;
    const bool accepted = GlobalRandom::Value() <= _chance;
    // A refusal costs no money; it only starts the delay on the company.
    if (!accepted) {
        company->buyDelay = RefusalDays;
        return Outcome::Refused;
    }
    FinancesController::RemoveMoney(offer, FinancesController::ExpenseType::Investments);
    _services.ReportAction("CompanyBought", { company->key });
    company->bought = true;
    MarketNews news;
    news.type = "companies_new";
    news.titleKey = "company_acquired_title";
    news.textKey = "company_acquired_description";
    news.iconKey = CompanyDataController::GetCompanyLogoKey();
    news.parameters = { CompanyDataController::GetCompanyName(), company->title };
    news.companies = { company->key };
    news.aboutPlayer = true;
    _services.PostNews(news);
    return Outcome::Accepted;
}

std::int64_t CompanyPurchase::OfferFor(std::int64_t companyPrice, double chance)
{
    // A rival that events left with a negative value costs nothing rather than paying the buyer.
    if (companyPrice <= 0)
        return 0;
    // The factor runs from 500,000 to 1,500,000 millionths, so it is never 0 as the divisor below.
    const std::int64_t factor = ChanceMillionths(chance) + ChanceScale / 2;
    const std::int64_t whole = companyPrice / ChanceScale;
    // Comparing by division finds out whether whole × factor would pass the 64-bit limit without
    // computing it; such a price is held at the largest whole thousand.
    if (whole > std::numeric_limits<std::int64_t>::max() / factor)
        return std::numeric_limits<std::int64_t>::max() / 1000 * 1000;
    // Millions and remainder are multiplied apart. A value of 1,234,567 at chance 0.6 gives 1 ×
    // 1,100,000 + 258,023 = 1,358,023, and the next line cuts it to 1,358,000.
    const std::int64_t price = whole * factor + companyPrice % ChanceScale * factor / ChanceScale;
    return price / 1000 * 1000;
}

std::int32_t CompanyPurchase::ChancePercentOf(double chance)
{
    // Fractions of a percent are cut: 0.6 gives 60, and 0.999 gives 99.
    return static_cast<std::int32_t>(ChanceMillionths(chance) * 100 / ChanceScale);
}

std::int64_t CompanyPurchase::LastRevenue(const Company& company)
{
    return company.revenue.empty() ? 0 : company.revenue.back();
}

std::int64_t CompanyPurchase::MonthlyIncome(const Company& company)
{
    // Integer division drops the fraction, so 100,000 yields 33,333.
    return LastRevenue(company) / 3;
}

} // namespace brannoch
