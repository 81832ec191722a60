#include "interface/input/DoubleClickButton.h"

#include "interface/input/ControlTweens.h"
#include "platform/time/Tweener.h"

namespace brannoch {

DoubleClickButton::DoubleClickButton(Tweener& tweener)
    : _tweener(tweener)
{ }

DoubleClickButton::~DoubleClickButton()
{
    _tweener.Kill(this);
}

void DoubleClickButton::Start()
{
    if (UsesCue())
        _defaultColor = colorAnimationTarget->Color();
}

void DoubleClickButton::Click()
{
    if (!_clicked) {
        _clicked = true;
        if (UsesCue()) {
            // The disarm hangs on the tint's way back, so stopping the target's animations also cancels it.
            AnimatedElement& target = *colorAnimationTarget;
            ControlTweens::Color(
                _tweener, target, colorAnimationTargetColor, TintTime, _alive, Ease::InOutQuad, 0, [this, &target] {
                    ControlTweens::Color(_tweener, target, _defaultColor, TintTime, _alive, Ease::InOutQuad,
                        disableDelay, [this] { _clicked = false; });
                });
        } else {
            _tweener.Delay(
                this, disableDelay, [this] { _clicked = false; },
                [alive = std::weak_ptr<const char>(_alive)] { return !alive.expired(); });
        }
        return;
    }
    onDoubleClick.emit();
    if (UsesCue()) {
        ControlTweens::Color(_tweener, *colorAnimationTarget, _defaultColor, TintTime, _alive);
        _clicked = false;
    }
}

} // namespace brannoch
