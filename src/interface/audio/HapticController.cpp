/*
 * Sends haptic pulses to a device. Each static play call picks a kind and a cooldown and ends in
 * Pulse, which reads the setting on first use, checks the phone and the switch, and then applies
 * the cooldown.
 */
#include "interface/audio/HapticController.h"

#include "core/saves/SavesController.h"
#include "platform/services/GameService.h"
#include "platform/time/FrameClock.h"

#include <stdexcept>

namespace brannoch {

namespace {
HapticController* instance = nullptr;
}

HapticController::HapticController(HapticDevice& device)
    : _device(device)
{
    if (instance)
        throw std::logic_error("A second haptics player was created");
    instance = this;
}

HapticController::~HapticController()
{
    if (instance == this)
        instance = nullptr;
}

HapticController* HapticController::Instance()
{
    return instance;
}

void HapticController::PlayClick()
{
    Pulse(HapticKind::Selection, 0);
}

void HapticController::PlaySuccess()
{
    Pulse(HapticKind::Success, 0);
}

void HapticController::PlayError()
{
    Pulse(HapticKind::Failure, 0);
}

void HapticController::PlaySwipe()
{
    Pulse(HapticKind::LightImpact, SwipeCooldown);
}

void HapticController::PlaySlider()
{
    Pulse(HapticKind::LightImpact, SliderCooldown);
}

void HapticController::EnsureInitialized()
{
    if (!instance || instance->_initialized)
        return;
    SyncFromSettings();
}

bool HapticController::ShouldPlay()
{
    return instance && PlatformIdentity::IsPhone() && instance->_switchOn;
}

void HapticController::SyncFromSettings()
{
    if (!instance)
        return;
    instance->_initialized = true;
    // Without a saves controller the switch is on.
    instance->_switchOn = !SavesController::Exists() || SavesController::GetBoolSetting(HapticsSetting, true);
}

void HapticController::Pulse(HapticKind kind, double cooldown)
{
    EnsureInitialized();
    if (!ShouldPlay())
        return;
    // A pulse with a cooldown is dropped when it follows the previous pulse of its kind too closely.
    const double now = FrameClock::Instance().Now();
    // With a cooldown of 0.09, a swipe at 1.00 s drops one at 1.05 s but allows one at 1.10 s.
    // Swipes and slider steps share a kind, so each can hold back the other. A dropped pulse does
    // not renew the time, so steady input still pulses at intervals.
    const auto last = instance->_lastPulse.find(kind);
    if (cooldown > 0 && last != instance->_lastPulse.end() && now - last->second < cooldown)
        return;
    instance->_lastPulse.insert_or_assign(kind, now);
    instance->_device.Pulse(kind);
}

} // namespace brannoch
