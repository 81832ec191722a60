#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brannoch {

/// How tall each column of a chart stands: its value over the tallest one.
class ColumnScale {
public:
    /// Each value over the largest, limited to 0..1. The largest is taken as 1 when nothing is above 0, so negative
    /// values give empty columns rather than full ones. Worked out in extended precision, so that 64-bit values
    /// keep every digit before the one rounding.
    static std::vector<float> Fractions(std::span<const std::int64_t> values);
    /// The same for a fixed row of `columns` columns: missing values stand at 0, surplus values are dropped.
    static std::vector<float> Fractions(std::span<const std::int64_t> values, std::size_t columns);
};

} // namespace brannoch
