#pragma once

#include <cstdint>

namespace brannoch {

/// The named ways in which the game's formulas turn reals into whole numbers and wide reals into narrow ones. Each
/// throws std::out_of_range when the value has no place in the target (too large, or not a number), so a bad table
/// or a division by zero surfaces as an error instead of a wrapped number.
class Conversions {
public:
    /// The whole part, toward zero: 7.9 gives 7, −2.5 gives −2.
    static std::int32_t Truncate(double value);
    /// The nearest whole number, halves going to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    static std::int32_t RoundHalfToEven(double value);
    static std::int32_t Narrow(std::int64_t value);
    /// The nearest 32-bit real; infinities stay infinities.
    static float NarrowToFloat(double value);
};

} // namespace brannoch
