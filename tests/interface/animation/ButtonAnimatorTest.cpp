/*
 * Sends pointer and click events to a button animator and checks the scale and colour of its face
 * over simulated time. Hover and click have separate settings, and the animator takes the rest
 * look from the face when it is created, so the face must be at rest by then. After an event only
 * Run moves the face, while Deactivate restores it at once.
 */
#include "interface/animation/ButtonAnimator.h"

#include "interface/animation/Animations.h"
#include "interface/animation/FakeElement.h"

#include <cmath>
#include <gtest/gtest.h>

namespace brannoch {

using testing::FakeElement;

class ButtonAnimatorTest : public ::testing::Test {
protected:
    void Run(double seconds)
    {
        for (long i = std::lround(seconds / 0.005); i > 0; --i)
            tweener.Update(0.005);
    }
    // The settings keep a plain pointer to the target, which must outlive them.
    static AnimationSettings Scaling(FakeElement& target, float reaction)
    {
        AnimationSettings s;
        s.enabled = true;
        s.scaleEnabled = true;
        s.scaleTarget = &target;
        s.scaleInValue = { reaction, reaction, reaction };
        return s;
    }

    Tweener tweener;
    Animations animations { tweener };
    FakeElement face;
};

TEST_F(ButtonAnimatorTest, ClicksAccumulateByLessEachTimeAndSpringBack)
{
    AnimationSettings click = Scaling(face, 1.1f);
    click.fadeInTime = 0.5f; // each click returns after this long
    ButtonAnimator button(animations, {}, click);
    button.OnClick();
    Run(0.3);
    EXPECT_NEAR(face.scale.x, 1.1f, 1e-4f);
    button.OnClick();
    Run(0.18); // the first click's return comes at 0.5 s
    // The second click adds 0.1 / 2^1.5 = 0.035, for a scale of 1.135. This is read at 0.48 s,
    // just before the return begins.
    EXPECT_NEAR(face.scale.x, 1.1f + 0.1f / std::pow(2.0f, 1.5f), 1e-3f);
    Run(0.15);
    EXPECT_NEAR(face.scale.x, 1.0f, 1e-4f);
}

TEST_F(ButtonAnimatorTest, TheClickReturnsToTheHoverLookWhileThePointerStaysOver)
{
    // Hover grows and a click shrinks: from the hover look the ratio is negative, which must not poison the scale.
    ButtonAnimator button(animations, Scaling(face, 1.05f), Scaling(face, 0.9f));
    button.PointerEnter();
    Run(0.2);
    button.OnClick();
    Run(0.05);
    EXPECT_FALSE(std::isnan(face.scale.x));
    // The click look has to win over the hover look for a moment, even with the pointer still over
    // the button.
    EXPECT_LT(face.scale.x, 1.0f);
    Run(0.4);
    EXPECT_NEAR(face.scale.x, 1.05f, 1e-4f);
}

TEST_F(ButtonAnimatorTest, DeactivatingAHoveredButtonRestoresItsRestLook)
{
    AnimationSettings hover = Scaling(face, 1.1f);
    hover.colorEnabled = true;
    hover.colorTarget = &face;
    hover.colorInValue = { 0.5f, 0.5f, 1, 1 };
    ButtonAnimator button(animations, hover, {});
    button.PointerEnter();
    Run(0.3);
    button.Deactivate();
    EXPECT_FALSE(button.IsPointerOver());
    EXPECT_EQ(face.scale, (Vec3 { 1, 1, 1 }));
    EXPECT_EQ(face.color, (Rgba { 1, 1, 1, 1 }));
    // No leftover hover tween may move the face again.
    Run(0.3);
    EXPECT_EQ(face.scale, (Vec3 { 1, 1, 1 }));

    // Made again, it captures the same rest look.
    ButtonAnimator again(animations, hover, {});
    EXPECT_EQ(again.Hover().scaleOutValue, (Vec3 { 1, 1, 1 }));
}

TEST_F(ButtonAnimatorTest, AnElementWithoutAButtonHoversButIgnoresClicks)
{
    // The last argument marks the element as no button: the click settings are given but must have
    // no effect.
    ButtonAnimator button(animations, Scaling(face, 1.1f), Scaling(face, 1.2f), false);
    button.OnClick();
    Run(0.3);
    EXPECT_FLOAT_EQ(face.scale.x, 1);
    button.PointerEnter();
    Run(0.3);
    EXPECT_NEAR(face.scale.x, 1.1f, 1e-4f);
}

} // namespace brannoch
