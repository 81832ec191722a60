#pragma once

#include "market/companies/CompaniesServices.h"

namespace brannoch {

class GameWorld;

/// Answers what the rival companies ask of the game scene: the player's studio, the market's release days, the
/// research wallet and the news feed. The yearly book and the statistics that remember a collected quarter and the
/// player's last twelve months are not in the scene yet: the quarter goes unbooked and the year counts as nothing.
class CompaniesLink final : public CompaniesServices {
public:
    explicit CompaniesLink(GameWorld& world)
        : _world(world)
    { }

    std::string PlayerCompanyName() const override;
    std::string PlayerLogoKey() const override;
    std::int64_t PlayerLastYearRevenue() const override { return 0; }
    std::int64_t OfficePrice() const override;
    std::int64_t TechnologiesValue() const override;
    std::int64_t CompanyUpgradesValue() const override;
    std::optional<std::int32_t> RivalGameReleaseDays(const std::string& game) const override;
    std::optional<std::int32_t> PlatformReleaseDays(const std::string& platform) const override;
    void AddResearchPoints(std::int32_t points) override;
    void AddNew(const MarketNews& news) override;
    void AddCompanyIncomeReport(const std::string&, const LongDictionary&, const IntDictionary&) override { }
    void SetLastCollectedCompanyRevenue(std::int64_t) override { }

private:
    GameWorld& _world;
};

} // namespace brannoch
