/*
 * Loads a test page of section menus into the running game's canvas and works it with mouse
 * events, then compares the bar, the sections and the tabs with what the gesture should have led
 * to. The page records choices in list properties that Changes reads whole, so an expectation
 * holds the full history since SetUp and a refused or repeated click shows as a list that did not
 * grow. Positions are compared only after Advance has let the movement finish.
 */
#include "journeys/Journey.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {

/// The section menus of an app page, clicked and dragged with the mouse.
class SectionsJourney : public Journey {
protected:
    // The base comes first because the page is created with the running game's QML engine.
    void SetUp() override
    {
        Journey::SetUp();
        QQmlComponent component(&TheGame().Engine(), QUrl("qrc:/journeys/qml/SectionPages.qml"));
        // The result is null when the page fails to load or its root is no visual item; the
        // component's error text then explains the failure. The fixture owns the created page.
        _page = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(_page, nullptr) << component.errorString().toStdString();
        // Without a visual parent the page would belong to no window and could be neither seen nor
        // clicked.
        _page->setParentItem(Get("canvas"));
        Advance(0.3);
    }
    // The page goes before the base ends the game, whose engine made it. Deleting is harmless
    // after a failed load, when the pointer is null.
    void TearDown() override
    {
        delete _page;
        Journey::TearDown();
    }
    QVariantList Changes(const char* name) const { return _page->property(name).toList(); }
    static QVariantList List(std::initializer_list<int> values)
    {
        QVariantList list;
        for (int v : values)
            list.append(v);
        return list;
    }
    // The bars of different menus share one object name, so a bar is told by the name of its
    // direct parent. Null means the menu has none.
    QQuickItem* Bar(const QString& menu) const
    {
        QQuickItem* found = nullptr;
        for (QQuickItem* bar : FindAll("sectionBar"))
            if (bar->parentItem() && bar->parentItem()->objectName() == menu)
                found = bar;
        return found;
    }
    // Section names repeat between menus too, and a section may lie several levels deep, so the
    // walk goes up through the ancestors until the menu is met.
    QQuickItem* Section(const QString& menu, int index) const
    {
        for (QQuickItem* section : FindAll("section" + QString::number(index)))
            for (QQuickItem* up = section->parentItem(); up; up = up->parentItem())
                if (up->objectName() == menu)
                    return section;
        return nullptr;
    }
    /// The horizontal centre of an item, in the window.
    qreal CentreX(QQuickItem* item) const { return CentreOf(item).x(); }
    void ClickSection(const QString& menu, int index) { ClickAt(CentreOf(Section(menu, index))); }
    /// Presses on the bar, moves by `dx` in steps and lets go when asked.
    void DragBar(const QString& menu, qreal dx, bool release = true)
    {
        const QPoint from = CentreOf(Bar(menu)).toPoint();
        QTest::mouseMove(Window(), from);
        QTest::mousePress(Window(), Qt::LeftButton, {}, from);
        Advance(1.0 / 60);
        // Each step is measured from the starting point, so rounding does not add up: for a dx of
        // 100 the offsets run 8, 17, 25 and end at exactly 100.
        for (int i = 1; i <= 12; ++i) {
            QTest::mouseMove(Window(), from + QPoint(qRound(dx * i / 12), 0));
            Advance(1.0 / 60);
        }
        // Without the release the button stays down, so that a test can look at the bar in
        // mid-drag; the caller then has to release it.
        if (release) {
            QTest::mouseRelease(Window(), Qt::LeftButton, {}, from + QPoint(qRound(dx), 0));
            Advance(1.0 / 60);
        }
    }

    QQuickItem* _page = nullptr;
};

TEST_F(SectionsJourney, AClickSendsTheBarToItsSectionAndTheDisabledOneRefuses)
{
    const QString menu = "researchCategories";
    ClickSection(menu, 2);
    Advance(0.7);
    EXPECT_EQ(Changes("categoryChanges"), List({ 2 }));
    EXPECT_NEAR(CentreX(Bar(menu)), CentreX(Section(menu, 2)), 1);
    EXPECT_EQ(Get("categoryTitle")->property("text").toString(), "Marketing");

    ClickSection(menu, 3); // disabled
    Advance(0.7);
    // The history still holds one entry, so the click on the disabled section was not recorded as
    // a choice.
    EXPECT_EQ(Changes("categoryChanges"), List({ 2 }));
    EXPECT_NEAR(CentreX(Bar(menu)), CentreX(Section(menu, 2)), 1);
}

