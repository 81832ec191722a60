/*
 * Lays out and animates a chart with a fixed number of column slots, using items that QML
 * registers by slot. The values become fractions of the chart height, which place sets at once,
 * grow animates to, and slide uses after moving the series one slot to the left. New values must
 * therefore be set before one of these three is called. The list of headings remembers the height
 * each column was last sent to, so that grow can skip those already there.
 */
#include "FixedColumnChartRules.h"

#include "interface/charts/ColumnGraphChartFixed.h"
#include "interface/ui/ScreenGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brannoch {

namespace {
ColumnGraphChartFixed Chart(int columns, qreal elementWidth, qreal spacing)
{
    // A negative count is raised to 0 before the cast, which would otherwise wrap it to a huge
    // size.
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
    // The fractions depend on the number of slots; the width and spacing setters only announce a
    // new layout.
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

void FixedColumnChartRules::setColumn(int k, QQuickItem* column)
{
    if (k < 0)
        return;
    // Items may register in any order: slot 2 coming first leaves slots 0 and 1 null until theirs
    // arrive.
    if (static_cast<std::size_t>(k) >= _columnItems.size())
        _columnItems.resize(static_cast<std::size_t>(k) + 1);
    _columnItems[static_cast<std::size_t>(k)] = column;
    // A null item clears its slot, and empty slots at the end are cut off, so the size is the last
    // live slot plus one. With slots 0 to 2, clearing 2 leaves a size of 2, while clearing 1
    // leaves a hole.
    while (!_columnItems.empty() && _columnItems.back().isNull())
        _columnItems.pop_back();
}

void FixedColumnChartRules::setLeaving(QQuickItem* leaving)
{
    _leaving = leaving;
}

qreal FixedColumnChartRules::Fraction(std::size_t k) const
{
    // A column beyond the known fractions gets the height 0.
    return k < static_cast<std::size_t>(_fractions.size()) ? _fractions[static_cast<qsizetype>(k)].toReal() : 0.0;
}

void FixedColumnChartRules::place(qreal height)
{
    // NaN stands for an unknown heading: every comparison with it is false, so grow will not skip
    // such a column.
    _heading.assign(_columnItems.size(), std::numeric_limits<qreal>::quiet_NaN());
    for (std::size_t k = 0; k < _columnItems.size(); ++k) {
        QQuickItem* column = _columnItems[k];
        if (column == nullptr)
            continue;
        // A running animation would overwrite the geometry set below on its next step.
        _animations.stop(column);
        column->setX(slotLeft(static_cast<int>(k)));
        column->setWidth(_elementWidth);
        column->setHeight(height * Fraction(k));
        _heading[k] = column->height();
    }
}

void FixedColumnChartRules::grow(qreal height, qreal time)
{
    // Known headings are kept; only slots added since then start as unknown.
    _heading.resize(_columnItems.size(), std::numeric_limits<qreal>::quiet_NaN());
    for (std::size_t k = 0; k < _columnItems.size(); ++k) {
        QQuickItem* column = _columnItems[k];
        if (column == nullptr)
            continue;
        // A day changes the week under way and leaves the others: a column that has arrived where it is sent again
        // stays, without an animation (each costs the clock of every frame).
        const qreal target = height * Fraction(k);
        const auto near = [target](qreal value) { return std::abs(value - target) < 1e-6; };
        // Both tests are needed. With a target of 100, a column sent there but still at 60 is sent
        // again, and one just passing 100 on its way elsewhere is not taken for arrived.
        if (near(_heading[k]) && near(column->height()))
            continue;
        _heading[k] = target;
        _animations.to(column, QStringLiteral("height"), target, time);
    }
}

void FixedColumnChartRules::slide(qreal height, qreal time)
{
    const std::size_t n = _columnItems.size();
    if (n == 0)
        return;
    // The slide needs the extra item and a column in every slot; otherwise the new state is simply
    // placed.
    if (_leaving.isNull()
        || std::any_of(_columnItems.begin(), _columnItems.end(), [](const auto& column) { return column.isNull(); })) {
        place(height);
        return;
    }
    const ColumnGraphChartFixed::Slide steps = ColumnGraphChartFixed::SlideTimes(static_cast<float>(time));
    QQuickItem* first = _columnItems.front();
    // The leaving item takes over the look and place of the first column, then fades while moving
    // to slot -1. This has to happen before the loop, which gives the first column its neighbour's
    // height.
    _leaving->setX(slotLeft(0));
    _leaving->setWidth(first->width());
    _leaving->setHeight(first->height());
    _leaving->setProperty("color", first->property("color"));
    _leaving->setOpacity(first->opacity());
    _leaving->setVisible(true);
    _animations.closeCG(_leaving, steps.fadeOut);
    _animations.to(_leaving, QStringLiteral("x"), slotLeft(-1), steps.move);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        QQuickItem* column = _columnItems[k];
        const QQuickItem* next = _columnItems[k + 1];
        // Items keep their slots: each takes its right neighbour's size, jumps to that neighbour's
        // slot and slides home, so the series seems to move. Going upwards matters, as a neighbour
        // must be copied before it changes: heights 10, 20, 30 become 20, 30, 30, and the last is
        // then set anew.
        column->setHeight(next->height());
        column->setWidth(next->width());
        column->setX(slotLeft(static_cast<int>(k) + 1));
        _animations.to(column, QStringLiteral("x"), slotLeft(static_cast<int>(k)), steps.move);
    }
    // Forgetting the headings makes the closing grow send every column again.
    _heading.assign(n, std::numeric_limits<qreal>::quiet_NaN()); // the columns have moved a slot
    QQuickItem* newest = _columnItems.back();
    _animations.stop(newest);
    // The last column stays hidden while it is put at its slot with its final height, and fades in
    // after fadeInDelay.
    newest->setVisible(false);
    newest->setX(slotLeft(static_cast<int>(n) - 1));
    newest->setWidth(_elementWidth);
    newest->setHeight(height * Fraction(n - 1));
    _animations.openCG(newest, steps.move, steps.fadeInDelay);
    // The shifted columns still have the old heights; this takes them to the new fractions while
    // they move.
    grow(height, time);
}

} // namespace brannoch
