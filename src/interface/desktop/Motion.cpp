/*
 * Builds the moves from one pattern: stop the tween on the property's channel, then run a new one
 * whose step blends from a start value to the goal. From supplies that step and With the options,
 * so a new kind of move needs only its channel, getter and setter.
 */
#include "interface/desktop/Motion.h"

#include "interface/animation/Lerp.h"

#include <memory>
#include <optional>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

/// Blends to `to` from the value the target holds when the tween first moves it.
template <typename T, typename Get, typename Set> Tweener::Apply From(Get get, Set set, T to)
{
    // The start value is read at the first step, not at the call, so a delayed move begins from
    // where the element stands by then. It sits behind a shared pointer because the step's own
    // captures are const, and copies of the step must share one start.
    auto from = std::make_shared<std::optional<T>>();
    return [=](float eased) {
        if (!*from)
            *from = get();
        set(Lerp(**from, to, eased));
    };
}

Tweener::Options With(const AnimatedElement& target, Ease ease, float delay, Tweener::Done done)
{
    Tweener::Options options;
    options.ease = ease;
    options.delay = delay;
    // The steps hold the element by plain reference; this guard is what tells the tweener that it
    // is gone.
    options.alive = target.AliveGuard();
    options.onComplete = std::move(done);
    return options;
}
} // namespace

void Motion::Scale(
    Tweener& tweener, AnimatedElement& target, Vec3 to, float time, Ease ease, float delay, Tweener::Done done)
{
    tweener.Kill(target.Key(Channel::Scale));
    tweener.Run(target.Key(Channel::Scale), time,
        From([&target] { return target.Scale(); }, [&target](Vec3 s) { target.SetScale(s); }, to),
        With(target, ease, delay, std::move(done)));
}

void Motion::Move(
    Tweener& tweener, AnimatedElement& target, Vec2 to, float time, Ease ease, float delay, Tweener::Done done)
{
    // A running height move writes y as well, so both channels are stopped or the two would fight.
    tweener.Kill(target.Key(Channel::Position));
    tweener.Kill(target.Key(Channel::PositionY));
    tweener.Run(target.Key(Channel::Position), time,
        From([&target] { return target.Position(); }, [&target](Vec2 p) { target.SetPosition(p); }, to),
        With(target, ease, delay, std::move(done)));
}

void Motion::MoveY(
    Tweener& tweener, AnimatedElement& target, float to, float time, Ease ease, float delay, Tweener::Done done)
{
    tweener.Kill(target.Key(Channel::PositionY));
    tweener.Run(target.Key(Channel::PositionY), time,
        From([&target] { return target.Position().y; },
            [&target](float y) {
                // x is read anew at each step, so a sideways change made meanwhile is kept.
                target.SetPosition({ target.Position().x, y });
            },
            to),
        With(target, ease, delay, std::move(done)));
}

void Motion::Tint(
    Tweener& tweener, AnimatedElement& target, Rgba to, float time, Ease ease, float delay, Tweener::Done done)
{
    tweener.Kill(target.Key(Channel::Color));
    tweener.Run(target.Key(Channel::Color), time,
        From([&target] { return target.Color(); }, [&target](Rgba c) { target.SetColor(c); }, to),
        With(target, ease, delay, std::move(done)));
}

} // namespace brannoch
