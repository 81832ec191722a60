/*
 * Plays the sale of one console, week by week, and sums up the outcome as text. A caller takes a
 * console, for instance the test one, and has UpdateProductionCost set its cost and then its
 * price. Run comes after that, because it uses the price and cost it finds on the console and does
 * not read the price multiplier of its inputs. Run writes its progress into the console it is
 * given and copies the figures into a Result, which the three summary methods turn into lines for
 * display.
 */
#include "tools/ConsoleSalesSimulation.h"

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/text/Format.h"
#include "core/text/StringUtility.h"
#include "core/utility/Saturating.h"
#include "market/sales/SalesController.h"
#include "tools/SimulatedFans.h"

#include <algorithm>
#include <limits>

namespace brannoch {

const std::vector<std::string>& ConsoleSalesSimulation::TunableKeys()
{
    static const std::vector<std::string> keys { "console_base_price", "console_aspects_power",
        "console_max_finances_multiplier", "console_hardware_cost_multiplier", "console_sales_rating_power",
        "console_sales_quality_power", "console_sales_popularity_power", "console_sales_days_on_sale_power",
        "console_popularity_days_on_sale_power" };
    return keys;
}

std::int64_t ConsoleSalesSimulation::Result::TotalRevenue() const
{
    // The sum goes through Saturating::Add because plain signed addition has no defined result
    // once it overflows.
    std::int64_t total = 0;
    for (const std::int64_t week : weeklyRevenue)
        total = Saturating::Add(total, week);
    return total;
}

std::int64_t ConsoleSalesSimulation::Result::TotalCopies() const
{
    std::int64_t total = 0;
    for (const std::int64_t week : weeklyCopies)
        total = Saturating::Add(total, week);
    return total;
}

PlayerConsole ConsoleSalesSimulation::TestConsole()
{
    PlayerConsole console;
    console.title = "Test console";
    console.technology = 100;
    console.design = 100;
    console.rating = 7;
    console.consoleAspects = { 5, 5, 5, 5 };
    console.consoleFinancesDeltas = { 0, 0, 0, 0 };
    return console;
}

void ConsoleSalesSimulation::UpdateProductionCost(PlayerConsole& console, float priceMultiplier)
{
    // The cost has to be set first, since UpdatePrice multiplies whatever production cost the
    // console holds at that moment.
    GameBalanceAlgorithms::SetConsoleProductionCost(console);
    UpdatePrice(console, priceMultiplier);
}

void ConsoleSalesSimulation::UpdatePrice(PlayerConsole& console, float priceMultiplier)
{
    // A cost of 201 with a multiplier of 1.5 gives 301.5 and so a price of 301. The clamp then
    // keeps the result between 0 and the largest 32-bit value, so that the narrowing cast cannot
    // change it.
    const std::int64_t price = Saturating::Truncate(static_cast<double>(console.productionCost) * priceMultiplier);
    console.price
        = static_cast<std::int32_t>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<std::int32_t>::max()));
}

ConsoleSalesSimulation::Result ConsoleSalesSimulation::Run(PlayerConsole& console, const Inputs& inputs)
{
    const SimulatedFans companyFans(inputs.fans);
    // This must come before the loop, whose condition reads the popularity. The three resets below
    // it let the same console be run again without carrying over its earlier sales.
    SalesController::SetConsoleStartPopularity(console, inputs.hype);
    console.revenue.clear();
    console.daysOnSale = 0;
    console.copiesSold = 0;

    Result result;
    // A console that starts at a popularity of 4 or less sells nothing and returns empty lists
    // with a profit of 0. The week limit ends the run even if the popularity never falls that far.
    while (console.popularity > ExhaustedPopularity && result.weeklyPopularity.size() < MaxWeeks) {
        result.weeklyPopularity.push_back(console.popularity);
        // The week's entries are opened at 0 before its days run, because the day loop adds to the
        // last element of both lists.
        console.revenue.push_back(0);
        result.weeklyCopies.push_back(0);
        for (int day = 0; day < 7; ++day) {
            // Without stock the game sells none at all; the tool's console then sells what the market asks.
            const std::int64_t copies = console.copiesProduced > 0
                ? SalesController::GetConsoleDailyCopiesSold(console, inputs.marketingEffectiveness)
                : SalesController::GetConsoleDailyDemand(console, inputs.marketingEffectiveness);
            console.copiesSold = Saturating::Add(console.copiesSold, copies);
            console.revenue.back()
                = Saturating::Add(console.revenue.back(), Saturating::Multiply(copies, console.price));
            result.weeklyCopies.back() = Saturating::Add(result.weeklyCopies.back(), copies);
            // The day is counted after its sales, so the first day is sold with 0 days on sale.
            ++console.daysOnSale;
        }
        // Popularity changes once a week, after the seventh day, so all seven days sell at the
        // value recorded for that week.
        SalesController::UpdateConsolePopularity(console, static_cast<float>(inputs.marketingEffectiveness));
    }
    result.weeklyRevenue = console.revenue;
    result.profit
        = Saturating::Multiply(console.copiesSold, static_cast<std::int64_t>(console.price) - console.productionCost);
    return result;
}

std::string ConsoleSalesSimulation::RevenueSummary(const Result& result)
{
    return Format("{0} weeks  /  Revenue: {1}$  /  Profit: +{2}$", std::to_string(result.weeklyRevenue.size()),
        StringUtility::FormatInt(result.TotalRevenue()), StringUtility::FormatInt(result.profit));
}

std::string ConsoleSalesSimulation::PopularitySummary(const Result& result)
{
    // An empty run has no first week to read, so its start popularity is shown as 0.
    return Format("{0} weeks  /  Start popularity: {1}%", std::to_string(result.weeklyPopularity.size()),
        std::to_string(result.weeklyPopularity.empty() ? 0 : result.weeklyPopularity.front()));
}

std::string ConsoleSalesSimulation::CopiesSummary(const Result& result)
{
    return Format("{0} weeks  /  {1} copies sold", std::to_string(result.weeklyRevenue.size()),
        StringUtility::FormatInt(result.TotalCopies()));
}

} // namespace brannoch
