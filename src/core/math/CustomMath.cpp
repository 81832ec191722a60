/*
 * Stateless number helpers. Averages and the 64-bit folds give 0 for an empty span, while
 * arguments or totals that do not fit are refused with an exception.
 */
#include "core/math/CustomMath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

float CustomMath::Round(float value, int decimals)
{
    if (decimals < 0 || decimals > 15)
        throw std::out_of_range("Rounding digits must be between 0 and 15");
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

// Nothing is scaled here, so the values should already total about `sum`. For 1.5, 2.5 and 3 with
// sum 7 the floors total 6; the one missing unit goes to the first of the tied halves, giving 2,
// 2, 3.
std::vector<int> CustomMath::ConvertFloatsToIntsBySum(std::span<const float> values, int sum)
{
    std::vector<int> result(values.size());
    std::vector<std::size_t> order(values.size());
    long long total = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float whole = std::floor(values[i]);
        // Written as a negated comparison so that NaN is refused too; converting such a value to
        // int would be undefined.
        if (!(std::fabs(whole) < 2147483647.0f))
            throw std::out_of_range("A share does not fit a whole number");
        result[i] = static_cast<int>(whole);
        total += result[i];
        order[i] = i;
    }
    // Sorting positions instead of values leaves `result` in the caller's order, and stability
    // settles ties by index.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return values[a] - static_cast<float>(result[a]) > values[b] - static_cast<float>(result[b]);
    });
    // At most one unit goes to each entry. When the floors already exceed `sum` the shortfall is
    // negative, the loop does not run and the floors stand.
    const long long shortfall = std::min<long long>(sum - total, static_cast<long long>(values.size()));
    for (long long i = 0; i < shortfall; ++i)
        ++result[order[static_cast<std::size_t>(i)]];
    return result;
}

float CustomMath::Average(std::span<const float> values)
{
    if (values.empty())
        return 0;
    double total = 0;
    for (float value : values)
        total += value;
    return static_cast<float>(total / static_cast<double>(values.size()));
}

float CustomMath::Average(std::span<const std::int32_t> values)
{
    if (values.empty())
        return 0;
    // A 64-bit total keeps large 32-bit entries from overflowing before the division.
    std::int64_t total = 0;
    for (std::int32_t value : values)
        total += value;
    return static_cast<float>(total) / static_cast<float>(values.size());
}

std::int64_t CustomMath::Max(std::span<const std::int64_t> values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

std::int64_t CustomMath::Min(std::span<const std::int64_t> values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

std::int64_t CustomMath::Sum(std::span<const std::int64_t> values)
{
    std::int64_t total = 0;
    for (std::int64_t value : values) {
        // The running total is checked at each step, so an overflow partway throws even if later
        // negative values would bring the sum back into range.
        if (__builtin_add_overflow(total, value, &total))
            throw std::overflow_error("The sum does not fit a 64-bit whole number");
    }
    return total;
}

float CustomMath::GetAngleFromVectorFloat(float x, float y)
{
    const float length = std::sqrt(x * x + y * y);
    // Vectors this short are treated as zero, which avoids dividing by a vanishing length.
    if (length > 0.00001f) {
        x /= length;
        y /= length;
    } else {
        x = 0;
        y = 0;
    }
    // atan2 gives -180 to 180 degrees, so the negative half is shifted up: (0, -1) gives -90 and
    // becomes 270.
    float angle = std::atan2(y, x) * 57.29578f;
    if (angle < 0)
        angle += 360;
    return angle;
}

} // namespace brannoch
