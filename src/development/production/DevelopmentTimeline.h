#pragma once

#include "development/production/DevelopmentTimelineFeaturesDropArea.h"
#include "development/production/DevelopmentTimelineFeaturesGrid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

struct GameFeature;

/// The development timeline of production: each chosen feature is a block that starts in the grid and is dragged,
/// one at a time, onto the strip and ordered there. Where a block's output meets the next block's input of the same
/// side and type the link is correct; the links' counts per type become the timeline's effect on each aspect.
class DevelopmentTimeline {
public:
    struct Connections {
        std::array<std::int32_t, 4> correct {};
        std::array<std::int32_t, 4> incorrect {};
    };

    DevelopmentTimelineFeaturesGrid grid;
    DevelopmentTimelineFeaturesDropArea strip;
    /// The grid's height on screen, which sets its rows.
    float gridHeight = 450;

    /// Every block back in the grid, one per feature in the order given; a block of a feature no longer chosen goes.
    void InitializeTimelineFeatures(const std::vector<const GameFeature*>& features, bool compactView);
    void SetCompactView(bool compactView);
    /// Takes `key`'s block up; false while another block is held or when there is no such block.
    bool BeginDrag(const std::string& key);
    /// The held block's centre moved to `x` in the strip's coordinates; `insideView` tells whether the pointer is
    /// over the strip.
    void Drag(float x, bool insideView);
    /// Lets the held block go: over the strip it joins it at the marker, elsewhere it goes back to the grid.
    void EndDrag(bool insideView);
    /// Takes the feature's block out of the grid or the strip.
    void RemoveTimelineFeature(const std::string& key);

    /// The block held, if any.
    const std::optional<std::string>& Dragged() const { return _dragged; }
    /// The held block as the strip sees it.
    const DevelopmentTimelineFeature* DraggedBlock() const;
    /// The links of the strip, in strip order, by port type.
    Connections CountConnections() const;
    bool AllPlaced() const { return grid.features.empty() && !_dragged; }
    /// How the block looks on screen: in the grid, on the strip or held.
    const DevelopmentTimelineFeature* Find(const std::string& key) const;

private:
    void Relayout();

    std::optional<std::string> _dragged;
    DevelopmentTimelineFeature _held;
};

} // namespace brannoch
