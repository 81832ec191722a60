#pragma once

#include "core/market/MarketWorld.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

struct CompanyGame;

/// What the yearly awards ask of the rest of the game scene: the rival games of the year, the player company's
/// figures, the shop, the HUD's money text, the news feed, and the statistics.
class AwardsServices {
public:
    virtual ~AwardsServices() = default;

    /// The released rival games dated in the previous calendar year, in release order.
    virtual std::vector<CompanyGame*> LastYearRivalReleases() = 0;
    /// A released rival game, or null.
    virtual CompanyGame* RivalGame(const std::string& key) = 0;
    /// The ids of the player's games dated in the previous calendar year, newest first.
    virtual std::vector<std::int32_t> PlayerLastYearReleases() const = 0;
    /// The player company's last 12 monthly revenues (oldest first; fewer while the books are young) and its value.
    virtual std::vector<std::int64_t> PlayerRevenues() const = 0;
    virtual std::int64_t PlayerCompanyValue() const = 0;

    virtual bool GameOnSale(std::int32_t id) const = 0;
    virtual void ShowIncome(const std::string& key, std::int64_t sum) = 0;
    virtual void AddNew(const MarketNews& news) = 0;
    /// The player's awards of the day, for the statistics.
    virtual void AwardsWon(std::int32_t count) = 0;
    /// A skipped award day, for the error reports.
    virtual void ReportException(const std::string& message) = 0;
};

} // namespace brannoch
