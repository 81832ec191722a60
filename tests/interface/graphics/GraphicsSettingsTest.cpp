/*
 * Checks how stored graphics settings turn into applied ones and how the frame counter rounds its
 * readings. The tests write through the static settings calls or a preset, then compare what a
 * controller reports with what can be read back. The settings store has to be marked as loaded
 * before a started controller applies anything. Platform kind and the background registry are
 * static, so the fixture puts them back between tests.
 */
#include "core/saves/SavesController.h"
#include "interface/graphics/AnimatedBackground.h"
#include "interface/graphics/AnimatedBackgroundsController.h"
#include "interface/graphics/FpsCounter.h"
#include "interface/graphics/GraphicsPerformanceController.h"
#include "platform/services/GameService.h"
#include "platform/time/FrameClock.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
using Controller = GraphicsPerformanceController;

class StillOrMoving final : public AnimatedBackground {
public:
    void ApplySetting(bool enabled) override { moving = enabled; }
    bool moving = false;
};

class GraphicsSettingsTest : public ::testing::Test {
protected:
    // The second argument marks the settings as loaded; a test that passes false keeps a started
    // controller waiting.
    void SetUp() override { saves.ReplaceSettings({}, true); }
    void TearDown() override
    {
        // Both values outlive the fixture. Without this, the Android test and the tests that end
        // on the Low preset would change what the next test starts from.
        PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
        AnimatedBackgroundsController::SetEnabled(true);
    }
    SavesController saves;
};
} // namespace

TEST_F(GraphicsSettingsTest, DesktopFirstStartTakesTheHighPresetOnce)
{
    {
        // The inner scope destroys this controller before the later one starts, so only the stored
        // flag can tell the second that a first start has happened.
        Controller controller;
        controller.Start();
        EXPECT_EQ(controller.Applied(), *GraphicsSettings::Preset(GraphicsSettings::High));
        EXPECT_EQ(SavesController::GetIntSetting(Controller::KeyDefaultPresetApplied, 0), 1);
        EXPECT_EQ(SavesController::GetIntSetting(Controller::KeyBlurUpdateRate, 0), 120);
    }
    // A downsample of 3 fits no preset. If the High preset were applied again on the second start,
    // this value would be lost.
    SavesController::SetIntSetting(Controller::KeyDownsample, 3);
    Controller later;
    later.Start();
    EXPECT_EQ(later.Applied().downsample, 3);
    EXPECT_EQ(later.Applied().PresetIndex(), GraphicsSettings::Custom);
}

TEST_F(GraphicsSettingsTest, PhoneFirstStartWritesNothingAndKeepsMedium)
{
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    Controller controller;
    controller.Start();
    EXPECT_TRUE(SavesController::Instance().Settings().ints.Entries().empty());
    EXPECT_EQ(controller.Applied().PresetIndex(), GraphicsSettings::Medium);
}

TEST_F(GraphicsSettingsTest, WaitsForTheSettingsBeforeStarting)
{
    // Start() now finds settings that are not loaded, so the frame that follows must leave the
    // count at 0.
    saves.ReplaceSettings({}, false);
    Controller controller;
    int applied = 0;
    controller.onApplied.connect([&](const GraphicsSettings&) { ++applied; });
    controller.Start();
    FrameClock::Instance().Advance(1.0 / 60);
    EXPECT_EQ(applied, 0);
    saves.ReplaceSettings({}, true);
    FrameClock::Instance().Advance(1.0 / 60);
    // The second frame shows that the waiting start runs once and does not repeat while the
    // settings stay loaded.
    FrameClock::Instance().Advance(1.0 / 60);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(controller.Applied().PresetIndex(), GraphicsSettings::High);
}

