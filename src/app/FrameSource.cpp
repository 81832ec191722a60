#include "app/FrameSource.h"

#include "interface/graphics/FrameRateSettings.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <thread>

namespace brannoch {

FrameSource::FrameSource(QQuickWindow* window, std::function<double()> now)
    : QObject(window)
    , _window(window)
    , _now(std::move(now))
{
    _timer.start();
    _realClock = !_now;
    if (_realClock)
        _now = [this] { return static_cast<double>(_timer.nsecsElapsed()) / 1e9; };
    connect(window, &QQuickWindow::afterAnimating, this, &FrameSource::Tick);
}

void FrameSource::Tick()
{
    if (_realClock)
        HoldToTargetRate();
    FrameClock::Instance().AdvanceTo(_now());
    // The interface keeps drawing while anything is animated from C++.
    if (Tweener::Instance().Count() > 0)
        _window->update();
}

void FrameSource::HoldToTargetRate()
{
    // With vertical sync the display sets the pace; without it Qt draws as fast as it can, so wait out the rest of
    // the frame that the target rate allows.
    int target = 0;
    Guarded("FrameSource", [&] { target = FrameRateSettings::VSync() ? 0 : FrameRateSettings::TargetFps(); });
    const double now = _now();
    if (target > 0) {
        const double rest = std::min(1.0 / target - (now - _lastFrame), 0.1);
        if (rest > 0.0005)
            std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    _lastFrame = _now();
}

} // namespace brannoch
