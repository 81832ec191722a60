#pragma once

#include "interface/animation/AnimatedElement.h"
#include "platform/time/Tweener.h"

namespace brannoch {

/// The few animations the section menus run on their tabs: a colour, a width and a title fade. Each first stops what
/// runs on the same property of its element, delays included, so the newest change of a tab always wins.
class SectionTweens {
public:
    static void ColorTo(Tweener& tweener, AnimatedElement& target, Rgba color, float time, Ease ease = Ease::InOutQuad,
        Tweener::Done done = {});
    /// The width changes; the height stays as it is.
    static void WidthTo(
        Tweener& tweener, AnimatedElement& target, float width, float time, Ease ease = Ease::InOutQuad);
    static void SizeTo(Tweener& tweener, AnimatedElement& target, Vec2 size, float time, Ease ease);
    /// Activates the title (transparent first when it was inactive) and fades it in after `delay`.
    static void FadeIn(Tweener& tweener, AnimatedElement& title, float time, float delay, Ease ease);
    /// Fades the title out and deactivates it at the end.
    static void FadeOut(Tweener& tweener, AnimatedElement& title, float time, Ease ease);
    static void Stop(Tweener& tweener, AnimatedElement& target, AnimationTarget::Channel channel);
};

} // namespace brannoch
