/*
 * Sets a toggle's state and brings its picture, group and tick into line, through tweens in
 * OnClick or at once in SetValueInstantly. Listeners run before the visuals are touched, and the
 * visuals read selected afterwards, so a listener that changes it also changes what is shown.
 */
#include "interface/input/ButtonToggle.h"

#include "interface/audio/HapticController.h"
#include "interface/input/ControlTweens.h"
#include "platform/time/Tweener.h"

namespace brannoch {

using Channel = AnimationTarget::Channel;

void ButtonToggle::OnClick()
{
    selected = !selected;
    onValueChangedEvent.emit(selected);
    if (useImage && targetImage)
        ControlTweens::Color(
            _tweener, *targetImage, selected ? enabledColor : disabledColor, transitionDuration, _alive);
    if (useCg && cg)
        ControlTweens::Alpha(_tweener, *cg, selected ? cgEnabledAlpha : cgDisabledAlpha, transitionDuration, _alive);
    HapticController::PlayClick();
    if (sound)
        (selected ? enableSound : disableSound).Play();
    if (useCheckmark && checkmarkImage)
        ControlTweens::Alpha(_tweener, *checkmarkImage, selected ? 1.0f : 0.0f, transitionDuration, _alive);
}

void ButtonToggle::SetValue(bool b)
{
    // Storing the opposite lets the flip in OnClick land on b: for true, selected goes to false
    // and then to true.
    selected = !b;
    OnClick();
}

void ButtonToggle::SetValueInstantly(bool b, bool callOnValueChanged)
{
    selected = b;
    if (callOnValueChanged)
        onValueChangedEvent.emit(selected);
    if (useImage && targetImage) {
        // A tween left from an earlier click would overwrite the new colour on its next step, so
        // it is stopped first.
        ControlTweens::Stop(_tweener, *targetImage, Channel::Color);
        targetImage->SetColor(selected ? enabledColor : disabledColor);
    }
    if (useCg && cg) {
        ControlTweens::Stop(_tweener, *cg, Channel::Alpha);
        cg->SetAlpha(selected ? cgEnabledAlpha : cgDisabledAlpha);
    }
    if (useCheckmark && checkmarkImage) {
        ControlTweens::Stop(_tweener, *checkmarkImage, Channel::Alpha);
        checkmarkImage->SetAlpha(selected ? 1.0f : 0.0f);
    }
}

} // namespace brannoch
