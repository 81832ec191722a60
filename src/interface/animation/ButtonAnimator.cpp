/*
 * Moves a button's alpha, scale and colour between a rest look and its hover and click looks. The
 * rest look is read from the elements once, at construction, and every way back leads to it. Hover
 * goes to fixed values, while a click adds a step to wherever the look stands now, so quick clicks
 * build up with shrinking steps. After a click, a delayed callback plays the way back and then the
 * hover look again if the pointer is still over the button.
 */
#include "interface/animation/ButtonAnimator.h"

#include "interface/animation/Animations.h"
#include "interface/animation/Lerp.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

/// How much smaller the next click's step is, from how far the look already stands from rest (`r` is 1 at rest
/// and 2 at the reaction value). Clamped at 0 from below: when hover and click push opposite ways `r` can be
/// negative, and a negative base has no real power.
float Divisor(float r, float power)
{
    // At rest the divisor is 1 and the step is full; at the reaction value with power 1.5 it is
    // about 2.83. The lower bound of 1 keeps a step from growing beyond the configured one.
    return std::clamp(std::pow(std::max(r, 0.0f), power), 1.0f, 100.0f);
}

float Ratio(float current, float rest, float reaction)
{
    const float span = reaction - rest;
    // With rest 1 and reaction 0.9, a current 0.9 gives 2. Equal rest and reaction values would
    // divide by zero, so they count as standing at rest.
    return span != 0 ? (current - rest) / span + 1 : 1.0f;
}

/// Replaces the target's tween on `channel` by one from `from` (where it stands now) to `to`.
template <typename T, typename Set>
void TweenFromNow(
    Tweener& tweens, AnimatedElement& target, Channel channel, T from, T to, float time, Ease ease, Set set)
{
    tweens.Kill(target.Key(channel));
    Tweener::Options options;
    options.ease = ease;
    // The setters hold a plain pointer or reference to the element, so the tween carries the
    // element's own guard.
    options.alive = target.AliveGuard();
    tweens.Run(
        target.Key(channel), time, [from, to, set](float e) { set(Lerp(from, to, e)); }, options);
}
} // namespace

ButtonAnimator::ButtonAnimator(Animations& animations, AnimationSettings hover, AnimationSettings click, bool clickable)
    : _animations(animations)
    , _hover(hover)
    , _click(click)
    , _clickable(clickable)
{
    // The elements must show their rest look at this point, since whatever they show now becomes
    // the look to return to.
    if (_clickable)
        SetAnimationOutValues(_click);
    SetAnimationOutValues(_hover);
}

ButtonAnimator::~ButtonAnimator()
{
    // The delayed callback captures `this`, so it must not outlive the animator. The tweens
    // capture only their elements and need no stop here.
    _animations.Tweens().Kill(&_returns);
}

void ButtonAnimator::SetAnimationOutValues(AnimationSettings& s)
{
    if (!s.enabled)
        return;
    if (s.fadeEnabled) {
        // One rest alpha serves both fade targets; when both are set, it is the graphic's.
        if (s.fadeGraphicTarget)
            s.fadeOutValue = s.fadeGraphicTarget->Color().a;
        else if (s.fadeCanvasTarget)
            s.fadeOutValue = s.fadeCanvasTarget->Alpha();
    }
    if (s.scaleEnabled && s.scaleTarget)
        s.scaleOutValue = s.scaleTarget->Scale();
    if (s.colorEnabled && s.colorTarget)
        s.colorOutValue = s.colorTarget->Color();
}

void ButtonAnimator::FadeTo(AnimatedElement* graphic, AnimatedElement* canvas, float alpha, float time, Ease ease)
{
    if (graphic) {
        TweenFromNow(
            _animations.Tweens(), *graphic, Channel::Color, graphic->Color().a, alpha, time, ease, [graphic](float a) {
                // The colour is read afresh on each step so that only its alpha changes.
                Rgba c = graphic->Color();
                c.a = a;
                graphic->SetColor(c);
            });
    }
    if (canvas) {
        TweenFromNow(_animations.Tweens(), *canvas, Channel::Alpha, canvas->Alpha(), alpha, time, ease,
            [canvas](float a) { canvas->SetAlpha(a); });
    }
}

void ButtonAnimator::ScaleTo(AnimatedElement& target, Vec3 scale, float time, Ease ease)
{
    TweenFromNow(_animations.Tweens(), target, Channel::Scale, target.Scale(), scale, time, ease,
        [&target](Vec3 s) { target.SetScale(s); });
}

void ButtonAnimator::ColorTo(AnimatedElement& target, Rgba color, float time, Ease ease)
{
    TweenFromNow(_animations.Tweens(), target, Channel::Color, target.Color(), color, time, ease,
        [&target](Rgba c) { target.SetColor(c); });
}

void ButtonAnimator::PlayAnimations(const AnimationSettings& s)
{
    if (s.fadeEnabled)
        FadeTo(s.fadeGraphicTarget, s.fadeCanvasTarget, s.fadeInValue, s.fadeInTime, s.fadeInEase);
    if (s.scaleEnabled && s.scaleTarget)
        ScaleTo(*s.scaleTarget, s.scaleInValue, s.scaleInTime, s.scaleInEase);
    // A graphic's fade and its colour change share the Color channel. If both name the same
    // element, the colour tween started here replaces the fade.
    if (s.colorEnabled && s.colorTarget)
        ColorTo(*s.colorTarget, s.colorInValue, s.colorInTime, s.colorInEase);
}

