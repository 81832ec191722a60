#pragma once

#include "core/market/MarketWorld.h"
#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoch {

/// What the rival companies ask of the rest of the game: the player's studio as a company among them, the release
/// days of rival games and platforms, the research wallet, the news feed and the books that remember what the
/// owned companies paid. The game scene answers it; without one the player's studio is worth nothing beyond its
/// money and fans, no release is known and nothing is posted or booked.
class CompaniesServices {
public:
    virtual ~CompaniesServices() = default;

    virtual std::string PlayerCompanyName() const = 0;
    virtual std::string PlayerLogoKey() const = 0;
    /// The player's revenue over the last twelve months.
    virtual std::int64_t PlayerLastYearRevenue() const = 0;
    /// The price of the office the studio occupies.
    virtual std::int64_t OfficePrice() const = 0;
    /// The money spent on research.
    virtual std::int64_t TechnologiesValue() const = 0;
    /// The money put into company upgrades.
    virtual std::int64_t CompanyUpgradesValue() const = 0;

    /// The day count of a released rival game's release; none for a key rival releases do not know.
    virtual std::optional<std::int32_t> RivalGameReleaseDays(const std::string& game) const = 0;
    /// The day count of a platform's market release while it is on the market; none otherwise.
    virtual std::optional<std::int32_t> PlatformReleaseDays(const std::string& platform) const = 0;

    virtual void AddResearchPoints(std::int32_t points) = 0;
    virtual void AddNew(const MarketNews& news) = 0;
    /// The yearly book's record of a collected quarter: its label and what each company paid.
    virtual void AddCompanyIncomeReport(
        const std::string& quarter, const LongDictionary& revenues, const IntDictionary& researchPoints)
        = 0;
    /// The statistics' note of the money the last collection brought.
    virtual void SetLastCollectedCompanyRevenue(std::int64_t revenue) = 0;
};

} // namespace brannoch
