#pragma once

namespace brannoch {

/// The pulses a phone's vibration motor can give the interface.
enum class HapticKind { Selection, Success, Failure, LightImpact };

/// The device's haptic feedback. Desktops have none; the phone builds put their own behind this interface, so the
/// rules that decide when to pulse run everywhere, also in tests.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Pulse(HapticKind kind) = 0;
};

} // namespace brannoch
