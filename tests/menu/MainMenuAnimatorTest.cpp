#include "menu/MainMenuAnimator.h"
#include "menu/MenuTestClock.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace brannoch::testing {

class MainMenuAnimatorTest : public ::testing::Test {
protected:
    /// Draws that take the middle of each range and record the whole-number ranges asked for.
    MainMenuAnimator::Draws Recording()
    {
        MainMenuAnimator::Draws draws;
        draws.uniform = [](float min, float max) { return (min + max) / 2; };
        draws.whole = [this](int min, int maxExclusive) {
            wholeRanges.emplace_back(min, maxExclusive);
            return min;
        };
        return draws;
    }
    void Clicks(int count)
    {
        for (int i = 0; i < count; ++i) {
            animator.GamepadClick();
            clock.Run(1.0 / 60);
        }
    }

    MenuTestClock clock;
    std::vector<std::pair<int, int>> wholeRanges;
    MainMenuAnimator animator { Recording() };
};

TEST_F(MainMenuAnimatorTest, VersionReadsVAndTheVersion)
{
    EXPECT_EQ(MainMenuAnimator::VersionText(), std::string("v") + BRANNOCH_VERSION);
}

TEST_F(MainMenuAnimatorTest, GamepadAlternatesAroundItsPlaceFirstUpwards)
{
    animator.Start();
    clock.Run(2.05); // the middle duration is 2 s
    EXPECT_NEAR(animator.GetGamepad().height, 75, 1) << "the first swing goes up by the middle of 50..100";
    EXPECT_NEAR(animator.GetGamepad().scale, 1.04f, 0.002f);
    clock.Run(1.95); // a frame or two short of the second swing's end
    EXPECT_NEAR(animator.GetGamepad().height, -75, 4) << "then down as far below";
    EXPECT_NEAR(animator.GetGamepad().scale, 0.96f, 0.002f);
    EXPECT_TRUE(wholeRanges.empty()) << "no sideways swing while it only bounces";
    EXPECT_FLOAT_EQ(animator.GetGamepad().x, 0);
}

TEST_F(MainMenuAnimatorTest, ClicksBreakTheGamepadLooseInThreeStages)
{
    animator.Start();
    Clicks(1);
    clock.Run(0.1);
    EXPECT_GT(animator.GetGamepad().clickScale, 1.0f) << "a click bounces it";
    clock.Run(0.3);
    EXPECT_NEAR(animator.GetGamepad().clickScale, 1.02f, 1e-4f);

    Clicks(39);
    EXPECT_EQ(animator.GamepadStage(), 1);
    Clicks(1);
    EXPECT_EQ(animator.GamepadStage(), 2);
    EXPECT_NEAR(animator.GamepadSize(), 2.2522f, 1e-3f);
    EXPECT_FLOAT_EQ(animator.positionRange.min, 500);
    EXPECT_FLOAT_EQ(animator.timeRange.max, 0.15f);
    EXPECT_FLOAT_EQ(animator.scaleRange.max, 0.5f);
    clock.Run(0.3);
    EXPECT_FLOAT_EQ(animator.GetGamepad().clickScale, 1) << "the container snaps back to its own size";

    // The next swing turns and moves sideways, within the middle stage's ranges.
    clock.Run(2.5);
    ASSERT_FALSE(wholeRanges.empty());
    EXPECT_EQ(wholeRanges.front(), (std::pair { -180, 180 }));
    EXPECT_EQ(wholeRanges[1], (std::pair { -500, 200 }));

    Clicks(14);
    EXPECT_EQ(animator.GamepadStage(), 2);
    EXPECT_FLOAT_EQ(animator.GetGamepad().clickScale, 1) << "no more bounces in the middle stage";
    Clicks(1);
    EXPECT_EQ(animator.GamepadStage(), 3);
    EXPECT_NEAR(animator.GamepadSize(), 3.0312f, 1e-3f);
    EXPECT_FLOAT_EQ(animator.positionRange.max, 2000);
    EXPECT_FLOAT_EQ(animator.scaleRange.min, 1.5f);

    const float size = animator.GamepadSize();
    const MainMenuAnimator::Range time = animator.timeRange;
    Clicks(10);
    EXPECT_FLOAT_EQ(animator.GamepadSize(), size) << "later clicks change nothing";
    EXPECT_FLOAT_EQ(animator.timeRange.min, time.min);
    wholeRanges.clear();
    clock.Run(0.2);
    ASSERT_FALSE(wholeRanges.empty());
    EXPECT_EQ(wholeRanges.front(), (std::pair { -360, 360 }));
    EXPECT_EQ(wholeRanges[1], (std::pair { -1000, 400 }));
}

