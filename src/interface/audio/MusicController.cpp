/*
 * Plays the background music: a shuffled playlist in the game scene and one default track
 * elsewhere. A track change is a LoadStep that Frame advances through waiting, loading, holding
 * and fading out until SwitchTo installs the new track. While a load is under way it holds the
 * shared loading mark in AudioController and the local _isLoading flag, which are released
 * together. Pausing fades first and stops the source later through a delay that Unpause can
 * cancel.
 */
#include "interface/audio/MusicController.h"

#include "core/math/ListExtensions.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "interface/animation/Animations.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/CurrentSongPanel.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicSource.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <stdexcept>

namespace brannoch {

namespace {
MusicController* instance = nullptr;
} // namespace

/// The source's volume as the animation helper fades it.
class MusicController::SourceVolume final : public VolumeSource {
public:
    explicit SourceVolume(MusicSource& source)
        : _source(source)
    { }
    float Volume() const override { return _source.Volume(); }
    void SetVolume(float volume) override { _source.SetVolume(volume); }

private:
    MusicSource& _source;
};

/// A track change under way, one frame at a time.
struct MusicController::LoadStep {
    // The phases run in this order, though a load may skip the last two when nothing is playing.
    // From Loading onwards the step owns the loading marks.
    enum class Phase { WaitingForMark, Loading, Holding, FadingOut };
    std::filesystem::path path;
    float fadeOut;
    float fadeIn;
    float delay;
    Phase phase = Phase::WaitingForMark;
    std::unique_ptr<MusicLoad> load;
    std::shared_ptr<MusicTrack> track;
    float loadTime = 0; // L: the seconds the load took so far
    float wait = 0; // seconds left of the hold or the fade-out
};

MusicController::MusicController(MusicSource& source, Folders where)
    : _source(source)
    , _sourceVolume(std::make_unique<SourceVolume>(source))
{
    folders = std::move(where);
    if (instance)
        throw std::logic_error("A second music player was created");
    instance = this;
    _frames = FrameClock::Instance().onFrame.connect([this](double seconds) { Frame(static_cast<float>(seconds)); });
    _scenes = ScenesController::ON_START_LOADING_SCENE().connect(
        [this](const std::string& scene) { OnStartLoadingScene(scene); });

    // The signal above reports scene loads still to come, so the present scene is read here.
    _isMainScene
        = ScenesController::Exists() && ScenesController::Instance().CurrentScene() == ScenesController::GameScene;
    if (SavesController::Exists()) {
        // An edited settings file may hold any number: the volume stays between silent and full.
        _volume = static_cast<float>(std::clamp(SavesController::GetIntSetting(VolumeSetting, 10), 0, 10)) / 10.0f;
        _musicEnabled = SavesController::GetBoolSetting(MusicSetting, true);
    }
    _source.SetVolume(_volume);
    if (_isMainScene)
        StartPlaylist();
    else
        SwitchToDefaultSoundtrack();
}

MusicController::~MusicController()
{
    // Cancels the delayed pause, then the volume fade, which is registered under a different key.
    // CancelLoad then gives back the shared mark if this player holds it, so that it does not stay
    // set after the player is gone.
    Tweener::Instance().Kill(this);
    Tweener::Instance().Kill(_sourceVolume->Key(AnimationTarget::Channel::Volume));
    CancelLoad();
    _frames.disconnect();
    _scenes.disconnect();
    if (instance == this)
        instance = nullptr;
}

MusicController* MusicController::Instance()
{
    return instance;
}

// Returns the trimmed, non-blank lines. Each \r and \n ends a line, so "\r\n" yields an extra
// empty line that is skipped: "a\r\n\r\n b " gives "a" and "b". Empty text gives an empty list.
std::vector<std::string> MusicController::ParseManifest(std::string_view text)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \t\f\v");
        if (first != std::string_view::npos) {
            line = line.substr(first, line.find_last_not_of(" \t\f\v") - first + 1);
            names.emplace_back(line);
        }
        start = end + 1;
    }
    return names;
}

void MusicController::OnStartLoadingScene(const std::string& scene)
{
    const bool main = scene == ScenesController::GameScene;
    // Moving between two scenes that are both outside the game lets the current track play on.
    if (main == _isMainScene)
        return;
    _isMainScene = main;
    if (main)
        StartPlaylist();
    else
        SwitchToDefaultSoundtrack();
}

void MusicController::SwitchToDefaultSoundtrack()
{
    LoadSoundtrack(folders.resources / "Music" / DefaultSoundtrack, fadeOutTime, fadeInTime, 0);
}

