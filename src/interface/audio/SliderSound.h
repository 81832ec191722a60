#pragma once

#include <string>

namespace brannoch {

/// The ticks of a slider being moved. A fast drag ticks at most about every 0.05 s, and a tick is the quieter the
/// sooner it follows the previous one, so a sweep sounds like a ratchet and not like a buzz.
class SliderSound {
public:
    static constexpr double Hold = 0.1; // the quiet time a tick starts
    static constexpr double Gap = 0.05; // ticks come no closer than this

    std::string sound = "slider";
    float pitch = 1.5f;
    float volume = 0.8f;

    void OnValueChanged();
    /// What is left of the quiet time after the last tick, in seconds.
    double SoundDelay() const;

private:
    double _soundDelay = 0;
    double _since = 0; // when `_soundDelay` was last set, on the frame clock
};

} // namespace brannoch
