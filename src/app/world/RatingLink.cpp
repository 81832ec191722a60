/*
 * Gives the critics figures worked out by the production stages and the shop, all through static
 * functions, so the class holds no state and needs no world.
 */
#include "app/world/RatingLink.h"

#include "development/postproduction/PostProductionStageController.h"
#include "development/preproduction/PreProductionStageController.h"
#include "development/prototyping/PrototypingStageController.h"
#include "market/sales/SalesController.h"

namespace brannoch {

std::int32_t RatingLink::FeatureCompatibilityRate(
    const std::vector<const GameFeature*>& features, const std::vector<std::string>& genres) const
{
    // The calculation returns a structure; only its rate goes to the critics.
    return PrototypingStageController::CalculateFeatureCompatibilityRate(features, genres).rate;
}

std::int32_t RatingLink::KeyFeaturesCompatibilityRate(const Game& game) const
{
    // This function takes the game by pointer, which is never null here because it comes from a
    // reference.
    return PreProductionStageController::CalculateKeyFeaturesCompatibilityRate(&game);
}

std::int32_t RatingLink::AnticheatSalesBoost(const std::string& key) const
{
    return PostProductionStageController::GetAnticheatSalesBoost(key);
}

float RatingLink::RecommendedPrice(const Game& game) const
{
    return SalesController::GetGameRecommendedPrice(game);
}

} // namespace brannoch
