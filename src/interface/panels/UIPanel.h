#pragma once

#include "interface/animation/AnimatedElement.h"

namespace brannoch {

class Animations;

/// A panel that remembers whether it is shown and shows or hides itself with a fade, a scale pop or both. Showing a
/// shown panel or hiding a hidden one does nothing, so screens may ask freely. Each showing has its own number, so
/// that a confirm on the panel can act once per showing.
class UIPanel {
public:
    UIPanel(AnimatedElement& element, Animations& animations);

    bool alphaAnimation = true;
    bool scaleAnimation = false;

    /// Takes the first state from whether the element is active now; runs once, on first use.
    void Init();
    bool IsEnabled();
    void EnablePanel();
    void DisablePanel();
    void SetEnabled(bool enabled);
    void EnableInstantly();
    void DisableInstantly();

    /// Counts the times the panel was shown; a confirm that acted during one showing waits for the next.
    int Showing()
    {
        Init();
        return _showing;
    }

private:
    AnimatedElement& _element;
    Animations& _animations;
    bool _isEnabled = true;
    bool _initialised = false;
    int _showing = 0;
};

} // namespace brannoch
