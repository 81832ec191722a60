/*
 * Builds a new Company record by value on each call, from the company data, the finances and the
 * services if given, so a record already made does not follow later changes.
 */
#include "market/companiesapp/PlayerCompanyInfo.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "market/companiesapp/CompaniesAppServices.h"

namespace brannoch {

Company PlayerCompanyInfo::Make(const CompaniesAppServices* services, std::int64_t value)
{
    Company company;
    company.title = CompanyDataController::GetCompanyName();
    company.logo = CompanyDataController::GetCompanyLogoKey();
    // The caller supplies the value; it is not worked out here.
    company.companyPrice = value;
    company.fans = FinancesController::Fans();
    if (services) {
        company.revenue = services->PlayerMonthlyRevenues();
        company.priceHistory = services->PlayerPriceHistory();
    }
    company.news = CompanyDataController::GetNews();
    return company;
}

} // namespace brannoch
