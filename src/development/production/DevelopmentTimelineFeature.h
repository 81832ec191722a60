#pragma once

#include <string>

namespace brannoch {

struct GameFeature;

/// One feature of production as a block of the timeline: two typed ports in on its left, two out on its right.
/// It lies either in the grid of blocks still to place or on the timeline strip, and it is laid out at its centre.
struct DevelopmentTimelineFeature {
    const GameFeature* feature = nullptr;
    /// The block lies on the timeline.
    bool isAdded = false;
    /// Each output shows the colour of a link that fits the next block (or of no next block at all).
    bool topOutputCorrect = true;
    bool bottomOutputCorrect = true;
    /// The centre of the block: from the left edge of its grid or strip, and from its middle line downwards.
    float x = 0;
    float y = 0;

    const std::string& Key() const;
};

} // namespace brannoch
