/*
 * Drives the input controls on a QML test page with mouse and key events sent to the real window.
 * The fixture starts the game, puts the page on its canvas and hides the main menu; the tests then
 * act on named items and read back the page's counters and the items' properties. The page is made
 * by the game's engine, so it is created after the game starts and deleted before the game ends.
 * The last test checks the space key against the clock and uses the clock's fixture instead,
 * without this page.
 */
#include "journeys/ClockJourney.h"
#include "journeys/Journey.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {

/// The kit's input controls, tooltips and shortcuts, used with the real mouse and keyboard on a test page.
class InputsJourney : public Journey {
protected:
    // The base must run first, since the engine and the canvas come from the game it starts.
    // Setting the parent item makes the page part of the scene but gives the canvas no ownership,
    // so TearDown has to delete it.
    void SetUp() override
    {
        Journey::SetUp();
        QQmlComponent component(&TheGame().Engine(), QUrl("qrc:/journeys/qml/InputControls.qml"));
        _page = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(_page, nullptr) << component.errorString().toStdString();
        _page->setParentItem(Get("canvas"));
        // Items under a hidden parent do not count as visible, so Find can no longer pick one of
        // the menu's items by mistake.
        if (QQuickItem* menu = Find("mainMenu"))
            menu->setVisible(false);
        Advance(0.1);
    }
    void TearDown() override
    {
        delete _page;
        Journey::TearDown();
    }
    // A property that the page does not have reads as 0, so a misspelt name would pass a check for
    // zero.
    int Count(const char* name) const { return _page->property(name).toInt(); }
    void Set(const char* name, bool on)
    {
        _page->setProperty(name, on);
        Advance(1.0 / 60);
    }
    void Hover(const QString& name) { QTest::mouseMove(Window(), CentreOf(Get(name)).toPoint()); }
    // Stricter than a visible-only Find, which takes an item from an opacity just above 0.001: a
    // tooltip halfway through its fade is not shown yet.
    bool Shown(const QString& name) const
    {
        const QQuickItem* item = Find(name, false);
        return item && item->isVisible() && item->opacity() > 0.99;
    }

    QQuickItem* _page = nullptr;
};

TEST_F(InputsJourney, AnIconButtonSaysWhatItDoesWhileThePointerRestsOnIt)
{
    Hover("closeButton");
    Advance(0.03);
    // Two frames after the pointer arrives the tip must not be fully there; the 24 frames that
    // follow are enough for it.
    EXPECT_FALSE(Shown("closeButtonTooltip"));
    Advance(0.4);
    ASSERT_TRUE(Shown("closeButtonTooltip"));
    EXPECT_EQ(Get("closeButtonTooltip")->property("text").toString(), "Close");

    Hover("settingsButton");
    Advance(0.4);
    EXPECT_TRUE(Shown("settingsButtonTooltip"));
    EXPECT_FALSE(Find("closeButtonTooltip")) << "the first tip went when the pointer left";

    QTest::mouseMove(Window(), QPoint(5, 5));
    Advance(0.4);
    EXPECT_FALSE(Find("settingsButtonTooltip"));
}

TEST_F(InputsJourney, TheConfirmAndCancelKeysPressTheButtonsOfTheNewestScreen)
{
    Key(Qt::Key_Return);
    EXPECT_EQ(Count("confirms"), 1);

    Set("dialogOpen", true);
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    // This counter takes in the dialog's confirm and cancel alike, one for Return and one for
    // Escape.
    EXPECT_EQ(Count("dialogConfirms"), 2) << "the dialog takes both keys";
    EXPECT_EQ(Count("confirms"), 1);

    Set("dialogOpen", false);
    Key(Qt::Key_Enter);
    EXPECT_EQ(Count("confirms"), 2) << "closed, it gives the key back";

    Set("disablerShown", true);
    Key(Qt::Key_Return);
    // While the disabler shows, the press is dropped and not kept for later: the next one brings
    // the count to 3, not 4.
    EXPECT_EQ(Count("confirms"), 2);
    Set("disablerShown", false);
    Key(Qt::Key_Return);
    EXPECT_EQ(Count("confirms"), 3);
}