TEST_F(MainMenuAnimatorTest, PagesOpenBehindTheTransitionAndCloseWithoutInput)
{
    MenuPage page;
    animator.ShowPanel(page);
    clock.Run(0.1);
    EXPECT_TRUE(animator.TransitionOverlay().Active());
    EXPECT_FALSE(page.Active()) << "the page waits for the transition to cover the menu";
    EXPECT_FALSE(animator.BackgroundOverlayActive());
    clock.Run(0.1);
    EXPECT_FLOAT_EQ(animator.TransitionOverlay().Alpha(), 1);
    EXPECT_TRUE(animator.BackgroundOverlayActive());
    EXPECT_TRUE(page.Interactive());
    clock.Run(0.3);
    EXPECT_FLOAT_EQ(page.Alpha(), 1);

    animator.ClosePanel(page);
    EXPECT_FALSE(page.Interactive()) << "a closing page takes no input from the start";
    EXPECT_TRUE(page.Active());
    clock.Run(0.2);
    EXPECT_FALSE(page.Active());
    EXPECT_FALSE(animator.BackgroundOverlayActive());
    clock.Run(0.2);
    EXPECT_FALSE(animator.TransitionOverlay().Active());
}

TEST_F(MainMenuAnimatorTest, APageGoneBeforeItsDelayIsNotTouched)
{
    {
        MenuPage page;
        animator.ShowPanel(page);
    }
    clock.Run(0.3);
    EXPECT_FALSE(animator.BackgroundOverlayActive());
    clock.Run(0.3);
    EXPECT_FALSE(animator.TransitionOverlay().Active()) << "no cover stands over the menu for a page that went";
}

// The cover takes every click on the menu: it stands exactly while a page it was raised for is up or on its way.
TEST_F(MainMenuAnimatorTest, TheCoverStandsOnlyWhileAPageIsUpUnderIt)
{
    MenuPage saves;
    MenuPage wizard;
    const auto opened = [&](MenuPage& page) {
        animator.ShowPanel(page);
        clock.Run(0.5);
        ASSERT_TRUE(page.Interactive());
    };

    // A page that its own controller closes, with no page after it (a hand-over whose next page never came).
    opened(saves);
    saves.Close(0.15f);
    clock.Run(0.5);
    EXPECT_FALSE(animator.TransitionOverlay().Active()) << "the cover lifts once no page is left under it";
    EXPECT_FALSE(animator.BackgroundOverlayActive());

    // A hand-over: the next page comes behind the same cover, which stays until that one closes.
    opened(saves);
    saves.Close(0.15f);
    animator.ShowPanel(wizard);
    clock.Run(0.5);
    EXPECT_TRUE(animator.TransitionOverlay().Active());
    EXPECT_TRUE(wizard.Interactive());
    animator.ClosePanel(wizard);
    clock.Run(0.5);
    EXPECT_FALSE(animator.TransitionOverlay().Active());

    // A page shown while another closes keeps the cover over the menu instead of opening on it bare.
    opened(saves);
    animator.ClosePanel(saves);
    clock.Run(0.1);
    animator.ShowPanel(wizard);
    clock.Run(0.5);
    EXPECT_TRUE(wizard.Interactive());
    EXPECT_TRUE(animator.TransitionOverlay().Active());
    EXPECT_TRUE(animator.BackgroundOverlayActive());
    animator.ClosePanel(wizard);
    clock.Run(0.5);
    EXPECT_FALSE(animator.TransitionOverlay().Active());

    // A page closed while it still slides in.
    animator.ShowPanel(saves);
    clock.Run(0.05);
    animator.ClosePanel(saves);
    clock.Run(0.5);
    EXPECT_FALSE(saves.Active());
    EXPECT_FALSE(animator.TransitionOverlay().Active());
}

} // namespace brannoch::testing
