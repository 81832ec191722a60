/*
 * Hands the stored key, pitch and volume to the sound player.
 */
#include "interface/audio/AudioData.h"

#include "interface/audio/AudioController.h"

namespace brannoch {

void AudioData::Play() const
{
    AudioController::PlaySound(*this);
}

} // namespace brannoch
