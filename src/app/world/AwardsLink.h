#pragma once

#include "market/awards/AwardsServices.h"

#include <memory>

namespace brannoch {

class AwardsController;
class GameWorld;

/// The yearly awards in the game scene: it owns them and answers what they ask of the rival releases, the player
/// company's figures, the shop, the HUD, the news feed and the statistics, which count the awards won.
class AwardsLink final : public AwardsServices {
public:
    explicit AwardsLink(GameWorld& world);
    ~AwardsLink() override;
    AwardsLink(const AwardsLink&) = delete;
    AwardsLink& operator=(const AwardsLink&) = delete;

    AwardsController& Controller() { return *_controller; }

    std::vector<CompanyGame*> LastYearRivalReleases() override;
    CompanyGame* RivalGame(const std::string& key) override;
    std::vector<std::int32_t> PlayerLastYearReleases() const override;
    std::vector<std::int64_t> PlayerRevenues() const override;
    std::int64_t PlayerCompanyValue() const override;
    bool GameOnSale(std::int32_t id) const override;
    void ShowIncome(const std::string& key, std::int64_t sum) override;
    void AddNew(const MarketNews& news) override;
    void AwardsWon(std::int32_t count) override;
    void ReportException(const std::string& message) override;

private:
    GameWorld& _world;
    std::unique_ptr<AwardsController> _controller;
};

} // namespace brannoch
