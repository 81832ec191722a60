#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

struct Game;
struct PlayerConsole;

/// What a product on sale sells in one day: the copies its rating, quality, popularity and days on sale bring, with
/// the fans, the marketing, the trends and the global multipliers, rounded to a tidy number; the revenue of those
/// copies at the product's price and the fans they win. A console never sells more than it has in stock.
class SalesCopies {
public:
    /// What one product's day brought.
    struct DaySale {
        std::int64_t revenue = 0;
        std::int64_t fans = 0;
    };

    /// Whether the features include trading in the cloud, which sells more and dearer.
    static bool HasCloudTrading(const std::vector<std::string>& features);
    /// Sells one game's day: copies, revenue, profit and a day more on sale.
    static DaySale UpdateSaleGame(Game& game, std::int32_t marketingEffectiveness);
    static DaySale UpdateSaleConsole(PlayerConsole& console, std::int32_t marketingEffectiveness);
    static std::int64_t GetGameDailyCopiesSold(float rating, std::int32_t technology, std::int32_t design,
        std::int32_t popularity, std::int32_t daysOnSale, std::int32_t marketingEffectiveness,
        std::int32_t localizationReach, std::int32_t anticheatSalesBoost, bool trendingGenre, bool trendingTheme,
        bool cloudTrading);
    /// A console's day in play: never more than the copies still in stock, and none without stock.
    static std::int64_t GetConsoleDailyCopiesSold(const PlayerConsole& console, std::int32_t marketingEffectiveness);
    /// The same demand without any stock limit, for the console sales simulation.
    static std::int64_t GetConsoleDailyDemand(const PlayerConsole& console, std::int32_t marketingEffectiveness);
    /// Revenue of copies at a price, exact on the price's decimal digits, cut to a whole number.
    static std::int64_t GameRevenue(std::int64_t copies, float price);
};

} // namespace brannoch
