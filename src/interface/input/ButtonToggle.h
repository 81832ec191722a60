#pragma once

#include "interface/animation/AnimatedElement.h"
#include "interface/audio/AudioData.h"

#include <memory>
#include <sigc++/signal.h>

namespace brannoch {

class Tweener;

/// An on/off switch: each click flips it, recolours its picture, fades its group or its tick, and answers with a
/// higher click when it turns on than when it turns off.
class ButtonToggle {
public:
    explicit ButtonToggle(Tweener& tweener)
        : _tweener(tweener)
    { }
    ButtonToggle(const ButtonToggle&) = delete;
    ButtonToggle& operator=(const ButtonToggle&) = delete;

    sigc::signal<void(bool)> onValueChangedEvent;
    bool selected = false;
    bool useImage = true;
    AnimatedElement* targetImage = nullptr;
    Rgba enabledColor { 1, 1, 1, 50.0f / 255 };
    Rgba disabledColor { 1, 1, 1, 10.0f / 255 };
    float transitionDuration = 0.25f;
    bool useCg = false;
    AnimatedElement* cg = nullptr;
    float cgEnabledAlpha = 1;
    float cgDisabledAlpha = 0;
    bool useCheckmark = false;
    AnimatedElement* checkmarkImage = nullptr;
    bool sound = true;
    AudioData enableSound { "click", 10, 1 };
    AudioData disableSound { "click", 15, 1 };

    void OnClick();
    /// A click that ends in `b`: it always raises the event, animates and sounds.
    void SetValue(bool b);
    void SetValueInstantly(bool b, bool callOnValueChanged = false);

private:
    Tweener& _tweener;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace brannoch
