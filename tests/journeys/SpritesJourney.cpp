/*
 * Checks the "sprite" image provider from both ends: directly, by requesting a picture for each
 * file in the Sprites folder, and through QML Image items that name a sprite by its key. The
 * direct pass covers size and drawn content; the QML pass covers loading and the warning for an
 * unknown key.
 */
#include "journeys/Journey.h"

#include "platform/files/Paths.h"

#include <QDir>
#include <QQuickImageProvider>
#include <QQuickWindow>

namespace brannoch::testing {

class SpritesJourney : public Journey {
protected:
    /// An image on top of the window showing `source`, as a screen would write it.
    QQuickItem* ShowImage(const QString& source)
    {
        QQuickItem* image
            = ShowQml("Image { width: 96; height: 96; sourceSize.width: 96; sourceSize.height: 96 }", false);
        if (!image)
            return nullptr;
        // The source is set only after the item exists; a null item goes back to the caller, whose
        // assertion stops the test.
        image->setProperty("source", source);
        Advance(0.1);
        return image;
    }
};

TEST_F(SpritesJourney, EveryBuiltInPictureDrawsSharplyAtTheSizeAsked)
{
    // An unregistered provider and one of another type both end as null here, so one assertion
    // covers both.
    auto* provider = dynamic_cast<QQuickImageProvider*>(TheGame().Engine().imageProvider("sprite"));
    ASSERT_NE(provider, nullptr);
    const QDir sprites(QString::fromStdString((Paths::Resources() / "Sprites").string()));
    const QStringList files = sprites.entryList({ "*.svg", "*.png" }, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        // Cut at the last dot because keys contain dots themselves: "icon.research.svg" gives
        // "icon.research".
        const QString key = file.left(file.lastIndexOf('.'));
        SCOPED_TRACE(key.toStdString());
        QSize natural;
        const QImage image = provider->requestImage(key, &natural, QSize(128, 128));
        EXPECT_EQ(image.size(), QSize(128, 128));
        EXPECT_TRUE(natural.isValid());
        // Frames, rings and patterns leave their middle open, so any drawn pixel counts.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << "nothing drawn";
    }
}

TEST_F(SpritesJourney, AScreenShowsASpriteByKeyAndAMissingOneFailsTheJourney)
{
    QQuickItem* icon = ShowImage("image://sprite/icon.research");
    ASSERT_NE(icon, nullptr);
    // 1 is Image.Ready.
    EXPECT_EQ(icon->property("status").toInt(), 1) << "the image is not ready";

    allowedWarnings = { "missing sprite: icon.journey-missing" };
    QQuickItem* missing = ShowImage("image://sprite/icon.journey-missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(Complaints().contains("missing sprite: icon.journey-missing")) << Complaints().join("\n").toStdString();
}

} // namespace brannoch::testing
