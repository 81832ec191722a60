/*
 * Drives tooltips against a fake panel and a hand-stepped clock, so delays and fades are checked
 * without real waiting. Pointer calls, or ShowTooltip and HideTooltip, start the work, Advance
 * lets the tweens run, and the panel's active flag and alpha show the outcome. Tooltips given the
 * group share its one panel, and the group's Owner and Animator tell who holds it and whether a
 * fade is still attached.
 */
#include "interface/input/Tooltip.h"
#include "interface/animation/FakeElement.h"
#include "interface/input/TooltipGroup.h"
#include "platform/time/Tweener.h"

#include <gtest/gtest.h>
#include <memory>

namespace brannoch {

class TooltipTest : public ::testing::Test {
protected:
    // Time passes in frames of at most 1/60 s, so 0.03 s becomes one full step and one of about
    // 0.0133 s. The 1e-9 limit keeps rounding left over from the subtractions from adding an
    // almost empty frame.
    void Advance(double seconds)
    {
        for (double left = seconds; left > 1e-9; left -= 1.0 / 60)
            tweens.Update(std::min(left, 1.0 / 60));
    }

    Tweener tweens;
    // Must stay above the group: members are built in order, and the group is constructed with
    // this panel.
    testing::FakeElement panel;
    std::shared_ptr<TooltipGroup> group = std::make_shared<TooltipGroup>(panel);
};

TEST_F(TooltipTest, ThePanelWaitsForTheRestingPointerAndFadesInAndOut)
{
    Tooltip tip(tweens, group, false);
    EXPECT_FALSE(panel.active);
    EXPECT_FLOAT_EQ(panel.alpha, 0);

    // One show, delay and fade together, must ask for the text once and not once a frame.
    int filled = 0;
    tip.onTextUpdate.connect([&] { ++filled; });
    tip.PointerEnter();
    Advance(0.03);
    EXPECT_FALSE(panel.active) << "within the show delay";
    Advance(0.05 + 0.1);
    EXPECT_TRUE(panel.active);
    EXPECT_NEAR(panel.alpha, 0.5f, 0.1f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    EXPECT_EQ(filled, 1);

    tip.PointerLeave();
    Advance(0.1);
    EXPECT_NEAR(panel.alpha, 0.5f, 0.1f);
    Advance(0.2);
    EXPECT_FLOAT_EQ(panel.alpha, 0);
    EXPECT_FALSE(panel.active);
    EXPECT_EQ(group->Animator(), nullptr);
}

TEST_F(TooltipTest, LeavingBeforeTheDelayNeverShowsThePanel)
{
    Tooltip tip(tweens, group, false);
    tip.PointerEnter();
    Advance(0.03);
    tip.PointerLeave();
    tip.PointerEnter();
    tip.PointerLeave();
    Advance(1);
    EXPECT_FALSE(panel.active);
    EXPECT_EQ(group->Owner(), nullptr);
}

TEST_F(TooltipTest, AnOwnersHideBeforeOrAfterTheDelayHoldsWhileThePointerRests)
{
    // A click on the element hides its tooltip at once, or before its delay has run out.
    Tooltip tip(tweens, group, false);
    tip.PointerEnter();
    Advance(0.03);
    tip.HideTooltip();
    Advance(1);
    EXPECT_FALSE(panel.active);

    // Leaving and entering again is what lifts the owner's hide; resting for a full second did
    // not.
    tip.PointerLeave();
    tip.PointerEnter();
    Advance(0.5);
    ASSERT_TRUE(panel.active) << "back once the pointer returns";
    tip.HideTooltip();
    Advance(1);
    EXPECT_FALSE(panel.active);
    EXPECT_EQ(group->Owner(), nullptr);
}

TEST_F(TooltipTest, ASharedPanelShowsForTheElementReachedLast)
{
    Tooltip first(tweens, group, false);
    Tooltip second(tweens, group, false);
    first.PointerEnter();
    Advance(0.5);
    second.PointerEnter();
    Advance(0.5);
    first.PointerLeave(); // no longer its panel: changes nothing
    Advance(0.5);
    EXPECT_TRUE(second.Owns());
    EXPECT_TRUE(panel.active);
    EXPECT_FLOAT_EQ(panel.alpha, 1);
}

TEST_F(TooltipTest, AHideHalfwayThroughAShowFadesBackFromWhereItIs)
{
    Tooltip tip(tweens, group, false);
    tip.ShowTooltip();
    Advance(0.1);
    const float reached = panel.alpha;
    ASSERT_GT(reached, 0.3f);
    ASSERT_LT(reached, 0.7f);
    tip.HideTooltip();
    // A single frame tells the cases apart: a fade restarted from 1 would end above the reached
    // value, and a jump to 0 would fall more than 0.15 below it, since at least 0.3 was reached.
    Advance(1.0 / 60);
    EXPECT_LT(panel.alpha, reached);
    EXPECT_GT(panel.alpha, reached - 0.15f);
}

TEST_F(TooltipTest, OnAPhoneThePressShowsAtOnceAndHoverDoesNothing)
{
    Tooltip tip(tweens, group, true);
    tip.animationDuration = 0;
    tip.PointerEnter();
    Advance(1);
    EXPECT_FALSE(panel.active);
    tip.PointerDown();
    // No time is advanced between press and check, so the show has to finish inside PointerDown
    // itself.
    EXPECT_TRUE(panel.active) << "no delay and, with no fade time, no fade";
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    tip.PointerUp();
    EXPECT_FALSE(panel.active);
    EXPECT_FLOAT_EQ(panel.alpha, 0);
}

TEST_F(TooltipTest, ASwitchedOffOrDestroyedOwnerTakesItsPanelAwayAtOnce)
{
    {
        Tooltip tip(tweens, group, false);
        tip.ShowTooltip();
        // Stops in the middle of the fade, so the destructor at the end of this scope has a
        // running animation to end.
        Advance(0.1);
    }
    EXPECT_FALSE(panel.active);
    EXPECT_FLOAT_EQ(panel.alpha, 0);
    EXPECT_EQ(group->Owner(), nullptr);
    EXPECT_EQ(group->Animator(), nullptr);
    Advance(1); // the fade of the destroyed tooltip does not come back

    Tooltip inert(tweens, nullptr, false);
    inert.ShowTooltip();
    EXPECT_FALSE(panel.active);
}

} // namespace brannoch
