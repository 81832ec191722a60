/*
 * Checks how desktop apps open and close and how this holds the game clock. An app is found by its
 * key, and opening it takes pause layers that are given back only once its closing animation has
 * ended. Until then it counts as open and other apps are refused. A tool goes through the same
 * animations without counting as an open app. The tests start an action, let the fixture run for a
 * while and then look at fake elements, so the lengths of time passed to Run decide which stage of
 * an animation is seen.
 */
#include "interface/desktop/DesktopFixture.h"
#include "interface/desktop/ToolTransition.h"
#include "interface/panels/CGPanel.h"

#include <gtest/gtest.h>

namespace brannoch::testing {

namespace {

// Provides one app, "News", whose window starts hidden.
class AppsManagerTest : public DesktopFixture {
protected:
    AppsManagerTest()
    {
        window.active = false;
        app.window = &window;
    }

    // Declared before the app that points to it, so it is destroyed after that app.
    FakeElement window;
    TestApp app { "News", animations };
};

TEST_F(AppsManagerTest, AnOpenAppHoldsTwoLayersAndClosingRestoresTheSpeed)
{
    ASSERT_TRUE(AppsManager::OpenApp("News"));
    EXPECT_TRUE(AppsManager::AppOpened());
    EXPECT_EQ(Layers(), 2);
    EXPECT_EQ(Speed(), TimeController::SpeedPause);

    TestApp other("Shop", animations);
    // The refused call must add no layer: the count is still 2 after the wait.
    EXPECT_FALSE(AppsManager::OpenApp("Shop"));
    Run(0.5);
    EXPECT_EQ(app.opens, 1);
    EXPECT_EQ(other.opens, 0);
    EXPECT_EQ(Layers(), 2);
    EXPECT_FALSE(overlay.active);

    AppsManager::CloseApp();
    Run(0.2);
    // Still closing: the screen stays blocked and nothing else opens.
    EXPECT_TRUE(AppsManager::AppOpened());
    EXPECT_FALSE(AppsManager::OpenApp("Shop"));
    Run(0.1);
    EXPECT_FALSE(AppsManager::AppOpened());
    EXPECT_EQ(app.closes, 1);
    EXPECT_EQ(Layers(), 0);
    EXPECT_EQ(Speed(), TimeController::SpeedNormal);
    EXPECT_TRUE(overlay.active);
}

TEST_F(AppsManagerTest, ASecondCloseWhileClosingChangesNothing)
{
    TestApp other("Shop", animations);
    AppsManager::OpenApp("News");
    Run(0.5);
    AppsManager::CloseApp();
    // The second call lands in the middle of the closing. If it started the animation again,
    // "News" would still be closing at 0.3 and "Shop" would be refused below.
    Run(0.1);
    AppsManager::CloseApp();
    Run(0.2);
    ASSERT_TRUE(AppsManager::OpenApp("Shop"));
    AppsManager::CloseApp();
    Run(0.5);
    EXPECT_EQ(app.closes, 1);
    EXPECT_EQ(other.closes, 1);
    EXPECT_EQ(Layers(), 0);
    EXPECT_EQ(Speed(), TimeController::SpeedNormal);
}

TEST_F(AppsManagerTest, RefusedOpensLeaveEverythingAsItWas)
{
    app.available = false;
    EXPECT_FALSE(AppsManager::OpenApp("News"));
    EXPECT_FALSE(AppsManager::CheckAppAvailability("News"));
    EXPECT_FALSE(AppsManager::OpenApp("Sandbox"));
    // No app is registered under this key, yet the check answers true while OpenApp refuses. A
    // true answer therefore does not promise that opening will succeed.
    EXPECT_TRUE(AppsManager::CheckAppAvailability("Sandbox"));
    EXPECT_EQ(AppsManager::GetApp("Sandbox"), nullptr);
    // Closing with nothing open must not give back a layer that was never taken.
    AppsManager::CloseApp();
    Run(0.5);
    EXPECT_FALSE(AppsManager::AppOpened());
    EXPECT_EQ(Layers(), 0);
}

TEST_F(AppsManagerTest, AWindowGrowsFromHalfSizeWithAnOvershoot)
{
    AppsManager::OpenApp("News");
    EXPECT_FLOAT_EQ(window.scale.x, 0.5f);
    float largest = 0;
    // Small steps are needed to catch the peak above 1, which a single long run would pass over.
    for (int i = 0; i < 25; ++i) {
        tweener.Update(0.01);
        largest = std::max(largest, window.scale.x);
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_FLOAT_EQ(window.scale.x, 1.0f);
    Run(0.2);
    EXPECT_TRUE(window.active);
    EXPECT_FLOAT_EQ(window.alpha, 1.0f);

    AppsManager::CloseApp();
    Run(0.6);
    EXPECT_FALSE(window.active);
    EXPECT_FLOAT_EQ(window.scale.x, 0.0f);
}

TEST_F(AppsManagerTest, ACanvasAppSwitchesItsLayersAndDoesNotScale)
{
    FakeElement background;
    FakeElement foreground;
    FakeElement image;
    FakeElement hidden;
    background.active = foreground.active = image.active = false;
    TestApp canvas("Reports", animations);
    canvas.bgCanvas = &background;
    canvas.fgCanvas = &foreground;
    canvas.animImage = &image;
    canvas.animDisableObject = &hidden;

    AppsManager::OpenApp("Reports");
    // The foreground shows at once, together with the image. The background follows by 0.16, and
    // only then does the object that was switched off come back.
    EXPECT_TRUE(foreground.active);
    EXPECT_FALSE(background.active);
    EXPECT_FALSE(hidden.active);
    EXPECT_TRUE(image.active);
    Run(0.16);
    EXPECT_TRUE(background.active);
    EXPECT_TRUE(hidden.active);
    Run(0.3);
    EXPECT_FALSE(image.active);
    EXPECT_EQ(foreground.scale, (Vec3 { 1, 1, 1 }));

    AppsManager::CloseApp();
    // Closing goes the other way round: the background is off by 0.26, while the foreground stays
    // until later.
    Run(0.26);
    EXPECT_FALSE(background.active);
    EXPECT_TRUE(foreground.active);
    Run(0.2);
    EXPECT_FALSE(foreground.active);
    EXPECT_EQ(Layers(), 0);
}

TEST_F(AppsManagerTest, CardsPopInOneAfterAnother)
{
    FakeElement first;
    FakeElement second;
    CGPanel one(first, animations);
    CGPanel two(second, animations);
    app.useDefaultOpenAnim = true;
    app.defaultAnimPanels = { &one, &two };
    AppsManager::OpenApp("News");
    // At 0.23 the first card has started and the second is still waiting for its turn.
    Run(0.15 + 0.08);
    EXPECT_TRUE(first.active);
    EXPECT_FALSE(second.active);
    Run(0.5);
    EXPECT_FLOAT_EQ(second.alpha, 1.0f);
}

TEST_F(AppsManagerTest, AToolPausesWithoutBlockingAndGivesItsLayerBackOnce)
{
    ToolTransition tool(animations);
    FakeElement background;
    FakeElement foreground;
    background.active = foreground.active = false;
    tool.bgCanvas = &background;
    tool.fgCanvas = &foreground;

    AppsManager::PlayOpenAppAnim(tool);
    // A repeated opening takes no second layer.
    AppsManager::PlayOpenAppAnim(tool);
    EXPECT_EQ(Layers(), 1);
    EXPECT_FALSE(AppsManager::AppOpened());
    Run(0.2);
    EXPECT_TRUE(background.active);
    EXPECT_FALSE(overlay.active);

    // Holding another layer shows that the tool gives back only its own.
    TimeController::Panel(true);
    AppsManager::PlayCloseAppAnim(tool);
    AppsManager::PlayCloseAppAnim(tool);
    Run(0.5);
    // This call comes after the closing has ended and must give nothing back either. Any extra
    // return would bring the count from 1 to 0.
    AppsManager::PlayCloseAppAnim(tool);
    Run(0.5);
    EXPECT_EQ(Layers(), 1);
    EXPECT_FALSE(background.active);
    EXPECT_FALSE(foreground.active);
    // The overlay returns with the tool, although another layer is still held.
    EXPECT_TRUE(overlay.active);
}

TEST_F(AppsManagerTest, AnAppThatIsDestroyedLeavesTheRegister)
{
    {
        TestApp passing("Shop", animations);
        ASSERT_EQ(AppsManager::GetApp("Shop"), &passing);
        // The app is destroyed while it is open, so its end must clear both the register and the
        // opened state.
        AppsManager::OpenApp("Shop");
    }
    EXPECT_EQ(AppsManager::GetApp("Shop"), nullptr);
    EXPECT_FALSE(AppsManager::AppOpened());
    // Lets the rest of the opening time pass now that the app is gone.
    Run(0.5);

    // A new scene's app replaces the old one under its key.
    TestApp replacement("News", animations);
    // The fixture's own "News" still exists; the latest registration wins.
    EXPECT_EQ(AppsManager::GetApp("News"), &replacement);
}

} // namespace

} // namespace brannoch::testing
