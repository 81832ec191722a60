/*
 * Draws logos in the real window and judges them by the colours of grabbed pixels. A test fills a
 * SaveData, turns it into a string with Write and gives that to a LogoImage item through ShowLogo,
 * which lets a moment pass so that it is drawn. Layers are measured in logo units from the canvas
 * centre with y upwards, while pixels are sampled in item coordinates from the top left with y
 * downwards. The default canvas is 1000 units wide and the item 400, so one unit is 0.4 of an item
 * pixel.
 */
#include "journeys/Journey.h"

#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageSprite.h"
#include "interface/logo/CustomImageText.h"

#include <QImage>
#include <QQuickWindow>

namespace brannoch::testing {

namespace {
using Logo = CustomImageController;

// Packs a one-colour square layer into the string that an "image" entry holds as its value. The
// position is that of the square's centre, and leaving it out puts the square in the middle of the
// canvas.
std::string Square(const std::string& sprite, int side, Color colour, Vector2Int position = {})
{
    CustomImageSprite layer;
    layer.data.spriteKey = sprite;
    layer.data.scale = { side, side };
    layer.data.position = position;
    layer.data.colors = { colour };
    return layer.Get();
}
} // namespace

class LogoJourney : public Journey {
protected:
    /// A logo item of 400 x 400 on top of everything, showing `logo`.
    QQuickItem* ShowLogo(const std::string& logo)
    {
        // If no item comes back, the logo is not set and null is returned, so callers assert on
        // the result before they sample pixels.
        QQuickItem* item = ShowQml("LogoImage { objectName: \"logo\"; x: 200; y: 200; width: 400; height: 400 }");
        if (item)
            item->setProperty("logo", QString::fromStdString(logo));
        Advance(0.1);
        return item;
    }
    /// The window's pixel at the point (x, y) of `item`, y downwards as in the item.
    QColor PixelOf(QQuickItem* item, qreal x, qreal y)
    {
        const QImage shot = Window()->grabWindow();
        // The grabbed image is in device pixels and mapToScene in logical ones: at a ratio of 2,
        // the scene point (300, 300) is read at pixel (600, 600).
        const QPointF at = item->mapToScene({ x, y }) * Window()->effectiveDevicePixelRatio();
        return shot.pixelColor(at.toPoint());
    }
    static bool Near(const QColor& a, const QColor& b)
    {
        // Every channel must be less than 40 away, so 216 still passes for 255 and 215 does not.
        // Alpha is not compared.
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
            && std::abs(a.blue() - b.blue()) < 40;
    }
};

TEST_F(LogoJourney, FourBackgroundColoursSitInTheCornersClockwiseFromBottomLeft)
{
    Logo::SaveData logo;
    // In order: bottom left red, top left green, top right blue, bottom right white. The samples
    // lie 4 pixels from the edges, where the blend has moved about a hundredth of the way, well
    // within what Near allows.
    logo.backgroundColors = { { 1, 0, 0, 1 }, { 0, 1, 0, 1 }, { 0, 0, 1, 1 }, { 1, 1, 1, 1 } };
    QQuickItem* item = ShowLogo(Logo::Write(logo));
    ASSERT_TRUE(item && item->property("drawn").toBool());
    EXPECT_TRUE(Near(PixelOf(item, 4, 396), Qt::red));
    EXPECT_TRUE(Near(PixelOf(item, 4, 4), Qt::green));
    EXPECT_TRUE(Near(PixelOf(item, 396, 4), Qt::blue));
    EXPECT_TRUE(Near(PixelOf(item, 396, 396), Qt::white));
}

TEST_F(LogoJourney, LayersStackInOrderAndAnEntryOfAnotherKindOnlyKeepsItsPlace)
{
    Logo::SaveData logo;
    logo.backgroundColors = { { 0, 0, 0, 1 } };
    // The red square covers 80 to 320 on both axes of the item; the blue one covers 260 to 340
    // across and 60 to 140 down. The point (300, 100) lies in both, so blue there proves that the
    // later layer is on top and that the unknown entry between them did not stop the drawing.
    logo.imageObjects = { { "image", Square("", 600, { 1, 0, 0, 1 }) }, { "sticker", "anything" },
        { "image", Square("", 200, { 0, 0, 1, 1 }, { 250, 250 }) } };
    QQuickItem* item = ShowLogo(Logo::Write(logo));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Near(PixelOf(item, 200, 200), Qt::red));
    // The second square's centre is 250 units right of and above the canvas centre, over the first one's corner.
    EXPECT_TRUE(Near(PixelOf(item, 300, 100), Qt::blue));
    EXPECT_TRUE(Near(PixelOf(item, 20, 20), Qt::black));
}

