/*
 * Drives a QML test page with simulated mouse and keyboard input and reads back item properties to
 * see how pages, buttons, a list and the animation helper behave over time. SetUp builds the page
 * anew for each test and hangs it on the game's canvas; TearDown deletes it. Tests name an item,
 * act on it, let time pass with Advance and then check, so the length of an Advance decides
 * whether a moment inside an animation or its end is seen. The page root counts payments, ratings
 * and presses, which shows how often a button really acted.
 */
#include "journeys/Journey.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqml.h>

namespace brannoch::testing {

/// The kit's panels, buttons and list, on a test page laid over the main menu.
class KitJourney : public Journey {
protected:
    void SetUp() override
    {
        // The base comes first: the engine and the canvas used below belong to the game it starts.
        Journey::SetUp();
        QQmlComponent component(&TheGame().Engine(), QUrl("qrc:/journeys/qml/KitPages.qml"));
        _pages = qobject_cast<QQuickItem*>(component.create());
        // A QML error makes create() return null, and the error string then says why. A failed
        // assertion here skips the test body, but TearDown still runs.
        ASSERT_NE(_pages, nullptr) << component.errorString().toStdString();
        _pages->setParentItem(Get("canvas"));
        Advance(0.1);
    }
    void TearDown() override
    {
        // setParentItem gave the page a visual parent, not an owner, so the fixture deletes it,
        // before the base takes down the rest. After a failed SetUp the pointer is null and delete
        // does nothing.
        delete _pages;
        Journey::TearDown();
    }
    int Payments() const { return _pages->property("payments").toInt(); }
    QObject* Helper()
    {
        // Yields the engine's own instance of the singleton, the same one QML code in this engine
        // uses.
        return TheGame().Engine().singletonInstance<QObject*>(qmlTypeId("Brannoch.Kit", 1, 0, "Animations"));
    }
    int Presses() const { return _pages->property("presses").toInt(); }
    int Ratings() const { return _pages->property("ratings").toInt(); }
    // With false, Find also returns items that are not showing; a plain Find gives null for a
    // closed page, so it could not reopen one.
    void Show(const QString& name) { QMetaObject::invokeMethod(Find(name, false), "show"); }
    void DoubleClick(const QString& name)
    {
        QQuickItem* item = Get(name);
        ASSERT_NE(item, nullptr);
        // The point is taken once, before the first press, so the extra click a frame later lands
        // on the same spot even if the item is closing by then.
        const QPoint at = CentreOf(item).toPoint();
        QTest::mouseMove(Window(), at);
        QTest::mouseDClick(Window(), Qt::LeftButton, {}, at);
        Advance(1.0 / 60);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, at);
        Advance(1.0 / 60);
    }

    QQuickItem* _pages = nullptr;
};

TEST_F(KitJourney, AConfirmActsOncePerShowingOfItsPage)
{
    DoubleClick("payButton");
    EXPECT_EQ(Payments(), 1);
    Advance(0.5);
    EXPECT_EQ(Find("testPage"), nullptr);

    Show("testPage");
    Advance(0.5);
    // Showing the page again lets the button act once more: these two clicks add one payment, 1 +
    // 1 = 2.
    Click("payButton");
    Click("payButton");
    EXPECT_EQ(Payments(), 2);
}

TEST_F(KitJourney, AConfirmOnAPageThatStaysOpenWaitsForTheNextShowing)
{
    DoubleClick("rateButton");
    Advance(0.2);
    // The page is still open 0.2 s later, and this click is ignored too: waiting does not free the
    // button, a new showing does.
    Click("rateButton");
    EXPECT_EQ(Ratings(), 1);
    EXPECT_FALSE(Get("rateButton")->isEnabled());

    QMetaObject::invokeMethod(Get("testPage"), "hideInstantly");
    Show("testPage");
    Advance(0.5);
    EXPECT_TRUE(Get("rateButton")->isEnabled());
    Click("rateButton");
    EXPECT_EQ(Ratings(), 2);
}

TEST_F(KitJourney, AButtonHiddenWhileHoveredOpensAtItsRestLook)
{
    QQuickItem* button = Get("pressButton");
    QQuickItem* face = nullptr;
    // Looks through the direct visual children and keeps the last one with this name; face stays
    // null if there is none.
    for (QQuickItem* child : button->childItems())
        face = child->objectName() == "buttonFace" ? child : face;
    ASSERT_NE(face, nullptr);
    QTest::mouseMove(Window(), CentreOf(button).toPoint());
    Advance(0.3);
    EXPECT_GT(face->scale(), 1.0);

    QMetaObject::invokeMethod(Get("testPage"), "hideInstantly");
    Advance(0.1);
    // The pointer leaves while the button is hidden, so on reopening nothing hovers it and a scale
    // above 1 could only be left over from before.
    QTest::mouseMove(Window(), QPoint(10, 1000));
    Show("testPage");
    Advance(0.5);
    EXPECT_DOUBLE_EQ(face->scale(), 1.0);
}