TEST_F(GraphicsSettingsTest, PresetsWriteTheirSixValuesAndCustomIsRecognised)
{
    // This controller is never started, yet Applied() must still follow a preset while it is
    // alive.
    Controller controller;
    SavesController::SetIntSetting(Controller::KeyDownsample, 3);
    EXPECT_EQ(Controller::Read().PresetIndex(), GraphicsSettings::Custom);

    Controller::ApplyPreset(GraphicsSettings::Medium);
    const GraphicsSettings medium { 0, 2, true, 1, 60, true };
    EXPECT_EQ(Controller::Read(), medium);
    EXPECT_EQ(controller.Applied(), medium);
    EXPECT_EQ(Controller::Read().PresetIndex(), GraphicsSettings::Medium);

    Controller::ApplyPreset(GraphicsSettings::Low);
    EXPECT_EQ(Controller::Read(), (GraphicsSettings { 0, 1, false, 2, 20, true }));
    // Neither 7 nor -1 names a preset, so the Low values written just before have to survive both
    // calls.
    Controller::ApplyPreset(7);
    Controller::ApplyPreset(-1);
    EXPECT_EQ(Controller::Read().PresetIndex(), GraphicsSettings::Low);
}

TEST_F(GraphicsSettingsTest, StoredValuesOutsideTheRangesAreLimitedWhenApplied)
{
    struct Case {
        int rate, downsample, appliedRate, appliedDownsample;
    };
    // The rate is held to 20..144 and the downsample to 0..3: 10 and 7 become 20 and 3, 200 and -2
    // become 144 and 0, and 90 and 2 pass unchanged.
    for (const Case c : { Case { 10, 7, 20, 3 }, Case { 200, -2, 144, 0 }, Case { 90, 2, 90, 2 } }) {
        GraphicsSettings settings;
        settings.blurUpdateRate = c.rate;
        settings.downsample = c.downsample;
        EXPECT_EQ(settings.AppliedBlurUpdateRate(), c.appliedRate);
        EXPECT_EQ(settings.AppliedDownsample(), c.appliedDownsample);
    }
}

TEST_F(GraphicsSettingsTest, AnimatedBackgroundsFollowTheSwitch)
{
    Controller controller;
    StillOrMoving a, b;
    AnimatedBackgroundsController::Register(&a);
    // A repeated pointer and a null pointer add no entry, which leaves one instance.
    AnimatedBackgroundsController::Register(&a);
    AnimatedBackgroundsController::Register(nullptr);
    EXPECT_EQ(AnimatedBackgroundsController::Instances().size(), 1u);
    // The flag starts false, so true here means that registering hands over the current setting at
    // once.
    EXPECT_TRUE(a.moving);

    Controller::ApplyPreset(GraphicsSettings::Low);
    EXPECT_FALSE(a.moving);
    AnimatedBackgroundsController::Register(&b);
    EXPECT_FALSE(b.moving);
    // Once unregistered, b is no longer told about changes and stays still when High sets a moving
    // again.
    AnimatedBackgroundsController::Unregister(&b);
    Controller::ApplyPreset(GraphicsSettings::High);
    EXPECT_TRUE(a.moving);
    EXPECT_FALSE(b.moving);
    // The registry is static and a is a local, so a has to leave before the test ends.
    AnimatedBackgroundsController::Unregister(&a);
    EXPECT_TRUE(AnimatedBackgroundsController::Instances().empty());
}

TEST(FpsCounter, ReadsOutFramesOverTimeFiveTimesASecond)
{
    FpsCounter steady;
    int readings = 0;
    // If a reading takes thirteen frames, 61 frames give four readings; at twelve frames they give
    // five. Either way the rate is 60.
    for (int frame = 0; frame < 61; ++frame) {
        if (const auto fps = steady.AddFrame(1.0 / 60)) {
            ++readings;
            EXPECT_EQ(*fps, 60);
        }
    }
    EXPECT_GE(readings, 4); // twelve frames of 1/60 s add up to a hair under 0.2 s

    // Halves round to even: 5 frames in 2 s read 2, 7 frames read 4.
    for (const auto& [frames, expected] : { std::pair { 5, 2 }, std::pair { 7, 4 } }) {
        FpsCounter counter;
        // 0.03125 is exact in binary, and even six such frames make only 0.1875 s, short of the
        // 0.2 s that brings a reading.
        for (int i = 0; i < frames - 1; ++i)
            EXPECT_FALSE(counter.AddFrame(0.03125));
        // The last frame fills the time up to exactly 2 s, so the rates are 2.5 and 3.5 before
        // rounding.
        EXPECT_EQ(counter.AddFrame(2.0 - 0.03125 * (frames - 1)), expected);
    }
}

} // namespace brannoch
