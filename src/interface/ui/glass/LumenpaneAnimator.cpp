/*
 * Passes hover, press and preset changes on to a LumenpaneButtonAnimator and announces each look
 * it sends as lookChanged. No look is kept here: the getters read the animator's current one.
 * While inactive the setters only record the new state, and setActive(true) starts the animator
 * again with the preset and hover it then finds.
 */
#include "LumenpaneAnimator.h"

#include "interface/ui/ScreenGuard.h"

namespace brannoch {

LumenpaneAnimator::LumenpaneAnimator(QObject* parent)
    : QObject(parent)
    , _animator(std::make_unique<LumenpaneButtonAnimator>(Tweener::Instance()))
{
    // Connected before Activate, so that a look sent during activation is announced too.
    _look = _animator->onLook.connect([this](const LumenpaneButtonAnimator::Look&) { Q_EMIT lookChanged(); });
    // The kit's glass rests at its own brightness and opacity; the effect moves it from there.
    _animator->Activate(LumenpaneButtonAnimator::Look());
}

LumenpaneAnimator::~LumenpaneAnimator()
{
    _look.disconnect();
}

void LumenpaneAnimator::setPreset(int preset)
{
    if (preset == this->preset())
        return;
    // Set even while inactive; the Activate call in setActive then starts with it.
    _animator->preset = static_cast<LumenpaneButtonAnimator::Preset>(preset);
    if (_active)
        Guarded("LumenpaneAnimator.preset", [this] { _animator->Activate(_animator->Shown()); });
    Q_EMIT presetChanged();
}

void LumenpaneAnimator::setHovered(bool hovered)
{
    if (_hovered == hovered)
        return;
    _hovered = hovered;
    Q_EMIT hoveredChanged();
    if (_active)
        Guarded("LumenpaneAnimator.hovered", [&] { hovered ? _animator->PointerEnter() : _animator->PointerExit(); });
}

void LumenpaneAnimator::setPressed(bool pressed)
{
    if (_pressed == pressed)
        return;
    _pressed = pressed;
    Q_EMIT pressedChanged();
    if (_active)
        Guarded("LumenpaneAnimator.pressed", [&] { pressed ? _animator->PointerDown() : _animator->PointerUp(); });
}

void LumenpaneAnimator::setActive(bool active)
{
    if (_active == active)
        return;
    _active = active;
    Guarded("LumenpaneAnimator.active", [&] {
        if (active) {
            _animator->Activate(_animator->Shown());
            // setHovered does not reach the animator while inactive, and no new change comes for a
            // pointer already over the button, so its entry is told here.
            if (_hovered)
                _animator->PointerEnter();
        } else {
            _animator->Deactivate();
        }
    });
    Q_EMIT activeChanged();
}

} // namespace brannoch
