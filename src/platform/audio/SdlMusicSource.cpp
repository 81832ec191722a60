/*
 * Plays one track at a time on SDL_mixer's music stream. A load reads the file on another thread;
 * Take wraps the bytes in a track, decodes it at once if the output is open, and registers it with
 * the source. Suspend frees the decoders before the output closes, and Restore builds the current
 * track's decoder anew from the bytes kept in memory. While the output is closed, Play, Pause,
 * Stop and SetVolume just record what was asked.
 */
#include "platform/audio/SdlMusicSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/files/FileSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <future>
#include <string>
#include <system_error>

namespace brannoch {

/// A track's file in memory and, while the output is open, the decoder that plays from it.
class SdlMusicTrack final : public MusicTrack {
public:
    SdlMusicTrack(std::string bytes, bool mpeg)
        : _bytes(std::move(bytes))
        , _mpeg(mpeg)
    { }
    ~SdlMusicTrack() override { Release(); }
    SdlMusicTrack(const SdlMusicTrack&) = delete;
    SdlMusicTrack& operator=(const SdlMusicTrack&) = delete;

    Mix_Music* Music() const { return _music; }

    /// Makes the decoder; throws AudioError when the bytes are not a track of the kind the name promised.
    Mix_Music* Decode()
    {
        if (_music)
            return _music;
        // SDL does not copy the block, so _bytes must stay unchanged for as long as the decoder
        // lives. SDL refuses an empty block, so an empty file fails here.
        SDL_RWops* bytes = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
        if (!bytes)
            throw AudioError(SDL_GetError());
        // The last argument hands the reader to the mixer, which closes it even when loading
        // fails.
        _music = Mix_LoadMUSType_RW(bytes, _mpeg ? MUS_MP3 : MUS_WAV, 1);
        if (!_music) {
            const std::string error = Mix_GetError();
            throw AudioError(error.empty() ? "the file does not decode" : error);
        }
        return _music;
    }

    void Release()
    {
        if (_music)
            Mix_FreeMusic(_music);
        _music = nullptr;
    }

private:
    std::string _bytes; // the decoder reads from here
    bool _mpeg;
    Mix_Music* _music = nullptr;
};

// Keeps a reference to its source, which must still exist when Take registers the track there.
class SdlMusicLoad final : public MusicLoad {
public:
    SdlMusicLoad(SdlMusicSource& source, const std::filesystem::path& path)
        : _source(source)
        , _mpeg(MusicSource::IsMpeg(path))
    {
        FileSystem& files = FileSystem::Current();
        try {
            // The path is captured by copy, since the task may still run after the constructor has
            // returned.
            _bytes = std::async(std::launch::async, [&files, path] { return files.ReadFile(path); });
        } catch (const std::system_error&) {
            // No thread to spare: the file is read here and now.
            std::promise<std::string> read;
            try {
                read.set_value(files.ReadFile(path));
            } catch (...) {
                // A failed read is kept in the future, so Take reports it just as it would from
                // the thread.
                read.set_exception(std::current_exception());
            }
            _bytes = read.get_future();
        }
    }
    ~SdlMusicLoad() override
    {
        if (_bytes.valid())
            _bytes.wait();
    }
    SdlMusicLoad(const SdlMusicLoad&) = delete;
    SdlMusicLoad& operator=(const SdlMusicLoad&) = delete;

    bool Ready() override
    {
        return !_bytes.valid() || _bytes.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    std::shared_ptr<MusicTrack> Take() override
    {
        if (!_bytes.valid())
            throw AudioError("the track was taken already");
        std::string bytes;
        try {
            // Waits if the read is still going on, and leaves the future invalid even when it
            // throws, so a second Take is refused.
            bytes = _bytes.get();
        } catch (const IoError& error) {
            throw AudioError(error.what());
        }
        auto track = std::make_shared<SdlMusicTrack>(std::move(bytes), _mpeg);
        // A file that does not decode fails here, and not when it is due to play.
        if (_source._open())
            track->Decode();
        _source.Adopt(track);
        return track;
    }

private:
    SdlMusicSource& _source;
    bool _mpeg;
    std::future<std::string> _bytes;
};

SdlMusicSource::SdlMusicSource(std::function<bool()> open)
    : _open(std::move(open))
{ }

SdlMusicSource::~SdlMusicSource()
{
    Suspend();
}

void SdlMusicSource::Adopt(const std::shared_ptr<SdlMusicTrack>& track)
{
    // The list holds tracks weakly and keeps none alive; the entries of destroyed ones are swept
    // out here.
    std::erase_if(_tracks, [](const std::weak_ptr<SdlMusicTrack>& t) { return t.expired(); });
    _tracks.push_back(track);
}

std::unique_ptr<MusicLoad> SdlMusicSource::Load(const std::filesystem::path& path)
{
    return std::make_unique<SdlMusicLoad>(*this, path);
}

void SdlMusicSource::SetTrack(std::shared_ptr<MusicTrack> track)
{
    // Must come before the swap: Stop looks at the old track's decoder to decide whether to halt.
    Stop();
    _track = std::dynamic_pointer_cast<SdlMusicTrack>(track);
}

void SdlMusicSource::Play()
{
    if (!_track)
        return;
    // Recorded even while the output is closed, so that Restore starts the track once it opens.
    _playing = true;
    _paused = false;
    if (!_open())
        return;
    try {
        if (Mix_PlayMusic(_track->Decode(), 0) != 0)
            _playing = false;
    } catch (const AudioError&) {
        _playing = false;
    }
    SetVolume(_volume);
}

void SdlMusicSource::Pause()
{
    _paused = true;
    if (_open())
        Mix_PauseMusic();
}

void SdlMusicSource::Resume()
{
    _paused = false;
    if (_open())
        Mix_ResumeMusic();
}

void SdlMusicSource::Stop()
{
    _playing = false;
    _paused = false;
    if (_open() && _track && _track->Music())
        Mix_HaltMusic();
}

bool SdlMusicSource::IsPlaying() const
{
    // The mixer counts paused music as playing, hence the test of _paused.
    return _playing && !_paused && _track && _track->Music() && _open() && Mix_PlayingMusic() != 0;
}

double SdlMusicSource::Position() const
{
    if (!_track || !_track->Music())
        return 0;
    return std::max(0.0, Mix_GetMusicPosition(_track->Music()));
}

double SdlMusicSource::Length() const
{
    if (!_track || !_track->Music())
        return 0;
    return std::max(0.0, Mix_MusicDuration(_track->Music()));
}

void SdlMusicSource::SetVolume(float volume)
{
    // NaN fails the comparison and becomes 0. With the mixer's maximum of 128, a volume of 0.5 is
    // sent as 64 and 1.7 as 128.
    _volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
    if (_open())
        Mix_VolumeMusic(static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME)));
}

void SdlMusicSource::Suspend()
{
    // Read first, because Position falls to 0 once the decoder is gone.
    _suspendedAt = Position();
    if (_open() && _track && _track->Music())
        Mix_HaltMusic();
    for (const std::weak_ptr<SdlMusicTrack>& weak : _tracks)
        if (const auto track = weak.lock())
            track->Release();
}

void SdlMusicSource::Restore()
{
    if (!_open())
        return;
    SetVolume(_volume);
    if (!_track || !_playing)
        return;
    // Play clears _paused, so it is saved here and applied again after the seek.
    const bool paused = _paused;
    Play();
    if (_suspendedAt > 0)
        Mix_SetMusicPosition(_suspendedAt);
    if (paused)
        Pause();
    _suspendedAt = 0;
}

} // namespace brannoch
