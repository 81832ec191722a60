#include "market/events/MarketRandomEvents.h"

namespace brannoch {

// Temporary: the money and market events are not written yet, so the catalogue holds only the staff events.
std::vector<RandomEvent> MarketRandomEvents::Create(RandomEventsController&)
{
    return {};
}

} // namespace brannoch
