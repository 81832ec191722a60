#pragma once

namespace brannoch {

/// A background that moves, or stands still when the player turned animated backgrounds off. It registers with
/// `AnimatedBackgroundsController` for as long as it lives.
class AnimatedBackground {
public:
    virtual ~AnimatedBackground() = default;
    virtual void ApplySetting(bool enabled) = 0;
};

} // namespace brannoch
