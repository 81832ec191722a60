#pragma once

#include "platform/audio/MusicSource.h"

namespace brannoch {

/// The music source when there is no sound device: every track arrives at once and nothing ever plays.
class SilentMusicSource final : public MusicSource {
public:
    std::unique_ptr<MusicLoad> Load(const std::filesystem::path& path) override;
    void SetTrack(std::shared_ptr<MusicTrack>) override { }
    void Play() override { }
    void Pause() override { }
    void Resume() override { }
    void Stop() override { }
    bool IsPlaying() const override { return false; }
    double Position() const override { return 0; }
    double Length() const override { return 0; }
    float Volume() const override { return _volume; }
    void SetVolume(float volume) override { _volume = volume; }

private:
    float _volume = 1;
};

} // namespace brannoch
