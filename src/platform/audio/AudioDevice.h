#pragma once

#include <cstdint>
#include <sigc++/signal.h>

namespace brannoch {

class AudioClip;
class MusicSource;

/// The game's sound output. Sound effects play on voices: each play of a clip is its own voice, so plays overlap.
/// An output without a device is silent: it accepts every call and plays nothing, and the game carries on.
///
/// Every call comes from the main thread. The music player's single streaming source sits beside the voices, on a
/// stream of its own that the voices never take.
class AudioDevice {
public:
    /// A playing sound; 0 is a play that never started.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    /// Whether sound reaches a device now.
    virtual bool Audible() const = 0;
    /// Starts `clip` once at `volume` (0 to 1) and `pitch` (a speed factor that `PitchCurve` bends). The clip may
    /// be dropped as soon as this returns.
    virtual Voice Play(const AudioClip& clip, float volume, float pitch) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    /// Closes the output and opens it again with the same configuration; what played is stopped.
    virtual void Reset() = 0;
    /// The background music's source; it lives as long as the output.
    virtual MusicSource& Music() = 0;
    /// Once a frame: finishes an opening, lets go of the voices that ended and reports a new output device.
    virtual void Update() = 0;

    /// Raised by `Update` when a new output device appeared.
    sigc::signal<void()> onDeviceChanged;
};

} // namespace brannoch