void ButtonAnimator::PlayOutAnimations(const AnimationSettings& s)
{
    if (s.fadeEnabled)
        FadeTo(s.fadeGraphicTarget, s.fadeCanvasTarget, s.fadeOutValue, s.fadeOutTime, s.fadeOutEase);
    if (s.scaleEnabled && s.scaleTarget)
        ScaleTo(*s.scaleTarget, s.scaleOutValue, s.scaleOutTime, s.scaleOutEase);
    if (s.colorEnabled && s.colorTarget)
        ColorTo(*s.colorTarget, s.colorOutValue, s.colorOutTime, s.colorOutEase);
}

void ButtonAnimator::PlayAccumulatingAnimations(const AnimationSettings& s)
{
    if (s.fadeEnabled) {
        const float step = s.fadeInValue - s.fadeOutValue;
        auto next = [&](float current) {
            const float r = Ratio(current, s.fadeOutValue, s.fadeInValue);
            // For rest 1 and reaction 0.5 the step is -0.5. A click at 1 goes to 0.5; another from
            // there has ratio 2 and divisor 4, so it goes to 0.375.
            return current + step / std::clamp(r * r, 1.0f, 100.0f);
        };
        if (s.fadeGraphicTarget)
            FadeTo(s.fadeGraphicTarget, nullptr, next(s.fadeGraphicTarget->Color().a), s.fadeInTime, s.fadeInEase);
        if (s.fadeCanvasTarget)
            FadeTo(nullptr, s.fadeCanvasTarget, next(s.fadeCanvasTarget->Alpha()), s.fadeInTime, s.fadeInEase);
    }
    if (s.scaleEnabled && s.scaleTarget) {
        const Vec3 now = s.scaleTarget->Scale();
        // The x axis alone sets the divisor for all three axes, which keeps the step's
        // proportions.
        const float k = Divisor(Ratio(now.x, s.scaleOutValue.x, s.scaleInValue.x), 1.5f);
        const Vec3 to { now.x + (s.scaleInValue.x - s.scaleOutValue.x) / k,
            now.y + (s.scaleInValue.y - s.scaleOutValue.y) / k, now.z + (s.scaleInValue.z - s.scaleOutValue.z) / k };
        ScaleTo(*s.scaleTarget, to, s.scaleInTime, s.scaleInEase);
    }
    // Colour does not accumulate: repeated clicks head for the same value.
    if (s.colorEnabled && s.colorTarget)
        ColorTo(*s.colorTarget, s.colorInValue, s.colorInTime, s.colorInEase);
}

void ButtonAnimator::PointerEnter()
{
    _isPointerOver = true;
    if (_hover.enabled)
        PlayAnimations(_hover);
}

void ButtonAnimator::PointerExit()
{
    _isPointerOver = false;
    if (_hover.enabled)
        PlayOutAnimations(_hover);
}

void ButtonAnimator::OnClick()
{
    if (!_clickable || !_click.enabled)
        return;
    PlayAccumulatingAnimations(_click);
    // The fade-in time sets the wait for every channel, even with fading off. A scale-in of 0.3 s
    // with a fade-in time of 0.1 s is turned back after 0.1 s.
    _animations.Tweens().Delay(&_returns, _click.fadeInTime, [this] {
        PlayOutAnimations(_click);
        // The way back ends at rest, not at the hover look, so hover has to start after it to win
        // on shared channels.
        if (_isPointerOver && _hover.enabled)
            PlayAnimations(_hover);
    });
}

void ButtonAnimator::Deactivate()
{
    _isPointerOver = false;
    Tweener& tweens = _animations.Tweens();
    // A pending return would otherwise start tweens again after the rest look is restored.
    tweens.Kill(&_returns);
    // The rest look is restored at once: an inactive button shows nothing to animate, and a look left over from a
    // hover would otherwise be where the button starts the next time it opens.
    for (const AnimationSettings* s : { &_click, &_hover }) {
        if (!s->enabled)
            continue;
        if (s->fadeEnabled) {
            if (s->fadeGraphicTarget) {
                // Each tween is stopped before its value is written, or its next step would
                // overwrite the restored one.
                tweens.Kill(s->fadeGraphicTarget->Key(Channel::Color));
                Rgba c = s->fadeGraphicTarget->Color();
                c.a = s->fadeOutValue;
                s->fadeGraphicTarget->SetColor(c);
            }
            if (s->fadeCanvasTarget) {
                tweens.Kill(s->fadeCanvasTarget->Key(Channel::Alpha));
                s->fadeCanvasTarget->SetAlpha(s->fadeOutValue);
            }
        }
        if (s->scaleEnabled && s->scaleTarget) {
            tweens.Kill(s->scaleTarget->Key(Channel::Scale));
            s->scaleTarget->SetScale(s->scaleOutValue);
        }
        if (s->colorEnabled && s->colorTarget) {
            tweens.Kill(s->colorTarget->Key(Channel::Color));
            s->colorTarget->SetColor(s->colorOutValue);
        }
    }
}

} // namespace brannoch
