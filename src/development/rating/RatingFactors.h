#pragma once

#include "core/company/CompanyData.h"
#include "core/data/Game.h"
#include "core/saves/SerializableDictionary.h"
#include "development/rating/RatingConfig.h"
#include "development/rating/RatingServices.h"

#include <cstdint>
#include <string>

namespace brannoch {

/// The formulas of the rating's factors, each giving the factor's points within the bounds the table sets. A factor
/// the table lacks scores 0, so that an edited table cannot break a release.
class RatingFactors {
public:
    /// Every factor's points from the measured inputs, by factor key, followed by "rating": their sum with the
    /// categories' base points, before it is shared out into categories. `company` is the record the game is judged
    /// against (its best values and earlier games); it is only read.
    static FloatDictionary Points(const RatingConfig& config, RatingServices& services, const CompanyData& company,
        const Game& game, const FloatDictionary& inputs);

    static float TechnologyOrDesign(const RatingConfig& config, const CompanyData& company, std::int32_t points,
        float delta, const std::string& key, const Game& game);
    static float GameAspect(
        const RatingConfig& config, float delta, std::int32_t genreImportance, const std::string& key);
    static float ThemesAndGenre(const RatingConfig& config, std::int32_t compatibility);
    static float PrototypingFeaturesCompatibility(const RatingConfig& config, std::int32_t compatibility);
    static float DaysSinceLastThemeRelease(const RatingConfig& config, std::int32_t days);
    static float PlatformsAndGenreCompatibility(const RatingConfig& config, std::int32_t compatibility);
    static float KeyFeaturesCompatibility(const RatingConfig& config, std::int32_t compatibility);
    static float Bugs(const RatingConfig& config, std::int32_t bugsNumber);
    static float NewFeature(const RatingConfig& config, std::int32_t newFeatures);
    static float NewGraphicsTechnology(const RatingConfig& config, std::int32_t newGraphicsTechnology);
    static float EngineGame(const RatingConfig& config, std::int32_t engineGames);
    static float Sequel(const RatingConfig& config, const CompanyData& company, const Game& game);
    static float TargetAudience(
        const RatingConfig& config, std::int32_t themesCompatibility, std::int32_t platformsCompatibility);
    static float Trending(const RatingConfig& config, std::int32_t trending, const std::string& key);
    static float Anticheat(const RatingConfig& config, RatingServices& services, const std::string& anticheat,
        const std::string& multiplayer);
    static float Price(const RatingConfig& config, RatingServices& services, const Game& game);
    static float Random(const RatingConfig& config);
    static float Difficulty(const RatingConfig& config);
    static float Expectation(const RatingConfig& config, float lastGameRating, float averageLastGamesRating,
        float ratingBefore, std::int64_t fans);
};

} // namespace brannoch
