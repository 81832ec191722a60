/*
 * Turns a list of values into chart rows and tells the view only what changed. Both setters
 * convert the QML list, let a temporary ColumnGraphChartDynamic work out the fractions and labels,
 * and pass it to Show, which copies them into three parallel lists. Those lists must keep the same
 * length, since data() checks a row against the fractions alone.
 */
#include "ColumnChartModel.h"

#include "interface/ui/ScreenGuard.h"

#include <optional>

namespace brannoch {

namespace {
std::optional<float> Bound(const QVariant& value)
{
    // Both an undefined and a null QML value mean that no bound is given.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toFloat();
}
} // namespace

ColumnChartModel::ColumnChartModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int ColumnChartModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ColumnChartModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case FractionRole:
        return _fractions[row];
    case LabelRole:
        return _labels[index.row()];
    case ValueRole:
        return _values[row];
    default:
        return {};
    }
}

QHash<int, QByteArray> ColumnChartModel::roleNames() const
{
    return { { FractionRole, "fraction" }, { LabelRole, "label" }, { ValueRole, "value" } };
}

void ColumnChartModel::setValues(const QVariantList& values)
{
    Guarded("ColumnChartModel", [&] {
        std::vector<std::int64_t> whole;
        for (const QVariant& value : values)
            whole.push_back(value.toLongLong());
        ColumnGraphChartDynamic chart;
        chart.SetValues(std::span<const std::int64_t>(whole));
        // The chart ends with this call, so Show has to copy whatever the rows need.
        Show(chart);
    });
}

void ColumnChartModel::setRealValues(const QVariantList& values, const QVariant& minValue, const QVariant& maxValue)
{
    Guarded("ColumnChartModel", [&] {
        std::vector<float> reals;
        for (const QVariant& value : values)
            reals.push_back(value.toFloat());
        ColumnGraphChartDynamic chart;
        chart.SetValues(reals, Bound(minValue), Bound(maxValue));
        Show(chart);
    });
}

QVariantList ColumnChartModel::values() const
{
    QVariantList list;
    for (const qint64 value : _values)
        list.append(value);
    return list;
}

void ColumnChartModel::Show(const ColumnGraphChartDynamic& chart)
{
    const std::vector<float>& fractions = chart.NormalizedValues();
    QStringList labels;
    for (std::size_t i = 0; i < fractions.size(); ++i)
        labels.append(QString::fromStdString(chart.Label(i)));

    // Rows are removed at the end, updated in place, then added at the end. From 5 columns to 3,
    // rows 3 and 4 go and 3 are kept; from 3 to 5, rows 3 and 4 are inserted.
    const int before = count();
    const int after = static_cast<int>(fractions.size());
    const int kept = std::min(before, after);
    if (after < before) {
        // Qt wants the row count to change between the begin and end calls; count() follows the
        // size of the fractions, so they are resized inside the pair.
        beginRemoveRows({}, after, before - 1);
        _fractions.resize(fractions.size());
        _values.resize(fractions.size());
        _labels = _labels.mid(0, after);
        endRemoveRows();
    }
    for (int row = 0; row < kept; ++row) {
        const auto i = static_cast<std::size_t>(row);
        // The value alone would not do: with heights scaled to the largest, 5 and 10 turning into
        // 5 and 20 takes the first column from 0.5 to 0.25 though its value stays.
        if (_fractions[i] == fractions[i] && _values[i] == chart.GetValues()[i])
            continue;
        _fractions[i] = fractions[i];
        _values[i] = chart.GetValues()[i];
        _labels[row] = labels[row];
        Q_EMIT dataChanged(index(row), index(row));
    }
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        // The kept rows already hold these fractions and values, so assigning the whole lists
        // changes nothing for them.
        _fractions = fractions;
        _values.assign(chart.GetValues().begin(), chart.GetValues().end());
        _labels = labels;
        endInsertRows();
    }
    if (after != before)
        Q_EMIT countChanged();
}

} // namespace brannoch
