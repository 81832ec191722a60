#pragma once

#include "platform/audio/MusicSource.h"

#include <functional>
#include <memory>
#include <vector>

namespace brannoch {

class SdlMusicTrack;

/// The music source on SDL_mixer's music stream. A track's file is read into memory on a worker thread and decoded
/// from there while it plays, so a long track costs its compressed size and no stall. While the output is closed
/// (opening, reset, or no device at all) tracks still arrive, but nothing plays.
class SdlMusicSource final : public MusicSource {
public:
    /// `open` tells whether the output is open now.
    explicit SdlMusicSource(std::function<bool()> open);
    ~SdlMusicSource() override;
    SdlMusicSource(const SdlMusicSource&) = delete;
    SdlMusicSource& operator=(const SdlMusicSource&) = delete;

    std::unique_ptr<MusicLoad> Load(const std::filesystem::path& path) override;
    void SetTrack(std::shared_ptr<MusicTrack> track) override;
    void Play() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    bool IsPlaying() const override;
    double Position() const override;
    double Length() const override;
    float Volume() const override { return _volume; }
    void SetVolume(float volume) override;

    /// Before the output closes: lets go of every decoder, remembering where the track was.
    void Suspend();
    /// After the output opened again: the track that played goes on from where it was.
    void Restore();

private:
    friend class SdlMusicLoad;
    void Adopt(const std::shared_ptr<SdlMusicTrack>& track);

    std::function<bool()> _open;
    std::shared_ptr<SdlMusicTrack> _track;
    std::vector<std::weak_ptr<SdlMusicTrack>> _tracks; // every decoder made, to free before the output closes
    float _volume = 1;
    bool _playing = false; // asked to play, and not stopped
    bool _paused = false;
    double _suspendedAt = 0;
};

} // namespace brannoch
