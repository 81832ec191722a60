/*
 * Plays a slider's tick with a haptic, drops ticks that follow too soon and restarts the quiet
 * time after each tick played.
 */
#include "interface/audio/SliderSound.h"

#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "platform/time/FrameClock.h"

#include <algorithm>

namespace brannoch {

double SliderSound::SoundDelay() const
{
    return std::max(_soundDelay - (FrameClock::Instance().Now() - _since), 0.0);
}

void SliderSound::OnValueChanged()
{
    const double delay = SoundDelay();
    if (delay >= Gap)
        return;
    HapticController::PlaySlider();
    // A tick 0.06 s after the last finds 0.04 s left and plays at 0.6 of `volume`.
    AudioController::PlaySound(sound, pitch, volume * static_cast<float>(1 - delay / Hold));
    _soundDelay = Hold;
    _since = FrameClock::Instance().Now();
}

} // namespace brannoch
