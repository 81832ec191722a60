#include "core/market/PopularityCurves.h"

#include "core/data/GamingPlatform.h"

#include <cmath>
#include <gtest/gtest.h>

namespace brannoch {

namespace {
GamingPlatform Curved()
{
    GamingPlatform platform;
    platform.releasePopularity = 10;
    platform.targetStartPopularity = 30;
    platform.startGrowthDays = 100;
    platform.popularityGrowthRate = 0.02f;
    platform.popularityDecayRate = 0.05f;
    platform.minPopularity = 4;
    return platform;
}
} // namespace

TEST(PopularityCurves, APlatformGrowsTowardsItsStartShareThenFadesWithAgeAndLeavesBelowItsMinimum)
{
    const GamingPlatform platform = Curved();
    // Half-way through the growth the target is 20; the factor takes that part of the way.
    EXPECT_FLOAT_EQ(PopularityCurves::Platform(platform, 10, 50, 1.0f), 20);
    EXPECT_FLOAT_EQ(PopularityCurves::Platform(platform, 10, 50, 0.8f), 18);
    // The growth phase never goes below the minimum.
    GamingPlatform fading = platform;
    fading.releasePopularity = 0;
    fading.targetStartPopularity = 0;
    EXPECT_FLOAT_EQ(PopularityCurves::Platform(fading, 1, 0, 0.8f), 4);
    // Afterwards: b = (days + 10)^0.15 / 1.4 and share × (1 + r × (growth / b − b × decay)).
    const float b = std::pow(1010.0f, 0.15f) / 1.4f;
    EXPECT_FLOAT_EQ(PopularityCurves::Platform(platform, 20, 1000, 1.0f), 20 * (1 + (0.02f / b - b * 0.05f)));
    EXPECT_FLOAT_EQ(PopularityCurves::Platform(platform, 4.01f, 1000, 1.2f), -1);
}

TEST(PopularityCurves, AConsoleClimbsWithItsRatingForAQuarterAndRetiresAtFivePercent)
{
    // Rating 8: day 45 aims at 8 + 0.5 × 32 = 24, day 90 at 40.
    EXPECT_FLOAT_EQ(PopularityCurves::Console(10, 45, 8, 1.0f), 24);
    EXPECT_FLOAT_EQ(PopularityCurves::Console(10, 90, 8, 1.0f), 40);
    EXPECT_GT(PopularityCurves::Console(30, 120, 8, 1.0f), 30);
    EXPECT_LT(PopularityCurves::Console(30, 400, 8, 1.0f), 30);
    // Held within 5..100, and exactly 5 is out.
    EXPECT_FLOAT_EQ(PopularityCurves::Console(99, 90, 30, 1.03f), 100);
    EXPECT_FLOAT_EQ(PopularityCurves::Console(5, 300, 1, 1.0f), -1);
    EXPECT_FLOAT_EQ(PopularityCurves::Console(10, 0, 1, 1.0f), -1);
}

} // namespace brannoch
