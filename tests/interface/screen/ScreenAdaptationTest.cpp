/*
 * Checks the sums and settings that fit the interface to a screen: canvas scale, display mode,
 * panel width limits, stretch paddings and text size. The canvas tests use shared state, namely
 * the saved settings, the platform kind and the frame clock, so their fixture resets the first two
 * around each test. The remaining tests call plain functions with numbers and need no set-up.
 */
#include "core/saves/SavesController.h"
#include "interface/screen/CanvasScaleController.h"
#include "interface/screen/MaxScreenSizeLimiter.h"
#include "interface/screen/StretchMaxSize.h"
#include "interface/screen/TextFit.h"
#include "platform/services/GameService.h"
#include "platform/time/FrameClock.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
class CanvasScaleTest : public ::testing::Test {
protected:
    // Starts each test without stored settings, so a scale saved by one test cannot reach the
    // next.
    void SetUp() override { saves.ReplaceSettings({}, true); }
    // The platform kind is global and one test turns it into a phone, so it is put back even when
    // that test fails.
    void TearDown() override { PlatformIdentity::Set(PlatformIdentity::Kind::Desktop); }
    SavesController saves;
};
} // namespace

TEST_F(CanvasScaleTest, ScaleComesFromTheSettingAndPhonesStayAtOne)
{
    {
        CanvasScaleController controller;
        controller.Start();
        EXPECT_FLOAT_EQ(controller.scaleFactor, 0.85f);
    }
    struct Case {
        int percent;
        float width, height;
    };
    // The reference size is 1920 by 1080 divided by the factor, so 50 percent doubles it. Zero
    // percent gives the same as 50, which shows a lower bound that also keeps the division away
    // from zero.
    for (const Case c : { Case { 100, 1920, 1080 }, Case { 50, 3840, 2160 }, Case { 0, 3840, 2160 } }) {
        const auto reference
            = CanvasScaleController::ReferenceResolution(CanvasScaleController::ScaleFactorFor(c.percent));
        EXPECT_FLOAT_EQ(reference.width, c.width) << c.percent;
        EXPECT_FLOAT_EQ(reference.height, c.height) << c.percent;
    }
    PlatformIdentity::Set(PlatformIdentity::Kind::IPhone);
    // On a desktop this would give 0.6; the phone must ignore the stored value.
    SavesController::SetIntSetting(CanvasScaleController::KeyUiScaling, 60);
    CanvasScaleController phone;
    phone.Start();
    EXPECT_FLOAT_EQ(phone.scaleFactor, 1);
}

TEST_F(CanvasScaleTest, AChangedFactorIsAnnouncedOnTheNextFrameOnce)
{
    CanvasScaleController controller;
    std::vector<float> announced;
    // Connected before Start, so that the first announcement is caught as well.
    controller.onScaleFactorChanged.connect([&](float f) { announced.push_back(f); });
    controller.Start();
    FrameClock::Instance().Advance(1.0 / 60);
    ASSERT_EQ(announced, std::vector<float> { 0.85f });

    controller.SetUiScaling(60);
    EXPECT_EQ(SavesController::GetIntSetting(CanvasScaleController::KeyUiScaling, 0), 60);
    // The setting is stored at once, but listeners hear of it only when the next frame runs.
    EXPECT_EQ(announced.size(), 1u);
    FrameClock::Instance().Advance(1.0 / 60);
    // A second frame without a change shows that the factor is not announced again.
    FrameClock::Instance().Advance(1.0 / 60);
    EXPECT_EQ(announced, (std::vector<float> { 0.85f, 0.6f }));
}

TEST_F(CanvasScaleTest, DisplayModeFollowsTheSetting)
{
    CanvasScaleController controller;
    std::vector<bool> modes;
    controller.onDisplayModeChanged.connect([&](bool full) { modes.push_back(full); });
    controller.Start();
    // The call is static, yet the running controller reports the new mode without a frame passing.
    CanvasScaleController::SetFullScreen(false);
    EXPECT_EQ(modes, (std::vector<bool> { true, false }));
    EXPECT_FALSE(SavesController::GetBoolSetting(CanvasScaleController::KeyFullScreen, true));
}

