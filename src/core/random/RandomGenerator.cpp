/*
 * Turns a seed or entropy into a 64-bit state and an odd increment, and steps that state once for
 * each 32-bit output. All draws are built on that output: a float takes one step, an integer range
 * takes one or more, or none when its ends are equal.
 */
#include "core/random/RandomGenerator.h"

#include <cmath>
#include <random>
#include <utility>

namespace brannoch {

namespace {
std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

/// Uniform in [0, span) without the bias of a plain remainder.
std::uint32_t Below(RandomGenerator& generator, std::uint32_t span)
{
    // The lowest 2^32 mod span outputs are rejected so that the rest divide evenly: for span 10
    // the threshold is 6, leaving 4294967290 values. The span must not be 0; Range returns early
    // for equal ends.
    const std::uint32_t threshold = static_cast<std::uint32_t>(0u - span) % span;
    while (true) {
        const std::uint32_t x = generator.NextUInt32();
        if (x >= threshold)
            return x % span;
    }
}
} // namespace

RandomGenerator::RandomGenerator(std::uint64_t state, std::uint64_t increment)
    : _increment(increment | 1u)
{
    // The state is 0 here; this step brings in the increment, and the one after the addition mixes
    // the given state through.
    NextUInt32();
    _state += state;
    NextUInt32();
}

RandomGenerator::RandomGenerator(std::int32_t seed)
{
    std::uint64_t mix = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
    const std::uint64_t state = SplitMix(mix);
    const std::uint64_t increment = SplitMix(mix);
    *this = RandomGenerator(state, increment);
}

namespace {
RandomGenerator::EntropySource& Entropy()
{
    static RandomGenerator::EntropySource source;
    return source;
}
} // namespace

void RandomGenerator::SetEntropySource(EntropySource source)
{
    Entropy() = std::move(source);
}

RandomGenerator RandomGenerator::FromEntropy()
{
    if (const EntropySource& source = Entropy()) {
        // Taken in its own statement, as the order in which arguments are evaluated is unspecified
        // and a fixed sequence must repeat.
        const std::uint64_t state = source();
        return RandomGenerator(state, source());
    }
    std::random_device device;
    const std::uint64_t state = (static_cast<std::uint64_t>(device()) << 32) | device();
    const std::uint64_t increment = (static_cast<std::uint64_t>(device()) << 32) | device();
    return RandomGenerator(state, increment);
}

std::uint32_t RandomGenerator::NextUInt32()
{
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ull + _increment;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined for this type, into 0 when rotation is 0.
    return (shifted >> rotation) | (shifted << ((0u - rotation) & 31u));
}

double RandomGenerator::NextDouble()
{
    return static_cast<double>(NextUInt32()) / 4294967296.0;
}

std::int32_t RandomGenerator::Range(std::int32_t min, std::int32_t max)
{
    if (min == max)
        return min;
    if (min < max) {
        // Subtracting in 64 bits avoids overflow; the widest int32 range gives 4294967295, which
        // still fits.
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<std::int32_t>(min + static_cast<std::int64_t>(Below(*this, span)));
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    // Counts down from min: Range(5, 2) has span 3 and gives 5, 4 or 3.
    return static_cast<std::int32_t>(min - static_cast<std::int64_t>(Below(*this, span)));
}

float RandomGenerator::Range(float min, float max)
{
    const double r = NextDouble();
    const auto value = static_cast<float>(r * (static_cast<double>(max) - min) + min);
    // Rounding to single precision can land on the excluded end.
    if (min < max && value >= max)
        return std::nextafter(max, min);
    return value;
}

} // namespace brannoch
