#pragma once

#include "interface/animation/AnimatedElement.h"
#include "platform/time/Tweener.h"

#include <memory>

namespace brannoch {

/// The colour, fade and bounce steps that the input controls run on their elements. Each stops what runs on the
/// same property first; `owner` is the control's lifetime token, so a step whose control is gone does nothing.
class ControlTweens {
public:
    using Token = std::weak_ptr<const char>;

    static void Color(Tweener& tweener, AnimatedElement& target, Rgba to, float time, Token owner,
        Ease ease = Ease::InOutQuad, float delay = 0, Tweener::Done done = {});
    static void Alpha(
        Tweener& tweener, AnimatedElement& target, float to, float time, Token owner, Ease ease = Ease::InOutQuad);
    static void PositionY(Tweener& tweener, AnimatedElement& target, float to, float time, Token owner, Ease ease,
        Tweener::Done done = {});
    static void Stop(Tweener& tweener, AnimatedElement& target, AnimationTarget::Channel channel);

private:
    static Tweener::Options With(AnimatedElement& target, Token owner, Ease ease, float delay, Tweener::Done done);
};

} // namespace brannoch
