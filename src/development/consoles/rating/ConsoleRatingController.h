#pragma once

#include "core/company/PlayerConsole.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

/// The hardware critics: a console is rated by one fixed formula, its price against its production cost, its
/// technology, design and four hardware aspects against the best console the studio has released, its bugs, a
/// random share, the difficulty and the rating of the studio's previous console. They give four review scores, have
/// the reviews written and keep the last rating's inputs and points for the analysis. One lives in the game scene;
/// the static operations reach it.
class ConsoleRatingController : public SoleInstance<ConsoleRatingController, "console critics"> {
public:
    /// The four critics' scores (1 to 10) and their texts.
    struct Ratings {
        std::array<std::int32_t, 4> scores {};
        std::array<std::string, 4> reviews;
    };

    /// The bounds of one points category, for the analysis bars.
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// A row of a rating analysis: its text and, where the value has bounds, its bar.
    struct AnalysisRow {
        std::string text;
        bool hasBar = false;
        float bar = 0;
    };

    static constexpr std::array<const char*, 4> AspectKeys = { "cpuPoints", "gpuPoints", "ramPoints", "storagePoints" };

    ConsoleRatingController();
    ~ConsoleRatingController();

    /// Rates the console (not yet in the company's list), draws the scores and has the reviews written. Changes
    /// nothing of the console itself.
    static Ratings CalculateRatingAndReviews(const PlayerConsole& console);
    /// The inputs' record, "|", and the points' record.
    static std::string GetRatingAnalysisString();

    /// The inputs of the last console rated, in the order the analysis lists them.
    static const FloatDictionary& Aspects();
    /// The points of the last console rated by category, ending with "rating".
    static const FloatDictionary& PointsCategories();
    /// Every points category with its bounds, in the analysis order.
    static const std::vector<std::pair<std::string, Range>>& POINTS_RANGES();
    /// The bounds of a category; none (0 to 0) for a key that is not a category.
    static Range PointsRange(const std::string& key);

    /// The rows of a rating analysis: section 0 lists the inputs, any other the points with their bounds.
    static std::vector<AnalysisRow> DescribeAnalysis(
        const FloatDictionary& inputs, const FloatDictionary& points, int section);

    // The category formulas.
    static float CalculatePricePoints(float priceDelta);
    static float CalculateTechnologyOrDesignPoints(std::int32_t points, float delta);
    static float CalculateAspectPoints(float delta, std::int32_t importance);
    static float CalculateBugsPoints(std::int32_t bugsNumber);
    /// 3.5 on the hardest difficulty, 2.5 on the hard one, 3 otherwise.
    static float CalculateDifficultyPoints();

private:
    FloatDictionary _aspects;
    FloatDictionary _pointsCategories;
};

} // namespace brannoch
