/*
 * Feeds a button's hover and press flags to a LiquidGlassStateAnimator and keeps the last look it
 * sent, which the getters read. The frame clock drives the animator while the object is active,
 * and each look it sends is copied into _look and announced with lookChanged. Setup runs inside
 * Guarded and may not complete, so the setters test _animator for null before they use it.
 */
#include "GlassStateAnimator.h"

#include "interface/ui/ScreenGuard.h"
#include "platform/time/FrameClock.h"

namespace brannoch {

namespace {
// The base look's foreground opacity, which the kit's resting glass stands for.
constexpr double restingOpacity = 0.05;
} // namespace

GlassStateAnimator::GlassStateAnimator(QObject* parent)
    : QObject(parent)
{
    Guarded("GlassStateAnimator", [this] {
        _animator = std::make_unique<LiquidGlassStateAnimator>(
            LiquidGlassStateAnimator::Pointer { [this] { return _pressed; }, [this] { return _hovered; } });
        _look = _animator->Shown();
        _lookChanged = _animator->onLook.connect([this](const GlassState& look) {
            _look = look;
            Q_EMIT lookChanged();
        });
        _frames = FrameClock::Instance().onFrame.connect([this](double seconds) {
            if (_active)
                _animator->Update(static_cast<float>(seconds));
        });
    });
}

GlassStateAnimator::~GlassStateAnimator()
{
    // Both slots capture this, and a sigc::connection does not disconnect when it is destroyed, so
    // without these calls the frame clock would go on calling a dead object.
    _frames.disconnect();
    _lookChanged.disconnect();
}

void GlassStateAnimator::setHovered(bool hovered)
{
    if (_hovered == hovered)
        return;
    // Stored before the animator is told, since its pointer callbacks read this field.
    _hovered = hovered;
    Q_EMIT hoveredChanged();
    if (_active && _animator)
        Guarded("GlassStateAnimator.hovered", [&] { hovered ? _animator->PointerEnter() : _animator->PointerExit(); });
}

void GlassStateAnimator::setPressed(bool pressed)
{
    if (_pressed == pressed)
        return;
    _pressed = pressed;
    Q_EMIT pressedChanged();
    if (_active && _animator)
        Guarded("GlassStateAnimator.pressed", [&] { pressed ? _animator->PointerDown() : _animator->PointerUp(); });
}

void GlassStateAnimator::setActive(bool active)
{
    if (_active == active)
        return;
    _active = active;
    if (!active && _animator)
        _animator->Deactivate();
    Q_EMIT activeChanged();
}

double GlassStateAnimator::tintScale() const
{
    // An opacity of 0.05 gives 1, and 0.1 gives 2.
    return _look.foregroundOpacity / restingOpacity;
}

} // namespace brannoch
