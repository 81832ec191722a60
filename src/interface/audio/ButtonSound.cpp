/*
 * Requests the click haptic first, then plays either the standard click or the button's own sound,
 * pitch and volume.
 */
#include "interface/audio/ButtonSound.h"

#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"

namespace brannoch {

void ButtonSound::OnClick() const
{
    HapticController::PlayClick();
    if (useDefaultClickSound)
        AudioController::PlayClickSound();
    else
        AudioController::PlaySound(sound, pitch, volume);
}

} // namespace brannoch
