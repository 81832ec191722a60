#pragma once

#include "interface/animation/AnimatedElement.h"

#include <memory>
#include <sigc++/signal.h>

namespace brannoch {

class Tweener;

/// The button of a costly or destructive action: the first click only arms it, and a second click while it is armed
/// acts. With the colour cue the button tints itself while armed, so the player sees that the next click counts.
class DoubleClickButton {
public:
    static constexpr float TintTime = 0.25f;

    explicit DoubleClickButton(Tweener& tweener);
    ~DoubleClickButton();
    DoubleClickButton(const DoubleClickButton&) = delete;
    DoubleClickButton& operator=(const DoubleClickButton&) = delete;

    bool colorAnimation = false;
    AnimatedElement* colorAnimationTarget = nullptr;
    Rgba colorAnimationTargetColor { 1, 0, 0, 1 };
    float disableDelay = 1;
    sigc::signal<void()> onDoubleClick;

    /// Once before the first frame: remembers the colour the cue returns to.
    void Start();
    void Click();
    bool Armed() const { return _clicked; }

private:
    bool UsesCue() const { return colorAnimation && colorAnimationTarget; }

    Tweener& _tweener;
    Rgba _defaultColor {};
    bool _clicked = false;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace brannoch