TEST_F(SectionsJourney, TheBarIsDraggedOntoASectionAndSpringsBackFromTheEnd)
{
    const QString menu = "researchCategories";
    const qreal step = CentreX(Section(menu, 1)) - CentreX(Section(menu, 0));
    // 1.2 steps end past the centre of section 1 but nearer to it than to section 2, so the bar
    // has to settle back on 1.
    DragBar(menu, step * 1.2, false);
    EXPECT_EQ(Bar(menu)->parentItem()->property("highlightedSection").toInt(), 1); // the highlight follows
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, CentreOf(Bar(menu)).toPoint());
    Advance(0.7);
    EXPECT_EQ(Changes("categoryChanges"), List({ 1 }));
    EXPECT_NEAR(CentreX(Bar(menu)), CentreX(Section(menu, 1)), 1);

    // Over the disabled last section the bar lands on the nearest that may be chosen, at its full width.
    const qreal width = Bar(menu)->width();
    // From section 1 three steps would reach place 4, beyond the last index 3, which pushes the
    // bar against the end.
    DragBar(menu, step * 3, false);
    QQuickItem* bar = Bar(menu);
    EXPECT_LT(bar->width(), width - 1); // squeezed against the end of the row
    EXPECT_NEAR(bar->x() + bar->width(), bar->parentItem()->width(), 0.5);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, CentreOf(bar).toPoint());
    Advance(0.7);
    EXPECT_EQ(Changes("categoryChanges"), List({ 1, 2 }));
    EXPECT_NEAR(CentreX(Bar(menu)), CentreX(Section(menu, 2)), 1);
    EXPECT_NEAR(Bar(menu)->width(), width, 0.5);
}

TEST_F(SectionsJourney, TheResizableMenuWidensTheChosenSection)
{
    const QString menu = "featureCategories";
    QQuickItem* first = Section(menu, 0);
    const qreal wide = first->width();
    ClickSection(menu, 3);
    Advance(0.7);
    EXPECT_EQ(Changes("featureChanges"), List({ 3 }));
    EXPECT_NEAR(Section(menu, 3)->width(), wide, 0.5);
    // The menu gives its chosen section the extra width, so the first one, chosen at the start,
    // must shrink as section 3 grows.
    EXPECT_LT(first->width(), wide / 2);
    EXPECT_NEAR(CentreX(Bar(menu)), CentreX(Section(menu, 3)), 1);

    // The way back to section 0 plus 200 more, so the bar is pushed past the left end and must
    // still choose 0.
    DragBar(menu, -(CentreX(Section(menu, 3)) - CentreX(Section(menu, 0))) - 200);
    Advance(0.7);
    EXPECT_EQ(Changes("featureChanges"), List({ 3, 0 }));
    EXPECT_NEAR(Section(menu, 0)->width(), wide, 0.5);
    EXPECT_NEAR(CentreX(Bar(menu)), CentreX(Section(menu, 0)), 1);
}

TEST_F(SectionsJourney, ATabIsChosenOnceAndACompactTabWidensWithItsTitle)
{
    const auto tab = [this](const QString& menu, int index) {
        for (QQuickItem* t : FindAll("sectionTab" + QString::number(index)))
            for (QQuickItem* up = t->parentItem(); up; up = up->parentItem())
                if (up->objectName() == menu)
                    return t;
        // The cast gives both returns the type QQuickItem*, which the lambda's deduced return type
        // needs.
        return static_cast<QQuickItem*>(nullptr);
    };
    ClickAt(CentreOf(tab("staffTabs", 1)));
    ClickAt(CentreOf(tab("staffTabs", 1)));
    Advance(0.4);
    // Two clicks on the same tab leave a single entry.
    EXPECT_EQ(Changes("tabChanges"), List({ 1 }));
    EXPECT_EQ(Get("staffTabs")->property("section").toInt(), 1);

    QQuickItem* first = tab("viewTabs", 0);
    QQuickItem* last = tab("viewTabs", 2);
    const qreal wide = first->width();
    EXPECT_GT(wide, last->width());
    ClickAt(CentreOf(last));
    Advance(0.4);
    EXPECT_NEAR(last->width(), wide, 0.5);
    EXPECT_LT(first->width(), wide);
    EXPECT_EQ(Get("viewTabs")->property("section").toInt(), 2);

    // A compact tab that shows only its icon says its title while the pointer rests on it.
    QTest::mouseMove(Window(), CentreOf(first).toPoint());
    Advance(0.4);
    QQuickItem* bubble = nullptr;
    // Only this tab's own children are searched, since tab names, and the tooltip names built on
    // them, repeat between menus.
    for (QQuickItem* item : first->childItems())
        if (item->objectName() == "sectionTab0Tooltip")
            bubble = item;
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible() && bubble->opacity() > 0.99);
    EXPECT_EQ(bubble->property("text").toString(), "List");
}

} // namespace brannoch::testing
