/*
 * Drives a button's whole look from one state value, so that brightness, flatness, opacity and
 * scale move in step. A pointer event starts a tween from the present value to 0, 1 or PressedT,
 * and each tween step goes through Apply, which stores the value, derives the look and emits it.
 * LookFor starts from the captured rest look and not from the last shown one, so repeated hovering
 * does not add up. Activate comes before pointer events, since it takes the profiles and the rest
 * look they build on.
 */
#include "interface/graphics/LumenpaneButtonAnimator.h"

#include <algorithm>

namespace brannoch {

namespace {
constexpr float PressedT = 1.12f;

struct PresetColumn {
    LumenpaneButtonAnimator::Profile hover;
    LumenpaneButtonAnimator::Profile pressed;
};

constexpr PresetColumn presets[] = {
    { { 0.10f, 0.10f, 1.08f, 1.012f }, { -0.06f, 0.35f, 0.92f, 0.985f } },
    { { 0.14f, 0.14f, 1.10f, 1.016f }, { -0.07f, 0.42f, 0.90f, 0.982f } },
    { { 0.16f, 0.18f, 1.12f, 1.018f }, { -0.08f, 0.48f, 0.88f, 0.980f } },
};

const PresetColumn* ColumnOf(LumenpaneButtonAnimator::Preset preset)
{
    // A negative preset turns into a huge index here, so the one comparison below rejects values
    // on both sides of the table.
    const auto index = static_cast<std::size_t>(preset);
    return index < std::size(presets) ? &presets[index] : nullptr;
}
} // namespace

LumenpaneButtonAnimator::LumenpaneButtonAnimator(Tweener& tweener)
    : _tweener(tweener)
{
    const PresetColumn& column = presets[0];
    _hover = column.hover;
    _pressed = column.pressed;
}

LumenpaneButtonAnimator::~LumenpaneButtonAnimator()
{
    // The tween's callback captures this object, so it must not outlive it.
    _tweener.Kill(this);
}

LumenpaneButtonAnimator::Profile LumenpaneButtonAnimator::HoverProfile(Preset preset)
{
    const PresetColumn* column = ColumnOf(preset);
    // A default profile has zero moves and factors of 1, so an unknown preset leaves the look
    // unchanged.
    return column ? column->hover : Profile();
}

LumenpaneButtonAnimator::Profile LumenpaneButtonAnimator::PressedProfile(Preset preset)
{
    const PresetColumn* column = ColumnOf(preset);
    return column ? column->pressed : Profile();
}

float LumenpaneButtonAnimator::MoveTowardBound(float value, float toward, float low, float high, float amount)
{
    value = std::clamp(value, low, high);
    if (toward == 0)
        return value;
    // The step is a share of the room left on the side it moves to. From 0.2 within -1..1, a
    // toward of 0.10 at full amount gives 0.2 + 0.8 * 0.10 = 0.28, and -0.06 gives 0.2 - 1.2 *
    // 0.06 = 0.128.
    const float room = toward > 0 ? high - value : value - low;
    return value + std::clamp(amount, 0.0f, 1.0f) * room * toward;
}

float LumenpaneButtonAnimator::MoveToward01(float value, float toward, float amount)
{
    return MoveTowardBound(value, toward, 0, 1, amount);
}

void LumenpaneButtonAnimator::Activate(const Look& current)
{
    // A preset outside the three leaves the profiles as they were.
    if (const PresetColumn* column = ColumnOf(preset)) {
        _hover = column->hover;
        _pressed = column->pressed;
    }
    if (captureBaseOnActivation)
        _base = current;
    _hovered = false;
    Apply(0);
}

void LumenpaneButtonAnimator::Deactivate()
{
    // Stopped before the rest look is applied, or a later tween step would overwrite it.
    _tweener.Kill(this);
    _hovered = false;
    Apply(0);
}

void LumenpaneButtonAnimator::PointerEnter()
{
    _hovered = true;
    AnimateTo(1, hoverTime, hoverEase);
}

void LumenpaneButtonAnimator::PointerExit()
{
    _hovered = false;
    AnimateTo(0, hoverTime, hoverEase);
}

void LumenpaneButtonAnimator::PointerDown()
{
    AnimateTo(PressedT, pressTime, pressEase);
}

void LumenpaneButtonAnimator::PointerUp()
{
    // A press does not touch _hovered, so a release over the button returns to the hover look and
    // one after leaving it goes to rest.
    AnimateTo(_hovered ? 1.0f : 0.0f, hoverTime, hoverEase);
}

LumenpaneButtonAnimator::Look LumenpaneButtonAnimator::LookFor(float t) const
{
    const float h = std::clamp(t, 0.0f, 1.0f);
    // The press part begins only once the hover part is complete: t = 1.06 gives h = 1 and p =
    // 0.06 / 0.12 = 0.5.
    const float p = t > 1 ? std::clamp((t - 1) / (PressedT - 1), 0.0f, 1.0f) : 0.0f;
    Look look;
    const float hovered = MoveTowardBound(_base.brightness, _hover.brightnessToward, brightnessLow, brightnessHigh, h);
    look.brightness = MoveTowardBound(hovered, _pressed.brightnessToward, brightnessLow, brightnessHigh, p);
    look.flatten = MoveToward01(MoveToward01(_base.flatten, _hover.flattenToward, h), _pressed.flattenToward, p);
    // Clamped before the press factor applies: a rest opacity of 1 with factors 1.08 and 0.92 ends
    // at 0.92, not at 0.9936.
    const float opacity = std::clamp(_base.opacity * (1 + h * (_hover.opacityMul - 1)), 0.0f, 1.0f);
    look.opacity = std::clamp(opacity * (1 + p * (_pressed.opacityMul - 1)), 0.0f, 1.0f);
    look.scale = _base.scale * (1 + h * (_hover.scaleMul - 1)) * (1 + p * (_pressed.scaleMul - 1));
    return look;
}

void LumenpaneButtonAnimator::AnimateTo(float target, float seconds, Ease ease)
{
    // A new animation takes over from where the running one stands.
    _tweener.Kill(this);
    const float from = _t;
    Tweener::Options options;
    options.ease = ease;
    _tweener.Run(
        this, seconds, [this, from, target](float eased) { Apply(from + (target - from) * eased); }, options);
}

void LumenpaneButtonAnimator::Apply(float t)
{
    _t = t;
    _shown = LookFor(t);
    onLook.emit(_shown);
}

} // namespace brannoch
