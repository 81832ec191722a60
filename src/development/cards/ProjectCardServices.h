#pragma once

#include <cstdint>

namespace brannoch {

/// What the project cards of the main screen ask of the rest of the game scene: whether the clock stands (the
/// status dots rest then), how marketing sees the current project, and the tutorial's wait for the release button, and
/// the release itself.
class ProjectCardServices {
public:
    virtual ~ProjectCardServices() = default;

    virtual bool ClockPaused() const = 0;
    virtual bool CurrentProjectAnnounced() const = 0;
    /// Percent, 0 while nobody has heard of the game.
    virtual std::int32_t CurrentProjectHype() const = 0;
    /// The finished game's release button has just come up.
    virtual void ReleaseButtonShown() = 0;
    /// The release button: the release screens of the finished game.
    virtual void ReleaseGame() = 0;
};

} // namespace brannoch
