#pragma once

#include "market/companies/CompaniesServices.h"

namespace brannoch {

class GameWorld;

/// Answers what the rival companies ask of the game scene: the player's studio, the market's release days, the
/// research wallet, the news feed, the statistics (the player's last twelve months and the last collection) and the
/// yearly books (each collected quarter).
class CompaniesLink final : public CompaniesServices {
public:
    explicit CompaniesLink(GameWorld& world)
        : _world(world)
    { }

    std::string PlayerCompanyName() const override;
    std::string PlayerLogoKey() const override;
    std::int64_t PlayerLastYearRevenue() const override;
    std::int64_t OfficePrice() const override;
    std::int64_t TechnologiesValue() const override;
    std::int64_t CompanyUpgradesValue() const override;
    std::optional<std::int32_t> RivalGameReleaseDays(const std::string& game) const override;
    std::optional<std::int32_t> PlatformReleaseDays(const std::string& platform) const override;
    void AddResearchPoints(std::int32_t points) override;
    void AddNew(const MarketNews& news) override;
    void AddCompanyIncomeReport(
        const std::string& quarter, const LongDictionary& revenues, const IntDictionary& researchPoints) override;
    void SetLastCollectedCompanyRevenue(std::int64_t revenue) override;

private:
    GameWorld& _world;
};

} // namespace brannoch
