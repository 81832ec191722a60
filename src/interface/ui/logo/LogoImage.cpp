/*
 * Turns a logo's JSON into a picture inside a QML item. ShowImage parses the text into a save
 * record and a list of typed layers, which paint later walks back to front over the background.
 * Each graphic is first rendered as a bitmap at the device pixels it covers, white or pictured,
 * then multiplied by its colouring and placed in logo units. Reading and painting are separate
 * steps that share the parsed state, so a repaint never parses the JSON again.
 */
#include "interface/ui/logo/LogoImage.h"

#include "core/sprites/RuntimeSpritesController.h"
#include "core/text/FontsController.h"
#include "interface/logo/CustomImageSprite.h"
#include "interface/logo/CustomImageText.h"
#include "interface/logo/LogoColouring.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/graphics/ShownPicture.h"
#include "interface/ui/sprites/SpriteImageProvider.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <span>

namespace brannoch {

namespace {
/// A graphic is drawn at the pixels it covers, but never larger than this on a side, whatever a table asks for.
constexpr int LargestGraphic = 2048;

// Each side is rounded up and clamped on its own: at 1.5 pixels per unit, 100 units give 150
// pixels, 0.3 units give 1, and 5000 units give 2048. A side cut at the limit loses only
// sharpness, because DrawGraphic stretches the bitmap back to its full logo size.
QSize PixelsFor(const QSizeF& units, qreal pixelsPerUnit)
{
    const auto side = [&](qreal length) {
        return static_cast<int>(std::clamp(std::ceil(length * pixelsPerUnit), 1.0, qreal(LargestGraphic)));
    };
    return { side(units.width()), side(units.height()) };
}

QImage Transparent(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be filled before anything is painted
    // over it.
    image.fill(Qt::transparent);
    return image;
}

/// The picture of `key` filling `size`, or an opaque square when the key names no picture (or none is asked),
/// so the graphic still shows in its colours.
QImage Picture(const std::string& key, const QSize& size)
{
    if (!key.empty() && RuntimeSpritesController::LoadSprite(key)) {
        SpriteImageProvider provider;
        QImage image = provider.requestImage(QString::fromStdString(key), nullptr, size);
        // Only a picture of exactly the requested size is accepted; any other result falls through
        // to the square.
        if (image.size() == size)
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage square(size, QImage::Format_ARGB32_Premultiplied);
    // White is the neutral value for Tint, so the square comes out in exactly the layer's colours.
    square.fill(Qt::white);
    return square;
}

// Renders the layer's text in white on a transparent bitmap, leaving the colour to Tint. An empty
// text gives a fully transparent bitmap.
QImage Words(const CustomImageText& layer, const QSize& size)
{
    QImage image = Transparent(size);
    const QString text = QString::fromStdString(layer.data.text);
    if (text.isEmpty())
        return image;
    QFont font(QString::fromStdString(FontsController::GetFont(layer.FontIndex()).family));
    font.setBold(layer.Bold());
    font.setItalic(layer.Italic());
    // The words fill most of the box's height and shrink until they fit its width. Lettering does not scale in
    // exact proportion (hinting, an italic's overhang), so the fitted size is measured again, ink and advance both.
    const qreal room = size.width() * 0.98;
    // Measuring also leaves the font set to the measured size, which the code below relies on when
    // the first size already fits.
    const auto widthAt = [&](int pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
    };
    // In a box of 200 by 100 pixels the first try is 72 pixels and the room is 196. If the text
    // measures 300 wide, the size drops to 72 * 196 / 300, cut to 47, and then by single pixels,
    // at most eight times, while it is still too wide. The lower bound of 1 keeps the pixel size
    // valid for QFont.
    int pixels = std::max(1, static_cast<int>(size.height() * 0.72));
    const qreal width = widthAt(pixels);
    if (width > room) {
        pixels = std::max(1, static_cast<int>(pixels * room / width));
        for (int tries = 0; tries < 8 && pixels > 1 && widthAt(pixels) > room; ++tries)
            --pixels;
        // The loop can end without measuring the last value of `pixels`, after the eighth step or
        // at 1, so the font must be set once more.
        font.setPixelSize(pixels);
    }
    int alignment = Qt::AlignVCenter;
    switch (layer.DrawnAlignment()) {
    case CustomImageText::Alignment::Left:
        alignment |= Qt::AlignLeft;
        break;
    case CustomImageText::Alignment::Right:
        alignment |= Qt::AlignRight;
        break;
    case CustomImageText::Alignment::Centre:
        alignment |= Qt::AlignHCenter;
        break;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(QPointF(0, 0), QSizeF(size)), alignment, text);
    return image;
}

/// Multiplies every pixel by the colouring at its place in the graphic (bottom-left is 0, 0).
void Tint(QImage& image, std::span<const Color> colors, int gradientAngle)
{
    const int width = image.width();
    const int height = image.height();
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        // Row 0 is the top of a QImage, so y is turned over: with five rows, row 0 gives 1 and row
        // 4 gives 0. A single row or column takes the middle, 0.5, which avoids dividing by zero.
        const float y = height > 1 ? 1.0f - static_cast<float>(row) / static_cast<float>(height - 1) : 0.5f;
        for (int column = 0; column < width; ++column) {
            const float x = width > 1 ? static_cast<float>(column) / static_cast<float>(width - 1) : 0.5f;
            const Color c = LogoColouring::ColourAt(colors, gradientAngle, x, y);
            const QRgb pixel = line[column];
            // With a tint of red 0.5 and opacity 0.5, an opaque white pixel gets red 64 (63.75
            // rounded) and alpha 128 (127.5 rounded).
            const auto scaled = [&](int channel, float factor) {
                return static_cast<int>(std::lround(std::clamp(channel * factor, 0.0f, 255.0f)));
            };
            // Premultiplied: each colour channel takes the tint and the tint's opacity.
            line[column] = qRgba(scaled(qRed(pixel), c.r * c.a), scaled(qGreen(pixel), c.g * c.a),
                scaled(qBlue(pixel), c.b * c.a), scaled(qAlpha(pixel), c.a));
        }
    }
}

/// Draws one graphic centred on the painter's origin, `size` logo units large.
void DrawGraphic(QPainter& painter, QImage image, const QSizeF& size, std::span<const Color> colors, int angle)
{
    // The image was passed by value, so tinting it leaves the caller's copy as it was.
    Tint(image, colors, angle);
    painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), image);
}
} // namespace

