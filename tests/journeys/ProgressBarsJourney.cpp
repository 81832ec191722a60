/*
 * Checks the geometry and timing of the two progress controls on a small page built from inline
 * QML. SetUp builds that page anew for each test, which then calls the controls' QML functions by
 * name and measures the resulting items after letting time pass.
 */
#include "journeys/Journey.h"

#include <QQuickItem>

namespace brannoch::testing {

/// The kit's straight bar and ring as screens use them.
class ProgressBarsJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        page = ShowQml("Item { anchors.fill: parent\n"
                       "  CustomProgressBar { objectName: 'bar'; x: 100; y: 100; width: 400; height: 20 }\n"
                       "  CircularProgressBar { objectName: 'ring'; x: 100; y: 200; progressBarRadius: 40;"
                       "    progressBarWidth: 8 } }");
        ASSERT_NE(page, nullptr);
        Advance(0.05);
    }
    QQuickItem* page = nullptr;
};

TEST_F(ProgressBarsJourney, RoundedBarKeepsItsThicknessAndMovesOverTime)
{
    QQuickItem* bar = Get("bar");
    QMetaObject::invokeMethod(bar, "setValue", Q_ARG(QVariant, 0.02));
    Advance(0.05);
    // 0.02 of 400 would be 8, less than the bar's height of 20, so the fill stays at 20.
    EXPECT_DOUBLE_EQ(Get("barFill")->width(), 20);

    QMetaObject::invokeMethod(
        bar, "valueTransition", Q_ARG(QVariant, 1.0), Q_ARG(QVariant, 0.25), Q_ARG(QVariant, 0.5));
    // The last two arguments are a duration of 0.25 and a delay of 0.5: at 0.4 the fill has not
    // moved, and at 0.9 the move, due to end at 0.75, is over.
    Advance(0.4);
    EXPECT_DOUBLE_EQ(Get("barFill")->width(), 20) << "the move waits for its delay";
    Advance(0.5);
    EXPECT_DOUBLE_EQ(Get("barFill")->width(), 400);
    EXPECT_FALSE(bar->property("moving").toBool());
}

TEST_F(ProgressBarsJourney, RingCapFollowsTheFill)
{
    QQuickItem* ring = Get("ring");
    QMetaObject::invokeMethod(ring, "setValue", Q_ARG(QVariant, 0.25));
    Advance(0.05);
    // Radius 40 less half the band of 8 gives 36, and the ring's centre is at 40, 40, so the cap's
    // centre belongs at 4, 40.
    QQuickItem* cap = Get("ringCap");
    // At a quarter the cap sits on the left, in the middle of the band.
    EXPECT_NEAR(cap->x() + cap->width() / 2, 40 - 36, 0.01);
    EXPECT_NEAR(cap->y() + cap->height() / 2, 40, 0.01);
    EXPECT_DOUBLE_EQ(cap->rotation(), -180);
}

} // namespace brannoch::testing
