/*
 * Builds a whole WAV file in memory: a 44-byte header, then the samples as little-endian 16-bit
 * integers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch::testing {

/// The bytes of a 16-bit PCM WAV file holding `samples` (interleaved, -1 to 1).
inline std::string WavBytes(int rate, int channels, const std::vector<float>& samples)
{
    std::string bytes;
    // Appends the low `size` bytes of the value, lowest first, whatever the host's byte order:
    // put(36, 4) gives 24 00 00 00 in hex.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size leaves out the 8 bytes up to and including itself: 36 more header bytes and
    // the data, so two samples give 40.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    for (const float sample : samples)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    return bytes;
}

} // namespace brannoch::testing
