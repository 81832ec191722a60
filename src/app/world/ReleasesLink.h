#pragma once

#include "market/names/ReleasesServices.h"

namespace brannoch {

class GameWorld;

/// Answers the rival releases from the game scene's world: their quarter's news item goes to the feed.
class ReleasesLink final : public ReleasesServices {
public:
    explicit ReleasesLink(GameWorld& world)
        : _world(world)
    { }

    void AddNew(const MarketNews& news) override;

private:
    GameWorld& _world;
};

} // namespace brannoch
