#include "FixedColumnChartRules.h"

#include "interface/charts/ColumnGraphChartFixed.h"
#include "interface/ui/ScreenGuard.h"

#include <algorithm>

namespace brannoch {

namespace {
ColumnGraphChartFixed Chart(int columns, qreal elementWidth, qreal spacing)
{
    return ColumnGraphChartFixed(
        static_cast<std::size_t>(std::max(0, columns)), static_cast<float>(elementWidth), static_cast<float>(spacing));
}
} // namespace

FixedColumnChartRules::FixedColumnChartRules(QObject* parent)
    : QObject(parent)
{ }

void FixedColumnChartRules::setColumns(int columns)
{
    if (columns == _columns)
        return;
    _columns = std::max(0, columns);
    Q_EMIT layoutChanged();
    Recompute();
}

void FixedColumnChartRules::setElementWidth(qreal width)
{
    if (width == _elementWidth)
        return;
    _elementWidth = width;
    Q_EMIT layoutChanged();
}

void FixedColumnChartRules::setSpacing(qreal spacing)
{
    if (spacing == _spacing)
        return;
    _spacing = spacing;
    Q_EMIT layoutChanged();
}

void FixedColumnChartRules::setValues(const QVariantList& values)
{
    _values = values;
    Recompute();
}

void FixedColumnChartRules::Recompute()
{
    Guarded("FixedColumnChart", [this] {
        std::vector<std::int64_t> whole;
        for (const QVariant& value : _values)
            whole.push_back(value.toLongLong());
        ColumnGraphChartFixed chart = Chart(_columns, _elementWidth, _spacing);
        chart.SetValues(whole);
        QVariantList fractions;
        for (const float fraction : chart.Values())
            fractions.append(fraction);
        _fractions = fractions;
        Q_EMIT fractionsChanged();
    });
}

qreal FixedColumnChartRules::slotLeft(int k) const
{
    return Chart(_columns, _elementWidth, _spacing).SlotLeft(k);
}

QVariant FixedColumnChartRules::slideTimes(qreal time) const
{
    const auto slide = ColumnGraphChartFixed::SlideTimes(static_cast<float>(time));
    return QVariantMap { { "fadeOut", slide.fadeOut }, { "move", slide.move }, { "fadeInDelay", slide.fadeInDelay } };
}

} // namespace brannoch
