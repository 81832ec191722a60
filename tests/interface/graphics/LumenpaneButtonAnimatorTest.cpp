/*
 * Checks the button look as a function of one state value, which is 0 at rest, 1 when hovered and
 * 1.12 when pressed. Activate() captures the rest look, pointer steps animate the state value on
 * the tweener, and LookFor() gives the look for a value without any time passing. The remaining
 * tests cover interrupted steps, repeated openings and the limits of the mixing helpers.
 */
#include "interface/graphics/LumenpaneButtonAnimator.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
using Animator = LumenpaneButtonAnimator;

Animator::Look RestLook(float brightness, float flatten)
{
    Animator::Look look;
    look.brightness = brightness;
    look.flatten = flatten;
    look.opacity = 0.5f;
    return look;
}
} // namespace

TEST(LumenpaneButtonAnimator, HoverAndPressFollowThePresetsTable)
{
    Tweener tweener;
    Animator subtle(tweener);
    subtle.Activate(RestLook(0, 0));
    EXPECT_NEAR(subtle.LookFor(1).brightness, 0.1f, 1e-6f);
    // A press moves the hovered value 6% of the way down to -1: 0.1 - 0.06 x 1.1 = 0.034.
    EXPECT_NEAR(subtle.LookFor(1.12f).brightness, 0.1f - 0.06f * (0.1f + 1), 1e-6f); // 0.034

    Animator primary(tweener);
    primary.preset = Animator::Preset::PrimaryGlass;
    primary.Activate(RestLook(0, 0.5f));
    const float hovered = primary.LookFor(1).flatten;
    EXPECT_NEAR(hovered, 0.57f, 1e-6f);
    // Hover lifts flatten from 0.5 to 0.57; the press then covers 42% of the 0.43 left up to 1,
    // about 0.7506.
    EXPECT_NEAR(primary.LookFor(1.12f).flatten, 0.57f + 0.42f * 0.43f, 1e-5f);
    EXPECT_NEAR(primary.LookFor(1).opacity, 0.55f, 1e-6f);
    EXPECT_NEAR(primary.LookFor(1).scale, 1.016f, 1e-6f);
}

TEST(LumenpaneButtonAnimator, PointerStepsAnimateTheStateAndTheLastOneWins)
{
    Tweener tweener;
    Animator animator(tweener);
    animator.Activate(RestLook(0, 0));
    animator.PointerEnter();
    // This stops inside the hover transition, so the press that follows has a running tween to
    // replace.
    tweener.Update(0.07);
    const float halfway = animator.T();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    animator.PointerDown(); // takes over from where the hover stands
    tweener.Update(0.1);
    EXPECT_FLOAT_EQ(animator.T(), 1.12f);
    animator.PointerUp();
    tweener.Update(0.2);
    EXPECT_FLOAT_EQ(animator.T(), 1.0f) << "released over the button: hovered";
    animator.PointerExit();
    tweener.Update(0.2);
    EXPECT_FLOAT_EQ(animator.T(), 0.0f);
}

TEST(LumenpaneButtonAnimator, ADeactivationWhileHoveredRestoresTheRestLook)
{
    Tweener tweener;
    Animator animator(tweener);
    const Animator::Look rest = RestLook(0.2f, 0.1f);
    animator.Activate(rest);
    for (int opening = 0; opening < 3; ++opening) {
        animator.PointerEnter();
        tweener.Update(0.2);
        EXPECT_GT(animator.Shown().brightness, rest.brightness);
        animator.Deactivate();
        // No tweener update lies between, so the rest look must be back as soon as Deactivate()
        // returns.
        EXPECT_EQ(animator.Shown(), animator.LookFor(0));
        // The next opening captures what is shown: the rest look, not the hovered one.
        animator.Activate(animator.Shown());
        EXPECT_NEAR(animator.Base().brightness, rest.brightness, 1e-6f);
        EXPECT_NEAR(animator.Base().scale, 1.0f, 1e-6f);
    }
    // Three openings and closings must not leave a tween behind.
    EXPECT_EQ(tweener.Count(), 0u);
}

TEST(LumenpaneButtonAnimator, BoundsHoldTheLookInsideItsRange)
{
    EXPECT_FLOAT_EQ(Animator::MoveTowardBound(2, 0.5f, -1, 1, 1), 1); // limited first, no room above
    // With the amount cut from 3 to 1 the step is 0.5 x 1 = 0.5 downwards; uncut it would run into
    // the bound at -1.
    EXPECT_FLOAT_EQ(Animator::MoveTowardBound(0, -0.5f, -1, 1, 3), -0.5f); // the amount is limited to 1
    // A change of 0 leaves the value where it is, even at the full amount.
    EXPECT_FLOAT_EQ(Animator::MoveToward01(0.3f, 0, 1), 0.3f);
}

} // namespace brannoch
