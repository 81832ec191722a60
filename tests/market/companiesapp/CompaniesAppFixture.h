/*
 * Gives the companies app tests a directory of rivals and stands in for the services the app
 * calls. The fixture is itself the CompaniesAppServices, so a test hands *this to the page it
 * drives and then reads the posted news and reported actions from the fields. Rivals put in
 * through SetRivals are also what the static CompaniesController lookups find.
 */
#pragma once

#include "market/companies/CompaniesController.h"
#include "market/companiesapp/CompaniesAppServices.h"
#include "studio/research/ResearchFixture.h"

#include <string>
#include <vector>

namespace brannoch::testing {

/// A studio with a balance, a company record and a directory of rivals, and a world that keeps what the companies
/// app posts and reports.
class CompaniesAppFixture : public ResearchFixture, public CompaniesAppServices {
protected:
    CompaniesAppFixture() { directory.LoadData(); }

    // Title and logo are derived from the key, so a test can predict them: "owl" gives "Title of
    // owl" and "company.owl".
    static Company Rival(const std::string& key, std::int64_t price, std::vector<std::int64_t> revenue = {})
    {
        Company company;
        company.key = key;
        company.title = "Title of " + key;
        company.logo = "company." + key;
        company.companyPrice = price;
        company.revenue = std::move(revenue);
        return company;
    }
    void SetRivals(std::vector<Company> rivals) { directory.SetCompanies(std::move(rivals), {}); }

    // CompaniesAppServices
    void PostNews(const MarketNews& item) override { news.push_back(item); }
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override
    {
        actions.push_back(type);
        // Types pile up in actions, but the parameters are overwritten, so they belong to the
        // latest report.
        actionParameters = std::move(parameters);
    }
    std::vector<CompanyNewsEntry> NewsEntries(const std::vector<std::int32_t>&) const override { return {}; }
    // Empty unless a test fills playerRevenues first.
    std::vector<std::int64_t> PlayerMonthlyRevenues() const override { return playerRevenues; }
    std::vector<std::int64_t> PlayerPriceHistory() const override { return {}; }

    CompaniesController directory;
    std::vector<MarketNews> news;
    std::vector<std::string> actions;
    std::vector<std::string> actionParameters;
    std::vector<std::int64_t> playerRevenues;
};

} // namespace brannoch::testing
