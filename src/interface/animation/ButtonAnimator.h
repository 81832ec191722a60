#pragma once

#include "interface/animation/AnimatedElement.h"
#include "platform/time/Ease.h"

namespace brannoch {

class Animations;

/// How a button reacts, to the pointer over it or to a click: a fade, a scale and a colour change, each optional.
struct AnimationSettings {
    bool enabled = false;

    bool fadeEnabled = false;
    AnimatedElement* fadeGraphicTarget = nullptr; // fades its colour's alpha
    AnimatedElement* fadeCanvasTarget = nullptr; // fades its group alpha
    float fadeInValue = 0.1f;
    float fadeOutValue = 1;
    float fadeInTime = 0.125f;
    float fadeOutTime = 0.125f;
    Ease fadeInEase = Ease::OutQuad;
    Ease fadeOutEase = Ease::InQuad;

    bool scaleEnabled = false;
    AnimatedElement* scaleTarget = nullptr;
    Vec3 scaleInValue { 1.1f, 1.1f, 1.1f };
    Vec3 scaleOutValue { 1, 1, 1 };
    float scaleInTime = 0.15f;
    float scaleOutTime = 0.1f;
    Ease scaleInEase = Ease::OutBack;
    Ease scaleOutEase = Ease::InQuad;

    bool colorEnabled = false;
    AnimatedElement* colorTarget = nullptr;
    Rgba colorInValue { 1, 0, 0, 1 };
    Rgba colorOutValue { 1, 1, 1, 1 };
    float colorInTime = 0.125f;
    float colorOutTime = 0.125f;
    Ease colorInEase = Ease::OutQuad;
    Ease colorOutEase = Ease::InQuad;
};

/// Gives a button its hover and click reactions. Clicks in quick succession push the button further from its rest
/// look, each by less, and it springs back a moment after each click.
class ButtonAnimator {
public:
    /// `clickable` is false for an element without a button: it still reacts to hover, never to clicks.
    ButtonAnimator(Animations& animations, AnimationSettings hover, AnimationSettings click, bool clickable = true);
    ~ButtonAnimator();
    ButtonAnimator(const ButtonAnimator&) = delete;
    ButtonAnimator& operator=(const ButtonAnimator&) = delete;

    void PointerEnter();
    void PointerExit();
    void OnClick();
    /// The button was deactivated: it drops every reaction and stands at its rest look, so that it opens next time
    /// exactly as it was made.
    void Deactivate();

    bool IsPointerOver() const { return _isPointerOver; }
    const AnimationSettings& Hover() const { return _hover; }
    const AnimationSettings& Click() const { return _click; }

private:
    static void SetAnimationOutValues(AnimationSettings& settings);
    void PlayAnimations(const AnimationSettings& settings);
    void PlayOutAnimations(const AnimationSettings& settings);
    void PlayAccumulatingAnimations(const AnimationSettings& settings);
    void FadeTo(AnimatedElement* graphic, AnimatedElement* canvas, float alpha, float time, Ease ease);
    void ScaleTo(AnimatedElement& target, Vec3 scale, float time, Ease ease);
    void ColorTo(AnimatedElement& target, Rgba color, float time, Ease ease);

    Animations& _animations;
    AnimationSettings _hover;
    AnimationSettings _click;
    bool _clickable;
    bool _isPointerOver = false;
    AnimationTarget _returns; // owns the delayed returns of clicks
};

} // namespace brannoch
