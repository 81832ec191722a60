#pragma once

#include <cstdint>
#include <functional>

namespace brannoch {

/// A small, fast generator whose draws depend on its seed alone: the same seed gives the same sequence on every
/// machine and compiler, because ranges are mapped here by integer arithmetic rather than by the standard library's
/// distributions. (A permuted congruential generator with 64 bits of state.)
class RandomGenerator {
public:
    explicit RandomGenerator(std::int32_t seed);
    /// A generator seeded from the machine's entropy, for draws that need not be reproducible.
    static RandomGenerator FromEntropy();
    /// Where `FromEntropy` takes its numbers from: the machine by default. Scripted careers and benchmarks put a
    /// fixed sequence in its place, so that a whole career repeats; an empty function gives the machine back.
    using EntropySource = std::function<std::uint64_t()>;
    static void SetEntropySource(EntropySource source);

    std::uint32_t NextUInt32();
    /// Uniform in [0, 1).
    double NextDouble();
    /// Uniform in [min, max); `min` when they are equal, and in (max, min] when max is the smaller.
    std::int32_t Range(std::int32_t min, std::int32_t max);
    /// Uniform in [min, max), worked out in double precision.
    float Range(float min, float max);

private:
    RandomGenerator(std::uint64_t state, std::uint64_t increment);
    std::uint64_t _state = 0;
    std::uint64_t _increment = 0;
};

} // namespace brannoch
