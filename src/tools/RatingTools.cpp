/*
 * Shows how the rating factors behave over a company's released games and what a changed factor
 * would do. LoadRecord and LoadConfig supply the company and the factor table. Aspects collects
 * the points stored with each game per factor, and OrderAspects and DescribeAspect turn them into
 * sorted rows. For an edit, TemporaryFactor builds a factor from the typed fields,
 * CalculateEstimatedValues rates the games again with it, and DescribeEstimate sets the outcome
 * beside the current values. RecalculateValues and MovingAverage give a series of ratings and its
 * smoothed form.
 */
#include "tools/RatingTools.h"

#include "core/company/CompanyData.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataLoader.h"
#include "core/math/CustomMath.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "development/rating/RatingAnalysis.h"
#include "development/rating/RatingController.h"
#include "development/rating/RatingServices.h"
#include "platform/log/Log.h"
#include "tools/InvariantNumber.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fmt/format.h>
#include <numeric>
#include <optional>

namespace brannoch {

namespace {

float Average(const std::vector<float>& values)
{
    return CustomMath::Average(std::span<const float>(values.data(), values.size()));
}

float Spread(const std::vector<float>& values)
{
    // An empty list has no lowest or highest element to dereference, so its spread counts as 0.
    if (values.empty())
        return 0;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

/// A share of a range as a fraction, 0 when the range is empty.
double Fraction(double value, double range)
{
    return range > 0 ? value / range : 0;
}

std::string TwoDecimals(float value)
{
    return InvariantNumber::FormatReal(CustomMath::Round(value, 2), 2);
}

/// "+5" for 5 and "-5" for -5, the sign always written.
std::string Signed(const std::string& number, bool negative)
{
    return negative ? number : "+" + number;
}

/// Outside the game scene there is no shop and no anti-cheat catalogue to ask: the two factors that depend on them
/// score 0, the measured compatibilities are not needed (the games are rated from their stored inputs).
class DetachedRatingServices final : public RatingServices {
public:
    std::int32_t FeatureCompatibilityRate(
        const std::vector<const GameFeature*>&, const std::vector<std::string>&) const override
    {
        return 0;
    }
    std::int32_t KeyFeaturesCompatibilityRate(const Game&) const override { return 0; }
    std::int32_t AnticheatSalesBoost(const std::string&) const override { return 0; }
    float RecommendedPrice(const Game&) const override { return 0; }
};

RatingController::Rating RateStored(const RatingConfig& config, const CompanyData& company, const Game& game)
{
    // The game is rated afresh from the inputs kept in its analysis text, so the outcome depends
    // on the configuration passed in and not on the points stored beside those inputs.
    DetachedRatingServices services;
    return RatingController::Rate(
        config, services, company, game, RatingAnalysis::FromText(game.ratingAnalysis).inputs);
}

} // namespace

CompanyData RatingTools::LoadRecord()
{
    // Without a save, with a negative save id, or with a missing or empty company file, the caller
    // gets a default record instead of an error.
    if (!SavesController::Exists() || SavesController::GetSaveId() < 0)
        return {};
    std::string json;
    if (!SavesController::TryGetFile(CompanyDataController::FileKey, json) || json.empty())
        return {};
    return RecordJson::FromText<CompanyData>(json);
}

RatingConfig RatingTools::LoadConfig()
{
    const std::optional<std::string> text = DataLoader::LoadJson(RatingController::TableKey);
    // A missing table and one of blanks alone both give a default configuration, so blank text
    // never reaches the JSON reader.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos)
        return {};
    return RecordJson::FromText<RatingConfig>(*text);
}

std::vector<const Game*> RatingTools::OrderGames(const std::vector<Game>& games, int order)
{
    // The result points into `games`, so that list must outlive it and must not be resized
    // meanwhile. Order 0 puts the highest rating first, 1 the lowest, 2 reverses the list, and any
    // other value leaves it as it is. Games with equal ratings keep their order in the list.
    std::vector<const Game*> ordered;
    for (const Game& game : games)
        ordered.push_back(&game);
    if (order == 0)
        std::stable_sort(
            ordered.begin(), ordered.end(), [](const Game* a, const Game* b) { return a->rating > b->rating; });
    else if (order == 1)
        std::stable_sort(
            ordered.begin(), ordered.end(), [](const Game* a, const Game* b) { return a->rating < b->rating; });
    else if (order == 2)
        std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

std::string RatingTools::DeltaText(float delta, int sprite)
{
    // The delta is a factor where 1 means no change: 1.25 reads "+25%" and 0.75 reads "-25%".
    // Cutting goes towards zero, so 0.996 becomes "+0%".
    const auto percent = static_cast<std::int64_t>(std::trunc(static_cast<double>(delta) * 100 - 100));
    return fmt::format("<sprite={}> {}{}%", sprite, percent < 0 ? "" : "+", percent);
}

RatingTools::GameRow RatingTools::DescribeGame(const Game& game)
{
    const RatingAnalysis analysis = RatingAnalysis::FromText(game.ratingAnalysis);
    GameRow row;
    row.title = game.title;
    row.technologyDelta = DeltaText(analysis.inputs.Get("technologyPointsDelta", 0), 8);
    row.designDelta = DeltaText(analysis.inputs.Get("designPointsDelta", 0), 6);
    // Each star shows the part of the rating that falls within it. A rating of 3.5 fills the first
    // three, half of the fourth and none after that.
    for (std::size_t star = 0; star < row.stars.size(); ++star)
        row.stars[star] = std::clamp(game.rating - static_cast<float>(star), 0.0f, 1.0f);
    row.rating = TwoDecimals(game.rating);
    return row;
}

std::vector<RatingTools::AnalysisAspectData> RatingTools::Aspects(
    const RatingConfig& config, const std::vector<Game>& games)
{
    std::vector<AnalysisAspectData> aspects;
    // The entries come from the configuration first, so they keep its order, and a factor without
    // any stored points still appears with an empty list.
    for (const RatingFactor& factor : config.factors)
        aspects.push_back({ factor.key, factor.min, factor.max, {} });
    for (const Game& game : games) {
        const RatingAnalysis analysis = RatingAnalysis::FromText(game.ratingAnalysis);
        for (const auto& [key, value] : analysis.points) {
            const auto aspect = std::find_if(
                aspects.begin(), aspects.end(), [&key](const AnalysisAspectData& data) { return data.key == key; });
            // Points under a key that the configuration does not have are left out.
            if (aspect != aspects.end())
                aspect->values.push_back(value);
        }
    }
    return aspects;
}

std::vector<RatingTools::AnalysisAspectData> RatingTools::OrderAspects(
    std::vector<AnalysisAspectData> aspects, int order)
{
    // Sorts from the highest measure to the lowest. The sort is stable, so factors that measure
    // the same keep the order they came in.
    const auto by = [&aspects](auto measure) {
        std::stable_sort(aspects.begin(), aspects.end(),
            [&measure](const AnalysisAspectData& a, const AnalysisAspectData& b) { return measure(a) > measure(b); });
    };
    // Order 1 goes by average, 2 by the width of the possible range and 3 by the spread of the
    // values; any other number keeps the given order.
    if (order == 1)
        by([](const AnalysisAspectData& data) { return Average(data.values); });
    else if (order == 2)
        by([](const AnalysisAspectData& data) { return data.maxPossible - data.minPossible; });
    else if (order == 3)
        by([](const AnalysisAspectData& data) { return Spread(data.values); });
    return aspects;
}

RatingTools::AspectRow RatingTools::DescribeAspect(const AnalysisAspectData& aspect)
{
    const double range = static_cast<double>(aspect.maxPossible) - aspect.minPossible;
    AspectRow row;
    row.key = aspect.key;
    row.minimum = TwoDecimals(aspect.minPossible);
    row.maximum = TwoDecimals(aspect.maxPossible);
    const float average = Average(aspect.values);
    // With bounds of -1 and 3 and values from 0 to 2, the used part runs from 0.25 to 0.75 and an
    // average of 1 lies at 0.5. The clamps hold points outside the bounds at the edge. Without
    // values there is no minimum or maximum to read, and the three fractions keep their defaults.
    if (!aspect.values.empty()) {
        const auto [low, high] = std::minmax_element(aspect.values.begin(), aspect.values.end());
        row.usedStart = std::clamp(Fraction(*low - aspect.minPossible, range), 0.0, 1.0);
        row.usedEnd = std::clamp(Fraction(*high - aspect.minPossible, range), 0.0, 1.0);
        row.averageFraction = std::clamp(Fraction(average - aspect.minPossible, range), 0.0, 1.0);
    }
    // This figure is not clamped, so it can pass 100% when stored points lie outside the bounds.
    const auto used = static_cast<std::int64_t>(std::trunc(Fraction(Spread(aspect.values), range) * 100));
    row.used = fmt::format("{}% used", used);
    const auto averagePercent = static_cast<std::int64_t>(std::trunc(row.averageFraction * 100));
    row.average = fmt::format("Avg: {}, {}%", TwoDecimals(average), averagePercent);
    return row;
}

RatingFactor RatingTools::TemporaryFactor(const RatingFactor& live, const std::vector<std::string>& inputs)
{
    // A field that is absent or is no number falls back to the live value, so a half-typed entry
    // leaves that part of the factor unchanged.
    const auto input = [&inputs](std::size_t index, float fallback) {
        if (index >= inputs.size())
            return fallback;
        const std::optional<double> value = InvariantNumber::ParseReal(inputs[index]);
        return value ? static_cast<float>(*value) : fallback;
    };
    RatingFactor factor;
    factor.key = live.key;
    factor.min = input(0, live.min);
    factor.max = input(1, live.max);
    // The fields are read by position: minimum, maximum, then one per weight in the order of
    // `live.weights`. Whoever fills the inputs has to follow the same order.
    std::size_t index = 2;
    for (const auto& [key, weight] : live.weights)
        factor.weights.Set(key, input(index++, weight));
    return factor;
}

RatingTools::AnalysisAspectData RatingTools::CalculateEstimatedValues(
    const RatingConfig& config, const RatingFactor& temporaryFactor, const CompanyData& company)
{
    // The edit goes into a copy, so the configuration passed in stays as it was. If no factor has
    // the temporary one's key, nothing in the copy is replaced.
    RatingConfig edited = config;
    for (RatingFactor& factor : edited.factors) {
        if (factor.key == temporaryFactor.key)
            factor = temporaryFactor;
    }
    // The result carries the edited bounds, so DescribeEstimate measures the new values against
    // the new range.
    AnalysisAspectData result { temporaryFactor.key, temporaryFactor.min, temporaryFactor.max, {} };
    for (const Game& game : company.gamesList) {
        Log::Info("Recalculating values for game: " + game.title);
        // The whole rating is worked out for each game, but only the edited factor's points are
        // kept, with 0 when the rating has none under that key.
        const float value = RateStored(edited, company, game).points.Get(temporaryFactor.key, 0);
        Log::Info(fmt::format("{} value: {}", temporaryFactor.key, value));
        result.values.push_back(value);
    }
    return result;
}

RatingTools::EstimateRow RatingTools::DescribeEstimate(
    const AnalysisAspectData& current, const AnalysisAspectData& estimate)
{
    const AspectRow after = DescribeAspect(estimate);
    // The bounds and fractions are taken over from DescribeAspect. The two empty texts are filled
    // in below, because here they also state the change.
    EstimateRow row { after.minimum, after.maximum, after.usedStart, after.usedEnd, {}, after.averageFraction, {} };
    const double range = static_cast<double>(estimate.maxPossible) - estimate.minPossible;
    const double oldRange = static_cast<double>(current.maxPossible) - current.minPossible;
    // Each spread is measured against its own range and cut to a whole number before the
    // subtraction. Going from 50% to 62% reads "62% used (+12%)".
    const auto used = static_cast<std::int64_t>(std::trunc(Fraction(Spread(estimate.values), range) * 100));
    const auto oldUsed = static_cast<std::int64_t>(std::trunc(Fraction(Spread(current.values), oldRange) * 100));
    row.used = fmt::format("{}% used ({}%)", used, Signed(std::to_string(used - oldUsed), used < oldUsed));
    const float average = Average(estimate.values);
    const float oldAverage = Average(current.values);
    // Adding 0 turns a rounded -0 into 0, which reads "+0.00".
    const float difference = CustomMath::Round(average - oldAverage, 2) + 0.0f;
    // An old average of 0 allows no relative change and would mean dividing by zero, so it counts
    // as 0%. Going from 2 to 2.5 gives "Avg: 2.5 (+0.5, +25%)".
    const auto change = oldAverage != 0
        ? static_cast<std::int64_t>(std::trunc(static_cast<double>(average) * 100 / oldAverage - 100))
        : 0;
    row.average = fmt::format("Avg: {} ({}, {}%)", TwoDecimals(average),
        Signed(TwoDecimals(difference), difference < 0), Signed(std::to_string(change), change < 0));
    return row;
}

std::vector<float> RatingTools::RecalculateValues(const RatingConfig& config, const CompanyData& company)
{
    // The ratings come out in the order of the company's game list, one for each game.
    std::vector<float> ratings;
    for (const Game& game : company.gamesList) {
        const float rating = RateStored(config, company, game).rating;
        Log::Info(fmt::format("{}: {}", game.title, TwoDecimals(rating)));
        ratings.push_back(rating);
    }
    return ratings;
}

std::vector<float> RatingTools::MovingAverage(const std::vector<float>& values, int precision)
{
    std::vector<float> averages;
    std::deque<float> kept;
    for (const float value : values) {
        kept.push_back(value);
        // The window holds the latest `precision` values, and at least one. The first results
        // average what there is so far, so the output is as long as the input: 4, 6, 8, 10 with a
        // precision of 3 give 4, 5, 6, 8.
        while (static_cast<int>(kept.size()) > std::max(precision, 1))
            kept.pop_front();
        averages.push_back(static_cast<float>(std::accumulate(kept.begin(), kept.end(), 0.0) / kept.size()));
    }
    return averages;
}

int RatingTools::NextPrecision(int precision)
{
    // The precision cycles through 5, 10 and 3, and any other value leads back to 5.
    switch (precision) {
    case 5:
        return 10;
    case 10:
        return 3;
    default:
        return 5;
    }
}

} // namespace brannoch
