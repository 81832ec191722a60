#pragma once

#include <vector>

namespace brannoch {

/// Moves background layers a little against the device's tilt or the pointer, with a slow drift when idle, so that
/// the interface seems to float above its ground.
class UiParallaxController {
public:
    enum class InputMode { Auto, Gyro, Accelerometer, Mouse };

    struct Vector {
        float x = 0, y = 0;
    };

    /// One moving layer: where it rests, how strongly it follows and its smoothing state.
    struct Layer {
        float strength = 0.1f;
        bool affectX = true;
        bool affectY = true;
        Vector basePos;
        Vector position;
        Vector velocity;
    };

    /// What the device reports this frame.
    struct Sensors {
        bool gyroAvailable = false;
        Vector gravity;
        Vector acceleration;
        Vector pointer;
        Vector screen { 1, 1 };
    };

    std::vector<Layer> layers;
    InputMode inputMode = InputMode::Auto;
    bool invertX = true;
    bool invertY = true;
    float accelFallbackMultiplier = 1.2f;
    float gyroSensitivity = 2.5f;
    float mouseSensitivity = 1;
    float maxOffsetPx = 18;
    float smoothTime = 0.12f;
    float deadZone = 0.03f;
    bool idleEnabled = true;
    float idleAmplitudePx = 3;
    float idleSpeed = 0.35f;

    /// Became active: the next tilt sample is the neutral attitude.
    void Activate() { _referenceSampled = false; }
    /// Became inactive: every layer returns to rest at once.
    void Deactivate();

    /// The input of this frame, each component in -1..1, before the idle drift.
    Vector Input(const Sensors& sensors);
    /// Moves every layer one frame towards its target; `time` is the real time since start.
    void Update(const Sensors& sensors, float time, float deltaTime);

private:
    Vector _referenceInput;
    bool _referenceSampled = false;
};

} // namespace brannoch
