/*
 * Computes the points of each rating factor from the table, the game, the company's history and
 * the measured inputs. Points runs the formulas in turn, adds their results to the categories'
 * base points and feeds that provisional total to Expectation, which therefore has to come last.
 * Nearly every formula goes through WithFactor, which finds the factor's row and yields 0 without
 * one, and then holds its result within the row's min and max. Some formulas also ask the services
 * or other controllers and give 0 when the thing they depend on is absent.
 */
#include "development/rating/RatingFactors.h"

#include "core/balance/Conversions.h"
#include "core/company/StudioBests.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SavesController.h"
#include "development/rating/RatingDefaults.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brannoch {

namespace {
constexpr std::int32_t NeutralFit = RatingDefaults::NeutralFit;

// These two arrays and the importance array in GenreImportance share one index order: gameplay,
// visuals, narrative, polish. Reordering one alone would pair an aspect's delta with another
// aspect's weight or key.
const std::array<const char*, 4> AspectFactors { "gameplayPoints", "visualsPoints", "narrativePoints", "polishPoints" };
const std::array<const char*, 4> AspectInputs { "gameplayPointsDelta", "visualsPointsDelta", "narrativePointsDelta",
    "polishPointsDelta" };

/// `value` raised to `low`, then lowered to `high`.
float Clamp(float value, float low, float high)
{
    // Unlike std::clamp, this stays defined when a table row has its low bound above its high one;
    // the high bound then wins.
    return std::min(std::max(value, low), high);
}

float Weight(const RatingFactor& factor, const std::string& key, float fallback)
{
    return factor.weights.Get(key, fallback);
}

template <typename Points> float WithFactor(const RatingConfig& config, const std::string& key, Points points)
{
    // The callable runs only when the row exists, so the formulas can use the factor without a
    // null check.
    const RatingFactor* factor = config.Get(key);
    return factor ? points(*factor) : 0.0f;
}

float Input(const FloatDictionary& inputs, const std::string& key, float fallback)
{
    return inputs.Get(key, fallback);
}

std::int32_t WholeInput(const FloatDictionary& inputs, const std::string& key, float fallback)
{
    // Inputs are stored as floats, including counts and flags, so they are cut to whole numbers
    // before the formulas that work on integers.
    return Conversions::Truncate(Input(inputs, key, fallback));
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

/// The mean importance of an aspect over the game's genres that the catalogue knows, in whole numbers.
std::int32_t GenreImportance(const Game& game, std::size_t aspect)
{
    std::int32_t sum = 0;
    std::int32_t count = 0;
    for (const std::string& key : game.genres) {
        // Without a DataManager every genre counts as unknown, and the importance ends up as 0.
        const GameGenre* genre = DataManager::Exists() ? DataManager::GetGameGenre(key) : nullptr;
        if (!genre)
            continue;
        const std::array<std::int32_t, 4> importance { genre->gameplayImportance, genre->visualsImportance,
            genre->narrativeImportance, genre->polishImportance };
        sum += importance.at(aspect);
        ++count;
    }
    // Unknown genres are left out of the count as well as the sum, so they do not pull the mean
    // down. Importances of 60 and 35 give 95 / 2 = 47 in whole numbers.
    return count == 0 ? 0 : sum / count;
}

float CompatibilityShare(std::int32_t compatibility)
{
    // Maps 10 to 100 onto -0.5 to 0.5, with zero at 55. The neutral rate of 60 therefore gives a
    // slight plus of about 0.056.
    return (static_cast<float>(compatibility) - 10.0f) / 90.0f - 0.5f;
}
} // namespace

FloatDictionary RatingFactors::Points(const RatingConfig& config, RatingServices& services, const CompanyData& company,
    const Game& game, const FloatDictionary& inputs)
{
    const FloatDictionary& in = inputs;
    const float difficulty = Difficulty(config);
    // A missing delta counts as 1, which means level with the reference and brings no points.
    const float technology = TechnologyOrDesign(
        config, company, game.technology, Input(in, "technologyPointsDelta", 1), "technologyPoints", game);
    const float design
        = TechnologyOrDesign(config, company, game.design, Input(in, "designPointsDelta", 1), "designPoints", game);
    std::array<float, 4> aspects {};
    for (std::size_t i = 0; i < aspects.size(); ++i)
        aspects[i] = GameAspect(config, Input(in, AspectInputs[i], 1), GenreImportance(game, i), AspectFactors[i]);
    const float themesAndGenres
        = ThemesAndGenre(config, WholeInput(in, "themesAndGenresCompatibilityRate", NeutralFit));
    const float prototyping
        = PrototypingFeaturesCompatibility(config, WholeInput(in, "prototypingFeaturesCompatibilityRate", NeutralFit));
    const float lastTheme
        = DaysSinceLastThemeRelease(config, WholeInput(in, "daysSinceLastThemeRelease", RatingDefaults::NoThemeRepeat));
    const float platforms
        = PlatformsAndGenreCompatibility(config, WholeInput(in, "platformsAndGenresCompatibilityRate", NeutralFit));
    const float keyFeatures
        = KeyFeaturesCompatibility(config, WholeInput(in, "keyFeaturesCompatibilityRate", NeutralFit));
    const float bugs = Bugs(config, WholeInput(in, "bugsNumber", 0));
    const float newFeatures = NewFeature(config, WholeInput(in, "newFeatures", 0));
    const float newGraphics = NewGraphicsTechnology(config, WholeInput(in, "newGraphicsTechnology", 0));
    const float engine = EngineGame(config, WholeInput(in, "engineGames", 0));
    const float sequel = Sequel(config, company, game);
    const float audience = TargetAudience(config, WholeInput(in, "themesTargetAudienceCompatibilityRate", NeutralFit),
        WholeInput(in, "platformsTargetAudienceCompatibilityRate", NeutralFit));
    const float trendingGenre = Trending(config, WholeInput(in, "trendingGenre", 0), "trendingGenrePoints");
    const float trendingTheme = Trending(config, WholeInput(in, "trendingTheme", 0), "trendingThemePoints");
    const float anticheat = Anticheat(config, services, game.anticheat, game.multiplayer);
    const float price = Price(config, services, game);
    // Drawn once and kept, so that the total and the stored points use the same number. Rating the
    // same game again may still give another result.
    const float random = Random(config);

    // The provisional total starts from the base points and takes in every factor except
    // expectation, without any category caps. A new factor has to be added both to this list and
    // to the stored points below.
    float provisional = 0;
    for (const RatingCategory& category : config.categories)
        provisional += category.basePoints;
    for (const float points : { difficulty, technology, design, aspects[0], aspects[1], aspects[2], aspects[3],
             themesAndGenres, prototyping, lastTheme, platforms, keyFeatures, bugs, newFeatures, newGraphics, engine,
             sequel, audience, trendingGenre, trendingTheme, anticheat, price, random })
        provisional += points;

    const float expectation = Expectation(config, Input(in, "lastGameRating", RatingDefaults::NoRatingYet),
        Input(in, "averageLastGamesRating", RatingDefaults::NoRatingYet), provisional,
        FinancesController::Exists() ? FinancesController::Fans() : 0);

    FloatDictionary points;
    points.Set("difficultyPoints", difficulty);
    points.Set("technologyPoints", technology);
    points.Set("designPoints", design);
    for (std::size_t i = 0; i < aspects.size(); ++i)
        points.Set(AspectFactors[i], aspects[i]);
    points.Set("themesAndGenresPoints", themesAndGenres);
    points.Set("prototypingFeaturesPoints", prototyping);
    points.Set("lastThemeReleasePoints", lastTheme);
    points.Set("platformsAndGenresCompatibilityPoints", platforms);
    points.Set("keyFeaturesCompatibilityPoints", keyFeatures);
    points.Set("bugsPoints", bugs);
    points.Set("randomPoints", random);
    points.Set("newFeaturePoints", newFeatures);
    points.Set("newGraphicsTechnologyPoints", newGraphics);
    points.Set("engineGamePoints", engine);
    points.Set("sequelPoints", sequel);
    points.Set("targetAudiencePoints", audience);
    points.Set("trendingGenrePoints", trendingGenre);
    points.Set("trendingThemePoints", trendingTheme);
    points.Set("anticheatPoints", anticheat);
    points.Set("pricePoints", price);
    points.Set("expectationPoints", expectation);
    // This total ignores the category caps and the 1 to 10 range; RatingController::Rate sets the
    // final rating under this key.
    points.Set("rating", provisional + expectation);
    return points;
}

float RatingFactors::TechnologyOrDesign(const RatingConfig& config, const CompanyData& company, std::int32_t points,
    float delta, const std::string& key, const Game& game)
{
    return WithFactor(config, key, [&](const RatingFactor& factor) {
        // Any key other than "technologyPoints" is measured against the best design.
        const std::int32_t best = key == "technologyPoints" ? StudioBests::BestTechnology(company, game.gameSize)
                                                            : StudioBests::BestDesign(company, game.gameSize);
        // The scale grows with the logarithm of the studio's best. With the fallback weights a
        // best of 1000 gives 0.5 * log10(100) = 1, and anything lower is raised to 1 as well. The
        // floor on the best keeps a zero out of the logarithm.
        const float scale = Clamp(0.5f
                * std::log10(static_cast<float>(std::max(best, RatingDefaults::MinBestPoints))
                    / Weight(factor, "logDivisor", 10)),
            Weight(factor, "logMin", 1), Weight(factor, "logMax", 3));
        // The game's own points count by a flattened power: 100 points give 3.162 / 2.7 = 1.17
        // with the fallbacks. Negative points are raised to 0 first, since a fractional power of a
        // negative number is not a number.
        const float size = Clamp(std::pow(static_cast<float>(std::max(points, 0)), Weight(factor, "pointsPower", 0.25f))
                / Weight(factor, "pointsDivisor", 2.7f),
            Weight(factor, "pointsMultiplierMin", 0.9f), Weight(factor, "pointsMultiplierMax", 3));
        // Only the distance of delta from 1 decides the sign. With a delta of 1.2, a scale of 1
        // and a size of 1.17, the result is 0.2 * 1.17 * 3 = 0.70 before the bounds.
        return Clamp((delta - 1) * scale * size * Weight(factor, "deltaMultiplier", 3), factor.min, factor.max);
    });
}

float RatingFactors::GameAspect(
    const RatingConfig& config, float delta, std::int32_t genreImportance, const std::string& key)
{
    return WithFactor(config, key, [&](const RatingFactor& factor) {
        const auto g = static_cast<float>(genreImportance);
        // Importance scales the bounds along with the points, and 60 gives the bounds exactly as
        // the table has them. A delta of 1.2 at importance 30 gives 0.3, held within half the
        // table's bounds. At importance 0 the aspect has no effect.
        return Clamp((delta - 1) * g / 20, factor.min * g / 60, factor.max * g / 60);
    });
}

float RatingFactors::ThemesAndGenre(const RatingConfig& config, std::int32_t compatibility)
{
    return WithFactor(config, "themesAndGenresPoints",
        [&](const RatingFactor& f) { return Clamp(CompatibilityShare(compatibility), f.min, f.max); });
}

float RatingFactors::PrototypingFeaturesCompatibility(const RatingConfig& config, std::int32_t compatibility)
{
    return WithFactor(config, "prototypingFeaturesPoints",
        [&](const RatingFactor& f) { return Clamp(CompatibilityShare(compatibility) / 1.4f, f.min, f.max); });
}

float RatingFactors::DaysSinceLastThemeRelease(const RatingConfig& config, std::int32_t days)
{
    return WithFactor(config, "lastThemeReleasePoints", [&](const RatingFactor& f) {
        // The break-even point is 81 days, whose fourth root is 3. A repeat after 16 days gives
        // -1, and the 1000 days used when nothing was measured give about 2.6, each before the
        // bounds.
        return Clamp(std::pow(static_cast<float>(std::max(days, 0)), 0.25f) - 3, f.min, f.max);
    });
}

float RatingFactors::PlatformsAndGenreCompatibility(const RatingConfig& config, std::int32_t compatibility)
{
    return WithFactor(config, "platformsAndGenresCompatibilityPoints",
        [&](const RatingFactor& f) { return Clamp(CompatibilityShare(compatibility) / 1.4f, f.min, f.max); });
}

float RatingFactors::KeyFeaturesCompatibility(const RatingConfig& config, std::int32_t compatibility)
{
    return WithFactor(config, "keyFeaturesCompatibilityPoints",
        [&](const RatingFactor& f) { return Clamp(CompatibilityShare(compatibility) * 0.5f, f.min, f.max); });
}

float RatingFactors::Bugs(const RatingConfig& config, std::int32_t bugsNumber)
{
    return WithFactor(config, "bugsPoints", [&](const RatingFactor& f) {
        // The square root makes the first bugs cost the most: 25 bugs give -1.5, and 100 bugs give
        // only twice that.
        return Clamp(-0.3f * std::sqrt(static_cast<float>(std::max(bugsNumber, 0))), f.min, f.max);
    });
}

float RatingFactors::NewFeature(const RatingConfig& config, std::int32_t newFeatures)
{
    return WithFactor(config, "newFeaturePoints", [&](const RatingFactor& f) {
        // Each further feature adds a little less: one gives 0.15, and 32 give 0.15 * 16 = 2.4
        // before the bounds.
        return Clamp(0.15f * std::pow(static_cast<float>(std::max(newFeatures, 0)), 0.8f), f.min, f.max);
    });
}

float RatingFactors::NewGraphicsTechnology(const RatingConfig& config, std::int32_t newGraphicsTechnology)
{
    return WithFactor(config, "newGraphicsTechnologyPoints",
        [&](const RatingFactor& f) { return newGraphicsTechnology >= 1 ? f.max : 0.0f; });
}

float RatingFactors::EngineGame(const RatingConfig& config, std::int32_t engineGames)
{
    return WithFactor(config, "engineGamePoints", [&](const RatingFactor& f) {
        // Each earlier game on the engine costs 0.05: none gives 0.15, three give zero and five
        // give -0.1.
        const float points = Clamp(0.15f - 0.05f * static_cast<float>(engineGames), f.min, f.max);
        // Float arithmetic can leave a tiny remainder where the result should be zero; it is
        // replaced by an exact zero.
        return std::abs(points) < 0.000001f ? 0.0f : points;
    });
}

float RatingFactors::Sequel(const RatingConfig& config, const CompanyData& company, const Game& game)
{
    if (!game.isSequelOrPrequel)
        return 0;
    // A sequel whose earlier game is not in the company's list (an edited save) is judged on its own.
    if (game.sequelGameId < 0 || static_cast<std::size_t>(game.sequelGameId) >= company.gamesList.size())
        return 0;
    const Game& earlier = company.gamesList[static_cast<std::size_t>(game.sequelGameId)];
    return WithFactor(config, "sequelPoints", [&](const RatingFactor& f) {
        const auto own = static_cast<float>(game.technology + game.design);
        const auto before = static_cast<float>(earlier.technology + earlier.design);
        // An earlier game without points cannot be divided by, so any points now count as a
        // doubling and none as no growth.
        const float growth = before > 0 ? own / before : (own > 0 ? 2.0f : 0.0f);
        // A sequel needs more than 5 percent growth to gain. Going from 200 to 220 points is a
        // growth of 1.1 and gives 0.15.
        const float a = Clamp((growth - 1.05f) * 3, -0.25f, 0.5f);
        // The better the earlier game was rated, the more the outcome weighs in either direction.
        // With a growth of 1.1 and an earlier rating of 9, a new engine gives 1.5 * 0.15 = 0.225,
        // while the same engine gives 1.5 * -0.1 = -0.15.
        return Clamp(earlier.rating / 6 * (earlier.engine == game.engine ? a - 0.25f : a), f.min, f.max);
    });
}

float RatingFactors::TargetAudience(
    const RatingConfig& config, std::int32_t themesCompatibility, std::int32_t platformsCompatibility)
{
    // The audience fit affects the rating only once its research is done.
    if (!Researches::Exists() || !Researches::CheckTechnologyResearched("target_audience"))
        return 0;
    return WithFactor(config, "targetAudiencePoints", [&](const RatingFactor& f) {
        // A whole-number mean: rates of 70 and 75 give 72, which is 12 above neutral and yields
        // 0.06.
        const std::int32_t fit = (themesCompatibility + platformsCompatibility) / 2;
        return Clamp(static_cast<float>(fit - NeutralFit) / 200, f.min, f.max);
    });
}

float RatingFactors::Trending(const RatingConfig& config, std::int32_t trending, const std::string& key)
{
    return WithFactor(config, key, [&](const RatingFactor& f) { return trending >= 1 ? f.max : 0.0f; });
}

float RatingFactors::Anticheat(
    const RatingConfig& config, RatingServices& services, const std::string& anticheat, const std::string& multiplayer)
{
    // A blank name means the game has no anti-cheat, so the services are not asked for a boost.
    if (IsBlank(anticheat))
        return 0;
    const auto boost = static_cast<float>(services.AnticheatSalesBoost(anticheat));
    return WithFactor(config, "anticheatPoints", [&](const RatingFactor& f) {
        // Without multiplayer an anti-cheat only gets in the way; with it players value it.
        return IsBlank(multiplayer) ? std::max(-boost / 40, f.min) : std::min(boost / 66, f.max);
    });
}

float RatingFactors::Price(const RatingConfig& config, RatingServices& services, const Game& game)
{
    const float recommended = services.RecommendedPrice(game);
    // Guards the division below against a recommended price of zero or next to it.
    if (recommended <= 0.01f)
        return 0;
    return WithFactor(config, "pricePoints", [&](const RatingFactor& f) {
        const float ratio = Clamp(game.price / recommended, 0.5f, 2);
        // At the recommended price both branches meet at 0. Half the price or less earns the full
        // max and double or more the full min, with a straight line between: 0.75 of the price
        // gives half of max, 1.5 times gives half of min.
        return ratio <= 1 ? f.max * (1 - ratio) * 2 : f.min * (ratio - 1);
    });
}

float RatingFactors::Random(const RatingConfig& config)
{
    // No number is drawn when the table has no such row.
    return WithFactor(config, "randomPoints", [](const RatingFactor& f) { return GameRandom::Range(f.min, f.max); });
}

float RatingFactors::Difficulty(const RatingConfig& config)
{
    if (!SavesController::Exists())
        return 0;
    return WithFactor(config, "difficultyPoints", [](const RatingFactor& f) {
        // Hard takes the row's min and Vantor its max, unscaled; Default leaves the switch and
        // scores 0.
        switch (SavesController::GetDifficulty()) {
        case SaveInfo::Difficulty::Hard:
            return f.min;
        case SaveInfo::Difficulty::Vantor:
            return f.max;
        case SaveInfo::Difficulty::Default:
            break;
        }
        return 0.0f;
    });
}

float RatingFactors::Expectation(const RatingConfig& config, float lastGameRating, float averageLastGamesRating,
    float ratingBefore, std::int64_t fans)
{
    return WithFactor(config, "expectationPoints", [&](const RatingFactor& f) {
        // Reach runs from 0 at 100 fans to 1 at a million, with 0.5 at 10000. Raising the count to
        // at least 1 keeps the logarithm finite for a studio without fans.
        const float reach = Clamp((std::log10(static_cast<float>(std::max<std::int64_t>(fans, 1))) - 2) * 0.25f, 0, 1);
        const float recent = 0.6f * lastGameRating + 0.4f * averageLastGamesRating;
        // A recent average of 8 is the turning point: below it the studio gets a bonus, above it a
        // penalty, and more fans strengthen both. With 7 points so far, a recent average of 9 and
        // 10000 fans, the result is 0.35 * -1 * 0.65 = -0.23. Without any fans 0.3 of the effect
        // still remains.
        return Clamp(ratingBefore * 0.05f * (8 - recent) * (0.3f + 0.7f * reach), f.min, f.max);
    });
}

} // namespace brannoch
