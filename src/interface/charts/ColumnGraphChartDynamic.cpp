/*
 * Turns a series into column heights and label numbers, held in two lists with one entry per
 * column. Both setters replace both lists, so an index means the same column in each. Labels are
 * formatted from the stored whole numbers only when asked for, and an index past the end throws.
 */
#include "interface/charts/ColumnGraphChartDynamic.h"

#include "core/text/StringUtility.h"
#include "interface/charts/ColumnScale.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

void ColumnGraphChartDynamic::SetValues(std::span<const std::int64_t> values)
{
    _values.assign(values.begin(), values.end());
    _normalizedValues = ColumnScale::Fractions(values);
}

void ColumnGraphChartDynamic::SetValues(
    std::span<const float> values, std::optional<float> minValue, std::optional<float> maxValue)
{
    _values.clear();
    _normalizedValues.clear();
    if (values.empty())
        return;
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    const float low = minValue.value_or(*smallest);
    const float high = maxValue.value_or(*largest);
    // Equal bounds would divide by zero; with a range of 1 a flat series stands at height 0.
    const float range = high - low == 0.0f ? 1.0f : high - low;
    for (const float value : values) {
        _values.push_back(LabelValue(value));
        // A given range may be narrower than the data: in 0..1 a value of 1.2 fills the column,
        // while its label still shows 120000.
        _normalizedValues.push_back(std::clamp((value - low) / range, 0.0f, 1.0f));
    }
}

std::string ColumnGraphChartDynamic::Label(std::size_t index) const
{
    return StringUtility::FormatInt3Symbols(_values.at(index));
}

std::int64_t ColumnGraphChartDynamic::LabelValue(float value)
{
    const double scaled = std::trunc(static_cast<double>(value) * 100000.0);
    // 2^63 is exactly representable; anything at or beyond it (or not a number) has no 64-bit label.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        throw std::out_of_range("A chart value is too large for its label");
    return static_cast<std::int64_t>(scaled);
}

} // namespace brannoch