TEST_F(KitJourney, AClosingPageTakesNoInputDuringItsFade)
{
    Click("pageClose");
    QQuickItem* page = Find("testPage");
    ASSERT_NE(page, nullptr); // still fading
    EXPECT_FALSE(page->property("interactive").toBool());
    // The page can still be seen but must not react, so the count stays 0 and the click after
    // reopening brings it to exactly 1.
    Click("pressButton");
    EXPECT_EQ(Presses(), 0);
    Advance(0.5);
    EXPECT_EQ(Find("testPage"), nullptr);

    Show("testPage");
    Advance(0.1);
    Click("pressButton");
    EXPECT_EQ(Presses(), 1);
}

TEST_F(KitJourney, AClosingPageGivesUpTheKeyboard)
{
    Click("nameField");
    Type("ab");
    QQuickItem* field = Get("nameField");
    EXPECT_EQ(field->property("text").toString(), "ab");
    Click("pageClose");
    // Keys go to whatever holds the focus; had the field kept it, the text would now read "abcd".
    Type("cd");
    EXPECT_EQ(field->property("text").toString(), "ab");
}

TEST_F(KitJourney, TheListMakesRoomForAChildThatAppears)
{
    QQuickItem* list = Find("list", false);
    ASSERT_NE(list, nullptr);
    list->setVisible(true);
    Advance(0.1);
    QQuickItem* c = Get("rowC");
    // While rowB is hidden, rowC stands at 115 in a list 175 high. Showing rowB adds 45 to both,
    // giving 160 and 220, so the room below rowC's top stays 60.
    EXPECT_DOUBLE_EQ(c->y(), 115);
    EXPECT_DOUBLE_EQ(list->height(), 175);
    Find("rowB", false)->setVisible(true);
    // A quarter of a second in, the row is already on its way; the exact place is checked only
    // after 0.75 s in all.
    Advance(0.25);
    EXPECT_GT(c->y(), 115);
    Advance(0.5);
    EXPECT_DOUBLE_EQ(c->y(), 160);
    EXPECT_DOUBLE_EQ(list->height(), 220);
}

TEST_F(KitJourney, PagesSwitchAcrossTheCanvasAndRefusalsFlashRed)
{
    QObject* helper = Helper();
    QQuickItem* first = Get("testPage");
    QQuickItem* second = Find("secondPage", false);
    // The method is found by name and argument types at run time, so a changed signature still
    // compiles and shows only in the checks below.
    QMetaObject::invokeMethod(
        helper, "pageSwitch", Q_ARG(QQuickItem*, first), Q_ARG(QQuickItem*, second), Q_ARG(bool, false));
    Advance(0.35);
    EXPECT_FALSE(first->isVisible());
    EXPECT_DOUBLE_EQ(first->x(), -1920);
    EXPECT_TRUE(second->isVisible());
    EXPECT_DOUBLE_EQ(second->x(), 0);

    QQuickItem* balance = Find("balance", false);
    const QColor rest = balance->property("color").value<QColor>();
    QMetaObject::invokeMethod(helper, "pulse", Q_ARG(QQuickItem*, balance), Q_ARG(QColor, QColor(Qt::red)));
    Advance(0.3);
    EXPECT_EQ(balance->property("color").value<QColor>(), QColor(Qt::red));
    Advance(0.6);
    EXPECT_EQ(balance->property("color").value<QColor>(), rest);
}

TEST_F(KitJourney, TypedAndCountedTextsEndOnTheirText)
{
    QQuickItem* balance = Get("balance");
    QObject* helper = Helper();
    ASSERT_NE(helper, nullptr);
    QMetaObject::invokeMethod(helper, "countNumber", Q_ARG(QQuickItem*, balance), Q_ARG(QString, "{0}$"),
        Q_ARG(qint64, 0), Q_ARG(qint64, 1000000), Q_ARG(qreal, 0.5), Q_ARG(qreal, 0.0));
    Advance(0.25);
    // Halfway through the 0.5 s count the text must be neither end value, which proves it runs
    // through numbers instead of jumping.
    const QString halfway = balance->property("text").toString();
    EXPECT_NE(halfway, "0$");
    EXPECT_NE(halfway, "1,000,000$");
    Advance(0.5);
    EXPECT_EQ(balance->property("text").toString(), "1,000,000$");

    QQuickItem* review = Get("review");
    const QString text = "<b>Orbit Courier</b> is <color=#7EE0B0FF>a joy</color> <sprite=4>";
    QMetaObject::invokeMethod(
        helper, "typeText", Q_ARG(QQuickItem*, review), Q_ARG(QString, text), Q_ARG(qreal, 1.0), Q_ARG(qreal, 0.0));
    Advance(0.5);
    // Midway through the one second, the markup holds an invisible tag; at 1.1 s it must equal the
    // given text exactly, with its own tags kept and no helper tag left.
    EXPECT_TRUE(review->property("markup").toString().contains("<invisible>"));
    Advance(0.6);
    EXPECT_EQ(review->property("markup").toString(), text);
}

} // namespace brannoch::testing
