/*
 * Runs the game and console sales simulations and checks their weekly lists, totals and summary
 * texts. The game simulation is measured against a week built from the shop's own daily steps,
 * while the console cases follow from price, cost and stock. A run ends when the popularity is
 * spent or at a fixed number of weeks, and it works on the object it is given, so each comparison
 * needs a fresh game or console.
 */
#include "tools/SalesSimulation.h"

#include "core/finances/FinancesController.h"
#include "tools/ConsoleSalesSimulation.h"
#include "tools/ToolFixture.h"

#include "core/text/StringUtility.h"

#include <cmath>

namespace brannoch::testing {
namespace {

using SalesSimulationTest = ToolTest;

TEST_F(SalesSimulationTest, AWeekSellsWhatTheShopSellsInSevenDays)
{
    // The run wears down the popularity of this very game, which is why the shop's week below
    // starts from a second one.
    Game tool = SalesSimulation::TestGame();
    tool.gameSize = "AAA";
    const SalesSimulation::Result result = SalesSimulation::Run(tool, 50, 20'000);
    ASSERT_GT(result.weeklyRevenue.size(), 2u);

    // The shop's own day, seven times, on the same game at the same start.
    const std::int64_t before = FinancesController::Fans();
    // The shop reads the fans from the company, so the count given to the run has to be set there
    // for the reference week.
    FinancesController::SetFans(20'000);
    Game shop = SalesSimulation::TestGame();
    shop.gameSize = "AAA";
    SalesController::SetGameStartPopularity(shop, 0);
    shop.price = SalesController::GetGameRecommendedPrice(shop);
    std::int64_t shopWeek = 0;
    // Each step changes the game, so the revenue has to be added up day by day; seven times the
    // first day would not do.
    for (int day = 0; day < 7; ++day)
        shopWeek += SalesController::UpdateSaleGame(shop, 0).revenue;
    FinancesController::SetFans(before);

    // Compared after the seventh day: the first weekly entry is the popularity at the end of that
    // week.
    EXPECT_EQ(result.weeklyPopularity.front(), shop.popularity);
    EXPECT_NEAR(static_cast<double>(result.weeklyRevenue.front()), static_cast<double>(shopWeek), 7.0)
        << "the tool multiplies in single precision, the shop exactly; a day may differ by one";
    EXPECT_LE(tool.popularity, SalesSimulation::ExhaustedPopularity);
    EXPECT_EQ(FinancesController::Fans(), before) << "the run gives the company its fans back";
    EXPECT_EQ(SalesSimulation::RevenueSummary(result),
        std::to_string(result.weeklyRevenue.size()) + " weeks  /  +" + StringUtility::FormatInt(result.TotalRevenue())
            + "$");
}

TEST_F(SalesSimulationTest, AGameThatStartsSpentSellsNoWeek)
{
    Game game = SalesSimulation::TestGame();
    game.rating = 0.5f; // a start popularity of 2
    // The popularity is tested before a week is sold, so the lists stay empty and the summaries
    // have to do without a first entry.
    const SalesSimulation::Result result = SalesSimulation::Run(game, 50, 0);
    EXPECT_TRUE(result.weeklyRevenue.empty());
    EXPECT_EQ(SalesSimulation::RevenueSummary(result), "0 weeks  /  +0$");
    EXPECT_EQ(SalesSimulation::PopularitySummary(result), "0 weeks  /  Start popularity: 0%");
}

TEST_F(SalesSimulationTest, APopularityThatNeverFadesStopsAtTheBound)
{
    // Any positive number to the power of 0 is 1, so the days on sale no longer lower the
    // popularity and only the bound on weeks ends the run.
    BalanceValuesController::SetDouble("popularity_days_on_sale_power", 0);
    Game game = SalesSimulation::TestGame();
    game.rating = 10;
    const SalesSimulation::Result gameResult = SalesSimulation::Run(game, 100, 0);
    EXPECT_EQ(gameResult.weeklyRevenue.size(), SalesSimulation::MaxWeeks);

    BalanceValuesController::SetDouble("console_popularity_days_on_sale_power", 0);
    PlayerConsole console = ConsoleSalesSimulation::TestConsole();
    console.rating = 10;
    const auto consoleResult = ConsoleSalesSimulation::Run(console, { 0, 0, 100, 1.5f });
    EXPECT_EQ(consoleResult.weeklyRevenue.size(), ConsoleSalesSimulation::MaxWeeks);
}

TEST_F(SalesSimulationTest, AConsoleSellsAtItsPriceOverItsCost)
{
    PlayerConsole console = ConsoleSalesSimulation::TestConsole();
    console.productionCost = 200;
    // The price is worked out from the cost, so the cost has to be set first: 200 * 1.5 = 300.
    ConsoleSalesSimulation::UpdatePrice(console, 1.5f);
    EXPECT_EQ(console.price, 300);

    const auto result = ConsoleSalesSimulation::Run(console, {});
    ASSERT_FALSE(result.weeklyPopularity.empty());
    // The cast drops the fraction, as the popularity is kept as a whole number.
    EXPECT_EQ(result.weeklyPopularity.front(), static_cast<std::int32_t>(5 * console.rating)) << "hype 0";
    EXPECT_GT(result.TotalCopies(), 0) << "without stock the tool's console sells what the market asks";
    // Each copy brings 300 and costs 200, which leaves a profit of 100.
    EXPECT_EQ(result.profit, result.TotalCopies() * 100);
    EXPECT_EQ(result.TotalRevenue(), result.TotalCopies() * 300);
}

TEST_F(SalesSimulationTest, AConsoleWithStockSellsOutWhileTheWeeksGoOn)
{
    PlayerConsole open = ConsoleSalesSimulation::TestConsole();
    ConsoleSalesSimulation::UpdateProductionCost(open, 1.5f);
    const auto unlimited = ConsoleSalesSimulation::Run(open, {});

    // Differs from the first console in its stock alone, so any difference between the two runs
    // comes from the ten copies.
    PlayerConsole stocked = ConsoleSalesSimulation::TestConsole();
    ConsoleSalesSimulation::UpdateProductionCost(stocked, 1.5f);
    stocked.copiesProduced = 10;
    const auto limited = ConsoleSalesSimulation::Run(stocked, {});

    EXPECT_EQ(limited.TotalCopies(), 10);
    // Weeks after the stock has run out are still counted, with no copies sold, so both lists are
    // equally long.
    EXPECT_EQ(limited.weeklyCopies.size(), unlimited.weeklyCopies.size());
    EXPECT_EQ(ConsoleSalesSimulation::CopiesSummary(limited),
        std::to_string(limited.weeklyCopies.size()) + " weeks  /  10 copies sold");
}

} // namespace
} // namespace brannoch::testing
