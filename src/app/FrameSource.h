#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QQuickWindow;

namespace brannoch {

/// Feeds the frame clock from the window: once per frame, after Qt's animations advanced, with the seconds read
/// from `now` (the real clock in play, a virtual one in tests). It also keeps the tweener on the frame clock, and,
/// without vertical sync, holds the frame rate to the "target_fps" setting.
class FrameSource : public QObject {
public:
    explicit FrameSource(QQuickWindow* window, std::function<double()> now = {});
    void Tick();

private:
    QQuickWindow* _window;
    void HoldToTargetRate();

    QElapsedTimer _timer;
    std::function<double()> _now;
    bool _realClock = false;
    double _lastFrame = 0;
};

} // namespace brannoch
