/*
 * Runs tweens on single properties of an element, keyed by the element and its channel so that
 * Stop can find them. Each step blends linearly from a start value to the target value by the t it
 * receives, and With builds the options they share.
 */
#include "interface/input/ControlTweens.h"

namespace brannoch {

using Channel = AnimationTarget::Channel;

Tweener::Options ControlTweens::With(AnimatedElement& target, Token owner, Ease ease, float delay, Tweener::Done done)
{
    Tweener::Options options;
    options.ease = ease;
    options.delay = delay;
    options.onComplete = std::move(done);
    // The steps hold plain references to the element, so the guard checks the element's lifetime
    // as well as the owner's and reports false once either is gone.
    options.alive = [owner = std::move(owner), target = target.AliveGuard()] { return !owner.expired() && target(); };
    return options;
}

void ControlTweens::Stop(Tweener& tweener, AnimatedElement& target, Channel channel)
{
    tweener.Kill(target.Key(channel));
}

void ControlTweens::Color(Tweener& tweener, AnimatedElement& target, Rgba to, float time, Token owner, Ease ease,
    float delay, Tweener::Done done)
{
    Stop(tweener, target, Channel::Color);
    // The starting colour is read on the first step, not here, because the colour may change
    // during the delay. The shared pointers let the step write this state and keep it even if the
    // callable is copied.
    auto from = std::make_shared<Rgba>();
    auto started = std::make_shared<bool>(false);
    tweener.Run(
        target.Key(Channel::Color), time,
        [&target, to, from, started](float t) {
            if (!*started) {
                *from = target.Color();
                *started = true;
            }
            target.SetColor({ from->r + (to.r - from->r) * t, from->g + (to.g - from->g) * t,
                from->b + (to.b - from->b) * t, from->a + (to.a - from->a) * t });
        },
        With(target, std::move(owner), ease, delay, std::move(done)));
}

void ControlTweens::Alpha(Tweener& tweener, AnimatedElement& target, float to, float time, Token owner, Ease ease)
{
    Stop(tweener, target, Channel::Alpha);
    const float from = target.Alpha();
    tweener.Run(
        target.Key(Channel::Alpha), time, [&target, from, to](float t) { target.SetAlpha(from + (to - from) * t); },
        With(target, std::move(owner), ease, 0, {}));
}

void ControlTweens::PositionY(
    Tweener& tweener, AnimatedElement& target, float to, float time, Token owner, Ease ease, Tweener::Done done)
{
    const float from = target.Position().y;
    tweener.Run(
        target.Key(Channel::Position), time,
        [&target, from, to](float t) {
            // Reading x anew on each step keeps sideways moves made while the tween runs.
            const Vec2 p = target.Position();
            target.SetPosition({ p.x, from + (to - from) * t });
        },
        With(target, std::move(owner), ease, 0, std::move(done)));
}

} // namespace brannoch
