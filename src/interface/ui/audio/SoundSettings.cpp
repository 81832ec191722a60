/*
 * Puts the stored sound, music and haptics settings before QML as properties. Nothing is cached:
 * each getter reads the saved settings, and each setter compares with them, stores the new value,
 * applies it to its controller and then gives the feedback. A subscription to setting changes
 * raises the one signal that all changing properties share, so changes made elsewhere reach the
 * screen too.
 */
#include "interface/ui/audio/SoundSettings.h"

#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "interface/audio/MusicController.h"
#include "interface/audio/ToggleSound.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/services/GameService.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

SoundSettings::SoundSettings(QObject* parent)
    : QObject(parent)
{
    Guarded("SoundSettings", [this] {
        HapticController::SyncFromSettings();
        // The slot captures this, so the connection is kept and must be cut in the destructor; a
        // later setting change would otherwise call into a destroyed object.
        _settings = SavesController::OnSettingChanged().connect([this](const std::string& key) {
            if (key == AudioController::SoundsSetting || key == AudioController::VolumeSetting
                || key == MusicController::MusicSetting || key == MusicController::VolumeSetting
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
    // This value is returned if the guarded read does not get as far as its assignment; it equals
    // the default given for a setting that was not stored yet.
    bool enabled = true;
    Guarded("SoundSettings.soundsEnabled",
        [&] { enabled = SavesController::GetBoolSetting(AudioController::SoundsSetting, true); });
    return enabled;
}

int SoundSettings::volumeLevel() const
{
    int level = VolumeSteps;
    Guarded("SoundSettings.volumeLevel", [&] {
        // The stored number is not relied on to be in range: 14 reads as 10 and -3 as 0.
        level = std::clamp(SavesController::GetIntSetting(AudioController::VolumeSetting, VolumeSteps), 0, VolumeSteps);
    });
    return level;
}

bool SoundSettings::musicEnabled() const
{
    bool enabled = true;
    Guarded("SoundSettings.musicEnabled",
        [&] { enabled = SavesController::GetBoolSetting(MusicController::MusicSetting, true); });
    return enabled;
}

int SoundSettings::musicLevel() const
{
    int level = VolumeSteps;
    Guarded("SoundSettings.musicLevel", [&] {
        level = std::clamp(SavesController::GetIntSetting(MusicController::VolumeSetting, VolumeSteps), 0, VolumeSteps);
    });
    return level;
}

QString SoundSettings::VolumeLabel(int level)
{
    QString label;
    Guarded("SoundSettings.VolumeLabel", [&] {
        // Multiplying before dividing keeps the integer result right: 7 * 100 / 10 is 70, while 7
        // / 10 alone would be 0.
        label = QString::fromStdString(
            fmt::format("{0}: {1}%", LanguageController::GetCapString("volume"), level * 100 / VolumeSteps));
    });
    return label;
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
        // An unchanged value ends here, so a control that writes back what it has just read causes
        // neither a save nor a sound.
        if (enabled == soundsEnabled())
            return;
        SavesController::SetBoolSetting(AudioController::SoundsSetting, enabled);
        AudioController::SetAudioEnabled(enabled);
        // The sound comes after the switch, so turning the effects on is answered with the audio
        // already enabled.
        ToggleSound().OnValueChanged();
    });
}

void SoundSettings::setVolumeLevel(int level)
{
    Guarded("SoundSettings.setVolumeLevel", [&] {
        // Clamped before the comparison: 12 at level 10 becomes 10 and counts as no change.
        level = std::clamp(level, 0, VolumeSteps);
        if (level == volumeLevel())
            return;
        SavesController::SetIntSetting(AudioController::VolumeSetting, level);
        // The cast comes before the division, so level 7 gives 0.7 and not an integer 0.
        AudioController::SetVolume(static_cast<float>(level) / VolumeSteps);
        // The tick is heard at the new volume, so the player hears what they chose.
        _slider.OnValueChanged();
    });
}

void SoundSettings::setMusicEnabled(bool enabled)
{
    Guarded("SoundSettings.setMusicEnabled", [&] {
        if (enabled == musicEnabled())
            return;
        SavesController::SetBoolSetting(MusicController::MusicSetting, enabled);
        // There may be no music controller; the choice is stored all the same.
        if (MusicController* music = MusicController::Instance())
            music->UpdateMusicEnabled(enabled);
        ToggleSound().OnValueChanged();
    });
}

void SoundSettings::setMusicLevel(int level)
{
    Guarded("SoundSettings.setMusicLevel", [&] {
        level = std::clamp(level, 0, VolumeSteps);
        if (level == musicLevel())
            return;
        SavesController::SetIntSetting(MusicController::VolumeSetting, level);
        if (MusicController* music = MusicController::Instance())
            music->UpdateVolume(static_cast<float>(level));
        // Both volume sliders tick through the same SliderSound.
        _slider.OnValueChanged();
    });
}

void SoundSettings::setHapticsEnabled(bool enabled)
{
    Guarded("SoundSettings.setHapticsEnabled", [&] {
        if (enabled == hapticsEnabled())
            return;
        SavesController::SetBoolSetting(HapticController::HapticsSetting, enabled);
        // The sync is given no value and takes it from the settings, so it has to follow the
        // write.
        HapticController::SyncFromSettings();
        ToggleSound().OnValueChanged();
    });
}

} // namespace brannoch