LogoImage::LogoImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void LogoImage::ShowImage(const QString& logoJson)
{
    // The same text again causes no parsing, repaint or signal.
    if (logoJson == _text)
        return;
    _text = logoJson;
    _logo.reset();
    _layers.clear();
    if (!logoJson.isEmpty())
        _logo = CustomImageController::Read(logoJson.toStdString());
    if (_logo) {
        const bool read = Guarded("Logo not drawn", [&] {
            for (const KeyValuePairStringString& pair : _logo->imageObjects) {
                // The entry is added before its value is looked at, so an empty or unknown one
                // stays as a blank and the later layers keep their indexes.
                Layer& layer = _layers.emplace_back();
                if (pair.value.empty())
                    continue;
                if (pair.key == CustomImageController::ImageLayer)
                    layer.emplace<CustomImageSprite>().Set(pair.value);
                else if (pair.key == CustomImageController::TextLayer)
                    layer.emplace<CustomImageText>().Set(pair.value);
            }
        });
        // A failure part-way drops the whole logo, so a half-read one is never drawn and `drawn`
        // turns false.
        if (!read) {
            _logo.reset();
            _layers.clear();
        }
    }
    update();
    Q_EMIT logoChanged();
}

// Goes through ShowImage, so `logo` then returns the generated JSON.
void LogoImage::ShowSprite(const QString& key, qreal proportion)
{
    ShowImage(
        QString::fromStdString(CustomImageController::SpriteLogo(key.toStdString(), static_cast<float>(proportion))));
}

void LogoImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Moving the item keeps its bitmap; only a new size calls for a repaint.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void LogoImage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    ShownPicture::Follow(*this, change);
}

void LogoImage::paint(QPainter* painter)
{
    if (!_logo || width() <= 0 || !isVisible())
        return;
    Guarded("LogoImage", [&] {
        const CustomImageController::SaveData& logo = *_logo;
        const QSizeF canvas(logo.resolution.x, logo.resolution.y);
        // For an item 300 wide and a logo 600 wide, one unit is 0.5 item pixels; on a display with
        // a ratio of 2 that makes 1 device pixel per unit. Without a window the ratio counts as 1.
        const qreal unit = width() / canvas.width();
        const qreal pixelsPerUnit = unit * (window() ? window()->effectiveDevicePixelRatio() : 1.0);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The logo's width fills the item; a logo of another shape is centred on its height.
        painter->translate(width() / 2, height() / 2);
        painter->scale(unit, unit);
        DrawGraphic(*painter, Picture(logo.backgroundSpriteKey, PixelsFor(canvas, pixelsPerUnit)), canvas,
            logo.backgroundColors, logo.backgroundGradientAngle);

        // Logo positions have y up and turn counter-clockwise, while the painter has y down and
        // turns clockwise, so both signs flip. The save here is paired with the restore after each
        // drawing, which is why empty layers are skipped before this is called.
        const auto place = [&](const Vector2Int& position, int rotation) {
            painter->save();
            painter->translate(position.x, -position.y);
            painter->rotate(-rotation);
        };
        for (const Layer& layer : _layers) {
            if (const auto* picture = std::get_if<CustomImageSprite>(&layer)) {
                const QSizeF size(picture->data.scale.x, picture->data.scale.y);
                if (size.isEmpty())
                    continue;
                place(picture->data.position, picture->data.rotation);
                DrawGraphic(*painter, Picture(picture->data.spriteKey, PixelsFor(size, pixelsPerUnit)), size,
                    picture->data.colors, picture->data.gradientAngle);
                painter->restore();
            } else if (const auto* words = std::get_if<CustomImageText>(&layer)) {
                const QSizeF size(words->data.scale.x, words->data.scale.y);
                if (size.isEmpty())
                    continue;
                place(words->data.position, words->data.rotation);
                DrawGraphic(*painter, Words(*words, PixelsFor(size, pixelsPerUnit)), size, words->data.colors,
                    words->data.gradientAngle);
                painter->restore();
            }
        }
    });
}

} // namespace brannoch
