/*
 * Runs one game through the live sales rules in weekly steps and turns the outcome into display
 * text. Run overwrites the sales state of the caller's game, lends the chosen fan count to the
 * company while it works, and records one popularity and one revenue entry per week. The summaries
 * read only that result.
 */
#include "tools/SalesSimulation.h"

#include "core/text/Format.h"
#include "core/text/StringUtility.h"
#include "core/utility/Saturating.h"
#include "market/sales/SalesController.h"
#include "tools/SimulatedFans.h"

namespace brannoch {

const std::vector<std::string>& SalesSimulation::TunableKeys()
{
    static const std::vector<std::string> keys { "price_quality_power", "min_game_price", "max_game_price",
        "sales_quality_power", "sales_rating_power", "sales_popularity_power", "sales_days_on_sale_power", "fans_power",
        "sales_revenue_multiplier", "popularity_days_on_sale_power" };
    return keys;
}

const std::vector<std::string>& SalesSimulation::GameSizes()
{
    static const std::vector<std::string> sizes { "Small", "Medium", "AAA" };
    return sizes;
}

std::int64_t SalesSimulation::Result::TotalRevenue() const
{
    std::int64_t total = 0;
    for (const std::int64_t week : weeklyRevenue)
        total = Saturating::Add(total, week);
    return total;
}

std::int32_t SalesSimulation::Result::StartPopularity() const
{
    return weeklyPopularity.empty() ? 0 : weeklyPopularity.front();
}

Game SalesSimulation::TestGame()
{
    Game game;
    game.title = "Test game";
    game.gameSize = "Medium";
    game.technology = 100;
    game.design = 100;
    game.rating = 7;
    return game;
}

SalesSimulation::Result SalesSimulation::Run(Game& game, float platformsPopularity, std::int64_t fans)
{
    // Must stay a named local: it lives until Run returns, so the sales calls below see the chosen
    // fans, and the old count comes back even if one of them throws.
    const SimulatedFans companyFans(fans);
    SalesController::SetGameStartPopularity(game, 0);
    game.revenue.clear();
    game.daysOnSale = 0;
    game.price = SalesController::GetGameRecommendedPrice(game);

    Result result;
    // Popularity is tested at the start of a week: a week that begins at 5 is sold in full, one
    // that would begin at 4 is not recorded. A game that starts at 4 or less gives empty lists.
    while (game.popularity > ExhaustedPopularity && result.weeklyPopularity.size() < MaxWeeks) {
        result.weeklyPopularity.push_back(game.popularity);
        game.revenue.push_back(0);
        for (int day = 0; day < 7; ++day) {
            const std::int64_t copies = SalesController::GetGameDailyCopiesSold(
                game.rating, game.technology, game.design, game.popularity, game.daysOnSale, 0);
            const float revenue = game.price * static_cast<float>(copies);
            // The fraction is dropped each day before adding: seven days of 29.97 give 203, not
            // 209.
            game.revenue.back() = Saturating::Add(game.revenue.back(), Saturating::Truncate(revenue));
            // Runs on across weeks: the second week starts at 7.
            ++game.daysOnSale;
        }
        SalesController::UpdateGamePopularity(game, platformsPopularity, 0);
    }
    result.weeklyRevenue = game.revenue;
    return result;
}

std::string SalesSimulation::RevenueSummary(const Result& result)
{
    return Format("{0} weeks  /  +{1}$", std::to_string(result.weeklyRevenue.size()),
        StringUtility::FormatInt(result.TotalRevenue()));
}

std::string SalesSimulation::PopularitySummary(const Result& result)
{
    return Format("{0} weeks  /  Start popularity: {1}%", std::to_string(result.weeklyPopularity.size()),
        std::to_string(result.StartPopularity()));
}

} // namespace brannoch
