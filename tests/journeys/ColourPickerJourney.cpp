/*
 * Drives the colour button and its picker dialog with simulated clicks, on a small QML page and
 * once on a real game screen. The page holds two buttons, one with opacity and one without, that
 * share one picker. A click on a button opens the dialog for it, the wheel and the slider write
 * straight into that button's colour, and confirm or revert ends the exchange. The tests read
 * results from three places: the button's `color`, the list of reported colours, and the picker's
 * controller object.
 */
#include "journeys/Journey.h"

#include "core/scenes/ScenesController.h"

#include <QColor>
#include <QQuickWindow>

namespace brannoch::testing {

class ColourPickerJourney : public Journey {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can use `page` and
    // `picker` without null checks. The base SetUp runs first because ShowQml needs the game it
    // prepares.
    void SetUp() override
    {
        Journey::SetUp();
        page = ShowQml(R"(
            Item {
                anchors.fill: parent
                property var seen: []
                ColourButton {
                    objectName: "bodyColour"
                    x: 200; y: 200
                    onColorChangedEvent: c => parent.seen.push(c.toString())
                }
                ColourButton {
                    objectName: "padColour"
                    x: 300; y: 200
                    allowAlpha: false
                }
                ColourPickerDialog { objectName: "picker"; anchors.fill: parent }
            })");
        ASSERT_NE(page, nullptr);
        // The picker's state and slots live on the controller object behind the QML item, so the
        // tests keep that object and not the item.
        picker = Get("picker")->property("controller").value<QObject*>();
        ASSERT_NE(picker, nullptr);
    }
    QColor ButtonColour(const char* name) { return Get(name)->property("color").value<QColor>(); }
    QStringList Seen() { return page->property("seen").toStringList(); }

    QQuickItem* page = nullptr;
    QObject* picker = nullptr;
};

TEST_F(ColourPickerJourney, TheIconStaysVisibleOnLightColours)
{
    QQuickItem* button = Get("bodyColour");
    QObject* state = nullptr;
    // The object holding `iconColor` has no name to look up. An undeclared property reads as an
    // invalid QVariant, which picks out the right child.
    for (QObject* child : button->children()) {
        if (child->property("iconColor").isValid())
            state = child;
    }
    ASSERT_NE(state, nullptr);
    // The two greys and pinks differ in green alone: 0.9 in all three channels gives the dark
    // icon, while lowering green to 0.7 is enough to bring back white. The argument goes as a
    // QVariant because functions declared in QML take their untyped parameters that way.
    QMetaObject::invokeMethod(button, "updateColor", Q_ARG(QVariant, QColor::fromRgbF(0.9f, 0.9f, 0.9f)));
    Advance(0.2);
    EXPECT_EQ(state->property("iconColor").value<QColor>(), QColor(50, 50, 50));
    QMetaObject::invokeMethod(button, "updateColor", Q_ARG(QVariant, QColor::fromRgbF(0.9f, 0.7f, 0.9f)));
    Advance(0.2);
    EXPECT_EQ(state->property("iconColor").value<QColor>(), QColor(Qt::white));
}

TEST_F(ColourPickerJourney, TheOwnerSeesEveryColourWhileChoosingAndRevertGivesBackTheFirst)
{
    // An alpha of 0.5 makes a lost opacity visible later, and it also gives the colour's text form
    // its alpha digits, which the comparison with HexArgb at the end relies on.
    const QColor start = QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.5f);
    Get("bodyColour")->setProperty("color", start);
    Click("bodyColour");
    Advance(0.4);
    ASSERT_NE(Find("colourPickerDialog"), nullptr);
    EXPECT_DOUBLE_EQ(Get("colourPickerDialog")->width(), 760);
    EXPECT_TRUE(Get("colourOpacity")->isVisible());

    QQuickItem* wheel = Get("colourWheel");
    // ClickAt takes scene coordinates, so the point is mapped out of the wheel. It lies 20 pixels
    // inside the right edge at half height, where the hue is near 0; the limit of 0.05 below
    // allows 18 of the circle's 360 degrees.
    ClickAt(wheel->mapToScene({ wheel->width() - 20, wheel->height() / 2 }));
    const QColor live = ButtonColour("bodyColour");
    EXPECT_NE(live, start);
    EXPECT_LT(live.hsvHueF(), 0.05f) << "the right edge of the wheel is red";
    EXPECT_NEAR(live.alphaF(), start.alphaF(), 0.001) << "the opacity stays while the hue changes";
    // One entry means that neither setting `color` from outside nor opening the dialog was
    // reported, just the click on the wheel.
    EXPECT_EQ(Seen().size(), 1);

