#pragma once

#include "core/saves/SerializableDictionary.h"

#include <span>

namespace brannoch {

/// How a logo's background, pictures and words take their colours: one colour tints the whole graphic, two make a
/// linear gradient at an angle, four blend from the corners (bottom-left, top-left, top-right, bottom-right).
class LogoColouring {
public:
    /// The colour that multiplies the graphic at (x, y), both from 0 (left, bottom) to 1 (right, top). At 0 degrees
    /// the first of two colours is at the top, at 90 on the right. No colour leaves the graphic as it is; three use
    /// the first two and more than four the first four.
    static Color ColourAt(std::span<const Color> colors, int gradientAngle, float x, float y);
};

} // namespace brannoch
