#pragma once

#include "platform/audio/HapticDevice.h"

namespace brannoch {

/// A desktop: no motor, so every pulse is dropped.
class NoHapticDevice final : public HapticDevice {
public:
    void Pulse(HapticKind) override { }
};

} // namespace brannoch
