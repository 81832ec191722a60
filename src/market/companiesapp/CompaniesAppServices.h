#pragma once

#include "core/market/MarketWorld.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// One news item as the companies app writes it under a company: its title, date and text.
struct CompanyNewsEntry {
    std::string title;
    std::string date;
    std::string text;
};

/// What the companies app asks of the world around it: the news feed and the recent actions, which belong to the
/// chronicle, and the player company's monthly history, which the statistics keep. The game scene answers it.
class CompaniesAppServices {
public:
    virtual ~CompaniesAppServices() = default;

    virtual void PostNews(const MarketNews& news) = 0;
    /// Reports a deed of the player by its kind's name ("CompanyBought").
    virtual void ReportAction(const std::string& type, std::vector<std::string> parameters) = 0;
    /// The news items with these ids, in the order given; ids that are not in the feed are left out.
    virtual std::vector<CompanyNewsEntry> NewsEntries(const std::vector<std::int32_t>& ids) const = 0;
    /// The player's last monthly revenues and company values, oldest first, at most 12 each.
    virtual std::vector<std::int64_t> PlayerMonthlyRevenues() const = 0;
    virtual std::vector<std::int64_t> PlayerPriceHistory() const = 0;

    /// The game scene's answer; none outside a game scene.
    static CompaniesAppServices* Current();
    /// Connects the scene's answer (nullptr disconnects). The caller keeps it alive while connected.
    static void Connect(CompaniesAppServices* services);
};

} // namespace brannoch
