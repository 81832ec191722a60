/*
 * Pairs each interface event with a haptic pulse and a sound. A click goes through a default
 * ButtonSound; the others request the pulse first and then the sound.
 */
#include "interface/audio/Feedback.h"

#include "interface/audio/AudioController.h"
#include "interface/audio/ButtonSound.h"
#include "interface/audio/HapticController.h"

namespace brannoch {

void Feedback::Click()
{
    ButtonSound().OnClick();
}

void Feedback::Error()
{
    HapticController::PlayError();
    AudioController::PlayErrorSound();
}

void Feedback::Success()
{
    HapticController::PlaySuccess();
    AudioController::PlaySound("success");
}

void Feedback::Swipe()
{
    HapticController::PlaySwipe();
    AudioController::PlaySwipeSound();
}

} // namespace brannoch
