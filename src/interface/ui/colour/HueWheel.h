#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The colour wheel of the colour dialog: hue around the disc, saturation from the centre out, and a brightness
/// set beside it. It keeps the opacity of the colour it is given. `colorPicked` tells of every move of the
/// player's selection, not of colours set from outside.
class HueWheel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal brightness READ brightness NOTIFY colorChanged)
    Q_PROPERTY(QPointF knob READ knob NOTIFY colorChanged)

public:
    explicit HueWheel(QQuickItem* parent = nullptr);

    QColor color() const;
    void setColor(const QColor& color);
    qreal brightness() const { return _value; }
    /// The selection's place on the disc, in the item's coordinates.
    QPointF knob() const;

    /// The player picked the point `at` of the item (clamped to the disc).
    Q_INVOKABLE void PickAt(QPointF at);
    /// The player moved the brightness to `value` (0 to 1).
    Q_INVOKABLE void PickBrightness(qreal value);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorChanged();
    void colorPicked(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    qreal Radius() const;
    const QImage& Disc();

    qreal _hue = 0; // 0 to 1
    qreal _saturation = 0;
    qreal _value = 1;
    qreal _alpha = 1;
    QImage _disc; // the disc at full brightness
};

} // namespace brannoch
