#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace brannoch {

/// A sound that cannot be read or played.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One decoded sound, kept in memory as interleaved 32-bit float samples at its own rate. Clips never change once
/// made, so one clip can play many times at once.
class AudioClip {
public:
    AudioClip(int rate, int channels, std::vector<float> samples);

    /// Decodes the bytes of a WAV file; throws AudioError when they are not one.
    static std::shared_ptr<const AudioClip> FromWav(std::string_view bytes);

    int Rate() const { return _rate; }
    int Channels() const { return _channels; }
    const std::vector<float>& Samples() const { return _samples; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    /// The length at its natural speed.
    double Seconds() const { return static_cast<double>(Frames()) / _rate; }

private:
    int _rate;
    int _channels;
    std::vector<float> _samples;
};

} // namespace brannoch
