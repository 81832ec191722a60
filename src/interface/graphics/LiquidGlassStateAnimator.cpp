/*
 * Turns pointer events into tweens between glass looks and emits each look through onLook. A press
 * runs to the peak, settles into the hold look and stays there until Update finds the pointer
 * released or no longer over the button. Update has to run regularly, as it also drains the click
 * stack. Only one tween runs at a time: AnimateTo ends the current one before starting the next.
 */
#include "interface/graphics/LiquidGlassStateAnimator.h"

#include "platform/time/Tweener.h"

#include <algorithm>

namespace brannoch {

LiquidGlassStateAnimator::LiquidGlassStateAnimator(Pointer pointer)
    : _pointer(std::move(pointer))
{
    // Absent callbacks are replaced by ones that answer no, so the rest of the class calls them
    // unchecked.
    if (!_pointer.actuallyDown)
        _pointer.actuallyDown = [] { return false; };
    if (!_pointer.topmostOverMe)
        _pointer.topmostOverMe = [] { return false; };
    _currentState = baseState;
    ApplyStateImmediate(baseState, 1);
}

LiquidGlassStateAnimator::~LiquidGlassStateAnimator()
{
    // The tween's callbacks capture `this`, so they must end with the animator.
    Tweener::Instance().Kill(this);
}

void LiquidGlassStateAnimator::PointerEnter()
{
    // During a press the press sequence owns the look, so hover changes are ignored.
    if (!_isPointerDown)
        AnimateTo(hoverState, HoverIn, HoverEase, 1);
}

void LiquidGlassStateAnimator::PointerExit()
{
    if (!_isPointerDown)
        AnimateTo(baseState, HoverOut, HoverEase, 1);
}

void LiquidGlassStateAnimator::PointerDown()
{
    _isPointerDown = true;
    if (enableClickStacking)
        _stack = std::min(_stack + 1, static_cast<float>(maxStack));
    PressPulse();
}

void LiquidGlassStateAnimator::PointerUp()
{
    // Only the flag changes. The way back is started by the press sequence or by Update, so a
    // quick click still reaches its peak.
    _isPointerDown = false;
}

void LiquidGlassStateAnimator::PressPulse()
{
    // A stack of 2 at 0.1 per click would give a factor of 1.2. Only the peak is exaggerated; the
    // hold and release looks use 1.
    const float peak = enableClickStacking ? 1 + _stack * stackPerClick : 1;
    _inHoldState = false;
    AnimateTo(pressPeakState, PressPeakIn, PressEase, peak, [this] {
        if (!_pointer.actuallyDown()) {
            ReleaseLook();
            return;
        }
        AnimateTo(pressHoldState, PressSettle, PressSettleEase, 1, [this] {
            // Set only once the look has settled, which is when Update begins to watch for the
            // release.
            if (_pointer.actuallyDown())
                _inHoldState = true;
            else
                ReleaseLook();
        });
    });
}

void LiquidGlassStateAnimator::ReleaseLook()
{
    _inHoldState = false;
    AnimateTo(_pointer.topmostOverMe() ? hoverState : baseState, Release, ReleaseEase, 1);
}

void LiquidGlassStateAnimator::Update(float seconds)
{
    // Drains at a steady rate and stops at zero, ahead of the early return below, so it also runs
    // during tweens.
    if (enableClickStacking)
        _stack = std::max(0.0f, _stack - stackDecayPerSecond * seconds);
    const bool down = _pointer.actuallyDown();
    if (_isPointerDown && !down)
        _isPointerDown = false; // the release was missed
    if (!_inHoldState || Animating())
        return;
    if (!down) {
        ReleaseLook();
    } else if (!_pointer.topmostOverMe()) {
        // Still held but dragged off: the button drops to its base look without waiting for the
        // release.
        _inHoldState = false;
        AnimateTo(baseState, Release, ReleaseEase, 1);
    }
}

void LiquidGlassStateAnimator::Deactivate()
{
    StopTween();
    _isPointerDown = false;
    _inHoldState = false;
    // The next animation starts from the base look; nothing is emitted here.
    _currentState = baseState;
}

void LiquidGlassStateAnimator::ApplyStateImmediate(const GlassState& state, float stack)
{
    StopTween();
    _t = 1;
    _currentState = state;
    Show(GlassState::Interpolate(state, state, 1, stack, limits));
}

void LiquidGlassStateAnimator::AnimateTo(
    const GlassState& target, float duration, Ease ease, float stack, std::function<void()> then)
{
    GlassState from = _currentState;
    // An interrupted tween is completed first: its target is shown in full with its own factor,
    // and the new tween starts from that look, not from the halfway one.
    if (Animating()) {
        StopTween();
        _currentState = _target;
        Show(GlassState::Interpolate(_target, _target, 1, _targetStack, limits));
        from = _shown;
    }
    _target = target;
    _targetStack = stack;
    _t = 0;
    Tweener::Options options;
    options.ease = ease;
    options.onComplete = [this, then = std::move(then)] {
        // Settled before `then` runs, because `then` may call AnimateTo, which starts from
        // _currentState and stores a new tween id that must not be overwritten.
        _tween = 0;
        _currentState = _target;
        if (then)
            then();
    };
    _tween = Tweener::Instance().Run(
        this, duration,
        [this, from](float eased) {
            _t = eased;
            Show(GlassState::Interpolate(from, _target, eased, _targetStack, limits));
        },
        std::move(options));
}

void LiquidGlassStateAnimator::StopTween()
{
    if (_tween != 0)
        Tweener::Instance().Kill(this);
    _tween = 0;
}

void LiquidGlassStateAnimator::Show(const GlassState& look)
{
    // Stored before the signal, since an interrupting AnimateTo takes it as its starting look.
    _shown = look;
    onLook.emit(_shown);
}

} // namespace brannoch
