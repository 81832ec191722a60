/*
 * Passes every call to one generator, built from entropy on first use and replaced as a whole when
 * reseeded.
 */
#include "core/random/GlobalRandom.h"

namespace brannoch {

RandomGenerator& GlobalRandom::Generator()
{
    static RandomGenerator generator = RandomGenerator::FromEntropy();
    return generator;
}

void GlobalRandom::Seed(std::int32_t seed)
{
    // The old generator is overwritten, so the same seed restarts the same sequence.
    Generator() = RandomGenerator(seed);
}

void GlobalRandom::SeedFromEntropy()
{
    Generator() = RandomGenerator::FromEntropy();
}

std::int32_t GlobalRandom::Range(std::int32_t min, std::int32_t max)
{
    return Generator().Range(min, max);
}

float GlobalRandom::Range(float min, float max)
{
    return Generator().Range(min, max);
}

double GlobalRandom::Value()
{
    return Generator().NextDouble();
}

} // namespace brannoch
