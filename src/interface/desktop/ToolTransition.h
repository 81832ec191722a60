#pragma once

#include "interface/animation/AnimatedElement.h"

#include <vector>

namespace brannoch {

class Animations;
class CGPanel;

/// The parts of a full-screen tool that is no app (the console designer, the engine designer and their histories)
/// and borrows the apps' transition. It remembers whether it holds its pause layer, so a second open or close
/// while one runs changes nothing.
struct ToolTransition {
    explicit ToolTransition(Animations& animations)
        : animations(animations)
    { }
    ToolTransition(const ToolTransition&) = delete;
    ToolTransition& operator=(const ToolTransition&) = delete;

    Animations& animations;
    AnimatedElement* bgCanvas = nullptr;
    AnimatedElement* fgCanvas = nullptr;
    AnimatedElement* animImage = nullptr;
    AnimatedElement* animDisableObject = nullptr;
    std::vector<CGPanel*> animPanels;

    bool Shown() const { return holdsLayer; }

private:
    friend class AppsManager;
    bool holdsLayer = false;
    bool closing = false;
    AnimationTarget life;
};

} // namespace brannoch
