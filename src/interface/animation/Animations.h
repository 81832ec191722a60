#pragma once

#include "interface/animation/AnimatedElement.h"
#include "platform/time/Tweener.h"

#include <cstdint>
#include <functional>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The one way every screen shows, hides, pops, slides, flashes, counts and types its elements, so that they all
/// move alike. Its rules hold for every operation:
/// - a show of an inactive element first makes it transparent (or scales it to zero) and activates it;
/// - a hide stops the element taking input at once and deactivates it when its animation completes;
/// - an operation first stops the running animations of its target's property without completing them, so a
///   stopped hide never deactivates its element and the newest show or hide wins;
/// - times are real seconds on the frame clock, so everything moves while the game is paused.
class Animations {
public:
    static constexpr float DefaultTime = 0.25f;
    /// The width of the reference canvas that a page switch slides across, before the interface scale.
    static constexpr float CanvasWidth = 1920.0f;

    explicit Animations(Tweener& tweener);
    Animations(const Animations&) = delete;
    Animations& operator=(const Animations&) = delete;

    /// The helper of the running game, on the interface's tweener.
    static Animations& Instance();
    Tweener& Tweens() { return _tweener; }

    // Fades of an element's group alpha, and of a graphic's own colour alpha.
    void OpenCG(AnimatedElement& target, float time = DefaultTime, float delay = 0, float targetAlpha = 1,
        Ease ease = Ease::InOutQuad);
    void CloseCG(AnimatedElement& target, float time = DefaultTime, float delay = 0, Ease ease = Ease::InOutQuad);
    void SwitchCGs(AnimatedElement& hide, AnimatedElement& show, float time = DefaultTime, float delay = 0.1f,
        float startDelay = 0);
    void OpenGraphic(AnimatedElement& target, float time = DefaultTime, float delay = 0, float targetAlpha = 1,
        Ease ease = Ease::InOutQuad);
    void CloseGraphic(AnimatedElement& target, float time = DefaultTime, float delay = 0, Ease ease = Ease::InOutQuad);

    // Pop-ins and pop-outs. Unlike the fades these take their delay as the start delay of the animation itself.
    void ScaleIn(AnimatedElement& target, float time = DefaultTime, float delay = 0, Ease ease = Ease::OutBack);
    void ScaleOut(AnimatedElement& target, float time = DefaultTime, float delay = 0, Ease ease = Ease::InBack);
    void ScaleAndFadeIn(AnimatedElement& rt, AnimatedElement& cg, float time = DefaultTime, float delay = 0);
    void ScaleAndFadeOut(AnimatedElement& rt, AnimatedElement& cg, float time = DefaultTime, float delay = 0);
    void ScaleAndFadeInImage(AnimatedElement& image, float time = DefaultTime, float delay = 0);
    void ScaleAndFadeOutImage(AnimatedElement& image, float time = DefaultTime);

    /// A page leaves to the left while the next comes in from the right (`Back`: the mirror image).
    void PageSwitchAnimationHorizontal(AnimatedElement& cg1, AnimatedElement& rt1, AnimatedElement& cg2,
        AnimatedElement& rt2, float disappearanceDuration = DefaultTime, float delay = 0.1f,
        float appearanceDuration = 0.1f);
    void PageSwitchAnimationHorizontalBack(AnimatedElement& cg1, AnimatedElement& rt1, AnimatedElement& cg2,
        AnimatedElement& rt2, float disappearanceDuration = DefaultTime, float delay = 0.1f,
        float appearanceDuration = 0.1f);

    /// Flashes a graphic to `color` and back to the colour it had before its first pulse: red refuses an action.
    void PulseColorAnimation(AnimatedElement& target, Rgba color, float inTime = 0.1f, Ease inEase = Ease::InQuad,
        float stayTime = 0.5f, float outTime = 0.25f, Ease outEase = Ease::OutQuad);
    static constexpr Rgba Refusal { 1, 0, 0, 1 };

    // Numbers that count inside a format text ("{0}", "{0:F1}"), and texts that type themselves. A label runs at
    // most one of these at a time; the newest replaces the running one when its delay has passed.
    void TextValueAnimation(AnimatedElement& label, std::string format, std::int32_t startValue, std::int32_t endValue,
        float time = DefaultTime, float delay = 0, Ease ease = Ease::Linear);
    /// Counts a real number inside `format`; at the end the label shows `finalText` where one is given.
    void TextDecimalValueAnimation(AnimatedElement& label, std::string format, float startValue, float endValue,
        float time = DefaultTime, float delay = 0, Ease ease = Ease::Linear, std::string finalText = {});
    void TextFormattedValueAnimation(AnimatedElement& label, std::string format, std::int64_t startValue,
        std::int64_t endValue, float time = DefaultTime, float delay = 0, Ease ease = Ease::Linear);
    void TextFormattedValueAnimationMultiple(AnimatedElement& label, std::string format,
        std::vector<std::int64_t> startValues, std::vector<std::int64_t> endValues, float time = DefaultTime,
        float delay = 0, Ease ease = Ease::Linear, std::vector<bool> to3Symbols = {},
        std::vector<bool> addSignForPositive = {});
    void TextValueAnimationMultiple(AnimatedElement& label, std::string format, std::vector<float> startValues,
        std::vector<float> endValues, float time = DefaultTime, float delay = 0, Ease ease = Ease::Linear,
        std::vector<bool> addSignForPositive = {});
    void TextPrintAnimation(
        AnimatedElement& label, std::string text, float time = 0.5f, float delay = 0, Ease ease = Ease::Linear);
    void TextPrintSmoothAnimation(
        AnimatedElement& label, std::string text, float time = 0.5f, float delay = 0, Ease ease = Ease::Linear);

    // Edges of a rectangle and the volume of a sound, moved one frame at a time.
    void OffsetMinTransition(
        AnimatedElement& target, Vec2 value, float time = DefaultTime, float delay = 0, Ease ease = Ease::InOutQuad);
    void OffsetMaxTransition(
        AnimatedElement& target, Vec2 value, float time = DefaultTime, float delay = 0, Ease ease = Ease::InOutQuad);
    void VolumeTransition(VolumeSource& target, float volume, float time);

    /// Stops every animation of the element, on every property, without completing them.
    void Stop(AnimatedElement& target);

    /// The interface scale factor: page switches slide by the canvas width divided by it.
    std::function<float()> interfaceScale = [] { return 1.0f; };
    /// Raised at each page switch; the game's helper plays the swipe sound and haptic on it.
    sigc::signal<void()> onPageSwitch;

private:
    void PageSwitch(AnimatedElement& cg1, AnimatedElement& rt1, AnimatedElement& cg2, AnimatedElement& rt2,
        float disappearanceDuration, float delay, float appearanceDuration, float direction);
    void AnimateScale(AnimatedElement& target, Vec3 to, float time, float delay, Ease ease, Tweener::Done done = {});
    void AnimateX(AnimatedElement& target, float to, float time, float delay, Ease ease);
    void AnimateColor(AnimatedElement& target, Rgba to, float time, float delay, Ease ease, Tweener::Done done = {});
    /// Starts a text routine on `label` after `delay`; `step` is called with each frame's seconds until it is done.
    void StartTextRoutine(AnimatedElement& label, float delay, std::function<Tweener::Step()> makeStep);
    void OffsetTransition(AnimatedElement& target, Vec2 value, float time, float delay, Ease ease, bool max);
    const void* Key() const { return this; }

    Tweener& _tweener;
};

} // namespace brannoch
