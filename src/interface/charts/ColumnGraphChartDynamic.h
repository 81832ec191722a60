#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brannoch {

/// A row of columns, one per value, each as tall as its share of the tallest: the yearly and monthly series of the
/// statistics, history, reports and company screens, and the rating series of the developer tools on a fixed range.
class ColumnGraphChartDynamic {
public:
    /// Whole values (money, copies, fans): heights scaled to the largest value. A series with nothing above 0 stands
    /// at height 0 everywhere.
    void SetValues(std::span<const std::int64_t> values);
    /// Real values scaled into `minValue`..`maxValue`, which default to the series' own smallest and largest value.
    /// The labels then show each value times 100000.
    void SetValues(std::span<const float> values, std::optional<float> minValue, std::optional<float> maxValue);

    const std::vector<std::int64_t>& GetValues() const { return _values; }
    /// Column heights as fractions of the chart's height, 0 to 1.
    const std::vector<float>& NormalizedValues() const { return _normalizedValues; }
    /// The label of column `index`, in the short form with magnitude symbols.
    std::string Label(std::size_t index) const;

    /// What a real value's label stands for: the value times 100000, cut toward zero.
    static std::int64_t LabelValue(float value);

private:
    std::vector<std::int64_t> _values;
    std::vector<float> _normalizedValues;
};

} // namespace brannoch
