/*
 * Sums up the frame clock's seconds while running and calls draw whenever the rate allows. A draw
 * asks each living target for an update and publishes the summed time. Calls to draw from outside
 * take the same path, so they also push back the next timed draw.
 */
#include "FramePump.h"

#include "interface/ui/ScreenGuard.h"
#include "platform/time/FrameClock.h"

#include <QMetaObject>

namespace brannoch {

FramePump::FramePump(QObject* parent)
    : QObject(parent)
{ }

FramePump::~FramePump()
{
    _frames.disconnect();
}

void FramePump::setRunning(bool running)
{
    if (_running == running)
        return;
    _running = running;
    _frames.disconnect();
    if (running)
        _frames = FrameClock::Instance().onFrame.connect([this](double seconds) { Frame(seconds); });
    Q_EMIT runningChanged();
}

void FramePump::setRate(int rate)
{
    if (_rate == rate)
        return;
    _rate = rate;
    Q_EMIT rateChanged();
}

QVariantList FramePump::targets() const
{
    QVariantList targets;
    for (const QPointer<QObject>& target : _targets)
        targets.push_back(QVariant::fromValue(target.data()));
    return targets;
}

void FramePump::setTargets(const QVariantList& targets)
{
    _targets.clear();
    // A value that holds no QObject becomes a null entry, which draw skips just as it skips a
    // target destroyed since.
    for (const QVariant& target : targets)
        _targets.emplace_back(target.value<QObject*>());
    Q_EMIT targetsChanged();
}

void FramePump::draw()
{
    Guarded("Drawing the ground", [this] {
        _drawnAt = FrameClock::Instance().Now();
        // time and draws both notify through drawn, so they are brought up to date before it is
        // sent.
        _shownTime = _time;
        ++_draws;
        for (const QPointer<QObject>& target : _targets) {
            if (target)
                QMetaObject::invokeMethod(target.data(), "scheduleUpdate");
        }
        Q_EMIT drawn();
    });
}

void FramePump::Frame(double seconds)
{
    // Time counts on frames that are not drawn too. At rate 30 the wait is 0.03 s, not 0.0333, so
    // with a frame every 0.0167 s each second one draws. A rate of 0 or less leaves drawing to
    // outside calls.
    _time += seconds;
    // A little slack, so that a frame a touch early does not wait for the next.
    if (_rate > 0 && FrameClock::Instance().Now() - _drawnAt >= 0.9 / _rate)
        draw();
}

} // namespace brannoch
