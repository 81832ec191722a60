#pragma once

#include "interface/animation/AnimatedElement.h"

namespace brannoch {

class Animations;

/// A card of an app that pops in with the others, one after another, when the app opens, and pops out with them when
/// it closes.
class CGPanel {
public:
    CGPanel(AnimatedElement& element, Animations& animations);

    AnimatedElement& Rt() { return _element; }
    AnimatedElement& Cg() { return _element; }
    void ScaleAndFadeIn(float time = 0.25f, float delay = 0);
    void ScaleAndFadeOut(float time = 0.25f, float delay = 0);

private:
    AnimatedElement& _element;
    Animations& _animations;
};

} // namespace brannoch
