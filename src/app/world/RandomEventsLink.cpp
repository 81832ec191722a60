/*
 * Owns the event dialog and the scheduler, and serves the scheduler by showing events and passing
 * news and reported actions to the world.
 */
#include "app/world/RandomEventsLink.h"

#include "app/world/GameWorld.h"
#include "market/events/RandomEventPanel.h"
#include "market/events/RandomEventsController.h"
#include "platform/time/Tweener.h"

namespace brannoch {

// The panel is declared before the controller, so it is built first and destroyed last: the
// controller never outlives the dialog it shows events in.
RandomEventsLink::RandomEventsLink(GameWorld& world)
    : _world(world)
    , _panel(std::make_unique<RandomEventPanel>(Tweener::Instance()))
    , _controller(std::make_unique<RandomEventsController>(this))
{ }

RandomEventsLink::~RandomEventsLink() = default;

void RandomEventsLink::ShowRandomEvent(const RandomEvent& event)
{
    _panel->ShowRandomEvent(event);
}

void RandomEventsLink::AddNew(const MarketNews& news)
{
    _world.AddNew(news);
}

void RandomEventsLink::ReportAction(const std::string& type, std::vector<std::string> parameters)
{
    _world.ReportAction(type, std::move(parameters));
}

} // namespace brannoch
