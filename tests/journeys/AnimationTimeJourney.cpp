#include "journeys/Journey.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <utility>
#include <vector>

namespace brannoch::testing {

class AnimationTimeJourney : public Journey { };

/// A screen that waits before its next part, with nothing else moving, waits the journey's own time: neither the
/// wall clock's nor cut short by the time played before. The year-end screen's results once waited minutes so.
TEST_F(AnimationTimeJourney, APauseWithNothingElseMovingLastsItsTime)
{
    // The game's own screens out of sight, so that none of their animations keeps time going.
    Window()->contentItem()->setVisible(false);
    Advance(20);
    QQmlComponent component(&TheGame().Engine());
    component.setData(R"(
        import QtQuick
        QtObject {
            property int parts: 0
            property SequentialAnimation steps: SequentialAnimation {
                PauseAnimation { duration: 1500 }
                ScriptAction { script: parts = 1 }
                PauseAnimation { duration: 2500 }
                ScriptAction { script: parts = 2 }
            }
        }
    )",
        QUrl());
    const std::unique_ptr<QObject> screen(component.create());
    ASSERT_NE(screen, nullptr) << component.errorString().toStdString();
    QMetaObject::invokeMethod(screen->property("steps").value<QObject*>(), "start");
    // Each step's seconds and the parts shown after it: the first part at 1.5 s, the second at 4 s.
    const std::vector<std::pair<double, int>> steps { { 1.3, 0 }, { 0.4, 1 }, { 2.0, 1 }, { 0.6, 2 } };
    for (const auto& [seconds, parts] : steps) {
        Advance(seconds);
        EXPECT_EQ(screen->property("parts").toInt(), parts) << "after another " << seconds << " s";
    }
    Window()->contentItem()->setVisible(true);
}

} // namespace brannoch::testing