TEST_F(InputsJourney, TheNumberFieldGroupsItsDigitsAsThePlayerTypesAndKeepsTheConfirmKey)
{
    Click("number");
    Type("1234");
    QQuickItem* input = Get("numberInput");
    EXPECT_EQ(input->property("text").toString(), "1,234");
    Type("5");
    Advance(0.05);
    EXPECT_EQ(input->property("text").toString(), "12,345");
    // The cursor stays at the end although a comma was added before it: "12,345" has six
    // characters.
    EXPECT_EQ(input->property("cursorPosition").toInt(), 6);
    EXPECT_EQ(Get("number")->property("value").toLongLong(), 12345);

    Key(Qt::Key_Return); // ends the edit: the page's confirm waits for the next press
    EXPECT_EQ(Count("confirms"), 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(Count("confirms"), 1);

    Click("number");
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    Advance(0.05);
    // Delete at the start takes the 1 from "12,345", and the remaining 2345 is grouped afresh.
    EXPECT_EQ(input->property("text").toString(), "2,345");
    Key(Qt::Key_Right);
    Type("-");
    EXPECT_EQ(input->property("text").toString(), "2-,345") << "no number: it stays as typed";
    EXPECT_EQ(Get("number")->property("value").toLongLong(), 0);
}

TEST_F(InputsJourney, ADestructiveButtonActsOnlyOnTheSecondClickAndGlowsRedBetween)
{
    Click("delete");
    EXPECT_EQ(Count("deletes"), 0);
    Advance(0.3);
    EXPECT_GT(Get("deleteTint")->property("color").value<QColor>().alphaF(), 0.4);
    Click("delete");
    EXPECT_EQ(Count("deletes"), 1);
    Advance(0.4);
    EXPECT_LT(Get("deleteTint")->property("color").value<QColor>().alphaF(), 0.01);

    Click("delete");
    Advance(2);
    Click("delete");
    // The first of these two clicks arms the button, but that lapses within the 2 seconds, so the
    // last click merely arms it again.
    EXPECT_EQ(Count("deletes"), 1) << "the second click came too late";
}

TEST_F(InputsJourney, TheSmallSliderMovesByTheDragAndTheToggleAndSelectorStep)
{
    QQuickItem* slider = Get("slider");
    Drag("slider", QPointF(200, 0));
    EXPECT_NEAR(slider->property("value").toDouble(), 0.7, 0.01) << "a relative move from 0.5";
    Drag("slider", QPointF(-1000, 0));
    // From 0.7 the drag would lead far below zero; the value stops at the end of the range.
    EXPECT_DOUBLE_EQ(slider->property("value").toDouble(), 0);

    Click("toggle");
    EXPECT_TRUE(Get("toggle")->property("selected").toBool());
    Click("toggle");
    EXPECT_FALSE(Get("toggle")->property("selected").toBool());

    Click("selectorPrevious");
    EXPECT_EQ(Get("selector")->property("selectedItem").toInt(), 0);
    Click("selectorNext");
    Click("selectorNext");
    Click("selectorNext");
    // From 0, two steps reach 2 and the third changes nothing: the selector stops at its last
    // choice and does not wrap round.
    EXPECT_EQ(Get("selector")->property("selectedItem").toInt(), 2);
    EXPECT_EQ(Get("selectorChoice")->property("text").toString(), "High");
}

TEST_F(InputsJourney, AHoldEndsOnReleaseAndWhenThePointerLeaves)
{
    const QPoint at = CentreOf(Get("hold")).toPoint();
    QTest::mouseMove(Window(), at);
    QTest::mousePress(Window(), Qt::LeftButton, {}, at);
    Advance(0.5);
    EXPECT_EQ(Count("holdStarts"), 1);
    EXPECT_EQ(Count("holdEnds"), 0);
    QTest::mouseMove(Window(), at + QPoint(0, 300));
    Advance(0.1);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, at + QPoint(0, 300));
    Advance(0.1);
    // Leaving the item and letting the button go each report an end, so one hold gives two.
    EXPECT_EQ(Count("holdEnds"), 2);
}

/// The clock's own space key among the shortcuts.
using ClockKeysJourney = ClockJourney;

TEST_F(ClockKeysJourney, SpaceLeavesTheClockAloneWhileShortcutsAreOffOrAFieldIsBeingTyped)
{
    QQuickItem* disabler = ShowQml("KeyboardInputDisabler {}", false);
    Key(Qt::Key_Space);
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedPause);
    disabler->setVisible(false);
    Key(Qt::Key_Space);
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedFast);

    QQuickItem* field = ShowQml("TextInput { width: 400; height: 56; font.pixelSize: 24; color: Theme.text }", false);
    // Typed keys go to the window and from there to the item with focus, so the field needs it
    // before Type.
    field->forceActiveFocus();
    Advance(1.0 / 60);
    Type("a b");
    EXPECT_EQ(field->property("text").toString(), "a b");
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedFast) << "the space was the field's";
}

} // namespace brannoch::testing
