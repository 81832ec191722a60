#pragma once

#include "interface/animation/AnimatedElement.h"
#include "interface/audio/SliderSound.h"

#include <sigc++/signal.h>

namespace brannoch {

/// A compact slider from 0 to 1 that moves by how far the pointer is dragged sideways, not to where it is, and by
/// the mouse wheel while the pointer is over it; each step ticks softly.
class CustomSmallSlider {
public:
    static constexpr float TipFade = 0.25f;

    float value = 0;
    float touchSensitivity = 0.001f;
    float scrollSensitivity = 0.005f;
    AnimatedElement* scrollTipCg = nullptr;
    bool playSound = true;
    sigc::signal<void(float)> onValueChanged;
    /// The visual's value, limited to 0..1 and 0 for a value that is not a normal number.
    sigc::signal<void(float)> onVisualChanged;

    float GetValue() const { return value; }
    /// Sets the value without a tick.
    void SetValue(float mValue);

    void PointerDown(Vec2 position);
    void Drag(Vec2 position);
    void PointerUp() { _isDragging = false; }
    void PointerEnter();
    void PointerExit();
    /// The wheel moved by `y` notches; counts only while the pointer is over the slider.
    void Scroll(float y);

    bool IsDragging() const { return _isDragging; }
    static float VisualValue(float value);

private:
    void UpdateValue(float delta);
    void Refresh() { onVisualChanged.emit(VisualValue(value)); }

    bool _isDragging = false;
    Vec2 _lastTouchPosition {};
    bool _isPointerOver = false;
    SliderSound _sound;
};

} // namespace brannoch
