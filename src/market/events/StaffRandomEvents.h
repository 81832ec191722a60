#pragma once

#include "core/data/RandomEvent.h"

#include <vector>

namespace brannoch {

class RandomEventsController;

/// The events that strike the staff and the work: a resignation, a mistake on the project, team building, a fault
/// in a fresh release, a strike, and the retirement of an employee of 60 or older.
class StaffRandomEvents {
public:
    /// The five catalogue events in catalogue order; registers the two development process callbacks.
    static std::vector<RandomEvent> Create(RandomEventsController& scheduler);
    /// The retirement of a member of staff of 60 or more, never the player's own character.
    static RandomEvent CreateRetirement(RandomEventsController& scheduler);
};

} // namespace brannoch
