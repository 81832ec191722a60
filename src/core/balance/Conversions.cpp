/*
 * Converts between number types with a range check before the narrowing cast, because casting a
 * real to a whole number outside the target's range is undefined in C++. The two roundings to
 * whole numbers share one check and differ in how they drop the fraction.
 */
#include "core/balance/Conversions.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace brannoch {

namespace {
std::int32_t CheckedWhole(double whole, double original)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // The test is negated so that NaN, which fails both comparisons, is refused too. Both bounds
    // are exact in a double, and the fraction is already gone, so 2147483647.9 truncates to
    // 2147483647 and fits.
    if (!(whole >= lowest && whole <= highest))
        throw std::out_of_range(fmt::format("The value {} does not fit a 32-bit whole number", original));
    return static_cast<std::int32_t>(whole);
}
} // namespace

std::int32_t Conversions::Truncate(double value)
{
    return CheckedWhole(std::trunc(value), value);
}

std::int32_t Conversions::RoundHalfToEven(double value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return CheckedWhole(std::nearbyint(value), value);
}

std::int32_t Conversions::Narrow(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range(fmt::format("The value {} does not fit a 32-bit whole number", value));
    return static_cast<std::int32_t>(value);
}

float Conversions::NarrowToFloat(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Half a step (2^104) beyond the largest float: from there on the value rounds to no float at all.
    constexpr double limit = largest + 0x1p103;
    const double magnitude = std::fabs(value);
    // Infinities and NaN skip this check and the next and go straight to the cast.
    if (std::isfinite(value) && magnitude >= limit)
        throw std::out_of_range(fmt::format("The value {} does not fit a 32-bit real", value));
    // Values in this narrow band round back to the largest float, so they are mapped to it without
    // relying on the cast.
    if (std::isfinite(value) && magnitude > largest)
        return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

} // namespace brannoch
