/*
 * Runs the rating of a game from measuring to reviews and keeps what the last rating produced for
 * later readers. LoadData fills the table and the memory of seen features, and UpdateData triggers
 * it on first use. CalculateRatingsAndReviews then measures, rates, draws scores, fits the
 * categories and only at the end extends the memory. Rate does the arithmetic without touching the
 * instance, while CalculateRating stores its result there. The static formula wrappers pass the
 * loaded table to RatingFactors.
 */
#include "development/rating/RatingController.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataLoader.h"
#include "core/math/CustomMath.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "development/rating/RatingCategories.h"
#include "development/rating/RatingFactors.h"
#include "development/rating/RatingInputs.h"
#include "development/rating/ReviewNumbers.h"
#include "development/reviews/ReviewsController.h"

#include <algorithm>
#include <numeric>

namespace brannoch {

RatingController::RatingController(RatingServices& services)
    : _services(services)
{ }

RatingController::~RatingController()
{
    // The save handler captures this object, so it must be cut off before the object goes away.
    _saveConnection.disconnect();
}

void RatingController::LoadData()
{
    // The record is parsed into a local and the table is loaded before _data is replaced, so a
    // RecordError from either leaves the earlier memory in place.
    SaveData data;
    std::string json;
    if (SavesController::Exists() && SavesController::TryGetFile(FileKey, json))
        data = RecordJson::FromText<SaveData>(json);
    LoadConfig();
    _data = std::move(data);
    RebuildSets();
    _loaded = true;
    // Dropping the old connection first keeps a second LoadData from saving twice on every event.
    _saveConnection.disconnect();
    if (SavesController::Exists())
        _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
}

void RatingController::LoadConfig()
{
    const std::optional<std::string> text = DataLoader::LoadJson(TableKey);
    // A slot without a rating record simply starts with an empty memory, but no rating is possible
    // without the table, so its absence is an error.
    if (!text)
        throw RecordError(std::string("The game data table \"") + TableKey + "\" is missing");
    _config = RecordJson::FromText<RatingConfig>(*text);
}

void RatingController::Save() const
{
    SavesController::SetFile(FileKey, RecordJson::ToText(_data));
}

void RatingController::RebuildSets()
{
    // The vectors hold the order and are what gets saved; the sets mirror them for quick lookups.
    // Code that adds to one must add to the other.
    _usedFeaturesSet = { _data.usedFeatures.begin(), _data.usedFeatures.end() };
    _consoleUsedFeaturesSet = { _data.consoleUsedFeatures.begin(), _data.consoleUsedFeatures.end() };
}

void RatingController::UpdateData()
{
    RatingController& self = Instance();
    if (!self._loaded)
        self.LoadData();
    // A differing size is taken as the sign that a set has fallen out of step with its vector.
    if (self._usedFeaturesSet.size() != self._data.usedFeatures.size()
        || self._consoleUsedFeaturesSet.size() != self._data.consoleUsedFeatures.size())
        self.RebuildSets();
}

bool RatingController::CheckFeatureUsed(const std::string& key)
{
    return Instance()._usedFeaturesSet.contains(key);
}

bool RatingController::CheckConsoleFeatureUsed(const std::string& key)
{
    return Instance()._consoleUsedFeaturesSet.contains(key);
}

void RatingController::AddConsoleFeatures(const std::vector<std::string>& keys)
{
    RatingController& self = Instance();
    for (const std::string& key : keys) {
        self._data.consoleUsedFeatures.push_back(key);
        self._consoleUsedFeaturesSet.insert(key);
    }
}

const RatingController::RatingConfig& RatingController::Config()
{
    return Instance()._config;
}

const FloatDictionary& RatingController::Aspects()
{
    return Instance()._aspects;
}

const FloatDictionary& RatingController::PointsCategories()
{
    return Instance()._pointsCategories;
}

const FloatDictionary& RatingController::CategoryPoints()
{
    return Instance()._categoryPoints;
}

float RatingController::OriginalRating()
{
    return Instance()._originalRating;
}

RatingController::Ratings RatingController::CalculateRatingsAndReviews(const Game& game)
{
    UpdateData();
    RatingController& self = Instance();
    // Measuring comes first because it also fills _newFeatures, which the end of this method
    // needs.
    self._aspects = MeasureInputs(game);
    const float rating = CalculateRating(game, self._aspects);

    Ratings result;
    // Both the unclamped sum and the clamped rating go in, so CalculateRating must already have
    // stored _originalRating.
    result.scores = ReviewNumbers::ForRating(self._originalRating, rating);

    if (ReviewsController::Exists())
        result.reviews = ReviewsController::GetReviews(result.scores, game, self._pointsCategories);

    // The sum is taken in whole numbers and divided as a float: scores of 7, 7, 8 and 7 add up to
    // 29 and give 7.25.
    const float mean = static_cast<float>(std::accumulate(result.scores.begin(), result.scores.end(), 0)) / 4.0f;
    AdjustCategoryPoints(mean);

    // The features join the memory only now, after the game has been measured; added earlier, they
    // would no longer have counted as new for this very game. The insert result keeps a repeated
    // key from entering the saved list twice.
    for (const std::string& key : self._newFeatures) {
        if (self._usedFeaturesSet.insert(key).second)
            self._data.usedFeatures.push_back(key);
    }
    // The graphics technology shares one memory with the features, so their keys live in the same
    // set.
    if (self._usedFeaturesSet.insert(game.graphicsTechnology).second)
        self._data.usedFeatures.push_back(game.graphicsTechnology);
    return result;
}

FloatDictionary RatingController::MeasureInputs(const Game& game)
{
    RatingController& self = Instance();
    return RatingInputs::Measure(game, self._services, self._usedFeaturesSet, self._newFeatures);
}

float RatingController::CalculateRating(const Game& game, const FloatDictionary& gameAspects)
{
    // Replaces the stored points, category points and unclamped sum, but not _aspects. A caller
    // that passes other inputs leaves the stored aspects as they were.
    RatingController& self = Instance();
    Rating rated = Rate(self._config, self._services, CompanyDataController::Data(), game, gameAspects);
    self._categoryPoints = std::move(rated.categoryPoints);
    self._originalRating = rated.originalRating;
    self._pointsCategories = std::move(rated.points);
    return rated.rating;
}

RatingController::Rating RatingController::Rate(const RatingConfig& config, RatingServices& services,
    const CompanyData& company, const Game& game, const FloatDictionary& gameAspects)
{
    Rating rated;
    rated.points = RatingFactors::Points(config, services, company, game, gameAspects);
    rated.categoryPoints = RatingCategories::Sum(config, rated.points);
    // The sum uses category points that are already capped, so factor points beyond a category's
    // cap do not reach the rating. With a sum of 10.6, originalRating keeps 10.6 while the rating
    // becomes 10.
    for (const auto& [key, value] : rated.categoryPoints)
        rated.originalRating += value;
    rated.rating = CustomMath::Round(std::min(std::max(rated.originalRating, 1.0f), 10.0f), 2);
    // Takes the place of the provisional total that RatingFactors::Points stored under the same
    // key.
    rated.points.Set("rating", rated.rating);
    return rated;
}

std::array<std::int32_t, 4> RatingController::GenerateReviewNumbersByRating(float rating)
{
    return ReviewNumbers::ByRating(rating);
}

void RatingController::AdjustCategoryPoints(float rating)
{
    RatingController& self = Instance();
    RatingCategories::FitToMean(self._config, self._categoryPoints, rating);
}

std::string RatingController::GetRatingAnalysisString()
{
    RatingController& self = Instance();
    // The order matters: the inputs go before the bar and the points after it, as FromText
    // expects.
    return RatingAnalysis { self._aspects, self._pointsCategories }.ToText();
}

RatingController::RatingAnalysis RatingController::ParseRatingAnalysis(const std::string& text)
{
    return RatingAnalysis::FromText(text);
}

float RatingController::CalculateTechnologyOrDesignPoints(
    std::int32_t points, float delta, const std::string& key, const Game& game)
{
    return RatingFactors::TechnologyOrDesign(Config(), CompanyDataController::Data(), points, delta, key, game);
}

float RatingController::CalculateGameAspectsPoints(float delta, std::int32_t genreImportance, const std::string& key)
{
    return RatingFactors::GameAspect(Config(), delta, genreImportance, key);
}

float RatingController::CalculateThemesAndGenrePoints(std::int32_t compatibility)
{
    return RatingFactors::ThemesAndGenre(Config(), compatibility);
}

float RatingController::CalculatePrototypingFeaturesCompatibilityPoints(std::int32_t compatibility)
{
    return RatingFactors::PrototypingFeaturesCompatibility(Config(), compatibility);
}

float RatingController::CalculateDaysSinceLastThemeReleasePoints(std::int32_t days)
{
    return RatingFactors::DaysSinceLastThemeRelease(Config(), days);
}

float RatingController::CalculatePlatformsAndGenreCompatibilityPoints(std::int32_t compatibility)
{
    return RatingFactors::PlatformsAndGenreCompatibility(Config(), compatibility);
}

float RatingController::CalculateKeyFeaturesCompatibilityPoints(std::int32_t compatibility)
{
    return RatingFactors::KeyFeaturesCompatibility(Config(), compatibility);
}

float RatingController::CalculateBugsPoints(std::int32_t bugsNumber)
{
    return RatingFactors::Bugs(Config(), bugsNumber);
}

float RatingController::CalculateNewFeaturePoints(std::int32_t newFeatures)
{
    return RatingFactors::NewFeature(Config(), newFeatures);
}

float RatingController::CalculateNewGraphicsTechnologyPoints(std::int32_t newGraphicsTechnology)
{
    return RatingFactors::NewGraphicsTechnology(Config(), newGraphicsTechnology);
}

float RatingController::CalculateEngineGamePoints(std::int32_t engineGames)
{
    return RatingFactors::EngineGame(Config(), engineGames);
}

float RatingController::CalculateSequelPoints(const Game& game)
{
    return RatingFactors::Sequel(Config(), CompanyDataController::Data(), game);
}

float RatingController::CalculateTargetAudiencePoints(
    std::int32_t themesCompatibility, std::int32_t platformsCompatibility)
{
    return RatingFactors::TargetAudience(Config(), themesCompatibility, platformsCompatibility);
}

float RatingController::CalculateAnticheatPoints(const std::string& anticheat, const std::string& multiplayer)
{
    return RatingFactors::Anticheat(Config(), Instance()._services, anticheat, multiplayer);
}

float RatingController::CalculatePricePoints(const Game& game)
{
    return RatingFactors::Price(Config(), Instance()._services, game);
}

float RatingController::CalculateDifficultyPoints()
{
    return RatingFactors::Difficulty(Config());
}

float RatingController::CalculateExpectationPoints(
    float lastGameRating, float averageLastGamesRating, float ratingBefore, std::int64_t fans)
{
    return RatingFactors::Expectation(Config(), lastGameRating, averageLastGamesRating, ratingBefore, fans);
}

} // namespace brannoch
