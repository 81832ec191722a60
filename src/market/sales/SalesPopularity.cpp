/*
 * Moves a product's popularity by one step and reports whether it has dropped under the threshold
 * for staying on sale. Both update methods build a growth from the rating and several multipliers,
 * subtract a wear that rises with the days on sale, soften a loss near the bottom with
 * ApplyGlideEffect and write the result through ApplyPopularityDelta. They change nothing but the
 * popularity: the days on sale are only read, and ending the sales is left to the caller.
 */
#include "market/sales/SalesPopularity.h"

#include "core/balance/BalanceValuesController.h"
#include "core/balance/Conversions.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/market/GameStateController.h"
#include "development/postproduction/PostProductionStageController.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

namespace {
using Balance = BalanceValuesController;
} // namespace

bool SalesPopularity::UpdateGamePopularity(Game& game, float platformsPopularity, float marketingEffectiveness)
{
    // The passed value counts only for a game without platforms or while there is no game state to
    // ask.
    float platforms = platformsPopularity;
    if (!game.platforms.empty() && GameStateController::Exists()) {
        float sum = 0;
        for (const std::string& key : game.platforms)
            sum += GameStateController::GetPlatformPopularity(key);
        // Dividing by a power below 1 rewards more platforms, but less than a plain sum would. Two
        // platforms at 30 give 60 / 2^0.7, about 37, where an average would stay at 30.
        platforms = sum
            / std::pow(static_cast<float>(game.platforms.size()), Balance::GetFloat("platforms_count_power", 0.7f));
    }
    // With the default values the factor is 1 at a popularity of about 24, 0.47 at 0 and 1.18 at
    // 37.
    const float platformFactor = std::pow(platforms + Balance::GetFloat("platform_popularity_offset", 15),
                                     Balance::GetFloat("platform_popularity_power", 0.25f))
        - Balance::GetFloat("platform_popularity_subtract", 2.5f) + 1;
    const float trendStep = Balance::GetFloat("trending_popularity_multiplier", 1.05f);
    const float trend = (GameStateController::CheckTrendingGenre(game.genres) ? trendStep : 1.0f)
        * (GameStateController::CheckTrendingTheme(game.themes) ? trendStep : 1.0f);
    // Any other size name keeps the neutral 1.
    float size = 1;
    if (game.gameSize == "Medium")
        size = Balance::GetFloat("game_size_medium_multiplier", 1.01f);
    else if (game.gameSize == "AAA")
        size = Balance::GetFloat("game_size_aaa_multiplier", 1.025f);
    const float growth = std::pow(game.rating, Balance::GetFloat("rating_power_popularity", 0.7f)) * platformFactor
        * CalculateMarketingMultiplier(marketingEffectiveness) * Balance::GetFloat("popularity_growth_base", 1.5f)
        * trend * PostProductionStageController::GetMultiplayerPopularityMultiplayer(game.multiplayer)
        * CalculateCloudFeaturesMultiplier(game.cloudFeatures) * size;
    // The wear overtakes the growth with time. A rating of 8 with all other factors at 1 grows by
    // about 6.43; at 30 days the wear is 30^0.6, about 7.70, so the delta is -1.27.
    double delta = static_cast<double>(growth)
        - std::pow(static_cast<float>(game.daysOnSale), Balance::GetFloat("popularity_days_on_sale_power", 0.6f));
    delta = ApplyGlideEffect(delta, game.popularity, Balance::GetFloat("game_glide_start_pop", 10),
        Balance::GetFloat("game_glide_end_pop", 1), Balance::GetFloat("game_glide_damp_start", 0.7f),
        Balance::GetFloat("game_glide_damp_end", 0.35f));
    ApplyPopularityDelta(game.popularity, delta);
    // Tested on the new value and strictly: with the default threshold 5 stays on sale and 4 does
    // not.
    return static_cast<float>(game.popularity) < Balance::GetFloat("stop_sales_popularity_threshold", 5);
}