TEST(MaxScreenSizeLimiter, CentresAPanelBeyondItsLimit)
{
    MaxScreenSizeLimiter::Anchors anchors;
    // 2400 is 800 over the limit of 1600, so 400 goes to each side: 400 / 2400 = 1/6 and 2000 /
    // 2400 = 5/6. The height limit of 0 means no limit, and the anchors span it fully.
    ASSERT_TRUE(MaxScreenSizeLimiter::TargetAnchors(2400, 1080, 1600, 0, anchors));
    EXPECT_FLOAT_EQ(anchors.minX, 1.0f / 6);
    EXPECT_FLOAT_EQ(anchors.maxX, 5.0f / 6);
    EXPECT_FLOAT_EQ(anchors.minY, 0);
    EXPECT_FLOAT_EQ(anchors.maxY, 1);
    EXPECT_TRUE(MaxScreenSizeLimiter::Differs({}, anchors));

    // The anchors still hold the narrowed values from above, so a panel within its limit must have
    // them written back to the full span.
    ASSERT_TRUE(MaxScreenSizeLimiter::TargetAnchors(1400, 1080, 1600, 0, anchors));
    EXPECT_FALSE(MaxScreenSizeLimiter::Differs({}, anchors));
    // A width of zero gives no usable ratio, and the function reports that it has no target.
    EXPECT_FALSE(MaxScreenSizeLimiter::TargetAnchors(0, 1080, 1600, 0, anchors));
}

TEST(StretchMaxSize, PutsTheSurplusOnTheSideItDoesNotStickTo)
{
    using Stick = StretchMaxSize::Stick;
    struct Case {
        Stick stick;
        float bottom, top;
    };
    // A parent 1000 high, bottom padding 20, top padding 30, largest height 600: 350 to spare.
    for (const Case c :
        { Case { Stick::Center, 195, 205 }, Case { Stick::End, 370, 30 }, Case { Stick::Start, 20, 380 } }) {
        // Centring adds 175 to each padding, giving 195 and 205. Sticking to one end adds all 350
        // to the opposite padding.
        const auto paddings = StretchMaxSize::Apply(1000, 20, 30, 600, c.stick);
        EXPECT_FLOAT_EQ(paddings.start, c.bottom);
        EXPECT_FLOAT_EQ(paddings.end, c.top);
    }
    // Only 450 is left between the paddings, which is under 600, so they stay as they are.
    const auto unlimited = StretchMaxSize::Apply(500, 20, 30, 600, Stick::Center);
    EXPECT_FLOAT_EQ(unlimited.start, 20);
    EXPECT_FLOAT_EQ(unlimited.end, 30);
}

TEST(TextFit, ShrinksUntilItFitsAndStopsAtTheLowestSize)
{
    // 420 wide at size 40, shrinking with the size.
    const auto width = [](float size) { return 420 * size / 40; };
    // Size 28 gives a width of 294 and size 29 gives 304.5, so 28 is the largest whole size that
    // fits in 300.
    const float fitted = TextFit::FontSize(width, 40, 300);
    EXPECT_LE(width(fitted), 300);
    EXPECT_GT(width(fitted + 1), 300);
    EXPECT_FLOAT_EQ(fitted, 28);

    int measured = 0;
    const auto never = [&](float) {
        ++measured;
        return 1e9f;
    };
    EXPECT_FLOAT_EQ(TextFit::FontSize(never, 40, 300), TextFit::LowestFontSize);
    // Bounds the search for a text that can never fit to no more measurements than the starting
    // size.
    EXPECT_LE(measured, 40);
    // With no width to fit into, the size is left as it was instead of falling to the lowest.
    EXPECT_FLOAT_EQ(TextFit::FontSize(never, 40, 0), 40);
}

} // namespace brannoch
