#pragma once

#include <QQuickImageProvider>

namespace brannoch {

/// Shows the game's sprites in QML by key: `source: "image://sprite/icon.research"`. Vector sprites are drawn at
/// the requested size (set `sourceSize`), so they stay sharp at every interface scale. A key without a picture
/// gives a transparent image; the sprite cache has already logged it and told its observer. Qt calls in from its
/// loader thread for an `asynchronous` image, which the cache allows.
class SpriteImageProvider final : public QQuickImageProvider {
public:
    SpriteImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace brannoch
