#pragma once

#include "development/analysis/AnalysisServices.h"

namespace brannoch {

class GameWorld;

/// Answers the analyses of released games from the game scene's world: how fast the staff works and what the
/// studio has researched.
class AnalysisLink final : public AnalysisServices {
public:
    explicit AnalysisLink(GameWorld& world)
        : _world(world)
    { }

    float StaffSpeed(bool activeOnly, bool postProduction, bool forConsole) const override;
    bool IsTechnologyResearched(const std::string& key) const override;

private:
    GameWorld& _world;
};

} // namespace brannoch