bool SalesPopularity::UpdateConsolePopularity(PlayerConsole& console, float marketingEffectiveness)
{
    const float growth = CalculateMarketingMultiplier(marketingEffectiveness)
        * PostProductionStageController::GetMultiplayerPopularityMultiplayer(console.multiplayer)
        * CalculateCloudFeaturesMultiplier(console.cloudFeatures) * Balance::GetFloat("console_growth_base", 2)
        * std::pow(console.rating, Balance::GetFloat("console_rating_power", 0.7f));
    const float maxRating = Balance::GetFloat("console_max_rating", 10);
    // A better rating slows the wear: with the default values the scale is 1 at a rating of 0, 0.8
    // at 5 and 0.6 at 10 or more.
    const float decayScale = 1
        + (Balance::GetFloat("console_pop_decay_scale_min", 0.6f) - 1)
            * std::clamp(console.rating / maxRating, 0.0f, 1.0f);
    // Counts the current day as well, unlike a game's wear, so a console loses something from its
    // first day.
    double delta = static_cast<double>(growth)
        - static_cast<double>(std::pow(static_cast<float>(console.daysOnSale + 1),
                                  Balance::GetFloat("console_popularity_days_on_sale_power", 0.45f))
            * decayScale);
    delta = ApplyGlideEffect(delta, console.popularity, Balance::GetFloat("console_glide_start_pop", 15),
        Balance::GetFloat("console_glide_end_pop", 5), Balance::GetFloat("console_glide_damp_start", 0.7f),
        Balance::GetFloat("console_glide_damp_end", 0.35f));
    ApplyPopularityDelta(console.popularity, delta);
    return static_cast<float>(console.popularity) < Balance::GetFloat("stop_sales_popularity_threshold", 5);
}

float SalesPopularity::CalculateMarketingMultiplier(float marketingEffectiveness)
{
    // With the default values an effectiveness of 100 gives 1 + 1/3, a third of the lift that the
    // same marketing brings to sales.
    return 1
        + std::pow(marketingEffectiveness / Balance::GetFloat("marketing_divisor", 100),
              Balance::GetFloat("marketing_power", 0.75f))
        / Balance::GetFloat("marketing_divisor_popularity", 3);
}

float SalesPopularity::CalculateCloudFeaturesMultiplier(const std::vector<std::string>& cloudFeatures)
{
    return 1 + Balance::GetFloat("cloud_features_increment_per", 0.01f) * static_cast<float>(cloudFeatures.size());
}

double SalesPopularity::ApplyGlideEffect(
    double delta, std::int32_t current, float glideStart, float glideEnd, float dampingStart, float dampingEnd)
{
    const auto popularity = static_cast<float>(current);
    // Only losses at or below the start of the glide are softened; gains and higher popularities
    // pass unchanged.
    if (popularity > glideStart || delta >= 0)
        return delta;
    float t = 0;
    // Equal bounds would divide by zero, so t stays 0 and the starting damping applies.
    if (glideStart != glideEnd) {
        // The glide runs downward, with its start normally above its end, while std::clamp needs
        // the lower bound first.
        const float clamped = std::clamp(popularity, std::min(glideEnd, glideStart), std::max(glideEnd, glideStart));
        t = std::clamp((clamped - glideStart) / (glideEnd - glideStart), 0.0f, 1.0f);
    }
    // For a game at popularity 4 with the default values t is (4 - 10) / (1 - 10), about 0.67, and
    // the factor about 0.47, so a loss of 3 shrinks to 1.4.
    return delta * static_cast<double>(dampingStart + (dampingEnd - dampingStart) * t);
}

void SalesPopularity::ApplyPopularityDelta(std::int32_t& popularity, double delta)
{
    // Popularity moves in whole steps, so a delta close to 0 changes nothing. Narrowing to float
    // first can turn a value just beside a half into an exact half, which affects the rounding.
    const std::int32_t step = Conversions::RoundHalfToEven(static_cast<double>(static_cast<float>(delta)));
    // The floor is 1, not 0, so a product leaves the shop through the threshold test and not by
    // reaching zero.
    popularity = std::clamp(popularity + step, 1, 100);
}

} // namespace brannoch
