#pragma once

#include "core/data/RandomEvent.h"

#include <vector>

namespace brannoch {

class RandomEventsController;

/// The money and market events of the catalogue: a strange file, a fire, a catastrophe, taxes, charity, investors,
/// certification, a start-up, social media, a crisis, a leak, a scandal and a grant. Built at every load, when some
/// amounts are fixed from the state of that moment.
class MarketRandomEvents {
public:
    /// The thirteen events in catalogue order; registers the crisis's end on the scheduler's timer.
    static std::vector<RandomEvent> Create(RandomEventsController& scheduler);
};

} // namespace brannoch
