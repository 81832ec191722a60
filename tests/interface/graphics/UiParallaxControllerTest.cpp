/*
 * Checks how tilt or pointer position turns into layer offsets. Tilt is measured from the attitude
 * found when the controller is activated, so Activate() comes before the updates. The pointer is
 * measured from the middle of the screen, with small distances ignored.
 */
#include "interface/graphics/UiParallaxController.h"

#include <gtest/gtest.h>

namespace brannoch {

TEST(UiParallaxController, TheAttitudeAtActivationIsNeutralAndAFullTiltMovesAgainstIt)
{
    UiParallaxController parallax;
    parallax.inputMode = UiParallaxController::InputMode::Accelerometer;
    parallax.idleEnabled = false;
    parallax.layers.push_back({});
    UiParallaxController::Sensors sensors;
    sensors.acceleration = { 0.0f, -0.2f };
    parallax.Activate();
    // Two seconds in the same attitude: the steady -0.2 on y must count as no tilt.
    for (int i = 0; i < 120; ++i)
        parallax.Update(sensors, i / 60.0f, 1 / 60.0f);
    EXPECT_NEAR(parallax.layers[0].position.x, 0, 1e-4);
    EXPECT_NEAR(parallax.layers[0].position.y, 0, 1e-4);

    // Relative input 1 on x: 18 x 0.1 = 1.8 units, inverted.
    sensors.acceleration = { 1 / 1.2f, -0.2f };
    // 240 frames are 4 s, enough for the layer to reach its offset within the tolerance.
    for (int i = 0; i < 240; ++i)
        parallax.Update(sensors, i / 60.0f, 1 / 60.0f);
    EXPECT_NEAR(parallax.layers[0].position.x, -1.8f, 1e-3);
    EXPECT_NEAR(parallax.layers[0].position.y, 0, 1e-4);

    // The layer returns to 0 without another update.
    parallax.Deactivate();
    EXPECT_FLOAT_EQ(parallax.layers[0].position.x, 0);
}

TEST(UiParallaxController, ThePointerGivesInputAcrossTheScreenWithADeadZone)
{
    UiParallaxController parallax;
    parallax.inputMode = UiParallaxController::InputMode::Mouse;
    UiParallaxController::Sensors sensors;
    sensors.screen = { 1920, 1080 };
    sensors.pointer = { 1920, 540 };
    // The right edge is 960 px from the centre of a half width of 960, so x is 1; y is in the
    // middle and gives 0.
    auto input = parallax.Input(sensors);
    EXPECT_FLOAT_EQ(input.x, 1);
    EXPECT_FLOAT_EQ(input.y, 0);
    sensors.pointer = { 960 + 960 * 0.02f, 0 };
    // A distance of 2% of the half width falls in the dead zone and reads 0, while the top edge
    // gives -1.
    input = parallax.Input(sensors);
    EXPECT_FLOAT_EQ(input.x, 0);
    EXPECT_FLOAT_EQ(input.y, -1);
}

} // namespace brannoch
