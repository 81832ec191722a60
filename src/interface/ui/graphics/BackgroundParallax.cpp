#include "BackgroundParallax.h"

#include "interface/ui/ScreenGuard.h"
#include "platform/time/FrameClock.h"

#include <QCursor>

namespace brannoch {

BackgroundParallax::BackgroundParallax(QObject* parent)
    : QObject(parent)
{
    _parallax.inputMode = UiParallaxController::InputMode::Mouse;
    _parallax.layers.push_back({ 1.0f, true, true, {}, {}, {} });
}

BackgroundParallax::~BackgroundParallax()
{
    _frames.disconnect();
}

void BackgroundParallax::setWindow(QObject* window)
{
    auto* shown = qobject_cast<QWindow*>(window);
    if (_window == shown)
        return;
    _window = shown;
    Q_EMIT windowChanged();
}

void BackgroundParallax::setRunning(bool running)
{
    if (_running == running)
        return;
    _running = running;
    _frames.disconnect();
    if (running) {
        _parallax.Activate();
        _frames = FrameClock::Instance().onFrame.connect([this](double seconds) { Frame(seconds); });
    } else {
        _parallax.Deactivate();
        Q_EMIT offsetChanged();
    }
    Q_EMIT runningChanged();
}

double BackgroundParallax::offsetX() const
{
    return _parallax.layers.front().position.x;
}

double BackgroundParallax::offsetY() const
{
    return _parallax.layers.front().position.y;
}

void BackgroundParallax::Frame(double seconds)
{
    if (!_window)
        return;
    Guarded("BackgroundParallax", [&] {
        _time += seconds;
        UiParallaxController::Sensors sensors;
        const QPointF pointer = _window->mapFromGlobal(QCursor::pos());
        sensors.pointer = { static_cast<float>(pointer.x()), static_cast<float>(pointer.y()) };
        sensors.screen = { static_cast<float>(_window->width()), static_cast<float>(_window->height()) };
        _parallax.Update(sensors, static_cast<float>(_time), static_cast<float>(seconds));
    });
    Q_EMIT offsetChanged();
}

} // namespace brannoch
