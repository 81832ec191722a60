/*
 * Values the player's studio and sets it against the companies that CompaniesController holds. The
 * player's figures come from FinancesController and CompaniesServices, a rival's from its Company
 * record. Sums go through Saturating, so very large figures stop at the 64-bit limits instead of
 * wrapping. The maxima take in the player as well as the rivals, except that the price has a fixed
 * answer when there are no rivals.
 */
#include "market/companies/CompanyValue.h"

#include "core/finances/FinancesController.h"
#include "core/math/CustomMath.h"
#include "core/utility/Saturating.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompaniesServices.h"

#include <algorithm>

namespace brannoch {

namespace {

/// trunc(3/4 × value), exact for every 64-bit value.
std::int64_t ThreeQuarters(std::int64_t value)
{
    // Dividing first keeps large values from overflowing, and the remainder term restores what the
    // division dropped: 7 gives 1 × 3 + 9 / 4 = 5, the whole part of 5.25.
    return value / 4 * 3 + value % 4 * 3 / 4;
}

} // namespace

std::int64_t CompanyValue::MarketSum(const std::vector<Company>& companies)
{
    std::int64_t sum = 0;
    for (const Company& company : companies)
        sum = Saturating::Add(sum, company.companyPrice);
    return sum;
}

const Company* CompanyValue::TopCompany(const std::vector<Company>& companies)
{
    const Company* top = nullptr;
    // The strict comparison keeps the earlier of two equals. The result points into the caller's
    // vector, so it is valid only while that vector stays alive and unchanged.
    for (const Company& company : companies)
        if (!top || company.companyPrice > top->companyPrice)
            top = &company;
    return top;
}

std::int64_t CompanyValue::GetCompanyPrice()
{
    const CompaniesServices& services = CompaniesController::Services();
    // A negative balance counts as 0 and does not eat into the other parts of the value.
    std::int64_t value = std::max<std::int64_t>(0, FinancesController::Balance());
    value = Saturating::Add(value, Saturating::Multiply(2, services.PlayerLastYearRevenue()));
    value = Saturating::Add(value, Saturating::Multiply(10, FinancesController::Fans()));
    value = Saturating::Add(value, services.OfficePrice());
    value = Saturating::Add(value, services.TechnologiesValue() / 4);
    value = Saturating::Add(value, ThreeQuarters(CompaniesController::GetOwnedCompaniesPriceSum()));
    value = Saturating::Add(value, services.CompanyUpgradesValue() / 4);
    // Integer division cuts the last three digits: 200,500 of revenue and 33 fans, with nothing
    // else, make 401,000 + 330 = 401,330, which becomes 401,000.
    return value / 1000 * 1000;
}

std::int64_t CompanyValue::GetAnnualRevenue(const Company& company)
{
    std::int64_t sum = 0;
    for (const std::int64_t month : company.revenue)
        sum = Saturating::Add(sum, month);
    return sum;
}

namespace {

float Share(std::int64_t revenue, std::int64_t playerRevenue)
{
    std::int64_t total = playerRevenue;
    for (const Company& company : CompaniesController::GetCompanies())
        total = Saturating::Add(total, CompanyValue::GetAnnualRevenue(company));
    // A total of 0 would otherwise be the divisor below.
    if (total == 0)
        return 0;
    // Long double is used because revenue × 100 could overflow as an integer; 250 out of 2,000
    // gives 12.5.
    const long double share = static_cast<long double>(revenue) / static_cast<long double>(total) * 100.0L;
    return CustomMath::Round(static_cast<float>(share), 1);
}

} // namespace

float CompanyValue::GetMarketShare(const Company& company)
{
    return Share(GetAnnualRevenue(company), CompaniesController::Services().PlayerLastYearRevenue());
}

float CompanyValue::GetPlayerMarketShare()
{
    const std::int64_t player = CompaniesController::Services().PlayerLastYearRevenue();
    return Share(player, player);
}

std::int64_t CompanyValue::GetMaxCompanyPrice()
{
    const std::vector<Company>* companies = CompaniesController::ActiveCompanies();
    // This also protects the dereference below, since TopCompany returns null for an empty list.
    if (!companies || companies->empty())
        return 1;
    return std::max(TopCompany(*companies)->companyPrice, GetCompanyPrice());
}

std::int64_t CompanyValue::GetMaxCompanyFans()
{
    std::int64_t most = FinancesController::Fans();
    if (const std::vector<Company>* companies = CompaniesController::ActiveCompanies())
        for (const Company& company : *companies)
            most = std::max(most, company.fans);
    return most;
}

std::int64_t CompanyValue::GetMaxCompanyAnnualRevenue()
{
    std::int64_t most = CompaniesController::Services().PlayerLastYearRevenue();
    if (const std::vector<Company>* companies = CompaniesController::ActiveCompanies())
        for (const Company& company : *companies)
            most = std::max(most, GetAnnualRevenue(company));
    return most;
}

} // namespace brannoch
