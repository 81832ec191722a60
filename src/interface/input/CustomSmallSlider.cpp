/*
 * Turns sideways drags and wheel movement into changes of a value held within 0 to 1. Both go
 * through UpdateValue, which ticks if the value moved, then tells the listeners and refreshes the
 * visual. A drag counts only after PointerDown.
 */
#include "interface/input/CustomSmallSlider.h"

#include "interface/animation/Animations.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

float CustomSmallSlider::VisualValue(float value)
{
    // NaN and both infinities are not normal, so positive infinity shows as 0 and not 1.
    return std::isnormal(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void CustomSmallSlider::SetValue(float mValue)
{
    value = std::clamp(mValue, 0.0f, 1.0f);
    onValueChanged.emit(value);
    Refresh();
}

void CustomSmallSlider::UpdateValue(float delta)
{
    const float next = std::clamp(value + delta, 0.0f, 1.0f);
    // Pushing on against either end changes nothing and stays silent, though the listeners are
    // still called.
    const bool moved = std::fabs(next - value) >= 0.0001f;
    value = next;
    if (playSound && moved)
        _sound.OnValueChanged();
    onValueChanged.emit(value);
    Refresh();
}

void CustomSmallSlider::PointerDown(Vec2 position)
{
    _isDragging = true;
    _lastTouchPosition = position;
}

void CustomSmallSlider::Drag(Vec2 position)
{
    if (!_isDragging)
        return;
    const float dx = position.x - _lastTouchPosition.x;
    // Moving the reference point makes each drag count only its own distance: 10 units at the
    // default sensitivity add 0.01.
    _lastTouchPosition = position;
    UpdateValue(dx * touchSensitivity);
}

void CustomSmallSlider::PointerEnter()
{
    _isPointerOver = true;
    if (scrollTipCg)
        Animations::Instance().OpenCG(*scrollTipCg, TipFade);
}

void CustomSmallSlider::PointerExit()
{
    _isPointerOver = false;
    if (scrollTipCg)
        Animations::Instance().CloseCG(*scrollTipCg, TipFade);
}

void CustomSmallSlider::Scroll(float y)
{
    if (_isPointerOver && y != 0)
        UpdateValue(y * scrollSensitivity);
}

} // namespace brannoch
