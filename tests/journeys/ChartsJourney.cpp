/*
 * Loads a QML page of charts, feeds each one known values and compares the resulting geometry and
 * texts with numbers worked out by hand. Items are found by object name inside a page, and several
 * tests keep the item pointers to prove that delegates are reused and not rebuilt. Values set on a
 * chart need a short Advance before heights and positions are read. The last two tests build small
 * QML pieces of their own instead of using the shared page.
 */
#include "journeys/Journey.h"
#include "platform/time/Tweener.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>
#include <algorithm>
#include <set>

namespace brannoch::testing {

/// The charts and the recycling list on a test page over the main menu.
class ChartsJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        QQmlComponent component(&TheGame().Engine(), QUrl("qrc:/journeys/qml/ChartPages.qml"));
        _pages = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(_pages, nullptr) << component.errorString().toStdString();
        // This sets only the visual parent. The C++ object still belongs to the fixture, which is
        // why TearDown deletes it.
        _pages->setParentItem(Get("canvas"));
        if (QQuickItem* menu = Find("mainMenu"))
            menu->setVisible(false);
        Advance(1); // the menu's own openings (the community's new mark among them) have ended
    }
    void TearDown() override
    {
        // Goes before the base class's tear-down, so that the pages leave while the window they
        // stand in still exists. If SetUp failed before making them the pointer is null, and
        // deleting that does nothing.
        delete _pages;
        Journey::TearDown();
    }
    QQuickItem* Page(const char* name) const { return _pages->property(name).value<QQuickItem*>(); }
    /// The items of this name inside `root`, in child order (delegates included).
    static QList<QQuickItem*> Named(QQuickItem* root, const QString& name)
    {
        // Depth first, each match ahead of its own descendants, so the index in the list follows
        // the order of columns, dots or cells in the chart.
        QList<QQuickItem*> found;
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == name)
                found.append(child);
            found.append(Named(child, name));
        }
        return found;
    }
    static QList<double> Heights(const QList<QQuickItem*>& items)
    {
        QList<double> heights;
        for (QQuickItem* item : items)
            heights.append(item->height());
        return heights;
    }

    QQuickItem* _pages = nullptr;
};

TEST_F(ChartsJourney, ColumnsStandAtTheirShareOfTheTallest)
{
    QQuickItem* chart = Page("yearly");
    chart->setProperty("useTexts", false);
    chart->setProperty("values", QVariantList { 0, 50, 100 });
    Advance(0.1);
    // Kept for the comparison further down, which is by pointer: equal lists mean the same items
    // in the same order.
    const auto bars = Named(chart, "chartBar");
    ASSERT_EQ(bars.size(), 3);
    EXPECT_EQ(Heights(bars), (QList<double> { 0, chart->height() / 2, chart->height() }));

    // Only losses: every column stays empty rather than full.
    chart->setProperty("values", QVariantList { -40, -10, -5 });
    Advance(0.1);
    EXPECT_EQ(Heights(Named(chart, "chartBar")), (QList<double> { 0, 0, 0 }));
    // The same columns were refilled, not made anew.
    EXPECT_EQ(Named(chart, "chartBar"), bars);

    chart->setProperty("useTexts", true);
    chart->setProperty("values", QVariantList { 1500, 2500000 });
    Advance(0.1);
    const auto labels = Named(chart, "chartLabel");
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->property("text").toString(), "1.5k");
    EXPECT_EQ(labels[1]->property("text").toString(), "2.5m");
    EXPECT_TRUE(labels[0]->isVisible());

    // Narrow columns drop their labels.
    chart->setProperty("minTextSize", chart->width());
    Advance(0.1);
    // Two columns share the chart's width, so neither can reach a minimum as wide as the whole
    // chart.
    EXPECT_FALSE(labels[0]->isVisible());
}

