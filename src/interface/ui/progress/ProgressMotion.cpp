/*
 * Feeds a bar or ring to QML from one ProgressValue, which holds the number shown and the move
 * under way. Setting a value, starting a move and ending one finish with the same two steps:
 * Follow joins or leaves the frame clock to match the value's state, then Changed tells QML.
 * During a move the frame handler advances the value itself.
 */
#include "interface/ui/progress/ProgressMotion.h"

#include "interface/ui/ScreenGuard.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

namespace brannoch {

ProgressMotion::ProgressMotion(QObject* parent)
    : QObject(parent)
{ }

ProgressMotion::~ProgressMotion()
{
    // The frame handler holds a bare pointer to this object, so it must be cut off before the
    // members go.
    _frame.disconnect();
    Tweener::Instance().Kill(this);
}

void ProgressMotion::setRing(bool ring)
{
    if (ring == _ring)
        return;
    _ring = ring;
    const float shown = _value.Value();
    // The kind is given at construction, so a new shape needs a new value; only the number shown
    // is carried over.
    _value = ProgressValue(ring ? ProgressValue::Kind::Ring : ProgressValue::Kind::Bar);
    _value.SetValue(shown);
    Q_EMIT ringChanged();
    Changed();
}

void ProgressMotion::setValue(double value)
{
    _value.SetValue(static_cast<float>(value));
    Follow();
    Changed();
}

void ProgressMotion::valueTransition(double value, double time, double delay)
{
    if (delay <= 0) {
        Start(value, time);
        return;
    }
    // The second lambda holds a weak token instead of this object, so it can tell that the object
    // is gone without touching it.
    Tweener::Instance().Delay(
        this, static_cast<float>(delay), [this, value, time] { Start(value, time); },
        [token = std::weak_ptr<const char>(_alive)] { return !token.expired(); });
}

void ProgressMotion::Start(double value, double time)
{
    // A bar that stands at the value already has no move to make: the sale cards and the desks ask every day.
    if (!_value.InTransition() && _value.Value() == static_cast<float>(value))
        return;
    _value.ValueTransition(static_cast<float>(value), static_cast<float>(time));
    Follow();
    Changed();
}

void ProgressMotion::endAnim()
{
    _value.EndAnim();
    Follow();
    Changed();
}

void ProgressMotion::Follow()
{
    if (!_value.InTransition()) {
        _frame.disconnect();
        return;
    }
    if (_frame.connected())
        return;
    _frame = FrameClock::Instance().onFrame.connect([this](double seconds) {
        Guarded("Moving a progress bar", [&] {
            _value.Advance(static_cast<float>(seconds));
            // Leaving the clock before Changed lets a listener that starts another move from the
            // signal connect afresh.
            if (!_value.InTransition())
                _frame.disconnect();
            Changed();
        });
    });
}

double ProgressMotion::fillLength() const
{
    return ProgressValue::FillLength(
        _value.Value(), static_cast<float>(_trackLength), static_cast<float>(_thickness), _keepThickness);
}

double ProgressMotion::capX() const
{
    return ProgressValue::RingCap(_value.Value(), static_cast<float>(_radius), static_cast<float>(_band)).x;
}

double ProgressMotion::capY() const
{
    // The cap's y is turned over because QML counts y downwards: 40 becomes -40.
    return -ProgressValue::RingCap(_value.Value(), static_cast<float>(_radius), static_cast<float>(_band)).y;
}

double ProgressMotion::capAngle() const
{
    // Only the angle is read here, so a unit radius without a band serves.
    return ProgressValue::RingCap(_value.Value(), 1, 0).gradientAngle;
}

void ProgressMotion::Changed()
{
    Q_EMIT valueChanged();
    if (moving() != _toldMoving) {
        // Stored before the signal, so a listener that comes back into Changed does not set off
        // the same notice twice.
        _toldMoving = moving();
        Q_EMIT movingChanged();
    }
}

} // namespace brannoch
