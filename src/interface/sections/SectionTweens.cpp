/*
 * Animates colour, width, size and alpha on interface elements through a Tweener the caller passes
 * in. A public call first kills what runs under the same channel key, then queues a run that notes
 * its start value on the first step and interpolates from there. A delayed change therefore starts
 * from what the element shows at that moment, not at the call. Colour changes and title fades
 * share the Color channel and so end one another, as width and size changes do on Size.
 */
#include "interface/sections/SectionTweens.h"

#include "interface/animation/Lerp.h"

#include <memory>
#include <optional>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

// The step callbacks hold the target by reference, so the options of a run carry the target's
// alive guard.
Tweener::Options With(const AnimationTarget& target, Ease ease, float delay = 0, Tweener::Done done = {})
{
    Tweener::Options options;
    options.ease = ease;
    options.delay = delay;
    options.alive = target.AliveGuard();
    options.onComplete = std::move(done);
    return options;
}

/// Fades the colour's alpha from wherever it stands when the fade starts; `start` runs once, just before.
void FadeAlpha(Tweener& tweener, AnimatedElement& target, float to, float time, Tweener::Options options,
    std::function<void()> start = {})
{
    // Empty until the first step. The shared pointer lets the step lambda, whose captures are
    // const, fill it in, and copies of the lambda see the same start value.
    auto from = std::make_shared<std::optional<float>>();
    tweener.Run(
        target.Key(Channel::Color), time,
        [&target, from, to, start](float eased) {
            if (!*from) {
                if (start)
                    start();
                *from = target.Color().a;
            }
            // The colour is read afresh on each step and only its alpha replaced, so a change of
            // red, green or blue made meanwhile survives. From 0.4 to 1, an eased 0.5 gives 0.7.
            Rgba color = target.Color();
            color.a = Lerp(**from, to, eased);
            target.SetColor(color);
        },
        std::move(options));
}
} // namespace

void SectionTweens::Stop(Tweener& tweener, AnimatedElement& target, Channel channel)
{
    tweener.Kill(target.Key(channel));
}

void SectionTweens::ColorTo(
    Tweener& tweener, AnimatedElement& target, Rgba color, float time, Ease ease, Tweener::Done done)
{
    Stop(tweener, target, Channel::Color);
    auto from = std::make_shared<std::optional<Rgba>>();
    tweener.Run(
        target.Key(Channel::Color), time,
        [&target, from, color](float eased) {
            if (!*from)
                *from = target.Color();
            target.SetColor(Lerp(**from, color, eased));
        },
        With(target, ease, 0, std::move(done)));
}

void SectionTweens::WidthTo(Tweener& tweener, AnimatedElement& target, float width, float time, Ease ease)
{
    Stop(tweener, target, Channel::Size);
    auto from = std::make_shared<std::optional<float>>();
    tweener.Run(
        target.Key(Channel::Size), time,
        [&target, from, width](float eased) {
            if (!*from)
                *from = target.Size().x;
            // The height comes from the current size on each step, not from the noted start.
            target.SetSize({ Lerp(**from, width, eased), target.Size().y });
        },
        With(target, ease));
}

void SectionTweens::SizeTo(Tweener& tweener, AnimatedElement& target, Vec2 size, float time, Ease ease)
{
    Stop(tweener, target, Channel::Size);
    auto from = std::make_shared<std::optional<Vec2>>();
    tweener.Run(
        target.Key(Channel::Size), time,
        [&target, from, size](float eased) {
            if (!*from)
                *from = target.Size();
            target.SetSize({ Lerp((*from)->x, size.x, eased), Lerp((*from)->y, size.y, eased) });
        },
        With(target, ease));
}

void SectionTweens::FadeIn(Tweener& tweener, AnimatedElement& title, float time, float delay, Ease ease)
{
    Stop(tweener, title, Channel::Color);
    // The title takes input from the call on, even while the delay still runs.
    title.SetInteractive(true);
    FadeAlpha(tweener, title, 1, time, With(title, ease, delay), [&title] {
        if (title.IsActive())
            return;
        // Clearing the alpha before activation avoids a flash at the old one. An active title
        // skips this and goes on from its present alpha, such as 0.3.
        Rgba clear = title.Color();
        clear.a = 0;
        title.SetColor(clear);
        title.SetActive(true);
    });
}

void SectionTweens::FadeOut(Tweener& tweener, AnimatedElement& title, float time, Ease ease)
{
    Stop(tweener, title, Channel::Color);
    // Input ends at once, while the title itself stays active until the fade completes.
    title.SetInteractive(false);
    FadeAlpha(tweener, title, 0, time, With(title, ease, 0, [&title] { title.SetActive(false); }));
}

} // namespace brannoch
