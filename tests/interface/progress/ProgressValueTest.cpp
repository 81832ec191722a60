/*
 * Checks how a progress value is limited, moved towards a target and turned into lengths and
 * positions for drawing. SetValue changes the value at once, while ValueTransition may start a
 * move that continues only as Advance is given time. Bars and rings differ in how small a change
 * they will animate, and the drawing sums need no object.
 */
#include "interface/progress/ProgressValue.h"

#include <gtest/gtest.h>
#include <limits>

namespace brannoch {
namespace {

TEST(ProgressValueTest, BarReadsOnlyNormalNumbersWithinZeroToOne)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float in;
        float shown;
    };
    // Infinity is not treated as a very large number: it reads 0, while the finite 1.7 is cut to
    // 1.
    for (const Case c :
        { Case { nan, 0 }, { inf, 0 }, { -inf, 0 }, { tiny, 0 }, { 1.7f, 1 }, { -0.2f, 0 }, { 0.4f, 0.4f } }) {
        ProgressValue bar;
        bar.SetValue(c.in);
        EXPECT_FLOAT_EQ(bar.Value(), c.shown) << c.in;
    }
    ProgressValue ring(ProgressValue::Kind::Ring);
    ring.SetValue(1.7f);
    EXPECT_FLOAT_EQ(ring.Value(), 1);
}

TEST(ProgressValueTest, BarSetsSmallChangesAtOnceAndEasesLargerOnes)
{
    ProgressValue bar;
    bar.SetValue(0.5f);
    // A change of 0.003 is too small for a bar to animate, while the next one, from 0.503 to 0.6,
    // is large enough.
    bar.ValueTransition(0.503f);
    EXPECT_FALSE(bar.InTransition());
    EXPECT_FLOAT_EQ(bar.Value(), 0.503f);

    bar.ValueTransition(0.6f);
    ASSERT_TRUE(bar.InTransition());
    // The default move lasts 0.25, so this is half of it: 0.503 + 0.097 / 2 = 0.5515.
    bar.Advance(0.125f);
    // Half-way through an in-out quadratic ease is half-way along.
    EXPECT_NEAR(bar.Value(), 0.5515f, 1e-4);
    bar.Advance(0.125f);
    EXPECT_FALSE(bar.InTransition());
    EXPECT_FLOAT_EQ(bar.Value(), 0.6f);
    EXPECT_FALSE(bar.Advance(0.1f));
}

TEST(ProgressValueTest, SmallChangeStopsTheMoveUnderWay)
{
    // A quick tap that starts a fill and lets go at once must not leave the bar filling to the old target.
    ProgressValue bar;
    bar.ValueTransition(1, 1);
    bar.Advance(0.01f);
    // The bar has barely left 0, so returning there is a small change that is set at once. That
    // path must also cancel the move to 1, or the next Advance would fill the bar.
    bar.ValueTransition(0);
    EXPECT_FALSE(bar.InTransition());
    bar.Advance(1);
    EXPECT_LT(bar.Value(), ProgressValue::BarStep);
}

TEST(ProgressValueTest, NewMoveStartsFromTheValueReachedAndEndAnimStopsWhereItStands)
{
    ProgressValue bar;
    bar.ValueTransition(1, 1);
    bar.Advance(0.5f);
    const float reached = bar.Value();
    bar.ValueTransition(0, 1);
    // A very short step shows that the new move begins at the value reached, with no jump to
    // either end.
    bar.Advance(0.0001f);
    EXPECT_NEAR(bar.Value(), reached, 1e-3);
    bar.EndAnim();
    const float stopped = bar.Value();
    EXPECT_FALSE(bar.Advance(1));
    EXPECT_FLOAT_EQ(bar.Value(), stopped);
}

TEST(ProgressValueTest, RingMovesForAnyRealChange)
{
    ProgressValue ring(ProgressValue::Kind::Ring);
    ring.SetValue(0.5f);
    // The same 0.003 that a bar sets at once is animated by a ring; only an equal value starts no
    // move.
    ring.ValueTransition(0.503f);
    EXPECT_TRUE(ring.InTransition());
    ring.SetValue(0.5f);
    ring.ValueTransition(0.5f);
    EXPECT_FALSE(ring.InTransition());
}

TEST(ProgressValueTest, RoundedFillNeverShrinksBelowItsThickness)
{
    // A fill of 0.02 of 400 is 8, shorter than the thickness of 20, so the rounded one is raised
    // to 20 and the plain one stays at 8.
    EXPECT_FLOAT_EQ(ProgressValue::FillLength(0.02f, 400, 20, true), 20);
    EXPECT_FLOAT_EQ(ProgressValue::FillLength(0, 400, 20, true), 20);
    EXPECT_FLOAT_EQ(ProgressValue::FillLength(0.02f, 400, 20, false), 8);
    EXPECT_FLOAT_EQ(ProgressValue::FillLength(0.5f, 400, 20, true), 200);
}

TEST(ProgressValueTest, RingCapGoesBottomLeftTopRight)
{
    // The cap sits on the middle line of the ring, half the thickness in from the outer radius: 40
    // - 4 = 36.
    const float r = 40 - 8 * 0.5f;
    struct Case {
        float value;
        float x;
        float y;
    };
    for (const Case c : { Case { 0, 0, -r }, { 0.25f, -r, 0 }, { 0.5f, 0, r }, { 0.75f, r, 0 } }) {
        const ProgressValue::Cap cap = ProgressValue::RingCap(c.value, 40, 8);
        EXPECT_NEAR(cap.x, c.x, 1e-4) << c.value;
        EXPECT_NEAR(cap.y, c.y, 1e-4) << c.value;
    }
    EXPECT_FLOAT_EQ(ProgressValue::RingCap(0.25f, 40, 8).gradientAngle, -180);
}

} // namespace
} // namespace brannoch
