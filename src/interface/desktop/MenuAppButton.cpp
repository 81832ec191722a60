/*
 * Answers a click on the lock with an error signal and, if there is a lock icon, a shake and a
 * colour flash that run side by side.
 */
#include "interface/desktop/MenuAppButton.h"

#include "interface/animation/Animations.h"
#include "interface/audio/Feedback.h"
#include "interface/desktop/Motion.h"

#include <cmath>
#include <numbers>

namespace brannoch {

MenuAppButton::MenuAppButton(Animations& animations)
    : _animations(animations)
{ }

void MenuAppButton::LockerClick()
{
    if (lockerIcon) {
        AnimatedElement& image = *lockerIcon;
        Tweener& tweener = _animations.Tweens();
        // A second click during a shake starts afresh instead of adding to the first.
        _animations.Stop(image);
        // A sideways shake that dies away, then back to rest.
        const float strength = shakeStrength;
        const float turns = static_cast<float>(shakeVibrato);
        const Ease ease = shakeEase;
        Tweener::Options options;
        // Time runs evenly here because the ease already shapes the fade; easing it too would bend
        // the swings.
        options.ease = Ease::Linear;
        options.alive = image.AliveGuard();
        options.onComplete = [&tweener, &image, ease] { Motion::Move(tweener, image, { 0, 0 }, 0.05f, ease); };
        tweener.Run(
            image.Key(AnimationTarget::Channel::Position), shakeDuration,
            [&image, strength, turns, ease](float t) {
                const float fade = 1 - Evaluate(ease, t);
                // With the defaults, t = 0.025 is a quarter swing: the sine is 1, the fade about
                // 0.95, so x is about 19.
                const float x = strength * fade * std::sin(t * turns * 2 * std::numbers::pi_v<float>);
                image.SetPosition({ x, 0 });
            },
            options);
        const float time = colorTransitionTime;
        Motion::Tint(tweener, image, targetColor, time, Ease::InOutQuad, 0, [&tweener, &image, time] {
            Motion::Tint(tweener, image, { 1, 1, 1, 1 }, time, Ease::InOutQuad);
        });
    }
    Feedback::Error();
}

} // namespace brannoch
