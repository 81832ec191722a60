/*
 * Works out what a game or a console sells in one day and books it on the product. The two update
 * methods ask for the day's copies, turn them into revenue, announce the sale, add the amounts to
 * the product and hand back the day's revenue and fans. The copies come from one long product of
 * balance values and global multipliers, cut to a whole number and then down to a round step. The
 * days on sale go up only after the copies are known, so today's demand uses the count of earlier
 * days. Products that do not fit 64 bits throw instead of wrapping.
 */
#include "market/sales/SalesCopies.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "development/postproduction/PostProductionStageController.h"
#include "market/sales/SalesController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {
using Balance = BalanceValuesController;

// Compared by exact text with the entries of a product's cloud features.
constexpr const char* CloudTrading = "cloud_trading";

/// The whole part of a wide real, toward zero; a value with no place in 64 bits is an error, not a wrapped number.
std::int64_t TruncateLong(double value)
{
    // The bounds lie just under 2^63, about 9.223e18, because casting a double outside the range
    // of the integer is undefined. NaN needs the isfinite test, as it would pass both comparisons.
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18)
        throw std::out_of_range(fmt::format("{} does not fit a whole number of copies", value));
    return static_cast<std::int64_t>(value);
}

std::int64_t CheckedProduct(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    // The builtin returns true when the exact product does not fit, where a plain signed
    // multiplication would be undefined.
    if (__builtin_mul_overflow(a, b, &product))
        throw std::out_of_range(fmt::format("{} x {} does not fit 64 bits", a, b));
    return product;
}

std::int64_t RoundDownTo(std::int64_t value, std::int64_t step)
{
    // A step of 0 can come from the balance values; it yields no copies instead of a division by
    // zero.
    if (step == 0)
        return 0;
    // The whole division drops the remainder: 1234 with a step of 100 is 12 x 100 = 1200.
    return value / step * step;
}

/// The company's fans, within the bounds of the fans factor.
double FansFactor()
{
    const double max = Balance::GetFloat("fans_points_max", 5);
    // Written as a negated test so that NaN is refused too. std::clamp below needs its upper bound
    // to be no less than 1.
    if (!(max >= 1))
        throw std::invalid_argument(fmt::format("fans_points_max is {}, below 1", max));
    // With the default offset a company without fans still has a base of 1000, and 1000^0.05 is
    // about 1.41.
    const double fans = static_cast<double>(FinancesController::Fans() + Balance::GetLong("fans_offset", 1000));
    return std::clamp(std::pow(fans, static_cast<double>(Balance::GetFloat("fans_power", 0.05f))), 1.0, max);
}

double SalesMarketingFactor(std::int32_t effectiveness)
{
    // With the default values an effectiveness of 0 gives 1 and leaves sales as they are, 50 gives
    // about 1.59 and 100 gives 2. A negative one would give NaN, which TruncateLong turns into an
    // exception.
    return 1
        + std::pow(static_cast<double>(effectiveness) / Balance::GetFloat("marketing_divisor", 100),
            static_cast<double>(Balance::GetFloat("marketing_power", 0.75f)));
}

double Power(double base, float exponent)
{
    return std::pow(base, static_cast<double>(exponent));
}
} // namespace

bool SalesCopies::HasCloudTrading(const std::vector<std::string>& features)
{
    return std::find(features.begin(), features.end(), CloudTrading) != features.end();
}

SalesCopies::DaySale SalesCopies::UpdateSaleGame(Game& game, std::int32_t marketingEffectiveness)
{
    const std::int64_t copies = GetGameDailyCopiesSold(game.rating, game.technology, game.design, game.popularity,
        game.daysOnSale, marketingEffectiveness, game.localizationMarketReach,
        PostProductionStageController::GetAnticheatSalesBoost(game.anticheat),
        GameStateController::CheckTrendingGenre(game.genres), GameStateController::CheckTrendingTheme(game.themes),
        HasCloudTrading(game.cloudFeatures));
    game.copiesSold += copies;
    const std::int64_t revenue = GameRevenue(copies, game.price);
    // At this point copiesSold already counts today, while revenue, profit and daysOnSale do not
    // yet.
    SalesController::ON_COPIES_SOLD().emit(copies, revenue, game.title);
    // Today's revenue is added to the last entry, so an empty list needs one first. No further
    // entry is opened here.
    if (game.revenue.empty())
        game.revenue.push_back(0);
    game.revenue.back() += revenue;
    game.profit += revenue;
    game.daysOnSale += 1;
    // With the default values 1000 copies at a rating of 10 give 10^0.8 x 10^1.25 / 2, about 56
    // fans before the multiplier. A day without copies wins none.
    const float fans = std::pow(static_cast<float>(copies) / Balance::GetFloat("fans_copies_divisor_game", 100),
                           Balance::GetFloat("fans_copies_power_game", 0.8f))
        * std::pow(game.rating, Balance::GetFloat("fans_rating_power_game", 1.25f))
        / Balance::GetFloat("fans_divisor_game", 2) * SalesController::FansMultiplier();
    return { revenue, TruncateLong(fans) };
}

