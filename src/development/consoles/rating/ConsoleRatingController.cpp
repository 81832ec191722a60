/*
 * Turns a console's price, work, hardware and bugs into points per category, sums them and scales
 * the sum by the previous console's rating into a rating from 1 to 10. CalculateRatingAndReviews
 * runs the formulas and stores inputs and points in the sole instance before it asks for the
 * reviews. The analysis accessors read that stored state, so they describe the last console rated.
 * The bounds in POINTS_RANGES repeat the clamps inside the formulas and have to change with them.
 */
#include "development/consoles/rating/ConsoleRatingController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/math/CustomMath.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"
#include "development/consoles/rating/ConsoleReviewsController.h"
#include "development/rating/RatingController.h"
#include "development/rating/ReviewNumbers.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
/// A first console is measured against these, so that a studio without history is not judged by its own work.
constexpr float MinBestPoints = 500;
constexpr float MinBestAspect = 250000;
/// A console measured against this share of the studio's best scores nothing on that category.
constexpr float BestShare = 0.92f;
/// What a first console's previous release is taken to be.
constexpr float FirstConsoleDays = 1000;
constexpr float FirstConsoleRating = 6;

// Parallel to AspectKeys, consoleAspects and CONSOLE_ASPECTS_MULTIPLIERS: an index means the same
// aspect in all four, so reordering one mixes up the hardware.
constexpr std::array<const char*, 4> AspectInputs
    = { "cpuPointsDelta", "gpuPointsDelta", "ramPointsDelta", "storagePointsDelta" };

/// A value of the analysis with at most two decimals, and no minus on a zero.
std::string Short(float value)
{
    // A finite value always gets a decimal point here, which stops the trimming of zeros: 100 goes
    // from "100.00" to "100." to "100". A value such as -0.001 ends as "-0" and loses its sign.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

/// What the player reads for a rating input or category; a key without a text shows as it stands.
std::string AnalysisTitle(const std::string& key)
{
    const std::string text = "rating_analysis." + key;
    return LanguageController::HasString(text) ? LanguageController::GetCapString(text) : key;
}

// The floor keeps the divisor above zero and takes over while the best is small. With a floor of
// 500, a best of 1000 gives a divisor of 920, but a best of 400 gives 500 rather than 368.
float Delta(float value, float best, float floor)
{
    return value / std::max(BestShare * best, floor);
}
} // namespace

ConsoleRatingController::ConsoleRatingController() = default;

ConsoleRatingController::~ConsoleRatingController() = default;

const std::vector<std::pair<std::string, ConsoleRatingController::Range>>& ConsoleRatingController::POINTS_RANGES()
{
    // Built on the first call and kept. The order matches the one in which
    // CalculateRatingAndReviews sets the points.
    static const std::vector<std::pair<std::string, Range>> ranges = [] {
        std::vector<std::pair<std::string, Range>> built = {
            { "pricePoints", { -2, 3 } },
            { "technologyPoints", { -2, 3 } },
            { "designPoints", { -2, 3 } },
        };
        for (std::size_t i = 0; i < AspectKeys.size(); ++i) {
            // The same factors as the clamp in CalculateAspectPoints: an importance of 10 gives
            // bounds of -0.3 and 0.5.
            const auto importance = static_cast<float>(BalanceValuesController::CONSOLE_ASPECTS_MULTIPLIERS[i]);
            built.push_back({ AspectKeys[i], { -0.03f * importance, 0.05f * importance } });
        }
        built.push_back({ "bugsPoints", { -2, 0 } });
        built.push_back({ "randomPoints", { -1, 1 } });
        built.push_back({ "difficultyPoints", { 2.5f, 3.5f } });
        built.push_back({ "rating", { 1, 10 } });
        return built;
    }();
    return ranges;
}

ConsoleRatingController::Range ConsoleRatingController::PointsRange(const std::string& key)
{
    for (const auto& [category, range] : POINTS_RANGES()) {
        if (category == key)
            return range;
    }
    return {};
}

