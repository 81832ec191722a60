/*
 * Sells an owned rival: Sell looks the company up by key, clears its `bought` flag and books
 * SalePrice, which CompanyAcquisitions works out, as property-sale income.
 */
#include "market/companiesapp/CompanySale.h"

#include "core/data/Company.h"
#include "core/finances/FinancesController.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompanyAcquisitions.h"

namespace brannoch {

std::int64_t CompanySale::SalePrice(const Company& company)
{
    return CompanyAcquisitions::GetSalePrice(company);
}

bool CompanySale::Sell(const std::string& companyKey)
{
    Company* company = CompaniesController::GetCompany(companyKey);
    if (!company || !company->bought)
        return false;
    // With the flag cleared, a second call for the same key returns false and pays nothing.
    company->bought = false;
    FinancesController::AddMoney(SalePrice(*company), FinancesController::IncomeType::PropertySale);
    return true;
}

} // namespace brannoch
