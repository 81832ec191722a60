/*
 * Keeps one process-wide pointer to a world it doesn't own, initially null.
 */
#include "core/market/MarketWorld.h"

namespace brannoch {

namespace {
MarketWorld* connected = nullptr;
}

MarketWorld* MarketWorld::Current()
{
    return connected;
}

void MarketWorld::Connect(MarketWorld* world)
{
    connected = world;
}

} // namespace brannoch
