#pragma once

#include <string>

namespace brannoch {

class AnimatedElement;

/// The small questions the launcher's pieces ask of the scene's elements and the apps, where an element may be
/// missing.
class LauncherParts {
public:
    static void SetShown(AnimatedElement* element, bool shown);
    static bool Shown(const AnimatedElement* element);
    /// The app has a button: it is known and unlocked.
    static bool Unlocked(const std::string& key);
};

} // namespace brannoch
