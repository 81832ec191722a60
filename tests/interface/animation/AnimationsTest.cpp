/*
 * Plays interface animations on fake elements and checks their state at chosen moments of
 * simulated time. A call on Animations applies its immediate changes and leaves the rest to the
 * shared Tweener, which moves only when Run or Update advances it; state read right after a call
 * is therefore what was set at once. Several tests start a second animation on the same element,
 * to fix which one wins and from where it starts.
 */
#include "interface/animation/Animations.h"

#include "interface/animation/FakeElement.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

namespace brannoch {

using testing::FakeElement;
using testing::FakeVolume;

class AnimationsTest : public ::testing::Test {
protected:
    /// Runs frames of `frame` seconds until `seconds` have passed.
    void Run(double seconds, double frame = 0.01)
    {
        // Rounding keeps a quotient just below a whole number from losing a frame: 0.125 s in
        // frames of 0.0125 s makes 10.
        for (long i = std::lround(seconds / frame); i > 0; --i)
            tweener.Update(frame);
    }

    // Declared before the animations, which are constructed with it.
    Tweener tweener;
    Animations animations { tweener };
};

TEST_F(AnimationsTest, ShowsFadeFromTransparentOrFromWhereTheyStand)
{
    FakeElement hidden;
    hidden.active = false;
    // The leftover alpha of an inactive element is ignored and its fade starts at 0. An active
    // one, like the second below, starts where it stands: 0.4 + 0.5 x 0.6 = 0.7.
    hidden.alpha = 1;
    animations.OpenCG(hidden);
    EXPECT_TRUE(hidden.active);
    EXPECT_FLOAT_EQ(hidden.alpha, 0);
    Run(0.125, 0.0125);
    EXPECT_NEAR(hidden.alpha, 0.5f, 1e-4f);
    Run(0.2);
    EXPECT_FLOAT_EQ(hidden.alpha, 1);

    FakeElement half;
    half.alpha = 0.4f;
    animations.OpenCG(half, 1.0f, 0, 1, Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(half.alpha, 0.7f, 0.02f);
}

TEST_F(AnimationsTest, AHideStopsInputAtOnceAndDeactivatesWhenDone)
{
    FakeElement panel;
    animations.CloseCG(panel);
    EXPECT_FALSE(panel.interactive);
    EXPECT_TRUE(panel.active);
    Run(0.3);
    EXPECT_FALSE(panel.active);
    EXPECT_FLOAT_EQ(panel.alpha, 0);

    // A show that follows a hide wins: the stopped hide never deactivates the panel.
    FakeElement other;
    animations.CloseCG(other);
    Run(0.1);
    animations.OpenCG(other);
    Run(1.0);
    EXPECT_TRUE(other.active);
    EXPECT_TRUE(other.interactive);
    EXPECT_FLOAT_EQ(other.alpha, 1);
}

TEST_F(AnimationsTest, ADelayedShowIsNotCancelledByALaterHide)
{
    FakeElement panel;
    animations.OpenCG(panel, 0.25f, 0.5f);
    // The hide acts at once and leaves the waiting show in place. It is done by 0.3 s, the show
    // begins at 0.5 s and is complete at 0.75 s, before the last check at 0.85 s.
    animations.CloseCG(panel);
    Run(0.3);
    EXPECT_FALSE(panel.active);
    Run(0.25);
    EXPECT_TRUE(panel.active);
    Run(0.3);
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    EXPECT_TRUE(panel.interactive);
}

TEST_F(AnimationsTest, ScalesPopInWithOvershootAndPopOutToZero)
{
    FakeElement element;
    element.active = false;
    // The element is activated and flattened at once, although its growth waits two seconds; z
    // stays 1.
    animations.ScaleIn(element, 0.25f, 2.0f);
    EXPECT_TRUE(element.active);
    EXPECT_EQ(element.scale, (Vec3 { 0, 0, 1 }));
    Run(1.9);
    EXPECT_FLOAT_EQ(element.scale.x, 0);
    float peak = 0;
    // Samples each frame from 1.9 s to 2.3 s, because the overshoot passes before the scale
    // settles and a check at the end alone would miss it.
    for (int i = 0; i < 40; ++i) {
        tweener.Update(0.01);
        peak = std::max(peak, element.scale.x);
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_FLOAT_EQ(element.scale.x, 1);

    FakeElement a, b;
    animations.ScaleOut(a);
    // One element serves as both the scaled and the faded part. Unlike ScaleOut, this variant
    // takes z to 0 as well.
    animations.ScaleAndFadeOut(b, b);
    Run(0.4);
    EXPECT_EQ(a.scale, (Vec3 { 0, 0, 1 }));
    EXPECT_EQ(b.scale, (Vec3 { 0, 0, 0 }));
    EXPECT_FALSE(a.active);
    EXPECT_FALSE(b.active);
}

TEST_F(AnimationsTest, PageSwitchSlidesByTheCanvasWidthAtTheInterfaceScale)
{
    for (const float scale : { 1.0f, 0.85f }) {
        FakeElement going, coming;
        coming.active = false;
        int swipes = 0;
        // Holds its own copy of the scale, so the last function set stays valid after the loop.
        // That is why the switch back at the end still expects 0.85.
        animations.interfaceScale = [scale] { return scale; };
        sigc::connection swipe = animations.onPageSwitch.connect([&] { ++swipes; });
        animations.PageSwitchAnimationHorizontal(going, going, coming, coming);
        const float distance = 1920.0f / scale;
        // The incoming page is placed one canvas width aside immediately, 1920 / 0.85 = 2258.8 at
        // the smaller scale, so it cannot be seen before it slides.
        EXPECT_FLOAT_EQ(coming.position.x, distance);
        Run(0.1);
        EXPECT_FLOAT_EQ(coming.position.x, distance); // starts moving only after its delay
        Run(0.1);
        EXPECT_FLOAT_EQ(coming.position.x, 0);
        EXPECT_TRUE(coming.active);
        Run(0.06);
        EXPECT_FLOAT_EQ(going.position.x, -distance);
        EXPECT_FALSE(going.active);
        EXPECT_EQ(swipes, 1);
        // The slot refers to a counter local to this pass, so it must be disconnected before the
        // counter goes out of scope.
        swipe.disconnect();
    }
    FakeElement going, coming;
    animations.PageSwitchAnimationHorizontalBack(going, going, coming, coming);
    EXPECT_FLOAT_EQ(coming.position.x, -1920.0f / 0.85f);
}

TEST_F(AnimationsTest, PulsesReturnToTheColourBeforeTheFirstPulse)
{
    FakeElement text;
    const Rgba white { 1, 1, 1, 1 };
    animations.PulseColorAnimation(text, Animations::Refusal);
    Run(0.3);
    EXPECT_EQ(text.color, Animations::Refusal);
    // Starts while the text is still red. Taking the current colour as the one to return to would
    // leave it red for good.
    animations.PulseColorAnimation(text, Animations::Refusal);
    Run(0.55); // 0.5 s after the second pulse reached red
    EXPECT_EQ(text.color, Animations::Refusal);
    Run(0.4);
    EXPECT_EQ(text.color, white);

    // A colour its screen gives it later is not learned.
    text.color = { 0, 1, 0, 1 };
    animations.PulseColorAnimation(text, Animations::Refusal);
    Run(1.0);
    EXPECT_EQ(text.color, white);
}

TEST_F(AnimationsTest, CountsFrameByFrameAndEndsOnTheExactValue)
{
    FakeElement label;
    animations.TextValueAnimation(label, "{0}$", 0, 1000);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 15; ++frame) {
        tweener.Update(0.02);
        shown.push_back(label.text);
    }
    for (int k = 0; k < 12; ++k) // about 80, 160, ... 960, each truncated toward zero
        EXPECT_NEAR(std::stoi(shown[k]), 80 * (k + 1), 1) << k;
    // Each frame adds 1000 x 0.02 / 0.25 = 80. The 13th falls at 0.26 s, past the end, and must
    // show the target itself instead of 1040.
    EXPECT_EQ(shown[12], "1000$");
    EXPECT_EQ(shown[14], "1000$");
    for (const std::string& text : shown)
        EXPECT_LE(std::stoi(text), 1000);
    // A finished count leaves nothing behind under the label's text key.
    EXPECT_FALSE(tweener.HasTweens(label.Key(AnimationTarget::Channel::Text)));
}

TEST_F(AnimationsTest, TheNewestCountOnALabelReplacesTheRunningOne)
{
    FakeElement label;
    // This count waits 0.5 s, during which the second one runs to its end at 600. At 0.55 s it has
    // run for only 0.05 s, and it finishes at 1.5 s.
    animations.TextValueAnimation(label, "{0}", 0, 100, 1.0f, 0.5f);
    animations.TextValueAnimation(label, "{0}", 500, 600, 0.25f, 0);
    Run(0.3);
    EXPECT_EQ(label.text, "600");
    Run(0.25);
    EXPECT_LT(std::stoi(label.text), 100); // the delayed count took over from its own start
    Run(1.2);
    EXPECT_EQ(label.text, "100");
}

TEST_F(AnimationsTest, CountsRealsAndSeveralValuesWithTheirSigns)
{
    FakeElement label;
    animations.TextDecimalValueAnimation(label, "+{0:F1}%", 0, 12.5f);
    Run(0.4);
    EXPECT_EQ(label.text, "+12.5%");
    // A rating counts with two decimals and comes to rest in its short form.
    animations.TextDecimalValueAnimation(
        label, "Total: {0:F2} / 10", 0, 9.5f, 0.25f, 0, Ease::Linear, "Total: 9.5 / 10");
    Run(0.1);
    EXPECT_NE(label.text, "Total: 9.5 / 10");
    Run(0.4);
    EXPECT_EQ(label.text, "Total: 9.5 / 10");

    // The last list asks for a plus sign value by value. Zero gets one, a negative number keeps
    // its minus, and the third value, beyond the end of the list, gets none.
    animations.TextFormattedValueAnimationMultiple(
        label, "{0} / {1} / {2}", { 10, 5, 0 }, { 0, -1234, 1500000 }, 0.25f, 0, Ease::Linear, {}, { true, true });
    Run(0.4);
    EXPECT_EQ(label.text, "+0 / -1,234 / 1,500,000");

    // Counts across the whole range stay inside it.
    animations.TextFormattedValueAnimation(label, "{0}", INT64_MIN, INT64_MAX);
    Run(0.4);
    // The distance between the two ends is 2^64 - 1, which a signed 64-bit number cannot hold.
    EXPECT_EQ(label.text, "9,223,372,036,854,775,807");

    animations.TextValueAnimationMultiple(label, "{0} {1}", { 0, 0 }, { -2.5f, 3 }, 0.25f, 0, Ease::Linear, { true });
    Run(0.4);
    EXPECT_EQ(label.text, "-2.5 3");
}

TEST_F(AnimationsTest, TypedTextFadesEachCharacterInWithoutCuttingMarkup)
{
    FakeElement label;
    animations.TextPrintSmoothAnimation(label, "abc", 1.0f);
    tweener.Update(0.01); // starts, empty
    EXPECT_EQ(label.text, "");
    tweener.Update(0.5);
    // The first update only starts the typing, so the progress is 0.5 x 3 characters = 1.5: a is
    // complete, b is half faded in, with 0.5 x 255 truncated to 127 or 7F, and c is invisible.
    EXPECT_EQ(label.text, "a<alpha=#7F>b<invisible>c");
    Run(0.6);
    EXPECT_EQ(label.text, "abc");

    // The fading alpha stands after the tags before its character, and no tag is ever cut.
    struct Case {
        const char* text;
        double at; // seconds into a typing of 1 s
        const char* shown;
    };
    // Tags do not count as characters, except a sprite, which does: the second row has three, with
    // the sprite half shown. The accented letter counts as one and is not split.
    const Case cases[] = {
        { "a<color=#FF0000FF>bc", 0.5, "a<color=#FF0000FF><alpha=#7F>b<invisible>c" },
        { "<b>x</b><sprite=0>y", 0.5, "<b>x</b><alpha=#7F><sprite=0><invisible>y" },
        { "<size=80%>é", 0.5, "<size=80%><alpha=#7F>é" },
    };
    for (const Case& c : cases) {
        animations.TextPrintSmoothAnimation(label, c.text, 1.0f);
        tweener.Update(0.01);
        tweener.Update(c.at);
        EXPECT_EQ(label.text, c.shown) << c.text;
    }

    // This variant shows a character whole or not at all, so no alpha tag appears.
    animations.TextPrintAnimation(label, "<color=#FF0000FF>ab</color><sprite=0>c", 1.0f);
    tweener.Update(0.01);
    tweener.Update(0.5); // 2 of 4 characters
    EXPECT_EQ(label.text, "<color=#FF0000FF>ab<invisible></color><sprite=0>c");
}

TEST_F(AnimationsTest, OffsetsMoveFromWhereTheLastTransitionStopped)
{
    FakeElement panel;
    animations.OffsetMaxTransition(panel, { -200, 0 }, 1.0f, 0, Ease::Linear);
    Run(0.51);
    const float stopped = panel.offsetMax.x;
    EXPECT_NEAR(stopped, -100, 3);
    animations.OffsetMaxTransition(panel, { 0, 0 }, 1.0f, 0, Ease::Linear);
    // The first frame only starts the transition, so the offset must still be exactly where the
    // previous one was stopped, without a jump.
    tweener.Update(0.01);
    EXPECT_FLOAT_EQ(panel.offsetMax.x, stopped);
    Run(1.1);
    EXPECT_FLOAT_EQ(panel.offsetMax.x, 0);
}

TEST_F(AnimationsTest, VolumeMovesLinearly)
{
    FakeVolume music;
    animations.VolumeTransition(music, 0, 0.25f);
    Run(0.125, 0.0125);
    EXPECT_NEAR(music.volume, 0.5f, 1e-4f);
    Run(0.2, 0.0125);
    EXPECT_FLOAT_EQ(music.volume, 0);
    // A length of zero sets the volume within the call, with no update needed.
    animations.VolumeTransition(music, 0.7f, 0);
    EXPECT_FLOAT_EQ(music.volume, 0.7f);
}

TEST_F(AnimationsTest, AnAnimationOfADestroyedElementEndsWithoutTouchingIt)
{
    auto element = std::make_unique<FakeElement>();
    animations.CloseCG(*element);
    animations.TextPrintSmoothAnimation(*element, "hello");
    // Still waiting when the element is destroyed, so it would first touch it at 0.5 s. Like the
    // two running ones, it must leave the tweener.
    animations.OpenCG(*element, 0.25f, 0.5f);
    element.reset();
    Run(1.0);
    EXPECT_EQ(tweener.Count(), 0u);
}

} // namespace brannoch
