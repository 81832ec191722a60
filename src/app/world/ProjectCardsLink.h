#pragma once

#include "development/cards/ProjectCardServices.h"

namespace brannoch {

class GameWorld;
class HudLink;

/// Answers the project cards of the main screen from the game scene's world: whether the clock stands, how
/// marketing sees the current project, the tutorial's wait for the release button, and the release itself.
class ProjectCardsLink final : public ProjectCardServices {
public:
    ProjectCardsLink(GameWorld& world, const HudLink& hud)
        : _world(world)
        , _hud(hud)
    { }

    bool ClockPaused() const override;
    bool CurrentProjectAnnounced() const override;
    std::int32_t CurrentProjectHype() const override;
    void ReleaseButtonShown() override;
    void ReleaseGame() override;

private:
    GameWorld& _world;
    const HudLink& _hud;
};

} // namespace brannoch