TEST_F(ChartsJourney, ANewWeekSlidesTheRowOneSlotLeft)
{
    QQuickItem* chart = Page("weeks");
    const auto columns = Named(chart, "fixedChartColumn");
    ASSERT_EQ(columns.size(), 11);
    QList<double> before;
    for (QQuickItem* column : columns)
        before.append(column->x());
    // The distance between neighbouring slots. The positions in before are the resting places to
    // which the columns must return after the slide.
    const double pitch = before[1] - before[0];
    EXPECT_GT(pitch, 0);
    EXPECT_DOUBLE_EQ(columns[0]->height(), chart->height());

    // Other parts of the window may have tweens of their own, so the chart is measured against
    // this count and not against zero.
    const std::size_t idle = Tweener::Instance().Count(); // what the rest of the window runs

    // Five weeks of sales: the columns after them stand empty.
    QVariantList five { 10, 20, 40, 30, 5 };
    // The two calls in this test differ in their third argument: true moves the row along by a
    // slot, false only changes heights.
    QMetaObject::invokeMethod(
        chart, "setValues", Q_ARG(QVariant, five), Q_ARG(QVariant, true), Q_ARG(QVariant, true), Q_ARG(QVariant, 0.5));
    // Halfway through the half-second slide, so the column going out is still visible and the
    // others have not arrived.
    Advance(0.25);
    QQuickItem* leaving = Named(chart, "fixedChartLeaving").value(0);
    ASSERT_NE(leaving, nullptr);
    EXPECT_TRUE(leaving->isVisible());
    EXPECT_LT(leaving->x(), before[0]);
    EXPECT_GT(columns[3]->x(), before[3]); // still on its way from slot 4
    Advance(0.5);
    for (int k = 0; k < columns.size(); ++k)
        EXPECT_NEAR(columns[k]->x(), before[k], 0.01) << k;
    EXPECT_NEAR(columns[2]->height(), chart->height(), 0.01);
    // Heights are shares of the tallest week: with 40 at full height, the 5 in the last filled
    // slot gives 5 / 40, an eighth.
    EXPECT_NEAR(columns[4]->height(), chart->height() / 8, 0.01);
    for (int k = 5; k < columns.size(); ++k)
        EXPECT_NEAR(columns[k]->height(), 0, 0.01) << k;
    EXPECT_FALSE(leaving->isVisible());
    EXPECT_TRUE(columns.last()->isVisible());
    EXPECT_NEAR(columns.last()->opacity(), 1, 0.01);

    // Nothing runs for the chart once it has settled.
    Advance(0.1);
    EXPECT_EQ(Tweener::Instance().Count(), idle);

    // A day moves the week under way: that column grows, the weeks before it stand still.
    QVariantList day { 10, 20, 40, 30, 20 };
    QMetaObject::invokeMethod(
        chart, "setValues", Q_ARG(QVariant, day), Q_ARG(QVariant, true), Q_ARG(QVariant, false), Q_ARG(QVariant, 0.5));
    // Only the fifth value differs from the call before, 20 instead of 5, so the four unchanged
    // weeks must not start a tween.
    EXPECT_EQ(Tweener::Instance().Count(), idle + 1) << "one column moves";
    Advance(0.25);
    // Strictly between the old height, an eighth, and the new one, 20 / 40 or a half: the column
    // must grow and not jump.
    EXPECT_GT(columns[4]->height(), chart->height() / 8 + 0.01);
    EXPECT_LT(columns[4]->height(), chart->height() / 2 - 0.01);
    Advance(0.5);
    EXPECT_NEAR(columns[4]->height(), chart->height() / 2, 0.01);
    EXPECT_NEAR(columns[2]->height(), chart->height(), 0.01);
    EXPECT_NEAR(columns[0]->height(), chart->height() / 4, 0.01);
}

