#pragma once

#include <vector>

namespace brannoch {

class AnimatedBackground;

/// The switch between moving and still backgrounds, and every live background it reaches.
class AnimatedBackgroundsController {
public:
    /// Adds a background (absent or already registered ones are ignored) and gives it the current switch.
    static void Register(AnimatedBackground* background);
    static void Unregister(AnimatedBackground* background);
    static bool GetEnabled();
    /// Stores the switch and applies it to every registered background.
    static void SetEnabled(bool enabled);
    static const std::vector<AnimatedBackground*>& Instances();
};

} // namespace brannoch
