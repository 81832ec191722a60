#pragma once

#include "interface/animation/AnimatedElement.h"

#include <functional>
#include <vector>

namespace brannoch {

class Animations;

/// A vertical list that stacks its children from the top and slides each to its place when their number changes or
/// when asked: the sales screen re-orders its panels by revenue this way every day.
class AnimatedLayoutVertical {
public:
    using Children = std::function<std::vector<AnimatedElement*>()>;

    AnimatedLayoutVertical(AnimatedElement& list, Children children, Animations& animations);

    bool autoUpdate = true;
    bool countOnlyActive = true;
    float defaultUpdateTime = 0.5f;
    float paddingUp = 0;
    float paddingDown = 0;
    float spacing = 0;
    bool fitContentSize = false;

    /// Lays the children out and moves each to its place: animated over `time` (in-out quadratic), or at once when
    /// `time` is 0.
    void ListUpdate(float time);
    /// Once a frame: with `autoUpdate`, lays the list out again when the number of counted children changed.
    void Frame();

    /// The y of each child's top edge below the list's top, in child order, from the last layout.
    const std::vector<float>& Targets() const { return _targets; }

private:
    std::size_t CountChildren(const std::vector<AnimatedElement*>& children) const;

    AnimatedElement& _list;
    Children _children;
    Animations& _animations;
    std::vector<float> _targets;
    std::size_t _counted = 0;
    bool _laidOut = false;
};

} // namespace brannoch
