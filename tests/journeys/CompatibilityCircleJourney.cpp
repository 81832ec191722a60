// A compatibility circle as a screen holds it: its face, label, bars and overlays follow each new value.
#include "journeys/Journey.h"

#include <QColor>

namespace brannoch::testing {
namespace {

class CompatibilityCircleJourney : public Journey { };

// Importance and value are changed by separate calls, so each step shows which items follow which
// input.
TEST_F(CompatibilityCircleJourney, ValueAndImportanceRedrawFaceLabelBarsAndOverlays)
{
    QQuickItem* holder = ShowQml(R"qml(
        import Brannoch.Development
        Item {
            anchors.fill: parent
            CompatibilityCircle {
                objectName: "circle"
                x: 400; y: 400
                value: 63
                useProgressBar: true
                progressBar: bar
                useOverlays: true
                overlays: [tint]
            }
            CustomProgressBar { id: bar; objectName: "bar"; x: 400; y: 500 }
            Rectangle { id: tint; objectName: "tint"; x: 400; y: 600; width: 40; height: 40; color: "#80ffffff" }
        })qml");
    ASSERT_NE(holder, nullptr);
    Advance(0.3);
    QQuickItem* circle = Get("circle");
    // The label reads 65% for a value of 63, while the bar below gets the unrounded share, 63 /
    // 100 = 0.63.
    EXPECT_EQ(circle->property("label").toString(), "65%");
    EXPECT_TRUE(Find("circleFace", false)->isVisible());
    EXPECT_TRUE(Find("circleBeside", false)->isVisible());
    EXPECT_NEAR(Get("bar")->property("value").toDouble(), 0.63, 1e-6);
    const QColor band = QColor::fromRgbF(0.6F, 0.9F, 0.4F);
    QColor tint = Get("tint")->property("color").value<QColor>();
    EXPECT_NEAR(tint.redF(), band.redF(), 0.01);
    EXPECT_NEAR(tint.greenF(), band.greenF(), 0.01);
    // The overlay takes the circle's colour but keeps its own alpha: #80 is 128 / 255, about
    // 0.502, within 0.01 of 0.5.
    EXPECT_NEAR(tint.alphaF(), 0.5, 0.01);

    // An untyped QML function takes its parameters as QVariant, so the argument must be passed as
    // one for the call to find its method.
    QMetaObject::invokeMethod(circle, "updateImportance", Q_ARG(QVariant, 41));
    Advance(0.1);
    // With false, Find also returns items that are not visible, so a hidden face can still be
    // asked about.
    EXPECT_FALSE(Find("circleFace", false)->isVisible());
    EXPECT_TRUE(Find("circleLabel", false)->isVisible());
    EXPECT_NEAR(Get("bar")->property("value").toDouble(), 1.0, 1e-6);

    QMetaObject::invokeMethod(circle, "updateValue", Q_ARG(QVariant, 20));
    Advance(0.1);
    EXPECT_EQ(circle->property("label").toString(), "20%");
    // The colour is read again because the earlier QColor is a copy and does not follow the item.
    tint = Get("tint")->property("color").value<QColor>();
    EXPECT_NEAR(tint.greenF(), 0.2, 0.01);
}

} // namespace
} // namespace brannoch::testing
