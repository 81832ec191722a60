#include "interface/ui/audio/SoundSettings.h"

#include "core/saves/SavesController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "interface/audio/ToggleSound.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/services/GameService.h"

#include <algorithm>

namespace brannoch {

SoundSettings::SoundSettings(QObject* parent)
    : QObject(parent)
{
    Guarded("SoundSettings", [this] {
        HapticController::SyncFromSettings();
        _settings = SavesController::OnSettingChanged().connect([this](const std::string& key) {
            if (key == AudioController::SoundsSetting || key == AudioController::VolumeSetting
                || key == HapticController::HapticsSetting)
                Q_EMIT changed();
        });
    });
}

SoundSettings::~SoundSettings()
{
    _settings.disconnect();
}

bool SoundSettings::soundsEnabled() const
{
    bool enabled = true;
    Guarded("SoundSettings.soundsEnabled",
        [&] { enabled = SavesController::GetBoolSetting(AudioController::SoundsSetting, true); });
    return enabled;
}

int SoundSettings::volumeLevel() const
{
    int level = VolumeSteps;
    Guarded("SoundSettings.volumeLevel", [&] {
        level = std::clamp(SavesController::GetIntSetting(AudioController::VolumeSetting, VolumeSteps), 0, VolumeSteps);
    });
    return level;
}

bool SoundSettings::hapticsEnabled() const
{
    bool enabled = true;
    Guarded("SoundSettings.hapticsEnabled",
        [&] { enabled = SavesController::GetBoolSetting(HapticController::HapticsSetting, true); });
    return enabled;
}

bool SoundSettings::hapticsAvailable() const
{
    return PlatformIdentity::IsPhone();
}

void SoundSettings::setSoundsEnabled(bool enabled)
{
    Guarded("SoundSettings.setSoundsEnabled", [&] {
        if (enabled == soundsEnabled())
            return;
        SavesController::SetBoolSetting(AudioController::SoundsSetting, enabled);
        AudioController::SetAudioEnabled(enabled);
        ToggleSound().OnValueChanged();
    });
}

void SoundSettings::setVolumeLevel(int level)
{
    Guarded("SoundSettings.setVolumeLevel", [&] {
        level = std::clamp(level, 0, VolumeSteps);
        if (level == volumeLevel())
            return;
        SavesController::SetIntSetting(AudioController::VolumeSetting, level);
        AudioController::SetVolume(static_cast<float>(level) / VolumeSteps);
        // The tick is heard at the new volume, so the player hears what they chose.
        _slider.OnValueChanged();
    });
}

void SoundSettings::setHapticsEnabled(bool enabled)
{
    Guarded("SoundSettings.setHapticsEnabled", [&] {
        if (enabled == hapticsEnabled())
            return;
        SavesController::SetBoolSetting(HapticController::HapticsSetting, enabled);
        HapticController::SyncFromSettings();
        ToggleSound().OnValueChanged();
    });
}

} // namespace brannoch