// The manifest is read before the old list is cleared, so a read error leaves both the list and
// the current music as they were. The player's own tracks join the listed ones before the shuffle.
void MusicController::StartPlaylist()
{
    FileSystem& files = FileSystem::Current();
    const std::filesystem::path music = folders.resources / "Music";
    std::vector<std::string> names;
    try {
        names = ParseManifest(files.ReadFile(music / ManifestName));
    } catch (const IoError& error) {
        Log::Error(std::string("Failed to load manifest: ") + error.what());
        return;
    }
    _soundtrackPaths.clear();
    for (const std::string& name : names)
        _soundtrackPaths.push_back(music / name);
    const std::vector<std::filesystem::path> own = PlayerTracks();
    _soundtrackPaths.insert(_soundtrackPaths.end(), own.begin(), own.end());
    if (_soundtrackPaths.empty()) {
        Log::Warning("No music files found for the main scene.");
        return;
    }
    ListExtensions::Shuffle(_soundtrackPaths);
    _soundtrack = 0;
    _failuresInRow = 0;
    LoadSoundtrack(_soundtrackPaths.front(), fadeOutTime, fadeInTime, 0);
}

// Walks the folders with a stack instead of recursion. Inner folders are pushed in reverse so that
// they are visited in listed order. Files are taken whatever their extension, and a read error
// returns those found so far.
std::vector<std::filesystem::path> MusicController::PlayerTracks() const
{
    FileSystem& files = FileSystem::Current();
    std::vector<std::filesystem::path> tracks;
    std::vector<std::filesystem::path> pending { folders.data / "Music" };
    try {
        if (!files.IsDirectory(pending.front()))
            return tracks;
        while (!pending.empty()) {
            const std::filesystem::path folder = pending.back();
            pending.pop_back();
            for (const std::filesystem::path& file : files.ListFiles(folder))
                tracks.push_back(file);
            const std::vector<std::filesystem::path> inner = files.ListDirectories(folder);
            // A linked folder could lead back to one above it; the player's own folders are enough.
            for (auto it = inner.rbegin(); it != inner.rend(); ++it)
                if (!files.IsLink(*it))
                    pending.push_back(*it);
        }
    } catch (const IoError& error) {
        Log::Warning(std::string("Cannot read the player's music: ") + error.what());
    }
    return tracks;
}

void MusicController::Frame(float seconds)
{
    if (_load)
        AdvanceLoad(seconds);
    CheckNextTrack();
}

// Starts the next change early enough for the old track to fade before it ends. If fadeOutTime
// were 2 and NextTrackLead 1, the change would begin with 3 seconds left: one for loading and two
// for the fade.
void MusicController::CheckNextTrack()
{
    if (_paused || _isLoading || !_isMainScene || !_source.IsPlaying() || !_musicEnabled || _soundtrackPaths.empty())
        return;
    // A track whose length is not known yet has no end to count down to.
    const double length = _source.Length();
    if (!(length > 0) || length - _source.Position() > static_cast<double>(fadeOutTime + NextTrackLead))
        return;
    // Wraps round without a new shuffle: with three tracks, index 2 is followed by 0.
    _soundtrack = (_soundtrack + 1) % _soundtrackPaths.size();
    LoadSoundtrack(_soundtrackPaths.at(_soundtrack), fadeOutTime, fadeInTime, NextTrackLead);
}

// Replaces any change already under way. The immediate call with zero seconds lets the load begin
// in this frame if the mark is free.
void MusicController::LoadSoundtrack(const std::filesystem::path& path, float fadeOut, float fadeIn, float delay)
{
    if (!_musicEnabled)
        return;
    CancelLoad();
    _load = std::make_unique<LoadStep>();
    _load->path = path;
    _load->fadeOut = fadeOut;
    _load->fadeIn = fadeIn;
    _load->delay = delay;
    AdvanceLoad(0);
}

void MusicController::CancelLoad()
{
    if (!_load)
        return;
    // A step still waiting does not own the mark; releasing it here would clear the mark of
    // another load.
    if (_load->phase != LoadStep::Phase::WaitingForMark)
        ReleaseMarks();
    _load.reset();
}

void MusicController::ReleaseMarks()
{
    AudioController::SetLoadingClip(false);
    _isLoading = false;
}

// Advances the change by one frame. Phases that return are finished for this frame, while those
// that break go on to the hold check below the switch. SwitchTo and FailLoad destroy the step, so
// nothing may use it after either call.
void MusicController::AdvanceLoad(float seconds)
{
    LoadStep& step = *_load;
    switch (step.phase) {
    case LoadStep::Phase::WaitingForMark:
        if (AudioController::IsLoadingClip())
            return;
        AudioController::SetLoadingClip(true);
        _isLoading = true;
        step.phase = LoadStep::Phase::Loading;
        step.load = _source.Load(step.path);
        return;
    case LoadStep::Phase::Loading: {
        step.loadTime += seconds;
        if (!step.load->Ready())
            return;
        try {
            step.track = step.load->Take();
        } catch (const AudioError& error) {
            FailLoad(error.what());
            return;
        }
        step.load.reset();
        // With nothing audible to fade out, the delay and the fade are skipped.
        if (!_source.IsPlaying() || _paused) {
            SwitchTo(std::move(step.track), step);
            return;
        }
        step.phase = LoadStep::Phase::Holding;
        // Time spent loading counts towards the delay. With a delay of 2 and a load of 0.5
        // seconds, 1.5 seconds of hold remain; a load of 3 seconds leaves none.
        step.wait = std::max(0.0f, step.delay - step.loadTime);
        step.loadTime = std::max(step.loadTime, step.delay);
        break;
    }
    case LoadStep::Phase::Holding:
        step.wait -= seconds;
        break;
    case LoadStep::Phase::FadingOut:
        step.wait -= seconds;
        if (step.wait > 0)
            return;
        _source.Stop();
        SwitchTo(std::move(step.track), step);
        return;
    }
    // Holding: once the delay has passed, the old track fades out, cut at once when the load ran long.
    if (step.wait > 0)
        return;
    step.phase = LoadStep::Phase::FadingOut;
    // A load longer than the delay shortens the fade. With a fade-out of 1.5 and a delay of 2, a
    // load of 0.5 seconds keeps the full 1.5, one of 3 seconds leaves 0.5, and one of 4 seconds
    // leaves 0.
    step.wait = std::max(0.0f, step.fadeOut + step.delay - step.loadTime);
    FadeTo(0, step.wait);
    if (step.wait <= 0) {
        _source.Stop();
        SwitchTo(std::move(step.track), step);
    }
}

