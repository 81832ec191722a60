/*
 * Checks how panels open and close and how a vertical list places its children, using fake
 * elements and time that is moved by hand. Panels and list start their moves through the fixture's
 * animations, which use its tweener, so a move only advances when Run steps that tweener. Checks
 * made before Run therefore see the state right after a call, and later ones see the move under
 * way or done.
 */
#include "interface/animation/Animations.h"
#include "interface/animation/FakeElement.h"
#include "interface/panels/AnimatedLayoutVertical.h"
#include "interface/panels/UIPanel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace brannoch {

using testing::FakeElement;

class PanelsTest : public ::testing::Test {
protected:
    void Run(double seconds)
    {
        // The division can land just beside a whole number, so it is rounded, not truncated, to
        // avoid losing a step.
        for (long i = std::lround(seconds / 0.01); i > 0; --i)
            tweener.Update(0.01);
    }

    // Must stay above animations, which is built from it: members are constructed in the order
    // they are declared.
    Tweener tweener;
    Animations animations { tweener };
};

TEST_F(PanelsTest, ShowingAShownPanelOrHidingAHiddenOneDoesNothing)
{
    FakeElement element;
    UIPanel panel(element, animations);
    EXPECT_TRUE(panel.IsEnabled());
    element.active = false; // something else hid the element
    // The panel goes by its own record of being shown, not by the element's flag, so this call
    // must not switch the element back on.
    panel.EnablePanel();
    EXPECT_FALSE(element.active);

    FakeElement hidden;
    hidden.active = false;
    UIPanel closed(hidden, animations);
    closed.DisablePanel();
    EXPECT_EQ(tweener.Count(), 0u);
}

TEST_F(PanelsTest, AClosingPanelTakesNoInputAndAReopenedOneFadesInFromZero)
{
    FakeElement element;
    UIPanel panel(element, animations);
    panel.scaleAnimation = true;
    // The number goes up by one for each opening, and the test compares it with this starting
    // value.
    const int first = panel.Showing();
    panel.DisablePanel();
    EXPECT_FALSE(element.interactive);
    EXPECT_TRUE(element.active);
    panel.EnablePanel();
    // No time has passed since the closing began, so an opening that carried on from the current
    // look would not be at zero here.
    EXPECT_FLOAT_EQ(element.alpha, 0);
    EXPECT_EQ(element.scale, (Vec3 { 0, 0, 1 }));
    EXPECT_TRUE(element.interactive);
    EXPECT_EQ(panel.Showing(), first + 1);
    // Long enough for the abandoned closing to have ended as well; it must not switch the reopened
    // panel off.
    Run(0.5);
    EXPECT_TRUE(element.active);
    EXPECT_FLOAT_EQ(element.alpha, 1);
    EXPECT_FLOAT_EQ(element.scale.x, 1);

    panel.DisablePanel();
    Run(0.5);
    EXPECT_FALSE(element.active);
    panel.EnableInstantly();
    EXPECT_TRUE(element.active);
    EXPECT_FLOAT_EQ(element.alpha, 1);
    EXPECT_EQ(panel.Showing(), first + 2);
}

class ListTest : public PanelsTest {
protected:
    FakeElement list;
    FakeElement a, b, c;
    // The list function returns all three children, active or not; leaving out the inactive ones
    // is the layout's work.
    AnimatedLayoutVertical layout { list, [this] { return std::vector<AnimatedElement*> { &a, &b, &c }; }, animations };

    void SetUp() override
    {
        a.size = { 300, 100 };
        b.size = { 300, 40 };
        c.size = { 300, 50 };
        b.active = false;
        layout.paddingUp = 10;
        layout.spacing = 5;
        layout.paddingDown = 10;
        layout.fitContentSize = true;
    }
};

TEST_F(ListTest, StacksActiveChildrenFromTheTop)
{
    // Positions are top edges measured downwards. The first child starts at the padding of 10 and
    // the last at 10 + 100 + 5 = 115, because the inactive one takes neither height nor spacing.
    // The list becomes 10 + 100 + 5 + 50 + 10 = 175 high, and its width is left alone.
    layout.ListUpdate(0);
    EXPECT_FLOAT_EQ(a.position.y + a.size.y / 2, 60);
    EXPECT_FLOAT_EQ(c.position.y + c.size.y / 2, 140);
    EXPECT_FLOAT_EQ(b.position.y, 0);
    EXPECT_FLOAT_EQ(list.size.y, 175);
    EXPECT_FLOAT_EQ(list.size.x, 100);
}

TEST_F(ListTest, ActivatingAChildReLaysTheListOverTheUpdateTime)
{
    layout.Frame();
    EXPECT_FLOAT_EQ(c.position.y, 115);
    b.active = true;
    // The newly active child pushes the last one down by 40 + 5, from 115 to 160. This time the
    // move takes time, unlike the first frame, which placed everything at once.
    layout.Frame();
    Run(0.25);
    EXPECT_GT(c.position.y, 115);
    EXPECT_LT(c.position.y, 160);
    Run(0.3);
    EXPECT_FLOAT_EQ(b.position.y, 115);
    EXPECT_FLOAT_EQ(c.position.y, 160);
    EXPECT_FLOAT_EQ(list.size.y, 220);
}

} // namespace brannoch
