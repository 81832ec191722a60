#pragma once

#include <cstdint>
#include <span>

namespace brannoch {

/// Sums and products of money and counts held at the range of their numbers: values that grow for decades stop at
/// the top instead of wrapping.
class Saturating {
public:
    static std::int64_t Add(std::int64_t a, std::int64_t b);
    static std::int64_t Subtract(std::int64_t a, std::int64_t b);
    static std::int64_t Multiply(std::int64_t a, std::int64_t b);
    /// The sum of a series, held at the range.
    static std::int64_t Sum(std::span<const std::int64_t> values);
    static std::int32_t Add32(std::int32_t a, std::int32_t b);
    /// A product of money and a real, truncated toward zero; throws std::out_of_range for not-a-number.
    static std::int64_t Truncate(double value);
};

} // namespace brannoch
