/*
 * Drives the glass button's animator through pointer events and frames, and checks the state it
 * shows and the click stack that strengthens it. The animator learns about the pointer in two
 * ways: from the event calls and from two callbacks it can ask at any time. Tests set the flags
 * behind those callbacks apart from the events to imitate a missed release or a pointer that
 * slides away. Time moves only through Run().
 */
#include "interface/graphics/LiquidGlassStateAnimator.h"
#include "platform/time/Tweener.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
class LiquidGlassTest : public ::testing::Test {
protected:
    // The callbacks read the fixture's flags at the time of the call, so a test can change them
    // after construction.
    LiquidGlassTest()
        : animator({ [this] { return down; }, [this] { return over; } })
    { }
    void Run(double seconds)
    {
        // The small margin stops rounding in the summed frames from adding one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            Tweener::Instance().Update(1.0 / 60);
            animator.Update(1.0f / 60);
        }
    }
    void Click()
    {
        // The flag changes before the matching event so that both sources agree. No time passes
        // inside a click, so clicks in a row lose nothing to decay.
        down = true;
        animator.PointerDown();
        down = false;
        animator.PointerUp();
    }
    bool down = false;
    bool over = true;
    LiquidGlassStateAnimator animator;
};
} // namespace

TEST_F(LiquidGlassTest, QuickClicksStackUpToTheLimit)
{
    Click();
    EXPECT_FLOAT_EQ(animator.Stack(), 1);
    Click();
    Click();
    EXPECT_FLOAT_EQ(animator.Stack(), 3);
    Click();
    Click();
    EXPECT_FLOAT_EQ(animator.Stack(), 4);
    // At factor 2 the peak doubles its glass channels.
    Run(0.1);
    const GlassState peak = GlassState::Interpolate(
        GlassState::DefaultPressPeak(), GlassState::DefaultPressPeak(), 1, 2, GlassState::Limits());
    EXPECT_FLOAT_EQ(peak.foregroundOpacity, 0.22f);
    EXPECT_FLOAT_EQ(peak.vibrancy, 0.76f);
    EXPECT_FLOAT_EQ(peak.filletCurvature, 2.32f);
    // At 6 per second a full stack of 4 is gone after about 0.67 s.
    Run(1.0);
    EXPECT_FLOAT_EQ(animator.Stack(), 0);
}

TEST_F(LiquidGlassTest, StackDecaysBetweenClicks)
{
    Click();
    Run(0.1); // 6 per second: 0.6 gone
    Click();
    // 1 - 0.6 + 1 = 1.4.
    EXPECT_NEAR(animator.Stack(), 1.4f, 1e-4f);
}

TEST_F(LiquidGlassTest, HoldingSettlesAndSlidingOffReturnsToBase)
{
    animator.PointerEnter();
    Run(0.3);
    down = true;
    animator.PointerDown();
    Run(0.5);
    EXPECT_TRUE(animator.InHoldState());
    EXPECT_FLOAT_EQ(animator.Shown().filletCurvature, GlassState::DefaultPressHold().filletCurvature);

    // No exit event is sent; the animator has to notice through its callback while the button is
    // still held.
    over = false;
    Run(0.3);
    EXPECT_FALSE(animator.InHoldState());
    EXPECT_FLOAT_EQ(animator.Shown().filletCurvature, GlassState::DefaultBase().filletCurvature);
}

TEST_F(LiquidGlassTest, ReleasingOverTheButtonReturnsToHover)
{
    down = true;
    animator.PointerDown();
    Run(0.5);
    ASSERT_TRUE(animator.InHoldState());
    down = false;
    animator.PointerUp();
    // The over flag is still true, so the release ends in hover although no enter event was sent.
    Run(0.3);
    EXPECT_FLOAT_EQ(animator.Shown().transform.x, GlassState::DefaultHover().transform.x);
}

TEST_F(LiquidGlassTest, AMissedReleaseClearsThePressOnTheNextFrame)
{
    down = true;
    animator.PointerDown();
    down = false; // the button never hears the release
    Run(1.0 / 60);
    EXPECT_FALSE(animator.IsPointerDown());
}

TEST_F(LiquidGlassTest, InterruptedTransitionJumpsToItsEnd)
{
    animator.PointerEnter();
    Run(0.05);
    // After 0.05 s the hover transition is still under way. It is finished at once, and the way
    // back to base starts from the full hover state.
    animator.PointerExit();
    EXPECT_FLOAT_EQ(animator.CurrentState().elevation, GlassState::DefaultHover().elevation);
    EXPECT_FLOAT_EQ(animator.Shown().elevation, GlassState::DefaultHover().elevation);
    Run(0.3);
    EXPECT_FLOAT_EQ(animator.Shown().elevation, 0);
}

TEST_F(LiquidGlassTest, OpacityIsLimitedAgainAfterTheStack)
{
    GlassState bright = GlassState::DefaultBase();
    bright.foregroundOpacity = 0.8f;
    bright.vibrancy = 1.5f;
    // The factor of 2 takes opacity from 0.8 to 1.6, which is cut to 1, while vibrancy goes from
    // 1.5 to 3 and stays there.
    const GlassState look = GlassState::Interpolate(bright, bright, 1, 2, GlassState::Limits());
    EXPECT_FLOAT_EQ(look.foregroundOpacity, 1);
    EXPECT_FLOAT_EQ(look.vibrancy, 3); // not limited after the factor
}

} // namespace brannoch
