/*
 * Answers each change of a toggle with a haptic and then a sound, keeping no state.
 */
#include "interface/audio/ToggleSound.h"

#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"

namespace brannoch {

void ToggleSound::OnValueChanged() const
{
    HapticController::PlayClick();
    AudioController::PlaySound(sound, pitch, volume);
}

} // namespace brannoch
