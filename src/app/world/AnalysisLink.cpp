/*
 * Passes both questions straight to the game world, which must outlive this link because only a
 * reference is kept.
 */
#include "app/world/AnalysisLink.h"

#include "app/world/GameWorld.h"

namespace brannoch {

float AnalysisLink::StaffSpeed(bool activeOnly, bool postProduction, bool forConsole) const
{
    return _world.StaffSpeed(activeOnly, postProduction, forConsole);
}

bool AnalysisLink::IsTechnologyResearched(const std::string& key) const
{
    return _world.IsTechnologyResearched(key);
}

} // namespace brannoch
