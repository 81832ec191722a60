/*
 * Owns the console designer and answers its questions from the game world, held by reference.
 */
#include "app/world/ConsolesLink.h"

#include "app/world/GameWorld.h"
#include "development/consoles/ConsoleCreationController.h"

namespace brannoch {

ConsolesLink::ConsolesLink(GameWorld& world)
    : _world(world)
    , _designer(std::make_unique<ConsoleCreationController>(*this))
{ }

ConsolesLink::~ConsolesLink() = default;

float ConsolesLink::ConsoleStaffSpeed() const
{
    // The flags are activeOnly, postProduction and forConsole, so this asks for console speed
    // without the active-only limit.
    return _world.StaffSpeed(false, false, true);
}

bool ConsolesLink::IsTechnologyResearched(const std::string& key) const
{
    return _world.IsTechnologyResearched(key);
}

} // namespace brannoch