std::vector<ConsoleRatingController::AnalysisRow> ConsoleRatingController::DescribeAnalysis(
    const FloatDictionary& inputs, const FloatDictionary& points, int section)
{
    std::vector<AnalysisRow> rows;
    if (section == 0) {
        for (const auto& [key, value] : inputs)
            rows.push_back({ fmt::format("{}: {}", AnalysisTitle(key), Short(value)), false, 0 });
        return rows;
    }
    for (const auto& [key, value] : points) {
        const Range range = PointsRange(key);
        // A value the table has no bounds for has nothing to measure a bar against.
        if (range.max == range.min) {
            rows.push_back({ fmt::format("{}: {}", AnalysisTitle(key), Short(value)), false, 0 });
            continue;
        }
        // Price points of 0.5 within -2 to 3 fill 2.5 / 5, half the bar. The clamp turns a value
        // outside its bounds into an empty or full bar.
        const float bar = std::clamp((value - range.min) / (range.max - range.min), 0.0f, 1.0f);
        rows.push_back({ fmt::format("{}: {} ({} \u2013 {})", AnalysisTitle(key), Short(value), Short(range.min),
                             Short(range.max)),
            true, bar });
    }
    return rows;
}

// Cheaper is better: a price at cost (1.0) earns the full 3, 1.4 earns 1, and 2.0 or more costs 2.
// A console without a production cost is rated at 1.4 and so gets 1.
float ConsoleRatingController::CalculatePricePoints(float priceDelta)
{
    return std::clamp(1 - 5 * (priceDelta - 1.4f), -2.0f, 3.0f);
}

float ConsoleRatingController::CalculateTechnologyOrDesignPoints(std::int32_t points, float delta)
{
    // A console with much work in it turns a lead over the best into more points.
    const float weight = std::clamp(0.5f * std::pow(static_cast<float>(std::max(points, 0)), 0.1f), 0.9f, 3.0f);
    return std::clamp((delta - 1) * 6 * weight, -2.0f, 3.0f);
}

// The limits are reached at deltas of 0.7 and 1.5 for any positive importance, which only sets how
// many points are at stake. At importance 10, a delta of 1.2 gives 0.2.
float ConsoleRatingController::CalculateAspectPoints(float delta, std::int32_t importance)
{
    const auto i = static_cast<float>(importance);
    return std::clamp((delta - 1) * i / 10, -0.03f * i, 0.05f * i);
}

float ConsoleRatingController::CalculateBugsPoints(std::int32_t bugsNumber)
{
    if (bugsNumber <= 0)
        return 0;
    // One bug costs 1 point, two cost about 1.68, and from three on the loss stays at 2.
    return std::max(-std::pow(static_cast<float>(bugsNumber), 0.75f), -2.0f);
}

float ConsoleRatingController::CalculateDifficultyPoints()
{
    if (!SavesController::Exists())
        return 3;
    switch (SavesController::GetDifficulty()) {
    case SaveInfo::Difficulty::Vantor:
        return 3.5f;
    case SaveInfo::Difficulty::Hard:
        return 2.5f;
    case SaveInfo::Difficulty::Default:
        break;
    }
    return 3;
}

