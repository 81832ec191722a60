#pragma once

#include "core/random/GameRandom.h"

namespace brannoch {

/// Where the game's random source keeps its seed: the loaded slot's "random_seed" file.
class SlotSeedFile {
public:
    static GameRandom::SeedFile OfLoadedSlot();
};

} // namespace brannoch
