/*
 * Plays short sounds by key on an audio device. The static calls reach the one live instance and
 * end in Play, which checks the switch and both volumes, starts a voice and schedules its removal.
 * A series runs through Tick, which calls Play and then schedules its own next step. Every delay
 * is registered under the instance, so the destructor can cancel them together. Update runs once a
 * frame and picks up the saved settings if they were not loaded at construction.
 */
#include "interface/audio/AudioController.h"

#include "core/saves/SavesController.h"
#include "interface/audio/HapticController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
AudioController* instance = nullptr;
}

// The fixed values of one series. Each scheduled tick holds a shared pointer to them, so they live
// until the last tick has run or been cancelled.
struct AudioController::Series {
    std::string key;
    float length;
    float frequency;
    float startPitch;
    float endPitch;
    float startVolume;
    float endVolume;
    bool useHaptics;
};

AudioController::AudioController(AudioDevice& device)
    : _device(device)
{
    // The check comes before the assignment, so a refused second player leaves the first one
    // registered.
    if (instance)
        throw std::logic_error("A second sound player was created");
    instance = this;
    _frames = FrameClock::Instance().onFrame.connect([this](double) { Update(); });
    _deviceChanged = _device.onDeviceChanged.connect([this] { OnDeviceChanged(); });
    if (SavesController::Exists()) {
        _settings = SavesController::OnSettingChanged().connect([this](const std::string& key) {
            if (key == SoundsSetting || key == VolumeSetting)
                SyncFromSettings();
        });
    }
    if (SavesController::SettingsLoaded())
        SyncFromSettings();
}

AudioController::~AudioController()
{
    // The pending callbacks capture this object, so they must go before it does; otherwise a
    // voice's removal or a series tick would run on a destroyed player.
    Tweener::Instance().Kill(this);
    for (const Live& live : _live)
        _device.Stop(live.voice);
    _frames.disconnect();
    _settings.disconnect();
    _deviceChanged.disconnect();
    if (instance == this)
        instance = nullptr;
}

AudioController* AudioController::Instance()
{
    return instance;
}

void AudioController::AddSound(const std::string& key, std::shared_ptr<const AudioClip> clip)
{
    // A null clip is ignored, which lets Play dereference whatever it finds in the table.
    if (clip)
        _sounds.insert_or_assign(key, std::move(clip));
}

// A file that fails to decode is caught inside the loop and the scan goes on, while a read error
// ends the scan and keeps the sounds added so far. The file "click_2.wav" is stored under
// "click_2"; the extension must match in lower case.
int AudioController::AddSounds(const std::filesystem::path& folder)
{
    FileSystem& files = FileSystem::Current();
    int added = 0;
    try {
        if (!files.IsDirectory(folder)) {
            Log::Warning("No sound folder at " + folder.string());
            return 0;
        }
        for (const std::filesystem::path& file : files.ListFiles(folder)) {
            if (file.extension() != ".wav")
                continue;
            try {
                AddSound(file.stem().string(), AudioClip::FromWav(files.ReadFile(file)));
                ++added;
            } catch (const AudioError& error) {
                Log::Warning("Sound " + file.filename().string() + " left out: " + error.what());
            }
        }
    } catch (const IoError& error) {
        Log::Warning(std::string("Cannot read the sounds: ") + error.what());
    }
    return added;
}

void AudioController::PlaySound(const std::string& key, float pitch, float volume)
{
    if (instance)
        instance->Play(key, pitch, volume);
}

void AudioController::PlaySound(const AudioData& sound)
{
    PlaySound(sound.key, sound.pitch, sound.volume);
}

void AudioController::PlayClickSound()
{
    if (instance)
        instance->Play(instance->clickSound, instance->clickPitch, instance->clickVolume);
}

void AudioController::PlaySwipeSound()
{
    if (instance)
        instance->Play(instance->swipeSound, instance->swipePitch, instance->swipeVolume);
}

void AudioController::PlayErrorSound()
{
    if (instance)
        instance->Play(instance->errorSound, instance->errorPitch, instance->errorVolume);
}

void AudioController::Play(const std::string& key, float pitch, float volume)
{
    // Written as a negated comparison so that a NaN volume is refused along with zero and negative
    // ones.
    if (!_audioEnabled || !(volume > 0) || !(_volume > 0))
        return;
    const auto found = _sounds.find(key);
    if (found == _sounds.end())
        return;
    const AudioClip& clip = *found->second;
    // The removal callback looks its voice up by id because erasing other entries shifts positions
    // in the vector. The loudness is the product of both volumes: a master of 0.5 and a volume of
    // 0.8 play at 0.4.
    const std::uint64_t id = _nextLive++;
    _live.push_back({ id, "Sound (" + key + ")", _device.Play(clip, _volume * volume, pitch) });
    Tweener::Instance().Delay(this, static_cast<float>(clip.Seconds()), [this, id] {
        const auto live = std::find_if(_live.begin(), _live.end(), [&](const Live& l) { return l.id == id; });
        if (live == _live.end())
            return;
        _device.Stop(live->voice);
        _live.erase(live);
    });
}

