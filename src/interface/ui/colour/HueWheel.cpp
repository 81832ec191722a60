/*
 * Draws a hue and saturation disc and turns mouse positions on it into colours. The state is kept
 * as hue, saturation, value and alpha from 0 to 1: hue is the angle, counted anticlockwise from
 * the right, and saturation the distance from the centre. `PickAt` and `knob` are each other's
 * inverse and must change together, along with the pixel loop in `Disc`. A pick by the player
 * raises `colorPicked` besides `colorChanged`; `setColor` raises only the latter.
 */
#include "interface/ui/colour/HueWheel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace brannoch {

HueWheel::HueWheel(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // Quick items accept no mouse buttons by default, so without this no press would arrive.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
}

QColor HueWheel::color() const
{
    return QColor::fromHsvF(static_cast<float>(_hue), static_cast<float>(_saturation), static_cast<float>(_value),
        static_cast<float>(_alpha));
}

void HueWheel::setColor(const QColor& color)
{
    if (color == this->color())
        return;
    const QColor hsv = color.toHsv();
    // A grey has no hue of its own: it keeps the one the player last chose.
    if (hsv.hsvHueF() >= 0)
        _hue = hsv.hsvHueF();
    _saturation = hsv.hsvSaturationF();
    _value = hsv.valueF();
    _alpha = hsv.alphaF();
    update();
    Q_EMIT colorChanged();
}

// At least 1, because `PickAt` divides by it and the item may still have no size.
qreal HueWheel::Radius() const
{
    return std::max(1.0, std::min(width(), height()) / 2);
}

QPointF HueWheel::knob() const
{
    const qreal angle = _hue * 2 * std::numbers::pi;
    const qreal distance = _saturation * Radius();
    // The vertical part is subtracted because y grows downward on screen. In a 200 by 200 item, a
    // hue of 0.25 at full saturation lies at (100, 0), the top of the disc.
    return { width() / 2 + std::cos(angle) * distance, height() / 2 - std::sin(angle) * distance };
}

void HueWheel::PickAt(QPointF at)
{
    const qreal dx = at.x() - width() / 2;
    const qreal dy = height() / 2 - at.y();
    qreal angle = std::atan2(dy, dx) / (2 * std::numbers::pi);
    // `atan2` gives half a turn either way, so the lower half comes out negative: straight down is
    // -0.25 and becomes 0.75.
    if (angle < 0)
        angle += 1;
    _hue = angle;
    // A drag may leave the disc: beyond the rim the hue still follows the mouse and the saturation
    // stays at 1.
    _saturation = std::min(1.0, std::hypot(dx, dy) / Radius());
    update();
    Q_EMIT colorChanged();
    Q_EMIT colorPicked(color());
}

void HueWheel::PickBrightness(qreal value)
{
    value = std::clamp(value, 0.0, 1.0);
    if (value == _value)
        return;
    _value = value;
    update();
    Q_EMIT colorChanged();
    Q_EMIT colorPicked(color());
}

// Builds the disc at full brightness in device pixels and keeps it until the side length changes.
// An item 200 wide at a ratio of 1.5 needs a side of 300.
const QImage& HueWheel::Disc()
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int side = std::max(1, static_cast<int>(std::ceil(2 * Radius() * ratio)));
    if (_disc.width() == side)
        return _disc;
    _disc = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    const qreal centre = side / 2.0;
    for (int row = 0; row < side; ++row) {
        auto* line = reinterpret_cast<QRgb*>(_disc.scanLine(row));
        for (int column = 0; column < side; ++column) {
            // Measured from the middle of the pixel, so that the disc is symmetrical about its
            // centre.
            const qreal dx = column + 0.5 - centre;
            const qreal dy = centre - (row + 0.5);
            const qreal distance = std::hypot(dx, dy) / centre;
            if (distance > 1.0 + 1.0 / centre) {
                // A new `QImage` holds uninitialised pixels, so the corners have to be cleared
                // explicitly.
                line[column] = 0;
                continue;
            }
            qreal hue = std::atan2(dy, dx) / (2 * std::numbers::pi);
            if (hue < 0)
                hue += 1;
            // A soft rim of one pixel instead of a jagged edge.
            const qreal coverage = std::clamp((1.0 - distance) * centre + 0.5, 0.0, 1.0);
            // Rim pixels may lie slightly beyond a distance of 1, which is no valid saturation,
            // hence the limit.
            const QColor c
                = QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(std::min(1.0, distance)), 1.0f);
            // The image format expects colour channels already multiplied by alpha.
            line[column] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), static_cast<int>(coverage * 255)));
        }
    }
    _disc.setDevicePixelRatio(ratio);
    return _disc;
}

void HueWheel::paint(QPainter* painter)
{
    const qreal radius = Radius();
    const QPointF centre(width() / 2, height() / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter->drawImage(disc, Disc());
    // A colour's brightness scales its red, green and blue alike, so one bright disc under black serves them all.
    if (_value < 1) {
        painter->setPen(Qt::NoPen);
        // At a value of 0.25 the black is 75% opaque and leaves a quarter of each channel.
        painter->setBrush(QColor::fromRgbF(0, 0, 0, static_cast<float>(1 - _value)));
        // Half a pixel larger all round, to cover the disc's soft rim as well.
        painter->drawEllipse(disc.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    const QPointF at = knob();
    painter->setBrush(
        QColor::fromHsvF(static_cast<float>(_hue), static_cast<float>(_saturation), static_cast<float>(_value)));
    // A white ring with a thin dark one outside it keeps the knob visible on both light and dark
    // colours.
    painter->setPen(QPen(Qt::white, 4));
    painter->drawEllipse(at, 14, 14);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(0, 0, 0, 90), 1.5));
    painter->drawEllipse(at, 16.5, 16.5);
}

void HueWheel::mousePressEvent(QMouseEvent* event)
{
    PickAt(event->position());
    // Accepting the press makes this item receive the moves that follow while the button is held.
    event->accept();
}

void HueWheel::mouseMoveEvent(QMouseEvent* event)
{
    PickAt(event->position());
    event->accept();
}

void HueWheel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The disc and knob are placed from the item's size, so a resize needs a repaint; `Disc` then
    // rebuilds its image if the side has changed.
    update();
}

} // namespace brannoch
