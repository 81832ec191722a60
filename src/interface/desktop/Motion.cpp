#include "interface/desktop/Motion.h"

#include <memory>
#include <optional>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

template <typename T, typename Get, typename Set, typename Mix> Tweener::Apply From(Get get, Set set, T to, Mix mix)
{
    auto from = std::make_shared<std::optional<T>>();
    return [=](float eased) {
        if (!*from)
            *from = get();
        set(mix(**from, to, eased));
    };
}

Tweener::Options With(const AnimatedElement& target, Ease ease, float delay, Tweener::Done done)
{
    Tweener::Options options;
    options.ease = ease;
    options.delay = delay;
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
        From([&target] { return target.Scale(); }, [&target](Vec3 s) { target.SetScale(s); }, to,
            [](Vec3 a, Vec3 b, float t) {
                return Vec3 { Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t) };
            }),
        With(target, ease, delay, std::move(done)));
}

void Motion::Move(
    Tweener& tweener, AnimatedElement& target, Vec2 to, float time, Ease ease, float delay, Tweener::Done done)
{
    tweener.Kill(target.Key(Channel::Position));
    tweener.Kill(target.Key(Channel::PositionY));
    tweener.Run(target.Key(Channel::Position), time,
        From([&target] { return target.Position(); }, [&target](Vec2 p) { target.SetPosition(p); }, to,
            [](Vec2 a, Vec2 b, float t) {
                return Vec2 { Lerp(a.x, b.x, t), Lerp(a.y, b.y, t) };
            }),
        With(target, ease, delay, std::move(done)));
}

void Motion::MoveY(
    Tweener& tweener, AnimatedElement& target, float to, float time, Ease ease, float delay, Tweener::Done done)
{
    tweener.Kill(target.Key(Channel::PositionY));
    tweener.Run(target.Key(Channel::PositionY), time,
        From([&target] { return target.Position().y; },
            [&target](float y) {
                target.SetPosition({ target.Position().x, y });
            },
            to, [](float a, float b, float t) { return Lerp(a, b, t); }),
        With(target, ease, delay, std::move(done)));
}

void Motion::Tint(
    Tweener& tweener, AnimatedElement& target, Rgba to, float time, Ease ease, float delay, Tweener::Done done)
{
    tweener.Kill(target.Key(Channel::Color));
    tweener.Run(target.Key(Channel::Color), time,
        From([&target] { return target.Color(); }, [&target](Rgba c) { target.SetColor(c); }, to,
            [](Rgba a, Rgba b, float t) {
                return Rgba { Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t) };
            }),
        With(target, ease, delay, std::move(done)));
}

} // namespace brannoch
