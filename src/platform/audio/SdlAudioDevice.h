#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SdlMusicSource.h"

#include <cstdint>
#include <future>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace brannoch {

/// The sound output on SDL_mixer. Opening a device can take a while (a sound server to reach), so it happens on
/// a worker thread; until it is open, and for good when it cannot open, the output is silent. Each play resamples
/// its clip to the pitched speed and plays it on a mixer channel of its own.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Waits for an opening under way; true when sound reaches a device.
    bool WaitUntilOpen();
    /// The rate the device plays at, 0 while it is not open.
    int Rate() const { return _state == State::Open ? _rate : 0; }

    bool Audible() const override { return _state == State::Open; }
    Voice Play(const AudioClip& clip, float volume, float pitch) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void PauseAll() override;
    void ResumeAll() override;
    void Reset() override;
    MusicSource& Music() override { return _music; }
    void Update() override;

private:
    enum class State { Opening, Open, Silent };
    struct Opened {
        bool subsystem = false; // SDL's audio was started by this opening
        std::string error; // empty when the device is open
        std::string mpegError; // empty when MPEG music decodes
    };
    struct Playing {
        Voice voice;
        int channel;
        Mix_Chunk* chunk;
        std::vector<std::uint8_t> pcm; // the chunk plays from here
    };

    void StartOpening();
    static Opened Open(bool initialise);
    void FinishOpening(bool wait);
    void ReleaseAll();
    std::vector<Playing>::iterator Find(Voice voice);
    bool Sounding(const Playing& playing) const;
    void PollDeviceEvents();

    State _state = State::Opening;
    std::future<Opened> _opening;
    bool _subsystem = false;
    int _rate = 0;
    int _channels = 0;
    std::uint16_t _format = 0;
    std::vector<Playing> _playing;
    Voice _nextVoice = 1;
    SdlMusicSource _music { [this] { return _state == State::Open; } };
    bool _mixerInitialised = false;
};

} // namespace brannoch
