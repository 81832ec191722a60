/*
 * Passes the news of rival releases on to the world unchanged.
 */
#include "app/world/ReleasesLink.h"

#include "app/world/GameWorld.h"

namespace brannoch {

void ReleasesLink::AddNew(const MarketNews& news)
{
    _world.AddNew(news);
}

} // namespace brannoch
