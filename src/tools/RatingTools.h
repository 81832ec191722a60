#pragma once

#include "core/company/CompanyData.h"
#include "core/data/Game.h"
#include "development/rating/RatingConfig.h"

#include <array>
#include <string>
#include <vector>

namespace brannoch {

/// The rating tools: the loaded save's released games with their ratings and the technology and design deltas the
/// critics measured, and for each factor of the rating table the points those games received, their spread within
/// the factor's range and their average. It only reads: no save writer, no catalogue, nothing written.
class RatingTools {
public:
    /// One factor's points over the games, in the order of the games list.
    struct AnalysisAspectData {
        std::string key;
        float minPossible = 0;
        float maxPossible = 0;
        std::vector<float> values;
    };

    /// What a game row shows.
    struct GameRow {
        std::string title;
        std::string technologyDelta;
        std::string designDelta;
        /// How full each of the ten stars is, 0 to 1.
        std::array<float, 10> stars {};
        std::string rating;
    };

    /// What an aspect row shows; every share is 0 when the factor has no range or no points.
    struct AspectRow {
        std::string key;
        std::string minimum;
        std::string maximum;
        double usedStart = 0;
        double usedEnd = 0;
        std::string used;
        double averageFraction = 0;
        std::string average;
    };

    /// What a factor's estimate shows beside its row.
    struct EstimateRow {
        std::string minimum;
        std::string maximum;
        double usedStart = 0;
        double usedEnd = 0;
        std::string used;
        double averageFraction = 0;
        std::string average;
    };

    /// The company record of the loaded slot as stored, read without loading the slot's components; an empty one
    /// when no slot is loaded. Throws RecordError for a company record that cannot be read.
    static CompanyData LoadRecord();
    /// The rating table (the player's copy when custom data files are on). Throws RecordError.
    static RatingConfig LoadConfig();

    /// The games in the order of the games order bar: 0 rating from highest, 1 from lowest, 2 newest first,
    /// otherwise the list order.
    static std::vector<const Game*> OrderGames(const std::vector<Game>& games, int order);
    static GameRow DescribeGame(const Game& game);
    /// "<sprite=8> -5%" for 0.95 and "<sprite=8> +20%" for 1.2, with the sprite given.
    static std::string DeltaText(float delta, int sprite);

    /// The factors of the table in its order, each with the points the games received. Point keys that have no
    /// factor (the final "rating" among them) are skipped.
    static std::vector<AnalysisAspectData> Aspects(const RatingConfig& config, const std::vector<Game>& games);
    /// 0 table order; 1 by average points, highest first; 2 by the factor's range, largest first; 3 by the spread
    /// of the points, largest first.
    static std::vector<AnalysisAspectData> OrderAspects(std::vector<AnalysisAspectData> aspects, int order);
    static AspectRow DescribeAspect(const AnalysisAspectData& aspect);

    /// A factor with the live one's key whose minimum, maximum and weights (in key order) are the texts that parse
    /// as reals, the live values otherwise. `inputs` holds the minimum, the maximum, then one text per weight.
    static RatingFactor TemporaryFactor(const RatingFactor& live, const std::vector<std::string>& inputs);
    /// The points each released game of the record would get, in list order, with the factor of the temporary one's
    /// key replaced by it; the games are rated from their stored inputs and neither they nor `config` change.
    static AnalysisAspectData CalculateEstimatedValues(
        const RatingConfig& config, const RatingFactor& temporaryFactor, const CompanyData& company);
    /// The estimate beside the points the games received.
    static EstimateRow DescribeEstimate(const AnalysisAspectData& current, const AnalysisAspectData& estimate);
    /// Rates every released game afresh from its stored inputs with the table, in list order, and logs the ratings;
    /// nothing is stored.
    static std::vector<float> RecalculateValues(const RatingConfig& config, const CompanyData& company);

    /// For each value the average of the last `precision` values up to it.
    static std::vector<float> MovingAverage(const std::vector<float>& values, int precision);
    /// The precision buttons cycle 5, 10, 3 and back to 5.
    static int NextPrecision(int precision);
    static constexpr int DefaultPrecision = 5;
};

} // namespace brannoch
