#pragma once

#include <span>
#include <vector>

namespace brannoch {

/// A row of children centred on the row's middle, shrunk together when they would not fit between the paddings.
class CustomHorizontalLayout {
public:
    struct Arrangement {
        /// The scale every child takes: 1 when the row fits, smaller when it is too wide.
        float scale = 1;
        /// Each child's centre, measured from the row's middle.
        std::vector<float> centres;
    };

    /// Lays out the children of these `widths` (the active ones, in order).
    static Arrangement Arrange(
        std::span<const float> widths, float spacing, float rowWidth, float paddingLeft, float paddingRight);
};

} // namespace brannoch
