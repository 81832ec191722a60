// The rich-text label and the fonts as a player sees them.
#include "journeys/TextsJourney.h"

#include "core/text/FontsController.h"
#include "core/text/LanguageController.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QQuickWindow>

namespace brannoch::testing {

QQuickItem* TextsJourney::Show(const QString& qml)
{
    QQuickItem* shown = ShowQml(qml);
    Advance(0.1);
    return shown;
}

/// How many pixels of the item's area differ clearly from the ground: zero when nothing is drawn there.
int TextsJourney::InkIn(QQuickItem* item)
{
    // The grab holds the whole window, so anything bright lying over the item counts as its ink.
    const QImage image = Window()->grabWindow();
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const qreal ratio = image.devicePixelRatio();
    // Item coordinates are logical while the grab is in device pixels. At a ratio of 2, an item at
    // (100, 50) sized 200 x 30 is cut out at (200, 100) sized 400 x 60.
    const QImage reference = image.copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toRect());
    int ink = 0;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            // Counts light lettering on a dark ground. The coloured text used here passes too:
            // #7EE0B0 has a gray value of 182.
            if (qGray(reference.pixel(x, y)) > 140)
                ++ink;
        }
    }
    return ink;
}

TEST_F(TextsJourney, RichLabelShowsTheGameTagsAndNamesLiterally)
{
    LanguageController::AddLocalizationStrings({ "journey_founded" }, { "<b>{0}</b> was founded" });
    QQuickItem* root = Show(R"(
        Column {
            RichLabel { objectName: "tagged"; markup: "<b>Bold</b> <color=#FF7B7BFF>red</color> <i>kept</i>" }
            RichLabel { objectName: "named"; key: "journey_founded"; args: ["<color=#FF0000FF>Evil & Co"] }
        })");
    ASSERT_NE(root, nullptr);
    // The game writes colours as RRGGBBAA and Qt reads AARRGGBB, so the alpha moves to the front:
    // #FF7B7BFF becomes #FFFF7B7B. The i tag is not turned into markup and comes out escaped.
    EXPECT_EQ(Get("tagged")->property("text").toString(),
        "<b>Bold</b> <font color=\"#FFFF7B7B\">red</font> &lt;i&gt;kept&lt;/i&gt;");
    EXPECT_EQ(Get("named")->property("text").toString(), "<b>&lt;color=#FF0000FF&gt;Evil &amp; Co</b> was founded");
    // Counts characters as seen, not the escaped source: 17 for the literal colour tag, 9 for
    // "Evil & Co" and 12 for " was founded".
    EXPECT_EQ(Get("named")->property("visibleLength").toInt(), 38);
}

TEST_F(TextsJourney, LiteralTextTakesTheRoomOfPlainText)
{
    // Entities, blanks and stray markup must come out exactly as a plain label draws them.
    QQuickItem* root = Show(R"(
        Column {
            readonly property string sample: "  Say \"hi\" & <u>bye</u>  &amp;  <color=red>x\ty"
            RichLabel { objectName: "rich"; markup: parent.sample }
            KitText { objectName: "plain"; text: parent.sample.replace("\t", "    ").replace(/ /g, "\u00a0") }
        })");
    ASSERT_NE(root, nullptr);
    // Two empty labels would also be equally wide, so the comparison below needs a real width
    // first.
    EXPECT_GT(Get("plain")->implicitWidth(), 100);
    EXPECT_DOUBLE_EQ(Get("rich")->implicitWidth(), Get("plain")->implicitWidth());
}

TEST_F(TextsJourney, TypedTextKeepsItsPlaceAndHidesTheRest)
{
    // The three labels share one markup and differ only in how much is revealed. Of the 18 visible
    // characters, 5 cover just "Orbit". The spacing keeps the rows apart, since ink is counted by
    // area.
    QQuickItem* root = Show(R"(
        Column {
            spacing: 24
            RichLabel { objectName: "full"; markup: "<b>Orbit</b> <color=#7EE0B0FF>Courier</color> <alpha=#FF>sold" }
            RichLabel { objectName: "none"; markup: "<b>Orbit</b> <color=#7EE0B0FF>Courier</color> <alpha=#FF>sold"; revealed: 0 }
            RichLabel { objectName: "half"; markup: "<b>Orbit</b> <color=#7EE0B0FF>Courier</color> <alpha=#FF>sold"; revealed: 5 }
        })");
    ASSERT_NE(root, nullptr);
    QQuickItem* full = Get("full");
    QQuickItem* none = Get("none");
    QQuickItem* half = Get("half");
    // The hidden rest must still take its room, or the line would shift while it is being typed.
    EXPECT_EQ(none->implicitWidth(), full->implicitWidth());
    EXPECT_EQ(half->implicitWidth(), full->implicitWidth());
    EXPECT_GT(InkIn(full), 100);
    EXPECT_EQ(InkIn(none), 0);
    EXPECT_GT(InkIn(half), 30);
    EXPECT_LT(InkIn(half), InkIn(full));
}

TEST_F(TextsJourney, SizesScaleTheLettering)
{
    QQuickItem* root = Show(R"(
        Column {
            RichLabel { objectName: "plain"; markup: "Studio" }
            RichLabel { objectName: "large"; markup: "<size=150%>Studio" }
            RichLabel { objectName: "small"; markup: "<size=70%>Studio" }
        })");
    ASSERT_NE(root, nullptr);
    const qreal plain = Get("plain")->implicitWidth();
    // The bounds are looser than the 150% and 70% asked for, as lettering need not grow in exact
    // proportion to its size.
    EXPECT_GT(Get("large")->implicitWidth(), plain * 1.3);
    EXPECT_LT(Get("small")->implicitWidth(), plain * 0.8);
}

TEST_F(TextsJourney, PictogramsSitInTheLineAndHideUntilTyped)
{
    QQuickItem* root = Show(R"(
        Column {
            spacing: 24
            RichLabel { objectName: "shown"; markup: "<sprite=0> 12" }
            RichLabel { objectName: "hidden"; markup: "<sprite=0> 12"; revealed: 0 }
            RichLabel { objectName: "text"; markup: "12" }
        })");
    ASSERT_NE(root, nullptr);
    QQuickItem* shown = Get("shown");
    QQuickItem* hidden = Get("hidden");
    // Asks for more than 288 bright pixels, half of a 24 x 24 square.
    EXPECT_GT(InkIn(shown), 24 * 24 / 2);
    EXPECT_EQ(InkIn(hidden), 0);
    EXPECT_NEAR(hidden->implicitWidth(), shown->implicitWidth(), 8);
    // The label without the pictogram is the measure: the pictogram and its blank must add more
    // than 20 to the width.
    EXPECT_GT(shown->implicitWidth(), Get("text")->implicitWidth() + 20);
}

TEST_F(TextsJourney, EverySelectableFontIsBuiltIn)
{
    const QStringList families = QFontDatabase::families();
    for (const GameFont& font : FontsController::Fonts()) {
        // A family of the same name could be installed on the machine, so the font's own file is
        // checked as well.
        EXPECT_TRUE(families.contains(QString::fromStdString(font.family))) << font.family;
        EXPECT_TRUE(QFile::exists(QString::fromStdString(font.file))) << font.file;
    }
}

} // namespace brannoch::testing
