#pragma once

#include "core/random/RandomGenerator.h"

#include <cstdint>

namespace brannoch {

/// The shared generator of the interface, of list shuffles and random picks, and of the few world draws that are
/// not part of the simulation proper. It starts from the machine's entropy; seeding a game gives it the game's seed
/// as well, so that a loaded slot replays the same world from there on.
class GlobalRandom {
public:
    static void Seed(std::int32_t seed);
    /// Back to a fresh start from the machine's entropy.
    static void SeedFromEntropy();

    static std::int32_t Range(std::int32_t min, std::int32_t max);
    static float Range(float min, float max);
    /// Uniform in [0, 1).
    static double Value();

private:
    static RandomGenerator& Generator();
};

} // namespace brannoch
