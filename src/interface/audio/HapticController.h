#pragma once

#include "platform/audio/HapticDevice.h"

#include <map>

namespace brannoch {

/// The interface's haptic pulses, the touch twin of its sounds: a click, a success, a refusal, a page turn and a
/// slider step. They play only on phones and only while the player's "haptics" setting is on. One instance lives
/// beside the sound player; the static operations reach it and do nothing while there is none.
class HapticController {
public:
    static constexpr const char* HapticsSetting = "haptics";
    static constexpr double SwipeCooldown = 0.09;
    static constexpr double SliderCooldown = 0.08;

    explicit HapticController(HapticDevice& device);
    ~HapticController();
    HapticController(const HapticController&) = delete;
    HapticController& operator=(const HapticController&) = delete;

    static HapticController* Instance();

    static void PlayClick();
    static void PlaySuccess();
    static void PlayError();
    static void PlaySwipe();
    static void PlaySlider();

    /// Before every pulse: the first time, the switch follows the "haptics" setting.
    static void EnsureInitialized();
    /// Whether a pulse reaches the motor: on a phone, with the switch on.
    static bool ShouldPlay();
    /// Reads "haptics" again; the settings screen calls it when it opens and after the player changed it.
    static void SyncFromSettings();

private:
    static void Pulse(HapticKind kind, double cooldown);

    HapticDevice& _device;
    bool _initialized = false;
    bool _switchOn = true;
    std::map<HapticKind, double> _lastPulse; // when each kind last reached the motor
};

} // namespace brannoch
