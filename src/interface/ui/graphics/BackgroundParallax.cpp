/*
 * Turns the pointer's place in a window into a small offset, frame by frame. The event filter only
 * records the pointer; while running, Frame hands it to the parallax controller with the window's
 * size and the time run, and Moved then publishes the layer's new position. Without a window a
 * frame does nothing, and the time stands still.
 */
#include "BackgroundParallax.h"

#include "interface/ui/ScreenGuard.h"
#include "platform/time/FrameClock.h"

#include <QCursor>
#include <QEvent>
#include <QQuickItem>
#include <QSinglePointEvent>
#include <QVector2D>
#include <algorithm>

namespace brannoch {

BackgroundParallax::BackgroundParallax(QObject* parent)
    : QObject(parent)
{
    _parallax.inputMode = UiParallaxController::InputMode::Mouse;
    // offsetX and offsetY read the front layer unchecked, so this one has to exist from
    // construction on.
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
    if (_window)
        _window->removeEventFilter(this);
    _window = shown;
    if (_window) {
        _window->installEventFilter(this);
        // No mouse event has come from the new window yet, so the cursor's present place serves
        // until one does.
        _pointer = _window->mapFromGlobal(QCursor::pos());
    }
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
        // No further frame will come, so the offset that Deactivate leaves is published here.
        Moved();
    }
    Q_EMIT runningChanged();
}

bool BackgroundParallax::eventFilter(QObject* watched, QEvent* event)
{
    // The isSinglePointEvent test is what makes the cast below valid. The event is only watched
    // and still goes on to the window.
    if (watched == _window && event->isSinglePointEvent()
        && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::Enter))
        _pointer = static_cast<QSinglePointEvent*>(event)->position();
    return QObject::eventFilter(watched, event);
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
        sensors.pointer = { static_cast<float>(_pointer.x()), static_cast<float>(_pointer.y()) };
        sensors.screen = { static_cast<float>(_window->width()), static_cast<float>(_window->height()) };
        _parallax.Update(sensors, static_cast<float>(_time), static_cast<float>(seconds));
    });
    Moved();
}

void BackgroundParallax::setShiftTarget(QObject* target)
{
    if (_shiftTarget == target)
        return;
    _shiftTarget = target;
    // Gives the new item the current offset at once, even while stopped.
    Moved();
    Q_EMIT shiftTargetChanged();
}

void BackgroundParallax::Moved()
{
    if (auto* item = qobject_cast<QQuickItem*>(_shiftTarget.data())) {
        // An offset of 12 on an item 1200 wide gives a shift of 0.01. A size below 1 counts as 1,
        // so an item without a size yet causes no division by zero.
        item->setProperty("shift",
            QVector2D(static_cast<float>(offsetX() / std::max(1.0, item->width())),
                static_cast<float>(offsetY() / std::max(1.0, item->height()))));
    }
    Q_EMIT offsetChanged();
}

} // namespace brannoch
