/*
 * Holds a row whose column count is set at construction, and works out where its slots stand.
 */
#include "interface/charts/ColumnGraphChartFixed.h"

#include "interface/charts/ColumnScale.h"

namespace brannoch {

ColumnGraphChartFixed::ColumnGraphChartFixed(std::size_t columns, float elementWidth, float spacing)
    : _values(columns, 0.0f)
    , _elementWidth(elementWidth)
    , _spacing(spacing)
{ }

void ColumnGraphChartFixed::SetValues(std::span<const std::int64_t> values)
{
    // Passing the current size keeps the column count whatever the length of `values`.
    _values = ColumnScale::Fractions(values, _values.size());
}

float ColumnGraphChartFixed::SlotCentre(int k) const
{
    // With width 10 and spacing 2, slots -1, 0 and 1 are centred at -7, 5 and 17.
    return _elementWidth / 2 + (_elementWidth + _spacing) * static_cast<float>(k);
}

} // namespace brannoch