TEST_F(ChartsJourney, TheLineGraphJoinsItsDots)
{
    QQuickItem* graph = Page("ratings");
    const auto dots = Named(graph, "circle");
    ASSERT_EQ(dots.size(), 6);
    EXPECT_EQ(Named(graph, "dotConnection").size(), 5);
    const auto labels = Named(graph, "text");
    EXPECT_EQ(labels[3]->property("text").toString(), "1998");
    // On the range 1 to 10, the best rating stands highest.
    const auto highest = std::min_element(dots.begin(), dots.end(), [](auto a, auto b) { return a->y() < b->y(); });
    EXPECT_EQ(highest - dots.begin(), 4);

    graph->setProperty("divider", 3);
    Advance(0.1);
    // With a divider of 3 the six ratings leave two dots, and two dots need a single connection.
    EXPECT_EQ(Named(graph, "circle").size(), 2);
    EXPECT_EQ(Named(graph, "dotConnection").size(), 1);
}

TEST_F(ChartsJourney, TheRingDrawsNothingForNothingToShare)
{
    QQuickItem* ring = Page("ring");
    EXPECT_EQ(ring->property("sections").toList().size(), 4);
    // The list is wrapped in a QVariant because a QML function takes its untyped parameters as
    // QVariant; the argument type has to match for the call to be found.
    QMetaObject::invokeMethod(ring, "setLongValues", Q_ARG(QVariant, QVariant(QVariantList { 0, 0, 0 })));
    Advance(0.1);
    // Three zeros have no total to divide by, so the ring must end up with no sections at all.
    EXPECT_TRUE(ring->property("sections").toList().isEmpty());
    QMetaObject::invokeMethod(ring, "setIntValues", Q_ARG(QVariant, QVariant(QVariantList { 1, 1, 2 })));
    // Read with no time advanced: the sections have to be ready as soon as the call returns.
    const auto sections = ring->property("sections").toList();
    ASSERT_EQ(sections.size(), 3);
    EXPECT_DOUBLE_EQ(sections[2].toMap()["turn"].toDouble(), 180);
}

TEST_F(ChartsJourney, ALongGridRecyclesItsCells)
{
    QQuickItem* grid = Page("grid");
    const int pool = grid->property("poolSize").toInt();
    EXPECT_LE(pool, 4 * 6);
    // The content is as tall as at least 250 rows of 112, or 28000, although the pool above holds
    // 24 cells at most.
    EXPECT_GT(grid->property("contentHeight").toDouble(), 250 * 112);
    // Hidden cells are left out, since a pooled cell that is not in use may still carry an old
    // title.
    const auto texts = [&] {
        std::set<QString> shown;
        for (QQuickItem* text : Named(grid, "titleCellText"))
            if (text->isVisible())
                shown.insert(text->property("text").toString());
        return shown;
    };
    EXPECT_TRUE(texts().contains("Title 1"));
    const auto cells = Named(grid, "titleCell");

    // Drag the grid up by a few rows: the first titles leave, later ones take their cells.
    for (int i = 0; i < 4; ++i)
        Drag("titlesGrid", QPointF(0, -300));
    // The grid can glide on after the last drag. Its position is read only once it rests, as the
    // row worked out below depends on it.
    ASSERT_TRUE(AdvanceUntil([&] { return !grid->property("moving").toBool(); }));
    const double scrolled = grid->property("contentY").toDouble();
    EXPECT_GT(scrolled, 500);
    EXPECT_FALSE(texts().contains("Title 1"));
    // A row takes 128 and holds four titles. Scrolled to 1300, the first row in view is 1300 / 128
    // = 10 after the cut, and it begins with Title 41.
    const int firstRow = static_cast<int>(scrolled / 128);
    EXPECT_TRUE(texts().contains(QString("Title %1").arg(firstRow * 4 + 1)));
    EXPECT_EQ(grid->property("poolSize").toInt(), pool);
    EXPECT_EQ(Named(grid, "titleCell"), cells);

    // A refresh and a new count keep the place in the list.
    QMetaObject::invokeMethod(grid, "refresh");
    grid->setProperty("count", 1200);
    Advance(0.1);
    EXPECT_DOUBLE_EQ(grid->property("contentY").toDouble(), scrolled);
    EXPECT_TRUE(texts().contains(QString("Title %1").arg(firstRow * 4 + 1)));

    // Straight to the end: the last row holds the last titles.
    grid->setProperty("contentY", grid->property("contentHeight").toDouble() - grid->height());
    Advance(0.1);
    // The count of 1200 fills 300 rows of four exactly, so the last row ends on this title and no
    // cell may show a number beyond it.
    EXPECT_TRUE(texts().contains("Title 1200"));
    EXPECT_FALSE(texts().contains("Title 1201"));
}

