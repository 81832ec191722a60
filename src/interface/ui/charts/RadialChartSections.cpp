/*
 * Converts lists from QML into the sections of a pie chart. Shares go straight to `Show`, while
 * whole numbers first pass through `RadialChart::Shares`; values of 1 and 3 become shares of 0.25
 * and 0.75. `Show` publishes the result, and is reached only when the whole list has been
 * converted.
 */
#include "RadialChartSections.h"

#include "interface/charts/RadialChart.h"
#include "interface/ui/ScreenGuard.h"

#include <limits>
#include <stdexcept>

namespace brannoch {

RadialChartSections::RadialChartSections(QObject* parent)
    : QObject(parent)
{ }

void RadialChartSections::setValues(const QVariantList& shares)
{
    Guarded("RadialChart", [&] {
        std::vector<float> list;
        for (const QVariant& share : shares)
            list.push_back(share.toFloat());
        Show(list);
    });
}

void RadialChartSections::setIntValues(const QVariantList& values)
{
    Guarded("RadialChart", [&] {
        std::vector<std::int32_t> list;
        for (const QVariant& value : values) {
            // Read as 64 bits so that the range can be checked before narrowing: 2147483648 is
            // refused here instead of wrapping to a negative number. The exception skips `Show`,
            // so the previous sections stay and no signal is raised.
            const qint64 whole = value.toLongLong();
            if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
                throw std::out_of_range("A chart value does not fit a 32-bit number");
            list.push_back(static_cast<std::int32_t>(whole));
        }
        Show(RadialChart::Shares(list));
    });
}

void RadialChartSections::setLongValues(const QVariantList& values)
{
    Guarded("RadialChart", [&] {
        std::vector<std::int64_t> list;
        for (const QVariant& value : values)
            list.push_back(value.toLongLong());
        Show(RadialChart::Shares(list));
    });
}

// Raises the signal on each call, also when the sections come out the same.
void RadialChartSections::Show(const std::vector<float>& shares)
{
    QVariantList sections;
    for (const auto& section : RadialChart::Sections(shares))
        sections.append(QVariantMap { { "fill", section.fill }, { "turn", section.turn } });
    _sections = sections;
    Q_EMIT sectionsChanged();
}

} // namespace brannoch
