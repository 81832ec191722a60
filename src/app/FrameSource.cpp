#include "app/FrameSource.h"

#include "interface/animation/Tweener.h"
#include "platform/time/FrameClock.h"

#include <QQuickWindow>

namespace brannoch {

FrameSource::FrameSource(QQuickWindow* window, std::function<double()> now)
    : QObject(window)
    , _window(window)
    , _now(std::move(now))
{
    _timer.start();
    if (!_now)
        _now = [this] { return static_cast<double>(_timer.nsecsElapsed()) / 1e9; };
    connect(window, &QQuickWindow::afterAnimating, this, &FrameSource::Tick);
}

void FrameSource::Tick()
{
    FrameClock::Instance().AdvanceTo(_now());
    // The interface keeps drawing while anything is animated from C++.
    if (Tweener::Instance().Count() > 0)
        _window->update();
}

} // namespace brannoch
