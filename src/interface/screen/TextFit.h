#pragma once

#include <functional>

namespace brannoch {

/// Fits a label into a largest width or height by lowering its font size one step at a time, as containers that
/// follow their text do. A text that cannot fit stops at the lowest size instead of shrinking for ever.
class TextFit {
public:
    static constexpr float LowestFontSize = 8;

    /// The largest size from `startSize` down, in steps of 1, at which `measure(size)` is at most `limit`, but not
    /// below `lowestSize`. A `limit` of 0 or less means no limit: `startSize` is returned.
    static float FontSize(const std::function<float(float size)>& measure, float startSize, float limit,
        float lowestSize = LowestFontSize);
};

} // namespace brannoch
