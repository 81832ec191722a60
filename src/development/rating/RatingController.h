#pragma once

#include "core/company/CompanyData.h"
#include "core/data/Game.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"
#include "development/rating/RatingAnalysis.h"
#include "development/rating/RatingConfig.h"
#include "development/rating/RatingServices.h"

#include <array>
#include <cstdint>
#include <sigc++/connection.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace brannoch {

/// The critics: when a finished game is released they measure it against the studio's history, score it on the
/// factors of the rating table, add those up by category into its rating, give their four review scores and have the
/// reviews written. They remember every feature and graphics technology the public has already seen, so that only a
/// first appearance counts as new. One lives in the game scene; the static operations reach it.
class RatingController : public SoleInstance<RatingController, "critics", SecondInstance::TakesOver> {
public:
    static constexpr const char* FileKey = "rating_data";
    static constexpr const char* TableKey = "rating_config";

    using RatingFactor = brannoch::RatingFactor;
    using RatingCategory = brannoch::RatingCategory;
    using RatingConfig = brannoch::RatingConfig;
    using RatingAnalysis = brannoch::RatingAnalysis;

    /// What the public has already seen in the player's releases, in the order it first appeared.
    struct SaveData {
        std::vector<std::string> usedFeatures;
        std::vector<std::string> consoleUsedFeatures;

        bool operator==(const SaveData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("usedFeatures", self.usedFeatures);
            field("consoleUsedFeatures", self.consoleUsedFeatures);
        }
    };

    /// The four critics' scores (1 to 10) and their texts.
    struct Ratings {
        std::array<std::int32_t, 4> scores {};
        std::array<std::string, 4> reviews;
    };

    /// `services` must outlive the controller.
    explicit RatingController(RatingServices& services);
    ~RatingController();

    /// The load step: the used-features memory of the slot (or an empty one), the rating table, and the writer that
    /// stores the memory on every save. Throws RecordError for a record or a table that cannot be read.
    void LoadData();
    /// Reads the rating table (the slot's copy, the player's or the built-in one).
    void LoadConfig();
    /// Uses a table of the caller's (tests and tools).
    void SetConfig(RatingConfig config) { _config = std::move(config); }
    void Save() const;
    const SaveData& Data() const { return _data; }

    // Rating a game.
    /// Measures and rates the game, draws the scores, has the reviews written, fits the categories to the scores'
    /// mean and remembers the game's new features. Changes nothing of the game itself.
    static Ratings CalculateRatingsAndReviews(const Game& game);
    /// The rating inputs of the game, in the order the analysis lists them.
    static FloatDictionary MeasureInputs(const Game& game);
    /// Factor points, category points and the unclamped sum from the given inputs; the rating, 1 to 10.
    static float CalculateRating(const Game& game, const FloatDictionary& gameAspects);
    /// What a rating from stored inputs gives.
    struct Rating {
        /// The factor points by factor key, followed by "rating".
        FloatDictionary points;
        FloatDictionary categoryPoints;
        float originalRating = 0;
        float rating = 1;
    };
    /// The same rating over a table and a company record of the caller's, touching no critics' state (the tools).
    static Rating Rate(const RatingConfig& config, RatingServices& services, const CompanyData& company,
        const Game& game, const FloatDictionary& gameAspects);
    /// Four whole scores 1 to 10 whose mean lies within a quarter of the rating.
    static std::array<std::int32_t, 4> GenerateReviewNumbersByRating(float rating);
    /// Fits the category points, in whole twentieths, to the given mean of the scores.
    static void AdjustCategoryPoints(float rating);

    // What the last rating left for the release screens.
    static const RatingConfig& Config();
    /// The rating inputs of the last rated game.
    static const FloatDictionary& Aspects();
    /// The factor points of the last rated game, by factor key, followed by "rating".
    static const FloatDictionary& PointsCategories();
    /// The category points of the last rated game, in the table's category order.
    static const FloatDictionary& CategoryPoints();
    /// The last rating's sum of category points before it was held within 1 to 10.
    static float OriginalRating();

    /// The inputs' record, "|", and the points' record.
    static std::string GetRatingAnalysisString();
    /// Two empty maps for a text without "|".
    static RatingAnalysis ParseRatingAnalysis(const std::string& text);

    // The used-features memory.
    static bool CheckFeatureUsed(const std::string& key);
    static bool CheckConsoleFeatureUsed(const std::string& key);
    static void AddConsoleFeatures(const std::vector<std::string>& keys);
    /// Makes the memory usable, loading it when it is not there.
    static void UpdateData();

    // The factor formulas, each the factor's points. A factor the table lacks scores 0.
    static float CalculateTechnologyOrDesignPoints(
        std::int32_t points, float delta, const std::string& key, const Game& game);
    static float CalculateGameAspectsPoints(float delta, std::int32_t genreImportance, const std::string& key);
    static float CalculateThemesAndGenrePoints(std::int32_t compatibility);
    static float CalculatePrototypingFeaturesCompatibilityPoints(std::int32_t compatibility);
    static float CalculateDaysSinceLastThemeReleasePoints(std::int32_t days);
    static float CalculatePlatformsAndGenreCompatibilityPoints(std::int32_t compatibility);
    static float CalculateKeyFeaturesCompatibilityPoints(std::int32_t compatibility);
    static float CalculateBugsPoints(std::int32_t bugsNumber);
    static float CalculateNewFeaturePoints(std::int32_t newFeatures);
    static float CalculateNewGraphicsTechnologyPoints(std::int32_t newGraphicsTechnology);
    static float CalculateEngineGamePoints(std::int32_t engineGames);
    static float CalculateSequelPoints(const Game& game);
    static float CalculateTargetAudiencePoints(std::int32_t themesCompatibility, std::int32_t platformsCompatibility);
    static float CalculateAnticheatPoints(const std::string& anticheat, const std::string& multiplayer);
    static float CalculatePricePoints(const Game& game);
    static float CalculateDifficultyPoints();
    static float CalculateExpectationPoints(
        float lastGameRating, float averageLastGamesRating, float ratingBefore, std::int64_t fans);

private:
    void RebuildSets();

    RatingServices& _services;
    RatingConfig _config;
    FloatDictionary _aspects;
    FloatDictionary _pointsCategories;
    FloatDictionary _categoryPoints;
    float _originalRating = 5;
    bool _loaded = false;
    SaveData _data;
    std::unordered_set<std::string> _usedFeaturesSet;
    std::unordered_set<std::string> _consoleUsedFeaturesSet;
    /// The features of the game being rated that the public had not seen, in the game's order.
    std::vector<std::string> _newFeatures;
    sigc::connection _saveConnection;
};

} // namespace brannoch