SalesCopies::DaySale SalesCopies::UpdateSaleConsole(PlayerConsole& console, std::int32_t marketingEffectiveness)
{
    // The copies are already held to the stock, so adding them cannot lift copiesSold above
    // copiesProduced.
    const std::int64_t copies = GetConsoleDailyCopiesSold(console, marketingEffectiveness);
    console.copiesSold += copies;
    const std::int64_t revenue = CheckedProduct(copies, console.price);
    SalesController::ON_CONSOLE_COPIES_SOLD().emit(copies, revenue, console.title);
    if (console.revenue.empty())
        console.revenue.push_back(0);
    console.revenue.back() += revenue;
    console.profit += revenue;
    console.daysOnSale += 1;
    // Unlike a game's fans, these have no final divisor: 500 copies at a rating of 10 give 10^0.75
    // x 10^0.8, about 35 before the multiplier.
    const float fans = std::pow(static_cast<float>(copies) / Balance::GetFloat("fans_copies_divisor_console", 50),
                           Balance::GetFloat("fans_copies_power_console", 0.75f))
        * std::pow(console.rating, Balance::GetFloat("fans_rating_power_console", 0.8f))
        * SalesController::FansMultiplier();
    return { revenue, TruncateLong(fans) };
}

// Works in whole numbers because a float price is often slightly off its decimal form. 150 copies
// at 2.3 give 150 x 2300000 / 10^6 = 345, while multiplying the stored float in double gives
// 344.99999, which would be cut to 344.
std::int64_t SalesCopies::GameRevenue(std::int64_t copies, float price)
{
    // The price's seven significant digits as a whole mantissa and a power of ten: 2.3 is 2300000 x 10^-6.
    const std::string digits = fmt::format("{:.6e}", price);
    // The text looks like "2.300000e+00". An infinite or NaN price has no digits to read, so
    // std::stoll below throws std::invalid_argument.
    const std::size_t e = digits.find('e');
    std::string mantissaText = digits.substr(0, e);
    mantissaText.erase(std::remove(mantissaText.begin(), mantissaText.end(), '.'), mantissaText.end());
    const std::int64_t mantissa = std::stoll(mantissaText);
    // Dropping the point makes the mantissa a million times larger, hence the 6: a price of 23 has
    // exponent 1, and 2300000 x 10^-5 is 23 again.
    const int exponent = std::stoi(digits.substr(e + 1)) - 6;
    // Multiplying comes before dividing, or the price's decimals would be lost. The largest
    // mantissa leaves room for about 9.2e11 copies before this throws.
    std::int64_t revenue = CheckedProduct(copies, mantissa);
    if (exponent >= 0) {
        // Only prices of about a million and up get here, so the scaling can overflow too and is
        // checked at each step.
        for (int i = 0; i < exponent; ++i)
            revenue = CheckedProduct(revenue, 10);
        return revenue;
    }
    // Cutting after every tenth gives the same result as one cut at the end. The loop stops early
    // once nothing is left, as with a tiny price.
    for (int i = 0; i < -exponent && revenue != 0; ++i)
        revenue /= 10;
    return revenue;
}

