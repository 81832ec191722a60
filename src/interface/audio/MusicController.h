#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sigc++/connection.h>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

class MusicLoad;
class MusicSource;
class MusicTrack;

/// The background music. Outside the game scene the intro track plays; in the game scene a playlist of the shipped
/// tracks and the player's own, shuffled once on entering and then played round and round, each track fading out
/// near its end while the next one fades in and is announced by the song toast. One instance lives from the first
/// scene to the end of the program.
class MusicController {
public:
    static constexpr const char* MusicSetting = "music";
    static constexpr const char* VolumeSetting = "music_volume";
    /// The intro track, in the "Music" folder of the built-in resources.
    static constexpr const char* DefaultSoundtrack = "First Light by Nell Carrow.mp3";
    static constexpr const char* ManifestName = "MusicManifest.txt";
    /// How long before a track's end the change to the next one starts, beyond the fade-out.
    static constexpr float NextTrackLead = 2;
    static constexpr float PauseFade = 0.25f;

    /// Where the tracks are: the built-in resources (the intro and the manifest's tracks in its "Music" folder) and
    /// the player's data folder (every file under its "Music" folder).
    struct Folders {
        std::filesystem::path resources;
        std::filesystem::path data;
    };

    /// Becomes the player and starts the music of the scene shown now. Throws std::logic_error for a second one.
    MusicController(MusicSource& source, Folders where);
    ~MusicController();
    MusicController(const MusicController&) = delete;
    MusicController& operator=(const MusicController&) = delete;

    static MusicController* Instance();

    /// Plays the track at `path` in place of the current one: the old track goes on for `delay` seconds after the
    /// load began, fades out over `fadeOut` and the new one fades in over `fadeIn`. Nothing while music is off.
    void LoadSoundtrack(const std::filesystem::path& path, float fadeOut = 0, float fadeIn = 0, float delay = 0);
    void SwitchToDefaultSoundtrack();
    void UpdateMusicEnabled(bool enabled);
    /// `value` from 0 (silent) to 10 (full).
    void UpdateVolume(float value);
    void Pause();
    void Unpause();

    /// The names of a manifest's lines: line feeds and carriage returns both end a line, blanks around a name and
    /// empty lines do not count.
    static std::vector<std::string> ParseManifest(std::string_view text);

    bool MusicEnabled() const { return _musicEnabled; }
    bool Paused() const { return _paused; }
    bool IsMainScene() const { return _isMainScene; }
    bool IsLoading() const { return _isLoading; }
    float MusicVolume() const { return _volume; }
    const std::vector<std::filesystem::path>& SoundtrackPaths() const { return _soundtrackPaths; }
    std::size_t Soundtrack() const { return _soundtrack; }

    float fadeOutTime = 3;
    float fadeInTime = 3;
    /// Read afresh at each track change and each entry into the game scene.
    Folders folders;

private:
    class SourceVolume;
    struct LoadStep;

    void OnStartLoadingScene(const std::string& scene);
    void StartPlaylist();
    std::vector<std::filesystem::path> PlayerTracks() const;
    void Frame(float seconds);
    void CheckNextTrack();
    void AdvanceLoad(float seconds);
    void FailLoad(const std::string& error);
    void SwitchTo(std::shared_ptr<MusicTrack> track, const LoadStep& step);
    void CancelLoad();
    void ReleaseMarks();
    void FadeTo(float volume, float seconds);

    MusicSource& _source;
    std::unique_ptr<SourceVolume> _sourceVolume;
    float _volume = 1;
    bool _musicEnabled = true;
    std::vector<std::filesystem::path> _soundtrackPaths;
    std::size_t _soundtrack = 0;
    bool _paused = false;
    bool _pausePending = false;
    bool _startOnResume = false; // the track was changed while paused and has not played yet
    bool _isMainScene = false;
    bool _isLoading = false;
    std::unique_ptr<LoadStep> _load;
    std::size_t _failuresInRow = 0; // failed loads since the last track that started, while nothing played
    sigc::connection _frames;
    sigc::connection _scenes;
};

} // namespace brannoch
