#pragma once

#include "core/data/Game.h"
#include "core/data/GameFeature.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// What the rating of a game asks of the development screens and of sales: how well the game's prototyping features
/// and key features go together, what its anti-cheat level adds to sales, and the price the market expects.
class RatingServices {
public:
    virtual ~RatingServices() = default;

    /// The feature-set compatibility rate (0 to 100) of the prototyping features with the genres.
    virtual std::int32_t FeatureCompatibilityRate(
        const std::vector<const GameFeature*>& features, const std::vector<std::string>& genres) const = 0;
    /// The key-feature compatibility rate (0 to 100) of the game.
    virtual std::int32_t KeyFeaturesCompatibilityRate(const Game& game) const = 0;
    /// The sales boost of the anti-cheat level of that key; 0 for a blank key or one no level has.
    virtual std::int32_t AnticheatSalesBoost(const std::string& key) const = 0;
    /// The price the market expects for the game.
    virtual float RecommendedPrice(const Game& game) const = 0;
};

} // namespace brannoch