TEST_F(LogoJourney, TheDefaultLogoShowsTheThemePictureOnNothingAndABrokenLogoShowsNothing)
{
    QQuickItem* item = ShowLogo(Logo::GetDefaultGameLogo("robots"));
    ASSERT_NE(item, nullptr);
    // The default logo has no background, so this corner shows what lies behind the item. It
    // serves as the colour of "nothing" in the middle as well, which needs an even ground behind
    // the item.
    const QColor background = PixelOf(item, 10, 10);
    EXPECT_FALSE(Near(PixelOf(item, 200, 200), background)) << "the picture is drawn in the middle";

    for (const char* broken :
        { "{\"resolution\": {\"x\": 0, \"y\": 0}, \"backgroundColors\": [{\"r\":1}]}", "{oops" }) {
        // A good red logo is shown before each broken one, so the check also catches an old
        // picture that stays on screen.
        Logo::SaveData red;
        red.backgroundColors = { { 1, 0, 0, 1 } };
        item->setProperty("logo", QString::fromStdString(Logo::Write(red)));
        Advance(0.1);
        ASSERT_TRUE(Near(PixelOf(item, 200, 200), Qt::red));
        item->setProperty("logo", QString(broken));
        Advance(0.1);
        EXPECT_FALSE(item->property("drawn").toBool());
        EXPECT_TRUE(Near(PixelOf(item, 200, 200), background)) << broken;
    }
}

TEST_F(LogoJourney, WordsTakeTheirGradientAndAnUnknownFontFallsBackToTheDefault)
{
    CustomImageText words;
    words.data.text = "HHHH";
    words.data.scale = { 1000, 1000 };
    words.data.font = 99;
    words.data.style = { true };
    words.data.colors = { { 0, 1, 0, 1 }, { 1, 0, 1, 1 } };
    Logo::SaveData logo;
    logo.backgroundColors = { { 0, 0, 0, 1 } };
    logo.imageObjects = { { "text", words.Get() } };
    QQuickItem* item = ShowLogo(Logo::Write(logo));
    ASSERT_TRUE(item && item->property("drawn").toBool());
    // Bold capitals fill most of the box's height: the left stem of the first H is solid from top to bottom.
    const QImage shot = Window()->grabWindow();
    // Pixels of the expected half add 1 and those of the wrong half take away 1000, so one stray
    // outweighs a thousand good ones. In the middle of the gradient red and green are both near
    // 128 and count for neither.
    int greenish = 0;
    int purplish = 0;
    for (int y = 0; y < 400; y += 4) {
        // A step of 4 gives 100 x 100 samples, all read from one grab; PixelOf would grab the
        // window ten thousand times.
        for (int x = 0; x < 400; x += 4) {
            const QColor c = shot.pixelColor(
                (item->mapToScene({ qreal(x), qreal(y) }) * Window()->effectiveDevicePixelRatio()).toPoint());
            if (c.green() > 150 && c.red() < 100)
                greenish += y < 200 ? 1 : -1000;
            if (c.red() > 150 && c.green() < 100)
                purplish += y > 200 ? 1 : -1000;
        }
    }
    EXPECT_GT(greenish, 10) << "the first colour is at the top";
    EXPECT_GT(purplish, 10) << "the second colour is at the bottom";
}

TEST_F(LogoJourney, LongSlantedWordsStayInsideTheirBox)
{
    // A name far wider than its box shrinks to fit: no letter reaches the box's sides, italic overhang and all.
    CustomImageText words;
    words.data.text = "Wolf Staff of the Long Winter Wall";
    // At 1000 units the box is as wide as the canvas, so its sides are the item's own left and
    // right edges.
    words.data.scale = { 1000, 400 };
    words.data.style = { true, true };
    words.data.colors = { { 1, 1, 1, 1 } };
    Logo::SaveData logo;
    logo.backgroundColors = { { 0, 0, 0, 1 } };
    logo.imageObjects = { { "text", words.Get() } };
    QQuickItem* item = ShowLogo(Logo::Write(logo));
    ASSERT_TRUE(item && item->property("drawn").toBool());
    const QImage shot = Window()->grabWindow();
    int inked = 0;
    int atTheSides = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            const QColor c = shot.pixelColor(
                (item->mapToScene({ qreal(x), qreal(y) }) * Window()->effectiveDevicePixelRatio()).toPoint());
            // Skips the black ground and the faintest edge pixels of the letters.
            if (c.lightness() < 100)
                continue;
            ++inked;
            if (x < 2 || x >= 398)
                ++atTheSides;
        }
    }
    // Without this, a logo that drew no words at all would pass the check of the sides.
    EXPECT_GT(inked, 500) << "the words are drawn";
    EXPECT_EQ(atTheSides, 0);
}

} // namespace brannoch::testing
