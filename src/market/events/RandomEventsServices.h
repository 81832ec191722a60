#pragma once

#include "core/market/MarketWorld.h"

#include <string>
#include <vector>

namespace brannoch {

struct RandomEvent;

/// What the random events ask of the rest of the game scene: the dialog in which an event happens, the news feed
/// and the record of the player's notable deeds. The game scene answers it; without one no dialog opens and
/// nothing is posted or recorded.
class RandomEventsServices {
public:
    virtual ~RandomEventsServices() = default;

    /// Queues the event's dialog; the event's effect runs when the dialog opens.
    virtual void ShowRandomEvent(const RandomEvent& event) = 0;
    virtual void AddNew(const MarketNews& news) = 0;
    /// Records one of the player's notable deeds, dated today ("RandomEvent", "CompanyBought", ...).
    virtual void ReportAction(const std::string& type, std::vector<std::string> parameters) = 0;
};

} // namespace brannoch
