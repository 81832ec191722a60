/*
 * Turns the encoded bytes of a sprite into an image for QML. requestImage loads the sprite, Decode
 * renders it as a vector or reads it as a raster picture, and Fit settles the final size. Whatever
 * leaves the image null ends in a transparent one from Blank.
 */
#include "interface/ui/sprites/SpriteImageProvider.h"

#include "core/sprites/RuntimeSpritesController.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/log/Log.h"

#include <QPainter>
#include <QSvgRenderer>

namespace brannoch {

namespace {
/// `wanted` with a missing side taken from the picture's own proportions.
QSize Fit(QSize natural, const QSize& wanted)
{
    // Gives the divisions below a side that is not zero.
    if (natural.isEmpty())
        natural = QSize(64, 64);
    if (wanted.width() > 0 && wanted.height() > 0)
        return wanted;
    // A 200x100 picture wanted at width 50 becomes 50x25. The lower bound of 1 keeps thin pictures
    // visible: 400x2 at width 100 would otherwise round down to height 0.
    if (wanted.width() > 0)
        return QSize(wanted.width(), qMax(1, wanted.width() * natural.height() / natural.width()));
    if (wanted.height() > 0)
        return QSize(qMax(1, wanted.height() * natural.width() / natural.height()), wanted.height());
    return natural;
}

QImage Blank(const QSize& requestedSize)
{
    // The square natural size makes a lone width of 40 give 40x40, and no wanted size give a
    // single pixel.
    QImage image(Fit(QSize(1, 1), requestedSize), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Decode(const Sprite& sprite, QSize* size, const QSize& requestedSize)
{
    // fromRawData does not copy, so the sprite must stay alive while it is decoded; requestImage
    // holds its pointer until Decode returns.
    const QByteArray bytes = QByteArray::fromRawData(sprite.bytes.data(), static_cast<qsizetype>(sprite.bytes.size()));
    if (sprite.format == Sprite::Format::Svg) {
        QSvgRenderer renderer(bytes);
        if (!renderer.isValid())
            return {};
        *size = renderer.defaultSize();
        QImage image(Fit(renderer.defaultSize(), requestedSize), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return {};
    *size = image.size();
    const QSize target = Fit(image.size(), requestedSize);
    return target == image.size() ? image : image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

SpriteImageProvider::SpriteImageProvider(Source source)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , _source(source)
{ }

QImage SpriteImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QSize natural;
    QImage image;
    Guarded("SpriteImageProvider", [&] {
        const SpritePtr sprite = _source == Source::GamePreviews
            ? RuntimeSpritesController::ForceLoadGamePreview(id.toStdString())
            : RuntimeSpritesController::LoadSprite(id.toStdString());
        if (!sprite)
            return;
        image = Decode(*sprite, &natural, requestedSize);
        if (image.isNull())
            Log::Error("Failed to load image from file: " + id.toStdString());
    });
    if (image.isNull())
        image = Blank(requestedSize);
    // Reports the picture's natural size, not the scaled one; a default QSize is invalid, so a
    // blank image reports its own size.
    if (size)
        *size = natural.isValid() ? natural : image.size();
    return image;
}

} // namespace brannoch
