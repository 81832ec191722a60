#pragma once

#include "interface/animation/AnimatedElement.h"
#include "platform/time/Ease.h"

namespace brannoch {

class Animations;

/// One app's button in the launcher, with the lock that covers it while the app cannot be opened. A click on the
/// lock shakes and flashes it, so the player sees why nothing opens.
class MenuAppButton {
public:
    explicit MenuAppButton(Animations& animations);

    AnimatedElement* button = nullptr;
    /// The lock over the button; its scale shows it (1) or hides it (0).
    AnimatedElement* locker = nullptr;
    AnimatedElement* lockerIcon = nullptr;
    Rgba targetColor { 1, 0.48f, 0.48f, 1 };
    float shakeDuration = 0.5f;
    float shakeStrength = 20;
    int shakeVibrato = 10;
    float colorTransitionTime = 0.5f;
    Ease shakeEase = Ease::OutQuad;

    void LockerClick();

private:
    Animations& _animations;
};

} // namespace brannoch
