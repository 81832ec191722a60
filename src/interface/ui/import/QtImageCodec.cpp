/*
 * Converts between encoded image bytes and Picture's packed RGBA, four bytes per pixel: Decode
 * returns nullopt for bytes that Qt cannot read, while EncodePng throws on failure.
 */
#include "QtImageCodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstring>
#include <stdexcept>

namespace brannoch {

std::optional<Picture> QtImageCodec::Decode(std::string_view bytes, int maxSide)
{
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Photos keep the way up they were taken in.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Shrinks only, keeping the proportions: 4000 x 3000 with a limit of 1000 becomes 1000 x 750.
    // A limit of 0 or less means none.
    if (maxSide > 0 && (image.width() > maxSide || image.height() > maxSide))
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_RGBA8888);
    Picture picture = Picture::Blank(image.width(), image.height());
    const std::size_t row = static_cast<std::size_t>(image.width()) * 4;
    // Copied line by line, so the result is packed at `row` bytes whatever spacing QImage uses.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(picture.rgba.data() + row * static_cast<std::size_t>(y), image.constScanLine(y), row);
    return picture;
}

std::string QtImageCodec::EncodePng(const Picture& picture)
{
    // The QImage below reads the picture's buffer in place, so a buffer too short would be read
    // past its end; 2 x 3 pixels need exactly 24 bytes.
    if (picture.Empty()
        || picture.rgba.size()
            != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4)
        throw std::runtime_error("The picture's pixels do not match its size");
    const QImage image(picture.rgba.data(), picture.width, picture.height, picture.width * 4, QImage::Format_RGBA8888);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("The picture could not be encoded as PNG");
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

} // namespace brannoch
