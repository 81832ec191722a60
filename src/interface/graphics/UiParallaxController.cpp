/*
 * Turns tilt or pointer position into an offset for each background layer and eases the layers
 * towards it. Update asks Input for a value per axis, adds the idle drift, scales the sum to
 * pixels around each layer's basePos and lets a spring move position there. Each layer keeps its
 * own velocity between frames, while the neutral tilt is shared by them all and is taken again
 * after Activate.
 */
#include "interface/graphics/UiParallaxController.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

namespace {
using Vector = UiParallaxController::Vector;

float Limit(float value)
{
    return std::clamp(value, -1.0f, 1.0f);
}

/// A critically damped spring towards `target`, with no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps the division below valid when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // The polynomial stands in for exp(-x). With a smoothTime of 0.12 and a frame of 0.016 s, x is
    // about 0.267 and decay about 0.766.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}
} // namespace

void UiParallaxController::Deactivate()
{
    for (Layer& layer : layers) {
        layer.position = layer.basePos;
        // A velocity left over would push the layer off its rest position at the next Update.
        layer.velocity = {};
    }
}

Vector UiParallaxController::Input(const Sensors& sensors)
{
    const bool gyro = inputMode == InputMode::Gyro || (inputMode == InputMode::Auto && sensors.gyroAvailable);
    Vector input;
    if (inputMode == InputMode::Mouse) {
        const float width = std::max(1.0f, sensors.screen.x);
        const float height = std::max(1.0f, sensors.screen.y);
        // Maps the screen to -1..1 with 0 in the middle: at three quarters of the width, 0.75 * 2
        // - 1 = 0.5.
        input = { Limit((sensors.pointer.x / width * 2 - 1) * mouseSensitivity),
            Limit((sensors.pointer.y / height * 2 - 1) * mouseSensitivity) };
    } else {
        Vector sample;
        // Gyro mode without a gyro falls through to the accelerometer as well.
        if (gyro && sensors.gyroAvailable)
            sample = { Limit(sensors.gravity.x * gyroSensitivity), Limit(sensors.gravity.y * gyroSensitivity) };
        else
            sample = { Limit(sensors.acceleration.x * accelFallbackMultiplier),
                Limit(sensors.acceleration.y * accelFallbackMultiplier) };
        // The first sample becomes the neutral attitude, so that frame yields zero input. Mouse
        // mode leaves the reference alone.
        if (!_referenceSampled) {
            _referenceInput = sample;
            _referenceSampled = true;
        }
        // Two limited values can lie 2 apart, so the difference is limited again.
        input = { Limit(sample.x - _referenceInput.x), Limit(sample.y - _referenceInput.y) };
    }
    if (std::fabs(input.x) < deadZone)
        input.x = 0;
    if (std::fabs(input.y) < deadZone)
        input.y = 0;
    return input;
}

void UiParallaxController::Update(const Sensors& sensors, float time, float deltaTime)
{
    Vector input = Input(sensors);
    if (idleEnabled) {
        // The drift is given in pixels but is multiplied by maxOffsetPx further down, so it is
        // divided by it here: 3 / 18 * 18 * 0.1 moves a layer of strength 0.1 by up to 0.3 pixels.
        // The floor of 1 avoids a division by zero.
        const float m = std::max(1.0f, maxOffsetPx);
        input.x += idleAmplitudePx * std::sin(time * idleSpeed) / m;
        input.y += idleAmplitudePx * std::cos(time * idleSpeed * 0.9f) / m;
    }
    const float sx = invertX ? -1.0f : 1.0f;
    const float sy = invertY ? -1.0f : 1.0f;
    for (Layer& layer : layers) {
        // An axis that is switched off aims at basePos, so it still eases back there if it was
        // displaced.
        const float targetX = layer.basePos.x + (layer.affectX ? sx * input.x * maxOffsetPx * layer.strength : 0.0f);
        const float targetY = layer.basePos.y + (layer.affectY ? sy * input.y * maxOffsetPx * layer.strength : 0.0f);
        layer.position.x = SmoothDamp(layer.position.x, targetX, layer.velocity.x, smoothTime, deltaTime);
        layer.position.y = SmoothDamp(layer.position.y, targetY, layer.velocity.y, smoothTime, deltaTime);
    }
}

} // namespace brannoch
