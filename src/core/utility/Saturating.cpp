/*
 * Integer arithmetic that stops at the limits of its type instead of overflowing. The checked
 * built-ins detect the overflow, and the signs of the operands then tell which limit was passed.
 */
#include "core/utility/Saturating.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace brannoch {

namespace {
constexpr std::int64_t MaxMoney = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MinMoney = std::numeric_limits<std::int64_t>::min();
} // namespace

std::int64_t Saturating::Add(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so `b` alone names the limit.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? MaxMoney : MinMoney;
    return sum;
}

std::int64_t Saturating::Subtract(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b > 0 ? MinMoney : MaxMoney;
    return difference;
}

std::int64_t Saturating::Multiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? MinMoney : MaxMoney;
    return product;
}

std::int64_t Saturating::Sum(std::span<const std::int64_t> values)
{
    std::int64_t total = 0;
    // Held after each addition, so the order counts: MaxMoney, 1, -1 ends at MaxMoney - 1.
    for (const std::int64_t value : values)
        total = Add(total, value);
    return total;
}

std::int32_t Saturating::Add32(std::int32_t a, std::int32_t b)
{
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    return sum;
}

std::int64_t Saturating::Truncate(double value)
{
    if (std::isnan(value))
        throw std::out_of_range("A sum of money is not a number");
    // As a double this literal is 2^63, one past the largest result, so the cast below only meets
    // values that fit.
    if (value >= 9223372036854775807.0)
        return MaxMoney;
    if (value <= -9223372036854775808.0)
        return MinMoney;
    return static_cast<std::int64_t>(value);
}

} // namespace brannoch