ConsoleRatingController::Ratings ConsoleRatingController::CalculateRatingAndReviews(const PlayerConsole& console)
{
    ConsoleRatingController& self = Instance();
    if (RatingController::Exists())
        RatingController::UpdateData();

    // The release computes the production cost first; a console without one has nothing to measure its price by.
    const float priceDelta = console.productionCost > 0
        ? static_cast<float>(console.price) / static_cast<float>(console.productionCost)
        : 1.4f;
    const float technologyDelta = Delta(static_cast<float>(console.technology),
        static_cast<float>(CompanyDataController::GetConsoleBestTechnology()), MinBestPoints);
    const float designDelta = Delta(static_cast<float>(console.design),
        static_cast<float>(CompanyDataController::GetConsoleBestDesign()), MinBestPoints);
    std::array<float, 4> aspectDeltas {};
    for (std::size_t i = 0; i < aspectDeltas.size(); ++i) {
        // An aspect the console has no entry for counts as 0, which gives it the lowest points of
        // its range.
        const float own = i < console.consoleAspects.size() ? static_cast<float>(console.consoleAspects[i]) : 0.0f;
        aspectDeltas[i] = Delta(
            own, static_cast<float>(CompanyDataController::GetConsoleBestAspect(static_cast<int>(i))), MinBestAspect);
    }

    float daysSince = FirstConsoleDays;
    float lastRating = FirstConsoleRating;
    if (CompanyDataController::GetConsolesNumber() > 0) {
        // The newest entry is taken as the previous console. Were the console being rated already
        // listed, it would be judged by its own date and rating.
        const PlayerConsole& last = CompanyDataController::GetConsole(CompanyDataController::GetConsolesNumber() - 1);
        daysSince = static_cast<float>(TimeController::GetDateDays() - TimeController::GetDateDays(last.releaseDate));
        lastRating = last.rating;
    }

    FloatDictionary aspects;
    aspects.Set("priceDelta", priceDelta);
    aspects.Set("technologyPointsDelta", technologyDelta);
    aspects.Set("designPointsDelta", designDelta);
    for (std::size_t i = 0; i < aspectDeltas.size(); ++i)
        aspects.Set(AspectInputs[i], aspectDeltas[i]);
    aspects.Set("daysSinceLastConsoleRelease", daysSince);
    aspects.Set("bugsNumber", static_cast<float>(console.bugs));
    aspects.Set("lastConsoleRating", lastRating);

    const float pricePoints = CalculatePricePoints(priceDelta);
    const float technologyPoints = CalculateTechnologyOrDesignPoints(console.technology, technologyDelta);
    const float designPoints = CalculateTechnologyOrDesignPoints(console.design, designDelta);
    std::array<float, 4> aspectPoints {};
    for (std::size_t i = 0; i < aspectPoints.size(); ++i)
        aspectPoints[i]
            = CalculateAspectPoints(aspectDeltas[i], BalanceValuesController::CONSOLE_ASPECTS_MULTIPLIERS[i]);
    const float bugsPoints = CalculateBugsPoints(console.bugs);
    const float randomPoints = GlobalRandom::Range(-1.0f, 1.0f);
    const float difficultyPoints = CalculateDifficultyPoints();

    float sum = pricePoints + technologyPoints + designPoints + bugsPoints + randomPoints + difficultyPoints;
    for (const float points : aspectPoints)
        sum += points;
    // A flop before lifts the new console, a hit before raises the bar.
    const float raw = (1 + 0.05f * (6 - lastRating)) * sum;
    // A previous rating of 8 scales the sum by 0.9, one of 4 by 1.1, and 6 leaves it alone. Price
    // at 1.4 times cost (1) and default difficulty (3), with zero elsewhere, then give a rating of
    // 4.
    const float rating = CustomMath::Round(std::clamp(raw, 1.0f, 10.0f), 2);

    FloatDictionary points;
    points.Set("pricePoints", pricePoints);
    points.Set("technologyPoints", technologyPoints);
    points.Set("designPoints", designPoints);
    for (std::size_t i = 0; i < aspectPoints.size(); ++i)
        points.Set(AspectKeys[i], aspectPoints[i]);
    points.Set("bugsPoints", bugsPoints);
    points.Set("randomPoints", randomPoints);
    points.Set("difficultyPoints", difficultyPoints);
    points.Set("rating", rating);
    // Has to come before GetReviews, which is handed the stored points; the local dictionaries are
    // moved from here.
    self._aspects = std::move(aspects);
    self._pointsCategories = std::move(points);

    Ratings result;
    result.scores = ReviewNumbers::ForRating(raw, rating);
    // Without a reviews controller the scores are still returned and the four texts stay empty.
    if (ConsoleReviewsController::Exists())
        result.reviews = ConsoleReviewsController::GetReviews(result.scores, console, self._pointsCategories);
    return result;
}

std::string ConsoleRatingController::GetRatingAnalysisString()
{
    const ConsoleRatingController& self = Instance();
    return RecordJson::Write(self._aspects).dump() + "|" + RecordJson::Write(self._pointsCategories).dump();
}

const FloatDictionary& ConsoleRatingController::Aspects()
{
    // Refers into the sole instance, so the next rating replaces what a kept reference shows.
    return Instance()._aspects;
}

const FloatDictionary& ConsoleRatingController::PointsCategories()
{
    return Instance()._pointsCategories;
}

} // namespace brannoch
