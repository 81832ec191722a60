#pragma once

#include <QQuickImageProvider>

namespace brannoch {

/// Shows the game's sprites in QML by key: `source: "image://sprite/icon.research"`. Vector sprites are drawn at
/// the requested size (set `sourceSize`), so they stay sharp at every interface scale. A key without a picture
/// gives a transparent image; the sprite cache has already logged it and told its observer. Qt calls in from its
/// loader thread for an `asynchronous` image, which the cache allows. A provider of game previews draws
/// `GamePreviews/<key>` instead (`image://preview/space.3d_level_2`), read afresh and not kept in the cache.
class SpriteImageProvider final : public QQuickImageProvider {
public:
    enum class Source { Sprites, GamePreviews };

    explicit SpriteImageProvider(Source source = Source::Sprites);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    Source _source;
};

} // namespace brannoch
