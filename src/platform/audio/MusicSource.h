#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace brannoch {

/// A track read for the music source; it decodes while it plays.
class MusicTrack {
public:
    virtual ~MusicTrack() = default;
};

/// A track on its way in. The file is read in the background; `Ready` tells when it has arrived and `Take` then hands
/// the track over, or throws AudioError when it cannot be played.
class MusicLoad {
public:
    virtual ~MusicLoad() = default;
    virtual bool Ready() = 0;
    virtual std::shared_ptr<MusicTrack> Take() = 0;
};

/// The one source the background music plays from, beside the sound effects' voices. It holds one track at a time.
/// A source without a device accepts every call and stays silent.
class MusicSource {
public:
    virtual ~MusicSource() = default;

    /// Starts reading the file at `path` (a path, never an address). A name ending in ".mp3", in any case, is read as
    /// MPEG audio, any other as WAV.
    virtual std::unique_ptr<MusicLoad> Load(const std::filesystem::path& path) = 0;
    /// Stops what plays and holds `track` instead, ready to play from its start.
    virtual void SetTrack(std::shared_ptr<MusicTrack> track) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    /// Playing, and not paused.
    virtual bool IsPlaying() const = 0;
    /// Seconds into the track, and its length in seconds (0 when unknown).
    virtual double Position() const = 0;
    virtual double Length() const = 0;
    /// 0 to 1.
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;

    /// Whether a file of this name is read as MPEG audio.
    static bool IsMpeg(const std::filesystem::path& path);
};

} // namespace brannoch
