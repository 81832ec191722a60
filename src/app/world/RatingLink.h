#pragma once

#include "development/rating/RatingServices.h"

namespace brannoch {

/// Answers the critics from the game scene: how well a game's prototyping features and key features go together,
/// what its anti-cheat level adds to sales, and the shop's recommended price.
class RatingLink final : public RatingServices {
public:
    std::int32_t FeatureCompatibilityRate(
        const std::vector<const GameFeature*>& features, const std::vector<std::string>& genres) const override;
    std::int32_t KeyFeaturesCompatibilityRate(const Game& game) const override;
    std::int32_t AnticheatSalesBoost(const std::string& key) const override;
    float RecommendedPrice(const Game& game) const override;
};

} // namespace brannoch
