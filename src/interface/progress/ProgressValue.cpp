/*
 * Works out the shown fraction frame by frame, and the shapes a widget draws from it.
 * `ValueTransition` records start, target and length, `Advance` eases between them, and `SetValue`
 * drops the move.
 */
#include "interface/progress/ProgressValue.h"

#include "core/math/EasingFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace brannoch {

float ProgressValue::NormaliseBar(float value)
{
    // Infinity becomes 0 here, whereas `Clamp01` turns positive infinity into 1.
    if (!std::isnormal(value))
        return 0;
    return Clamp01(value);
}

float ProgressValue::Clamp01(float value)
{
    if (std::isnan(value))
        return 0;
    return std::clamp(value, 0.0f, 1.0f);
}

void ProgressValue::SetValue(float value)
{
    _inAnim = false;
    _value = Normalise(value);
    _targetValue = _value;
}

void ProgressValue::ValueTransition(float value, float time)
{
    const float target = Clamp01(value);
    bool tooSmall = false;
    if (_kind == Kind::Bar) {
        tooSmall = std::abs(_value - target) < BarStep;
    } else {
        const float magnitude = std::max(std::abs(_value), std::abs(target));
        // The tolerance scales with the values. Its tiny floor covers a move from 0 to 0, where a
        // strict comparison with 0 would fail and start an empty move.
        tooSmall
            = std::abs(target - _value) < std::max(0.000001f * magnitude, 8 * std::numeric_limits<float>::denorm_min());
    }
    if (tooSmall) {
        // A move under way would otherwise carry on to its old target.
        SetValue(target);
        return;
    }
    _startValue = _value;
    _targetValue = target;
    _animLength = time;
    _animProgress = 0;
    _inAnim = true;
}

bool ProgressValue::Advance(float seconds)
{
    if (!_inAnim)
        return false;
    // A length of 0 or less completes on the first step, which also avoids dividing by zero.
    _animProgress = _animLength > 0 ? _animProgress + seconds / _animLength : 1;
    if (_animProgress < 1) {
        _value = Normalise(_startValue + (_targetValue - _startValue) * EasingFunctions::InOutQuad(_animProgress));
        return true;
    }
    _value = Normalise(_targetValue);
    _inAnim = false;
    // The last step still returns true so that the exact target is drawn; the next call returns
    // false.
    return true;
}

float ProgressValue::FillLength(float value, float length, float thickness, bool keepThickness)
{
    const float fill = NormaliseBar(value) * length;
    return keepThickness ? std::max(fill, thickness) : fill;
}

ProgressValue::Cap ProgressValue::RingCap(float value, float radius, float width)
{
    const float v = Clamp01(value);
    // A value of 0.25 gives theta = pi, the left side, and a gradient angle of -180.
    const float theta = (0.75f - v) * 2 * std::numbers::pi_v<float>;
    const float r = radius - width * 0.5f;
    const float angle = std::fmod(v * 360 + 270, 360.0f) - 180;
    return { std::cos(theta) * r, std::sin(theta) * r, angle };
}

} // namespace brannoch
