#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brannoch {

/// Rounding, sums and angles that the game's formulas and screens share.
class CustomMath {
public:
    /// `value` rounded to `decimals` places with halves to the even neighbour, worked out in double precision.
    static float Round(float value, int decimals);
    /// Whole numbers in proportion to `values` that add up to `sum`, by largest remainder: each value is cut down,
    /// and the values with the largest cut-off parts (the lower index first at a tie) get one more each until the
    /// sum is reached.
    static std::vector<int> ConvertFloatsToIntsBySum(std::span<const float> values, int sum);
    static float Average(std::span<const float> values);
    static float Average(std::span<const std::int32_t> values);
    static std::int64_t Max(std::span<const std::int64_t> values);
    static std::int64_t Min(std::span<const std::int64_t> values);
    static std::int64_t Sum(std::span<const std::int64_t> values);
    /// The direction of (x, y) in degrees counter-clockwise from the x axis, 0 to below 360; 0 for the zero vector.
    static float GetAngleFromVectorFloat(float x, float y);
};

} // namespace brannoch
