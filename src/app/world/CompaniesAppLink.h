#pragma once

#include "market/companiesapp/CompaniesAppServices.h"

namespace brannoch {

class GameWorld;

/// The companies app in the game scene: it answers what the app asks of the chronicle (news texts, news items, the
/// recent actions) and of the player company's history.
class CompaniesAppLink final : public CompaniesAppServices {
public:
    explicit CompaniesAppLink(GameWorld& world);
    ~CompaniesAppLink() override;
    CompaniesAppLink(const CompaniesAppLink&) = delete;
    CompaniesAppLink& operator=(const CompaniesAppLink&) = delete;

    void PostNews(const MarketNews& news) override;
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override;
    std::vector<CompanyNewsEntry> NewsEntries(const std::vector<std::int32_t>& ids) const override;
    /// The statistics' last twelve months of revenue and of company value.
    std::vector<std::int64_t> PlayerMonthlyRevenues() const override;
    std::vector<std::int64_t> PlayerPriceHistory() const override;

private:
    GameWorld& _world;
};

} // namespace brannoch
