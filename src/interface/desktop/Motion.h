#pragma once

#include "interface/animation/AnimatedElement.h"
#include "platform/time/Tweener.h"

namespace brannoch {

/// The launcher's and the app windows' own moves: a scale, a position or a height to a value, from wherever the
/// property stands when the move starts after its delay. Each move first stops what runs on the same property of
/// the element, and ends without touching an element that is gone.
class Motion {
public:
    static void Scale(Tweener& tweener, AnimatedElement& target, Vec3 to, float time, Ease ease, float delay = 0,
        Tweener::Done done = {});
    static void Move(Tweener& tweener, AnimatedElement& target, Vec2 to, float time, Ease ease, float delay = 0,
        Tweener::Done done = {});
    static void MoveY(Tweener& tweener, AnimatedElement& target, float to, float time, Ease ease, float delay = 0,
        Tweener::Done done = {});
    static void Tint(Tweener& tweener, AnimatedElement& target, Rgba to, float time, Ease ease, float delay = 0,
        Tweener::Done done = {});
};

} // namespace brannoch