void AudioController::SoundTransition(const std::string& key, float length, float frequency, float startPitch,
    float endPitch, float startVolume, float endVolume, float delay, bool useHaptics)
{
    // Without these checks a series might never end: a zero frequency keeps the time at 0, and an
    // infinite length is never reached. They run before the instance test, so bad values throw
    // even when there is no player.
    if (!std::isfinite(length) || !std::isfinite(frequency) || frequency <= 0)
        throw std::invalid_argument("A sound series needs a finite length and a positive frequency");
    if (!instance)
        return;
    auto series = std::make_shared<const Series>(
        Series { key, length, frequency, startPitch, endPitch, startVolume, endVolume, useHaptics });
    if (delay > 0)
        Tweener::Instance().Delay(instance, delay, [self = instance, series] { self->Tick(series, 0); });
    else
        instance->Tick(series, 0);
}

// Plays one step and schedules the next. With length 0.25, frequency 0.1 and pitch 2 to 4, the
// steps at 0, 0.1 and 0.2 play at 2, 2.8 and 3.6, and the step at 0.3 ends the series. The end
// values are approached but not played.
void AudioController::Tick(const std::shared_ptr<const Series>& series, int step)
{
    // Each tick's time is counted from its index, so the count does not drift with rounding: t = 0, f, 2f, ...
    const float t = static_cast<float>(step) * series->frequency;
    // A length of zero or less stops here at step 0, so the division below has a positive divisor.
    if (t >= series->length)
        return;
    const float along = t / series->length;
    Play(series->key, series->startPitch + along * (series->endPitch - series->startPitch),
        series->startVolume + along * (series->endVolume - series->startVolume));
    // The pulse does not depend on whether Play made a sound: with the sounds switched off it is
    // still requested, and the haptics follow their own setting.
    if (series->useHaptics)
        HapticController::PlayClick();
    Tweener::Instance().Delay(this, series->frequency, [this, series, step] { Tick(series, step + 1); });
}

bool AudioController::AudioEnabled()
{
    return instance ? instance->_audioEnabled : true;
}

void AudioController::SetAudioEnabled(bool enabled)
{
    if (instance)
        instance->_audioEnabled = enabled;
}

float AudioController::Volume()
{
    return instance ? instance->_volume : 1.0f;
}

void AudioController::SetVolume(float volume)
{
    // Anything not above zero, NaN included, becomes silence, and anything above 1 becomes 1.
    if (instance)
        instance->_volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

bool AudioController::IsLoadingClip()
{
    return instance && instance->_loadingClip;
}

void AudioController::SetLoadingClip(bool loading)
{
    if (instance)
        instance->_loadingClip = loading;
}

void AudioController::SyncFromSettings()
{
    if (!SavesController::Exists())
        return;
    _synced = true;
    _audioEnabled = SavesController::GetBoolSetting(SoundsSetting, true);
    // An edited settings file may hold any number: the volume stays between silent and full.
    _volume = static_cast<float>(std::clamp(SavesController::GetIntSetting(VolumeSetting, 10), 0, 10)) / 10.0f;
}

void AudioController::Update()
{
    // Covers settings that load after construction; once synced, later changes arrive through the
    // setting signal.
    if (!_synced && SavesController::SettingsLoaded())
        SyncFromSettings();
    if (anim) {
        // Cleared before the call, so a series with invalid values is logged once and not again on
        // every frame.
        anim = false;
        try {
            SoundTransition(animKey, animLength, animFrequency, animStartPitch, animEndPitch, animStartVolume,
                animEndVolume, 0, true);
        } catch (const std::invalid_argument& error) {
            Log::Error(std::string("Test sound series: ") + error.what());
        }
    }
    _device.Update();
}

std::vector<std::string> AudioController::LiveSounds() const
{
    std::vector<std::string> names;
    names.reserve(_live.size());
    for (const Live& live : _live)
        names.push_back(live.name);
    return names;
}

void AudioController::OnDeviceChanged()
{
    Log::Info("Audio device was changed. Restarting audio output...");
    _device.PauseAll();
    _device.ResumeAll();
    _device.Reset();
}

} // namespace brannoch
