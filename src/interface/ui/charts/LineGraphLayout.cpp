/*
 * Turns the graph's inputs into dots and lines that QML can draw. Each setter goes through
 * `Change`, which stores a differing value, raises `inputChanged` and runs `Draw`; `setPoints`
 * replaces several inputs and draws once. `Draw` hands the stored inputs to `GraphDrawer`, repacks
 * the result as lists of maps and raises `drawn`. While QML is still assigning properties a draw
 * therefore runs after each change, with the rest at their old values.
 */
#include "LineGraphLayout.h"

#include "interface/ui/ScreenGuard.h"

namespace brannoch {

LineGraphLayout::LineGraphLayout(QObject* parent)
    : QObject(parent)
{ }

// Compares in the field's own type: where the field is a float, a qreal of 0.1 differs from the
// stored 0.1f, and without the conversion setting it again would redraw each time. `inputChanged`
// goes out before the draw, so its handlers still see the old dots and lines.
template <typename T, typename V> void LineGraphLayout::Change(T& field, V value)
{
    const T converted = static_cast<T>(value);
    if (field == converted)
        return;
    field = converted;
    Q_EMIT inputChanged();
    Draw();
}

void LineGraphLayout::setValues(const QVariantList& values)
{
    Change(_values, values);
}
void LineGraphLayout::setTexts(const QStringList& texts)
{
    Change(_texts, texts);
}
void LineGraphLayout::setPointsToStrings(bool on)
{
    Change(_pointsToStrings, on);
}
void LineGraphLayout::setDivider(int divider)
{
    Change(_settings.divider, divider);
}
void LineGraphLayout::setRemoveMin(bool on)
{
    Change(_settings.removeMin, on);
}
void LineGraphLayout::setCircleSize(qreal size)
{
    Change(_settings.circleSize, size);
}
void LineGraphLayout::setTextWidth(qreal width)
{
    Change(_settings.textWidth, width);
}
void LineGraphLayout::setTextHeight(qreal height)
{
    Change(_settings.textHeight, height);
}
void LineGraphLayout::setUseCustomYRange(bool on)
{
    Change(_settings.useCustomYRange, on);
}
void LineGraphLayout::setCustomMinY(qreal value)
{
    Change(_settings.customMinY, value);
}
void LineGraphLayout::setCustomMaxY(qreal value)
{
    Change(_settings.customMaxY, value);
}
void LineGraphLayout::setWidth(qreal width)
{
    Change(_width, width);
}
void LineGraphLayout::setHeight(qreal height)
{
    Change(_height, height);
}

void LineGraphLayout::setPoints(const QVariantList& values, const QVariant& minValue, const QVariant& maxValue)
{
    const bool fixed = minValue.isValid() && !minValue.isNull();
    _settings.useCustomYRange = fixed;
    if (fixed)
        _settings.customMinY = minValue.toFloat();
    // Without a maximum the one set earlier stays, also when a minimum is given.
    if (maxValue.isValid() && !maxValue.isNull())
        _settings.customMaxY = maxValue.toFloat();
    // Stored without a comparison, so the same points given twice are drawn twice.
    _values = values;
    Q_EMIT inputChanged();
    Draw();
}

void LineGraphLayout::Draw()
{
    Guarded("LineGraph", [this] {
        // This switch is kept outside `_settings` and copied in here, before the settings are
        // used.
        _settings.pointsToStrings = _pointsToStrings;
        std::vector<float> values;
        for (const QVariant& value : _values)
            values.push_back(value.toFloat());
        std::vector<std::string> texts;
        for (const QString& text : _texts)
            texts.push_back(text.toStdString());
        const auto drawing
            = GraphDrawer::Draw(values, texts, _settings, static_cast<float>(_width), static_cast<float>(_height));
        QVariantList dots;
        for (const auto& dot : drawing.dots)
            dots.append(QVariantMap { { "x", dot.x }, { "y", dot.y }, { "label", QString::fromStdString(dot.label) } });
        QVariantList lines;
        for (const auto& line : drawing.connections)
            lines.append(
                QVariantMap { { "x", line.x }, { "y", line.y }, { "length", line.length }, { "angle", line.angle } });
        // Replaced only once both lists are complete: an exception further up leaves the last
        // drawing in place and raises no `drawn`.
        _dots = dots;
        _lines = lines;
        Q_EMIT drawn();
    });
}

} // namespace brannoch
