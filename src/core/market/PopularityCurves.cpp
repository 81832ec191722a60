/*
 * Each function steps a share one move forward from its current value and the factor, then applies
 * its bounds. The two curves that can end return -1 as a signal, so a caller has to test for it
 * before using the result as a share.
 */
#include "core/market/PopularityCurves.h"

#include "core/data/GamingPlatform.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

float PopularityCurves::Platform(const GamingPlatform& platform, float share, int days, float factor)
{
    float next = 0;
    if (days < platform.startGrowthDays) {
        const float progress
            = std::clamp(static_cast<float>(days) / static_cast<float>(platform.startGrowthDays), 0.0f, 1.0f);
        const float target
            = platform.releasePopularity + progress * (platform.targetStartPopularity - platform.releasePopularity);
        // Raising the result to the minimum here means a platform still in its start growth stays
        // in the market.
        next = std::max(share + factor * (target - share), platform.minPopularity);
    } else {
        // Age is about 1 at day 0 (10^0.15 / 1.4) and rises slowly, shrinking the growth term
        // while the decay term gains weight.
        const float age = std::pow(static_cast<float>(days) + 10.0f, 0.15f) / 1.4f;
        next = share * (1.0f + factor * (platform.popularityGrowthRate / age - age * platform.popularityDecayRate));
    }
    return next >= platform.minPopularity ? next : -1.0f;
}

float PopularityCurves::Console(float share, int days, float rating, float factor)
{
    float next = 0;
    if (days <= 90) {
        const float progress = std::clamp(static_cast<float>(days) / 90.0f, 0.0f, 1.0f);
        // The target climbs from the rating to five times it: rating 8 on day 45 gives 8 + 0.5 *
        // 32 = 24.
        const float target = rating + progress * (5.0f * rating - rating);
        next = share + factor * (target - share);
    } else if (days <= 180) {
        next = share
            * (1.0f + factor * 0.006f * std::pow(rating, 0.7f) / std::pow(static_cast<float>(days) + 10.0f, 0.1f));
    } else {
        // With rating 9 and factor 1, day 212 loses 32^0.2 * 0.03 = 6 %, so 50 becomes 47.
        next = share
            * (1.0f - factor * std::pow(static_cast<float>(days - 180), 0.2f) * (0.06f - 0.01f * std::sqrt(rating)));
    }
    next = std::clamp(next, ConsoleFloor, 100.0f);
    return next > ConsoleFloor ? next : -1.0f;
}

float PopularityCurves::Permanent(const GamingPlatform& platform, float share, float factor)
{
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires.
    return std::clamp(share * factor, platform.minPopularity, std::max(platform.minPopularity, 100.0f));
}

} // namespace brannoch
