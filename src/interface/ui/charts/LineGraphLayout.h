/*
 * Holds a line graph's inputs and the drawing made from them, as properties that QML can bind.
 * Writing an input that differs redraws at once within the setter, so the results are up to date
 * when it returns. The inputs share one change signal and the two result lists another. Most
 * inputs live directly in the settings handed to `GraphDrawer`, while points, texts and size are
 * kept beside them.
 */
#pragma once

#include "interface/charts/GraphDrawer.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// Where a line graph's dots, lines and labels go, for QML. Positions are from the graph's bottom-left corner,
/// upward; the graph turns them to its own top-down coordinates.
class LineGraphLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY inputChanged)
    Q_PROPERTY(QStringList texts READ texts WRITE setTexts NOTIFY inputChanged)
    Q_PROPERTY(bool pointsToStrings READ pointsToStrings WRITE setPointsToStrings NOTIFY inputChanged)
    Q_PROPERTY(int divider READ divider WRITE setDivider NOTIFY inputChanged)
    Q_PROPERTY(bool removeMin READ removeMin WRITE setRemoveMin NOTIFY inputChanged)
    Q_PROPERTY(qreal circleSize READ circleSize WRITE setCircleSize NOTIFY inputChanged)
    Q_PROPERTY(qreal textWidth READ textWidth WRITE setTextWidth NOTIFY inputChanged)
    Q_PROPERTY(qreal textHeight READ textHeight WRITE setTextHeight NOTIFY inputChanged)
    Q_PROPERTY(bool useCustomYRange READ useCustomYRange WRITE setUseCustomYRange NOTIFY inputChanged)
    Q_PROPERTY(qreal customMinY READ customMinY WRITE setCustomMinY NOTIFY inputChanged)
    Q_PROPERTY(qreal customMaxY READ customMaxY WRITE setCustomMaxY NOTIFY inputChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY inputChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY inputChanged)
    Q_PROPERTY(QVariantList dots READ dots NOTIFY drawn)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY drawn)

public:
    explicit LineGraphLayout(QObject* parent = nullptr);

    QVariantList values() const { return _values; }
    void setValues(const QVariantList& values);
    QStringList texts() const { return _texts; }
    void setTexts(const QStringList& texts);
    bool pointsToStrings() const { return _pointsToStrings; }
    void setPointsToStrings(bool on);
    int divider() const { return _settings.divider; }
    void setDivider(int divider);
    bool removeMin() const { return _settings.removeMin; }
    void setRemoveMin(bool on);
    // Reads back what the settings hold, which is the written value after conversion to the
    // setting's type.
    qreal circleSize() const { return _settings.circleSize; }
    void setCircleSize(qreal size);
    qreal textWidth() const { return _settings.textWidth; }
    void setTextWidth(qreal width);
    qreal textHeight() const { return _settings.textHeight; }
    void setTextHeight(qreal height);
    bool useCustomYRange() const { return _settings.useCustomYRange; }
    void setUseCustomYRange(bool on);
    qreal customMinY() const { return _settings.customMinY; }
    void setCustomMinY(qreal value);
    qreal customMaxY() const { return _settings.customMaxY; }
    void setCustomMaxY(qreal value);
    qreal width() const { return _width; }
    void setWidth(qreal width);
    qreal height() const { return _height; }
    void setHeight(qreal height);
    QVariantList dots() const { return _dots; }
    QVariantList lines() const { return _lines; }

    /// New points; a given `minValue` fixes the vertical range from it, none lets it follow the points again; a
    /// given `maxValue` becomes the fixed maximum.
    Q_INVOKABLE void setPoints(
        const QVariantList& values, const QVariant& minValue = QVariant(), const QVariant& maxValue = QVariant());

    /// Draws again from what it holds.
    Q_INVOKABLE void showGraph() { Draw(); }

Q_SIGNALS:
    // Shared by all inputs: a change to one makes bindings on the others evaluate again. It comes
    // before the redraw, so a handler that needs the new positions should wait for `drawn`.
    void inputChanged();
    // Raised after both lists are replaced, so dots and lines read in a handler belong together.
    // `showGraph` raises it too, even if nothing has changed.
    void drawn();

private:
    // Defined in the source file, which is enough as long as its callers stay there; an inline
    // setter in this header would have no definition to instantiate.
    template <typename T, typename V> void Change(T& field, V value);
    void Draw();

    QVariantList _values;
    QStringList _texts;
    // Copied over the setting of the same name at the start of each draw, so a value written to
    // `_settings.pointsToStrings` directly would be lost.
    bool _pointsToStrings = false;
    GraphDrawer::Settings _settings;
    // Width and height stay 0 until QML sets them, and draws made before that use 0. Both are
    // narrowed to float for the drawer.
    qreal _width = 0;
    qreal _height = 0;
    // One map per dot with the keys `x`, `y` and `label`; a line has `x`, `y`, `length` and
    // `angle`. QML finds them by these names, so renaming a key means changing the delegates as
    // well.
    QVariantList _dots;
    QVariantList _lines;
};

} // namespace brannoch
