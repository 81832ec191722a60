/*
 * Scales whole numbers to column heights by one shared divisor, so 5, 10 and -5 give 0.5, 1 and 0.
 */
#include "interface/charts/ColumnScale.h"

#include "core/math/CustomMath.h"

#include <algorithm>

namespace brannoch {

namespace {
float Share(std::int64_t value, std::int64_t divisor)
{
    const long double share = static_cast<long double>(value) / static_cast<long double>(divisor);
    return std::clamp(static_cast<float>(share), 0.0f, 1.0f);
}

std::int64_t Divisor(std::span<const std::int64_t> values)
{
    // An empty series is answered here and never reaches the maximum search.
    const std::int64_t largest = values.empty() ? 0 : CustomMath::Max(values);
    return largest > 0 ? largest : 1;
}
} // namespace

std::vector<float> ColumnScale::Fractions(std::span<const std::int64_t> values)
{
    return Fractions(values, values.size());
}

std::vector<float> ColumnScale::Fractions(std::span<const std::int64_t> values, std::size_t columns)
{
    // The divisor comes from the whole series, surplus values included: 1, 2, 4 in two columns
    // give 0.25 and 0.5.
    const std::int64_t divisor = Divisor(values);
    std::vector<float> fractions(columns, 0.0f);
    for (std::size_t k = 0; k < columns && k < values.size(); ++k)
        fractions[k] = Share(values[k], divisor);
    return fractions;
}

} // namespace brannoch
