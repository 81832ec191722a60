/*
 * Steps a loading bar through simulated frames and checks its turning, its fades and its immediate
 * changes. The clock is created before the bar in each test, because fades only move when its
 * frames update the tweener.
 */
#include "menu/LoadingBar.h"
#include "menu/MenuTestClock.h"

#include <gtest/gtest.h>

namespace brannoch::testing {

TEST(LoadingBar, TurnsClockwiseAndFadesInAndOut)
{
    MenuTestClock clock;
    LoadingBar bar;
    const float start = bar.Rotation();
    clock.Run(0.25);
    // A quarter of a second is 15 frames of 12 degrees each, 180 in all; clockwise counts
    // downwards.
    EXPECT_NEAR(bar.Rotation() - start, -180, 0.5) << "720 degrees a second, clockwise";

    bar.Show(0.5f);
    EXPECT_TRUE(bar.Active());
    EXPECT_FLOAT_EQ(bar.Alpha(), 0);
    clock.Run(0.25);
    // Half of the fade has passed; the wide bounds leave its easing open.
    EXPECT_GT(bar.Alpha(), 0.3f);
    EXPECT_LT(bar.Alpha(), 0.7f);
    clock.Run(0.3);
    EXPECT_FLOAT_EQ(bar.Alpha(), 1);

    bar.Close(0.25f);
    clock.Run(0.1);
    EXPECT_TRUE(bar.Active());
    clock.Run(0.2);
    EXPECT_FALSE(bar.Active());
    EXPECT_FLOAT_EQ(bar.Alpha(), 0);

    bar.ShowInstantly();
    EXPECT_FLOAT_EQ(bar.Alpha(), 1);
    EXPECT_TRUE(bar.Active());
}

TEST(LoadingBar, WithoutAPictureItShowsAndHidesAtOnce)
{
    MenuTestClock clock;
    LoadingBar bar(false);
    bar.Show(0.5f);
    EXPECT_TRUE(bar.Active());
    bar.Close(0.5f);
    EXPECT_FALSE(bar.Active());
}

TEST(LoadingBar, ClosingADestroyedBarsFadeDoesNothing)
{
    MenuTestClock clock;
    {
        LoadingBar bar;
        bar.Show(0.5f);
        bar.Close(0.5f);
    }
    // Runs well past both fades, so a callback left behind by the destroyed bar would fire here.
    clock.Run(1.0);
    EXPECT_EQ(Tweener::Instance().Count(), 0u);
}

} // namespace brannoch::testing
