/*
 * Accepts the calls of an audio device and does nothing with them, while music goes to a silent
 * source that still hands out tracks.
 */
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentMusicSource.h"

namespace brannoch {

/// The output when there is no sound device at all.
class SilentAudioDevice final : public AudioDevice {
public:
    bool Audible() const override { return false; }
    Voice Play(const AudioClip&, float, float) override { return 0; }
    void Stop(Voice) override { }
    bool IsPlaying(Voice) const override { return false; }
    void PauseAll() override { }
    void ResumeAll() override { }
    void Reset() override { }
    // The source is a member, so the reference ends with the device.
    MusicSource& Music() override { return _music; }
    void Update() override { }

private:
    SilentMusicSource _music;
};

} // namespace brannoch
