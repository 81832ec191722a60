#pragma once

#include "development/production/DevelopmentTimelineFeature.h"

#include <vector>

namespace brannoch {

/// The blocks not yet on the timeline, column after column, with their rows centred on the grid's middle line.
class DevelopmentTimelineFeaturesGrid {
public:
    struct Place {
        float x = 0;
        float y = 0;
    };

    bool compactView = true;
    float fullElementWidth = 675;
    float compactElementWidth = 210;
    float elementHeight = 200;
    float padding = 50;
    float spacing = 25;

    std::vector<DevelopmentTimelineFeature> features;

    float ElementWidth() const { return compactView ? compactElementWidth : fullElementWidth; }
    /// How many rows fit in a grid of that height; always at least one.
    int Rows(float height) const;
    int Columns(float height) const;
    /// The place of column `x`, row `y`: from the grid's left edge, and from its middle line downwards.
    Place CalculateElementPosition(int x, int y, int rows) const;
    /// Places every block for a grid of that height.
    void UpdateLayout(float height);
    /// The width the grid takes for its blocks.
    float Width(float height) const;
};

} // namespace brannoch
