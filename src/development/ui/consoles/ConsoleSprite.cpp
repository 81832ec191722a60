/*
 * Renders one sprite into an image of the item's size in device pixels, multiplies it by a colour
 * and paints the result. The setters only store a value, announce it and ask for a repaint, so the
 * drawing work waits until paint runs. The sprite is loaded by its key each time, as a vector
 * picture or a bitmap according to its format.
 */
#include "ConsoleSprite.h"

#include "core/sprites/RuntimeSpritesController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/graphics/ShownPicture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

namespace brannoch {

ConsoleSprite::ConsoleSprite(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ConsoleSprite::setSprite(const QString& sprite)
{
    // Setting the same value again stops here, which spares a full load, render and tint.
    if (sprite == _sprite)
        return;
    _sprite = sprite;
    Q_EMIT spriteChanged();
    update();
}

void ConsoleSprite::setTint(const QColor& tint)
{
    if (tint == _tint)
        return;
    _tint = tint;
    Q_EMIT tintChanged();
    update();
}

QImage ConsoleSprite::Tinted(const QImage& image, const QColor& tint)
{
    // The work is done on `result`, which detaches when written to, so the caller's image stays as
    // it was.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const float r = static_cast<float>(tint.redF());
    const float g = static_cast<float>(tint.greenF());
    const float b = static_cast<float>(tint.blueF());
    const float a = static_cast<float>(tint.alphaF());
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Colour channels take the tint's alpha too, as premultiplied pixels need. With red
            // and alpha both 0.5, an opaque white pixel's red goes from 255 to 63 and its alpha to
            // 127, the fractions being cut off.
            const QRgb pixel = line[x];
            // Premultiplied: scaling the colour channels and the alpha by the tint's keeps the pixel valid.
            line[x] = qRgba(static_cast<int>(static_cast<float>(qRed(pixel)) * r * a),
                static_cast<int>(static_cast<float>(qGreen(pixel)) * g * a),
                static_cast<int>(static_cast<float>(qBlue(pixel)) * b * a),
                static_cast<int>(static_cast<float>(qAlpha(pixel)) * a));
        }
    }
    return result;
}

QImage ConsoleSprite::Render(const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. Clearing it also makes a transparent picture the result
    // when the sprite doesn't load.
    image.fill(Qt::transparent);
    Guarded("Drawing a console layer", [this, &image] {
        const SpritePtr sprite = RuntimeSpritesController::LoadSprite(_sprite.toStdString());
        if (!sprite)
            return;
        // fromRawData doesn't copy, so `sprite` has to stay alive for as long as `bytes` is used.
        const QByteArray bytes
            = QByteArray::fromRawData(sprite->bytes.data(), static_cast<qsizetype>(sprite->bytes.size()));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (sprite->format == Sprite::Format::Svg) {
            QSvgRenderer renderer(bytes);
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
        } else {
            const QImage bitmap = QImage::fromData(bytes);
            // The bitmap keeps its proportions and is centred: one of 200 by 100 in a 100 by 100
            // image becomes 100 by 50 and is drawn 25 pixels down.
            const QImage scaled = bitmap.scaled(image.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(
                QPointF((image.width() - scaled.width()) / 2.0, (image.height() - scaled.height()) / 2.0), scaled);
        }
    });
    return image;
}

void ConsoleSprite::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    ShownPicture::Follow(*this, change);
}

void ConsoleSprite::paint(QPainter* painter)
{
    // The painted picture is kept until the next change, so the tinted sprite needs no copy of its own.
    if (_sprite.isEmpty() || width() < 1 || height() < 1 || !isVisible())
        return;
    // Rendering in device pixels keeps the picture sharp: at a ratio of 1.5 an item 100 wide gets
    // an image 150 wide. Without a window the ratio is 1.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize size(qMax(1, qRound(width() * ratio)), qMax(1, qRound(height() * ratio)));
    QImage drawn = Tinted(Render(size), _tint);
    drawn.setDevicePixelRatio(ratio);
    painter->drawImage(QRectF(0, 0, width(), height()), drawn);
}

} // namespace brannoch
