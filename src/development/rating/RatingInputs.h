#pragma once

#include "core/data/Game.h"
#include "core/saves/SerializableDictionary.h"
#include "development/rating/RatingServices.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace brannoch {

/// What the critics measure of a game before they score it: its points against the studio's best, how well its
/// themes, genres, platforms and features fit, the studio's recent ratings and what in it is new to the public.
class RatingInputs {
public:
    /// The inputs in the order the analysis lists them. `newFeatures` receives the game's features that are not in
    /// `seen`, in the game's order.
    static FloatDictionary Measure(const Game& game, RatingServices& services,
        const std::unordered_set<std::string>& seen, std::vector<std::string>& newFeatures);
};

} // namespace brannoch