// With default values, a rating of 8, technology and design of 100 each, popularity 50, first day,
// no fans, no marketing, a reach of 40 and every other multiplier at 1, the product is about
// 20109, which becomes 20000 copies.
std::int64_t SalesCopies::GetGameDailyCopiesSold(float rating, std::int32_t technology, std::int32_t design,
    std::int32_t popularity, std::int32_t daysOnSale, std::int32_t marketingEffectiveness,
    std::int32_t localizationReach, std::int32_t anticheatSalesBoost, bool trendingGenre, bool trendingTheme,
    bool cloudTrading)
{
    const double localizationMax = Balance::GetFloat("localization_max", 1.4f);
    if (!(localizationMax >= 1))
        throw std::invalid_argument(fmt::format("localization_max is {}, below 1", localizationMax));
    const double trend = Balance::GetFloat("trending_genre_theme_multiplier", 1.075f);
    // The lower bound of 1 means a reach under the default 40 costs nothing. A reach of 80 gives
    // about 1.32, and 100 would give 1.44 but is held to 1.4.
    const double localization
        = std::clamp(Power(static_cast<double>(localizationReach) / Balance::GetFloat("localization_default_reach", 40),
                         Balance::GetFloat("localization_power", 0.4f)),
            1.0, localizationMax);
    // Everything is multiplied, so a single zero, such as no popularity, means no sales. The 1
    // added to the days keeps the first day from raising 0 to a negative power, which is infinite;
    // after nine days the factor is about 0.71.
    const double raw = Power(rating, Balance::GetFloat("sales_rating_power", 1.2f))
        * Power(static_cast<double>(technology) + design, Balance::GetFloat("sales_quality_power", 0.4f))
        * Power(popularity, Balance::GetFloat("sales_popularity_power", 0.75f))
        * Power(static_cast<double>(daysOnSale) + 1, Balance::GetFloat("sales_days_on_sale_power", -0.15f))
        * Balance::GetFloat("sales_revenue_multiplier", 7.5f) * FansFactor()
        * SalesMarketingFactor(marketingEffectiveness) * (trendingGenre ? trend : 1) * (trendingTheme ? trend : 1)
        * localization * (1 + anticheatSalesBoost / static_cast<double>(Balance::GetFloat("anticheat_divisor", 100)))
        * (cloudTrading ? Balance::GetFloat("cloud_trading_multiplier", 1.1f) : 1.0)
        * SalesController::CrisisMultiplier() * SalesController::DifficultyMultiplier()
        * SalesController::SaveCompanyMultiplier() * SalesController::GetEffectiveSalesMultiplier();
    const std::int64_t copies = TruncateLong(raw);
    // With the default values 4999 becomes 4900, 5000 stays, 487 becomes 480, and anything under
    // 10 becomes 0.
    std::int64_t step = Balance::GetLong("copies_rounding_medium_divisor", 100);
    if (copies >= Balance::GetLong("copies_rounding_large", 5000))
        step = Balance::GetLong("copies_rounding_large_divisor", 1000);
    else if (copies < Balance::GetLong("copies_rounding_medium", 500))
        step = Balance::GetLong("copies_rounding_small_divisor", 10);
    return RoundDownTo(copies, step);
}

// Follows the game formula with balance keys of its own, but takes no trend, localization or
// anticheat factor and, of the global multipliers, only the effective sales one.
std::int64_t SalesCopies::GetConsoleDailyDemand(const PlayerConsole& console, std::int32_t marketingEffectiveness)
{
    const double raw = Power(console.rating, Balance::GetFloat("console_sales_rating_power", 1.2f))
        * Power(static_cast<double>(console.design) + console.technology,
            Balance::GetFloat("console_sales_quality_power", 0.4f))
        * Power(console.popularity, Balance::GetFloat("console_sales_popularity_power", 0.75f))
        * Power(
            static_cast<double>(console.daysOnSale) + 1, Balance::GetFloat("console_sales_days_on_sale_power", -0.15f))
        * FansFactor() * SalesMarketingFactor(marketingEffectiveness)
        * (HasCloudTrading(console.cloudFeatures) ? Balance::GetFloat("cloud_trading_multiplier", 1.1f) : 1.0)
        * Balance::GetFloat("console_sales_multiplier", 1) * SalesController::GetEffectiveSalesMultiplier();
    const std::int64_t copies = TruncateLong(raw);
    // The limits and steps are fixed here, while a game reads its own from the balance values.
    if (copies > 4999)
        return RoundDownTo(copies, 1000);
    if (copies > 499)
        return RoundDownTo(copies, 100);
    return RoundDownTo(copies, 10);
}

std::int64_t SalesCopies::GetConsoleDailyCopiesSold(const PlayerConsole& console, std::int32_t marketingEffectiveness)
{
    // Without stock nothing can be sold: a console made in too few copies to count is sold out from its first day.
    const std::int64_t inStock = std::max<std::int64_t>(console.copiesProduced - console.copiesSold, 0);
    if (console.copiesProduced < 1)
        return 0;
    // The stock is not rounded, so the last copies can go: a demand of 1200 with 7 left sells 7.
    return std::min(GetConsoleDailyDemand(console, marketingEffectiveness), inStock);
}

} // namespace brannoch
