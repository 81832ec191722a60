#pragma once

#include "platform/time/Ease.h"
#include "platform/time/Tweener.h"

#include <cstdint>
#include <sigc++/signal.h>

namespace brannoch {

/// The lighter glass button effect: a hover that brightens, flattens, whitens and grows the glass a little, and a
/// press that darkens and gives. One number `_t` carries the state: 0 at rest, 1 hovered, 1.12 pressed.
class LumenpaneButtonAnimator {
public:
    enum class Preset { SubtleGlass = 0, PrimaryGlass = 1, BigMenuGlass = 2 };

    /// How far one state moves the look: toward a brightness and a flatness bound, and factors of opacity and scale.
    struct Profile {
        float brightnessToward = 0;
        float flattenToward = 0;
        float opacityMul = 1;
        float scaleMul = 1;
    };

    /// The look of the glass image and the scale of its object.
    struct Look {
        float brightness = 0;
        float flatten = 0;
        float opacity = 1;
        float scale = 1;
        bool operator==(const Look&) const = default;
    };

    explicit LumenpaneButtonAnimator(Tweener& tweener);
    ~LumenpaneButtonAnimator();
    LumenpaneButtonAnimator(const LumenpaneButtonAnimator&) = delete;
    LumenpaneButtonAnimator& operator=(const LumenpaneButtonAnimator&) = delete;

    Preset preset = Preset::SubtleGlass;
    float hoverTime = 0.14f;
    float pressTime = 0.07f;
    Ease hoverEase = Ease::OutCubic;
    Ease pressEase = Ease::OutCubic;
    float brightnessLow = -1;
    float brightnessHigh = 1;
    bool captureBaseOnActivation = true;

    /// The object becomes active: the preset's profiles are taken, the rest look is captured from `current` (when
    /// asked to) and the look for rest is applied.
    void Activate(const Look& current);
    /// The object becomes inactive: the running animation stops and the rest look is put back, so that a button
    /// hidden while hovered does not keep that look and take it for its rest look next time.
    void Deactivate();

    void PointerEnter();
    void PointerExit();
    void PointerDown();
    void PointerUp();

    float T() const { return _t; }
    const Look& Shown() const { return _shown; }
    const Look& Base() const { return _base; }
    /// The look for a state value.
    Look LookFor(float t) const;

    static Profile HoverProfile(Preset preset);
    static Profile PressedProfile(Preset preset);
    static float MoveTowardBound(float value, float toward, float low, float high, float amount);
    static float MoveToward01(float value, float toward, float amount);

    /// Raised with each look applied.
    sigc::signal<void(const Look&)> onLook;

private:
    void AnimateTo(float target, float seconds, Ease ease);
    void Apply(float t);

    Tweener& _tweener;
    bool _hovered = false;
    float _t = 0;
    Look _base;
    Look _shown;
    Profile _hover;
    Profile _pressed;
};

} // namespace brannoch