    Click("colourRevert");
    Advance(0.4);
    // Revert must restore the exact starting colour, so there is no tolerance here, and the owner
    // must also hear about it as one more reported colour.
    EXPECT_EQ(ButtonColour("bodyColour"), start);
    EXPECT_EQ(Seen().last(), start.name(QColor::HexArgb));
    EXPECT_EQ(Find("colourPickerDialog"), nullptr) << "the dialog closed";
    EXPECT_FALSE(picker->property("opened").toBool());
}

TEST_F(ColourPickerJourney, TheOpacitySliderShowsWholePercentsAndConfirmKeepsTheChoice)
{
    Click("bodyColour");
    Advance(0.4);
    // The slider works in percent. For 37.8 the label drops the fraction and shows 37%, yet the
    // colour keeps 0.378: an alpha cut to 0.37 would miss by 0.008, while rounding to a 255-step
    // channel costs at most about 0.002 and stays within the 0.003 allowed.
    QMetaObject::invokeMethod(picker, "OnAlphaChanged", Q_ARG(qreal, 37.8));
    EXPECT_EQ(Get("colourOpacityText")->property("text").toString(), "37%");
    EXPECT_NEAR(ButtonColour("bodyColour").alphaF(), 0.378, 0.003);
    Click("colourConfirm");
    Advance(0.4);
    EXPECT_NEAR(ButtonColour("bodyColour").alphaF(), 0.378, 0.003);
    EXPECT_FALSE(picker->property("opened").toBool());
}

TEST_F(ColourPickerJourney, WithoutOpacityTheDialogIsNarrowAndASecondRequestIsRefused)
{
    // The button forbids choosing an alpha but may still be given one. The 0.25 has to survive
    // both the wheel and the revert.
    const QColor start = QColor::fromRgbF(0.1f, 0.8f, 0.3f, 0.25f);
    Get("padColour")->setProperty("color", start);
    Click("padColour");
    Advance(0.4);
    EXPECT_DOUBLE_EQ(Get("colourPickerDialog")->width(), 650);
    EXPECT_EQ(Find("colourOpacity"), nullptr);
    QQuickItem* wheel = Get("colourWheel");
    ClickAt(wheel->mapToScene({ wheel->width() / 2, 20 }));
    EXPECT_NEAR(ButtonColour("padColour").alphaF(), 0.25, 0.001) << "the wheel keeps the alpha it was given";

    // The other button cannot take the dialog: it shakes, and the first requester keeps it.
    bool opened = true;
    // Calling Click on the button's first child gives access to its bool result. `opened` starts
    // as true, so a call that fails to run at all also fails the check below.
    QMetaObject::invokeMethod(Get("bodyColour")->children().first(), "Click", Q_RETURN_ARG(bool, opened));
    EXPECT_FALSE(opened);
    Advance(0.1);
    // The shake is sampled twice: still moving after 0.1 seconds, and back at exactly zero by 0.6.
    EXPECT_NE(picker->property("shakeOffset").toDouble(), 0.0);
    Advance(0.5);
    EXPECT_DOUBLE_EQ(picker->property("shakeOffset").toDouble(), 0.0);
    Click("colourRevert");
    Advance(0.4);
    EXPECT_EQ(ButtonColour("padColour"), start);
    // The refused button still has its initial white, so nothing chosen or reverted for the first
    // requester leaked into it.
    EXPECT_EQ(ButtonColour("bodyColour"), QColor(Qt::white));
}

class GameSceneColourJourney : public Journey { };

TEST_F(GameSceneColourJourney, AColourButtonOnAGameScreenOpensTheScenesDialog)
{
    ASSERT_TRUE(EnterNewGame(0));
    // This snippet declares no ColourPickerDialog of its own, so the dialog found after the click
    // has to belong to the game scene.
    ASSERT_NE(
        ShowQml("ColourButton { objectName: \"gameColour\"; x: 600; y: 600; color: \"#6cc4ff\" }", false), nullptr);
    Advance(0.1);
    Click("gameColour");
    Advance(0.4);
    EXPECT_NE(Find("colourPickerDialog"), nullptr);
    Click("colourConfirm");
    Advance(0.4);
    EXPECT_EQ(Find("colourPickerDialog"), nullptr);
}

} // namespace brannoch::testing
