#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brannoch {

/// A fixed row of columns, oldest first: the last weeks of a product's revenue on its sale card. When a new week
/// begins the row slides one slot to the left, the oldest column fading out and the newest fading in.
class ColumnGraphChartFixed {
public:
    ColumnGraphChartFixed(std::size_t columns, float elementWidth, float spacing);

    /// Stores each column's height fraction: value over the largest, missing values at 0, surplus values dropped.
    void SetValues(std::span<const std::int64_t> values);
    const std::vector<float>& Values() const { return _values; }
    std::size_t Columns() const { return _values.size(); }

    /// The centre of slot `k`: -1 is the slot left of the row, where the oldest column slides away to.
    float SlotCentre(int k) const;
    /// The same as the left edge of a column standing in slot `k`.
    float SlotLeft(int k) const { return SlotCentre(k) - _elementWidth / 2; }

    /// How long each step of the slide runs, for a slide of `time` seconds.
    struct Slide {
        float fadeOut; // the leaving copy of the oldest column
        float move; // every column to its new slot, and the heights to their new values
        float fadeInDelay; // the newest column waits before it fades in over `move`
    };
    static Slide SlideTimes(float time) { return { 0.75f * time, time, 0.25f * time }; }

private:
    std::vector<float> _values;
    float _elementWidth;
    float _spacing;
};

} // namespace brannoch
