#pragma once

#include "interface/audio/AudioData.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch {

class AudioClip;
class AudioDevice;

/// The interface's sound effects: every click, refusal, page turn and slider step answers with a short sound,
/// played by key from the sound table at a pitch and volume of the caller's choice. One instance lives from the
/// first scene to the end of the program; the static operations reach it and do nothing while there is none.
class AudioController {
public:
    /// The settings this controller follows.
    static constexpr const char* SoundsSetting = "sounds";
    static constexpr const char* VolumeSetting = "sounds_volume";

    explicit AudioController(AudioDevice& device);
    ~AudioController();
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    static AudioController* Instance();

    /// Adds a sound to the table; a later sound with the same key replaces the earlier one.
    void AddSound(const std::string& key, std::shared_ptr<const AudioClip> clip);
    /// Adds every WAV file of `folder`, each under its file name without the extension. Returns the count added;
    /// a file that does not decode is logged and left out.
    int AddSounds(const std::filesystem::path& folder);
    bool HasSound(const std::string& key) const { return _sounds.contains(key); }

    static void PlaySound(const std::string& key, float pitch = 1, float volume = 1);
    static void PlaySound(const AudioData& sound);
    static void PlayClickSound();
    static void PlaySwipeSound();
    static void PlayErrorSound();
    /// Plays `key` every `frequency` seconds for `length` seconds after `delay`, its pitch and volume factor moving
    /// in a straight line from their start to their end values; with `useHaptics` each play also pulses a click.
    /// Throws std::invalid_argument for a frequency that is not positive.
    static void SoundTransition(const std::string& key, float length, float frequency, float startPitch, float endPitch,
        float startVolume, float endVolume, float delay = 0, bool useHaptics = true);

    static bool AudioEnabled();
    static void SetAudioEnabled(bool enabled);
    /// The master volume of the sound effects, 0 to 1.
    static float Volume();
    static void SetVolume(float volume);
    /// The music player's mark that a track is being loaded; one load at a time.
    static bool IsLoadingClip();
    static void SetLoadingClip(bool loading);

    /// Reads "sounds" and "sounds_volume" again (also done by itself once the settings are loaded).
    void SyncFromSettings();
    /// Once a frame: the output's own upkeep and the test series.
    void Update();

    /// The sounds playing now, each named "Sound (" + key + ")"; each lives for its clip's length in real time.
    std::vector<std::string> LiveSounds() const;

    // The standard sounds; a scene may change them.
    std::string clickSound = "click_2";
    float clickPitch = 20;
    float clickVolume = 1;
    std::string swipeSound = "swipe";
    float swipePitch = 1.5f;
    float swipeVolume = 0.8f;
    std::string errorSound = "error";
    float errorPitch = 1;
    float errorVolume = 1;

    // A series to listen to while tuning: set `anim` and the next frame plays it once.
    bool anim = false;
    std::string animKey = "slider";
    float animLength = 0.25f;
    float animFrequency = 0.01f;
    float animStartPitch = 2;
    float animEndPitch = 4;
    float animStartVolume = 1;
    float animEndVolume = 0.5f;

private:
    struct Live {
        std::uint64_t id;
        std::string name;
        std::uint64_t voice;
    };
    struct Series;

    void Play(const std::string& key, float pitch, float volume);
    void Tick(const std::shared_ptr<const Series>& series, int step);
    void OnDeviceChanged();

    AudioDevice& _device;
    std::map<std::string, std::shared_ptr<const AudioClip>> _sounds;
    std::vector<Live> _live;
    std::uint64_t _nextLive = 1;
    bool _audioEnabled = true;
    float _volume = 1;
    bool _loadingClip = false;
    bool _synced = false;
    sigc::connection _frames;
    sigc::connection _settings;
    sigc::connection _deviceChanged;
};

} // namespace brannoch