TEST_F(ChartsJourney, AFittedRowShrinksWhatDoesNotFit)
{
    QQuickItem* row = ShowQml(R"qml(
        FittedRow {
            x: 100; y: 100; width: 1000; height: 100
            paddingLeft: 50; paddingRight: 50; spacing: 20
            Rectangle { objectName: "rowChild"; width: 400; height: 80 }
            Rectangle { objectName: "rowChild"; width: 400; height: 80 }
            Rectangle { objectName: "rowChild"; width: 400; height: 80 }
        })qml");
    ASSERT_NE(row, nullptr);
    Advance(0.1);
    // Between the paddings 1000 - 100 = 900 is free, while the children need 3 * 400 + 2 * 20 =
    // 1240, so all are scaled by 900 / 1240, about 0.73.
    EXPECT_NEAR(row->property("childScale").toDouble(), 900.0 / 1240, 1e-5);
    const auto children = Named(row, "rowChild");
    // Scaling about the centre leaves x at the unscaled edge, so the middle is x plus half the
    // full width of 400. The second of three stands in the middle of the row.
    EXPECT_NEAR(children[1]->x() + 200, 500, 0.01);
    children[2]->setVisible(false);
    Advance(0.1);
    // A hidden child takes no room: 400 + 20 + 400 = 820 fits into 900, and the scale goes back to
    // 1 but no higher.
    EXPECT_DOUBLE_EQ(row->property("childScale").toDouble(), 1);
    // The remaining 820 are centred, so they begin half of that, 410, to the left of 500.
    EXPECT_NEAR(children[0]->x(), 500 - 410, 0.01);
}

TEST_F(ChartsJourney, LayoutHelpersKeepARectangleOnTheCanvas)
{
    QObject* probe = MakeQml(R"qml(
        QtObject {
            property point offLeftBottom: LayoutHelpers.clampToSafeArea(Qt.rect(-50, 1300, 200, 100), Qt.size(2400, 1350))
            property point offRight: LayoutHelpers.clampToSafeArea(Qt.rect(2300, 40, 200, 100), Qt.size(2400, 1350))
            property point inside: LayoutHelpers.clampToSafeArea(Qt.rect(700, 500, 200, 100), Qt.size(2400, 1350))
            property color poor: LayoutHelpers.compatibilityColor(20)
            property int rows: LayoutHelpers.gridRows(1000, 20, 20, 200, 40)
        })qml",
        false);
    ASSERT_NE(probe, nullptr);
    // The left edge moves from -50 to 0. The bottom would be at 1300 + 100 = 1400 on a canvas of
    // 1350, so the top becomes 1250.
    EXPECT_EQ(probe->property("offLeftBottom").toPointF(), QPointF(0, 1250));
    EXPECT_EQ(probe->property("offRight").toPointF(), QPointF(2200, 40));
    EXPECT_EQ(probe->property("inside").toPointF(), QPointF(700, 500));
    EXPECT_EQ(probe->property("poor").value<QColor>(), QColor::fromRgbF(1, 0.2f, 0, 1));
    // Of the 1000, 960 remain after the two margins of 20. Four rows of 200 with three gaps of 40
    // take 920; a fifth would need 1160.
    EXPECT_EQ(probe->property("rows").toInt(), 4);
}

} // namespace brannoch::testing