void MusicController::FailLoad(const std::string& error)
{
    Log::Error("Cannot play " + _load->path.filename().string() + ": " + error);
    // The step is moved out because the retry below needs its fade times after _load is gone. The
    // marks are released first so that the retry can claim them. With three tracks, the first and
    // second failures in a row try another entry and the third gives up.
    const LoadStep failed = std::move(*_load);
    ReleaseMarks();
    _load.reset();
    // With nothing playing, one unreadable file would mean silence until the scene changes: the next entry is tried
    // instead, once round the playlist at most.
    if (_isMainScene && !_paused && !_source.IsPlaying() && !_soundtrackPaths.empty()
        && ++_failuresInRow < _soundtrackPaths.size()) {
        _soundtrack = (_soundtrack + 1) % _soundtrackPaths.size();
        LoadSoundtrack(_soundtrackPaths.at(_soundtrack), failed.fadeOut, failed.fadeIn, 0);
    }
}

void MusicController::SwitchTo(std::shared_ptr<MusicTrack> track, const LoadStep& step)
{
    // The step belongs to _load, so the values still needed are copied before the reset destroys
    // it.
    const std::filesystem::path path = step.path;
    const float fadeIn = step.fadeIn;
    _load.reset();
    // Takes the volume to zero before the new track starts, so that it fades in from silence.
    FadeTo(0, 0);
    _source.SetTrack(std::move(track));
    // A track that arrives while the music is paused starts when it resumes.
    _startOnResume = _paused;
    if (!_paused) {
        _source.Play();
        FadeTo(_volume, fadeIn);
    }
    // A successful switch ends the run of failures, so only consecutive ones count towards the
    // limit.
    _failuresInRow = 0;
    if (CurrentSongPanel* panel = CurrentSongPanel::Instance())
        panel->Animate(path.stem().string());
    ReleaseMarks();
}

void MusicController::FadeTo(float volume, float seconds)
{
    Animations::Instance().VolumeTransition(*_sourceVolume, volume, seconds);
}

void MusicController::UpdateMusicEnabled(bool enabled)
{
    if (enabled == _musicEnabled)
        return;
    if (enabled) {
        // Set before the calls below, since Unpause and LoadSoundtrack do nothing while the music
        // is disabled. Switching off clears the flag only after Pause for the same reason.
        _musicEnabled = true;
        // Switched back on before a pause took hold, the track never stopped: it only fades back in.
        if (_paused || _pausePending) {
            Unpause();
        } else {
            SwitchToDefaultSoundtrack();
        }
        return;
    }
    if (!_paused)
        Pause();
    _musicEnabled = false;
}

// Fades first and pauses the source only when PauseFade has passed. Until then _paused stays false
// and _pausePending marks the gap.
void MusicController::Pause()
{
    if (!_musicEnabled)
        return;
    FadeTo(0, PauseFade);
    _pausePending = true;
    Tweener::Instance().Delay(this, PauseFade, [this] {
        _pausePending = false;
        _source.Pause();
        _paused = true;
    });
}

void MusicController::Unpause()
{
    if (!_musicEnabled)
        return;
    // Cancels a pause that has not taken hold yet; left running, it would stop the music again
    // just after this call.
    Tweener::Instance().Kill(this);
    _pausePending = false;
    // A track installed during the pause has not been started, so it needs Play; otherwise the
    // source resumes.
    if (_startOnResume)
        _source.Play();
    else
        _source.Resume();
    _startOnResume = false;
    FadeTo(_volume, PauseFade);
    _paused = false;
}

// Takes the scale of 0 to 10: 7 becomes 0.7, 25 becomes 1, and a negative value or NaN becomes 0.
void MusicController::UpdateVolume(float value)
{
    _volume = value > 0 ? std::min(value, 10.0f) / 10.0f : 0.0f;
    FadeTo(_volume, PauseFade);
}

} // namespace brannoch
