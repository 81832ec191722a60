#include "development/rating/RatingController.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataLoader.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/math/CustomMath.h"
#include "core/random/GameRandom.h"
#include "core/random/RandomGenerator.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "development/reviews/ReviewsController.h"
#include "platform/log/Log.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace brannoch {

namespace {
RatingController* s_instance = nullptr;

// What a company without history is measured against.
constexpr std::int32_t MinBestPoints = 30;
constexpr std::int32_t MinBestAspect = 3000;
constexpr float NoRatingYet = 6;
constexpr std::int32_t NeutralFit = 60;
constexpr std::int32_t NoThemeRepeat = 1000;
/// What a platform of the player's own fits every genre and audience with.
constexpr std::int32_t OwnConsoleFit = 80;
constexpr std::int32_t UnratedPlatformGenre = 55;
constexpr int RecentGames = 5;
constexpr int MaxNudges = 100;

/// `value` raised to `low`, then lowered to `high`.
float Clamp(float value, float low, float high)
{
    return std::min(std::max(value, low), high);
}

float Weight(const RatingController::RatingFactor& factor, const std::string& key, float fallback)
{
    return factor.weights.Get(key, fallback);
}

/// The factor's points from its bounds; 0 for a factor the table lacks, so that an edited table cannot break a
/// release.
template <typename Points> float WithFactor(const std::string& key, Points points)
{
    const RatingController::RatingFactor* factor = RatingController::Config().Get(key);
    return factor ? points(*factor) : 0.0f;
}

float Input(const FloatDictionary& inputs, const std::string& key, float fallback)
{
    return inputs.Get(key, fallback);
}

std::int32_t WholeInput(const FloatDictionary& inputs, const std::string& key, float fallback)
{
    return Conversions::Truncate(Input(inputs, key, fallback));
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool Contains(const std::vector<std::string>& list, const std::string& key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

float Delta(std::int32_t points, std::int32_t best, std::int32_t floor)
{
    return CustomMath::Round(static_cast<float>(points) / static_cast<float>(std::max(best, floor)), 2);
}

std::vector<const GameTheme*> FoundThemes(const Game& game, bool& allFound)
{
    std::vector<const GameTheme*> themes;
    allFound = true;
    for (const std::string& key : game.themes) {
        if (const GameTheme* theme = DataManager::GetGameTheme(key))
            themes.push_back(theme);
        else
            allFound = false;
    }
    return themes;
}

std::int32_t ThemesAndGenresFit(const Game& game)
{
    bool allFound = false;
    const std::vector<const GameTheme*> themes = FoundThemes(game, allFound);
    if (!allFound || themes.empty() || game.genres.empty())
        return NeutralFit;
    const auto themeCount = static_cast<std::int32_t>(themes.size());
    std::int32_t sum = 0;
    for (const std::string& genre : game.genres) {
        std::int32_t genreSum = 0;
        // A theme table that leaves a genre out has nothing to say about it.
        for (const GameTheme* theme : themes)
            genreSum += theme->genresCompatibility.Get(genre, NeutralFit);
        sum += genreSum / themeCount;
    }
    std::int32_t fit = sum / static_cast<std::int32_t>(game.genres.size());
    if (game.themes.size() == 2 && DataManager::CheckThemeCombo(game.themes[0], game.themes[1]))
        fit = Conversions::Truncate(static_cast<float>(fit) * 1.1f);
    return fit;
}

std::int32_t DaysSinceLastThemeRelease(const Game& game)
{
    if (game.themes.empty())
        return NoThemeRepeat;
    const std::string& first = game.themes[0];
    const bool hasSecond = game.themes.size() > 1 && !IsBlank(game.themes[1]);
    const std::vector<Game>& released = CompanyDataController::GetGamesList();
    for (auto it = released.rbegin(); it != released.rend(); ++it) {
        if (!Contains(it->themes, first) && !(hasSecond && Contains(it->themes, game.themes[1])))
            continue;
        // Players notice a theme served again on the very same engine at once; "no engine" counts as the same.
        if (it->engine == game.engine)
            return 1;
        return TimeController::GetDateDays() - TimeController::GetDateDays(it->releaseDate);
    }
    return NoThemeRepeat;
}

std::int32_t PlatformGenreMean(const Game& game, const std::string& genre)
{
    std::int32_t sum = 0;
    for (const std::string& key : game.platforms) {
        sum += DataManager::CheckPlatform(key)
            ? DataManager::GetPlatform(key).genresCompatibility.Get(genre, UnratedPlatformGenre)
            : OwnConsoleFit;
    }
    return sum / static_cast<std::int32_t>(game.platforms.size());
}

std::int32_t PlatformsAndGenresFit(const Game& game)
{
    if (game.platforms.empty())
        return NeutralFit;
    const std::string firstGenre = game.genres.empty() ? std::string() : game.genres[0];
    const std::int32_t first = PlatformGenreMean(game, firstGenre);
    if (game.genres.size() != 2)
        return first;
    return (first + PlatformGenreMean(game, game.genres[1])) / 2;
}

std::int32_t ThemesAudienceFit(const Game& game)
{
    bool allFound = false;
    const std::vector<const GameTheme*> themes = FoundThemes(game, allFound);
    if (!allFound || themes.empty())
        return NeutralFit;
    float sum = 0;
    for (const GameTheme* theme : themes)
        sum += static_cast<float>(theme->targetAudienceCompatibility.Get(game.targetAudience, NeutralFit));
    return Conversions::Truncate(sum / static_cast<float>(themes.size()));
}

std::int32_t PlatformsAudienceFit(const Game& game)
{
    if (game.platforms.empty())
        return NeutralFit;
    float sum = 0;
    for (const std::string& key : game.platforms) {
        sum += static_cast<float>(DataManager::CheckPlatform(key)
                ? DataManager::GetPlatform(key).targetAudienceCompatibility.Get(game.targetAudience, NeutralFit)
                : OwnConsoleFit);
    }
    return Conversions::Truncate(sum / static_cast<float>(game.platforms.size()));
}

std::vector<const GameFeature*> PrototypingFeatures(const Game& game)
{
    std::vector<const GameFeature*> features;
    for (const std::string& key : game.mechanicsAndFeatures) {
        const GameFeature* feature = DataManager::GetFeature(key);
        if (feature && feature->isPrototypingFeature)
            features.push_back(feature);
    }
    return features;
}

/// The mean importance of an aspect over the game's genres that the catalogue knows, in whole numbers.
std::int32_t GenreImportance(const Game& game, std::size_t aspect)
{
    std::int32_t sum = 0;
    std::int32_t count = 0;
    for (const std::string& key : game.genres) {
        const GameGenre* genre = DataManager::GetGameGenre(key);
        if (!genre)
            continue;
        const std::array<std::int32_t, 4> importance { genre->gameplayImportance, genre->visualsImportance,
            genre->narrativeImportance, genre->polishImportance };
        sum += importance.at(aspect);
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

float CompatibilityShare(std::int32_t compatibility)
{
    return (static_cast<float>(compatibility) - 10.0f) / 90.0f - 0.5f;
}

const std::array<const char*, 4> AspectFactors { "gameplayPoints", "visualsPoints", "narrativePoints", "polishPoints" };
const std::array<const char*, 4> AspectInputs { "gameplayPointsDelta", "visualsPointsDelta", "narrativePointsDelta",
    "polishPointsDelta" };
} // namespace

const RatingController::RatingFactor* RatingController::RatingConfig::Get(const std::string& key) const
{
    const auto it = std::find_if(factors.begin(), factors.end(), [&](const RatingFactor& f) { return f.key == key; });
    return it == factors.end() ? nullptr : &*it;
}

RatingController::RatingController(RatingServices& services)
    : _services(services)
{
    s_instance = this;
}

RatingController::~RatingController()
{
    _saveConnection.disconnect();
    if (s_instance == this)
        s_instance = nullptr;
}

RatingController& RatingController::Instance()
{
    if (!s_instance)
        throw std::logic_error("There are no critics outside the game scene");
    return *s_instance;
}

bool RatingController::Exists()
{
    return s_instance != nullptr;
}

void RatingController::LoadData()
{
    SaveData data;
    std::string json;
    if (SavesController::Exists() && SavesController::TryGetFile(FileKey, json))
        data = RecordJson::FromText<SaveData>(json);
    LoadConfig();
    _data = std::move(data);
    RebuildSets();
    _loaded = true;
    _saveConnection.disconnect();
    if (SavesController::Exists())
        _saveConnection = SavesController::OnSaveEvent().connect([this] { Save(); });
}

void RatingController::LoadConfig()
{
    const std::optional<std::string> text = DataLoader::LoadJson(TableKey);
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
    _usedFeaturesSet = { _data.usedFeatures.begin(), _data.usedFeatures.end() };
    _consoleUsedFeaturesSet = { _data.consoleUsedFeatures.begin(), _data.consoleUsedFeatures.end() };
}

void RatingController::UpdateData()
{
    RatingController& self = Instance();
    if (!self._loaded)
        self.LoadData();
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
    self._aspects = MeasureInputs(game);
    const float rating = CalculateRating(game, self._aspects);

    Ratings result;
    if (self._originalRating <= 1)
        result.scores = { 1, 1, 1, 1 };
    else if (self._originalRating >= 10)
        result.scores = { 10, 10, 10, 10 };
    else
        result.scores = GenerateReviewNumbersByRating(rating);

    if (ReviewsController::Exists())
        result.reviews = ReviewsController::GetReviews(result.scores, game, self._pointsCategories);

    const float mean = static_cast<float>(std::accumulate(result.scores.begin(), result.scores.end(), 0)) / 4.0f;
    AdjustCategoryPoints(mean);

    for (const std::string& key : self._newFeatures) {
        if (self._usedFeaturesSet.insert(key).second)
            self._data.usedFeatures.push_back(key);
    }
    if (self._usedFeaturesSet.insert(game.graphicsTechnology).second)
        self._data.usedFeatures.push_back(game.graphicsTechnology);
    return result;
}

FloatDictionary RatingController::MeasureInputs(const Game& game)
{
    RatingController& self = Instance();
    FloatDictionary inputs;
    const auto whole = [&](const char* key, std::int32_t value) { inputs.Set(key, static_cast<float>(value)); };

    inputs.Set("technologyPointsDelta",
        Delta(game.technology, CompanyDataController::GetBestTechnology(game.gameSize), MinBestPoints));
    inputs.Set(
        "designPointsDelta", Delta(game.design, CompanyDataController::GetBestDesign(game.gameSize), MinBestPoints));
    const std::vector<std::int32_t> best = CompanyDataController::GetGameBestAspects(game.gameSize);
    const std::array<std::int32_t, 4> aspects { game.gameplay, game.visuals, game.narrative, game.polish };
    for (std::size_t i = 0; i < aspects.size(); ++i)
        inputs.Set(AspectInputs[i], Delta(aspects[i], i < best.size() ? best[i] : 0, MinBestAspect));

    whole("themesAndGenresCompatibilityRate", ThemesAndGenresFit(game));
    whole("prototypingFeaturesCompatibilityRate",
        self._services.FeatureCompatibilityRate(PrototypingFeatures(game), game.genres));
    whole("daysSinceLastThemeRelease", DaysSinceLastThemeRelease(game));
    whole("platformsAndGenresCompatibilityRate", PlatformsAndGenresFit(game));
    whole("keyFeaturesCompatibilityRate", self._services.KeyFeaturesCompatibilityRate(game));

    const std::vector<Game>& released = CompanyDataController::GetGamesList();
    float last = NoRatingYet;
    float average = NoRatingYet;
    if (!released.empty()) {
        last = CustomMath::Round(released.back().rating, 2);
        const std::size_t count = std::min<std::size_t>(released.size(), RecentGames);
        float sum = 0;
        for (std::size_t i = released.size() - count; i < released.size(); ++i)
            sum += released[i].rating;
        average = CustomMath::Round(sum / static_cast<float>(count), 2);
    }
    inputs.Set("lastGameRating", last);
    inputs.Set("averageLastGamesRating", average);
    whole("bugsNumber", game.bugs);

    self._newFeatures.clear();
    for (const std::string& key : game.mechanicsAndFeatures) {
        if (!self._usedFeaturesSet.contains(key) && !Contains(self._newFeatures, key))
            self._newFeatures.push_back(key);
    }
    whole("newFeatures", static_cast<std::int32_t>(self._newFeatures.size()));
    whole("newGraphicsTechnology", self._usedFeaturesSet.contains(game.graphicsTechnology) ? 0 : 1);
    whole("engineGames",
        game.engine >= 0 ? CompanyDataController::GetEngine(game.engine).gamesMade
                         : CompanyDataController::GetGamesNumber());
    whole("themesTargetAudienceCompatibilityRate", ThemesAudienceFit(game));
    whole("platformsTargetAudienceCompatibilityRate", PlatformsAudienceFit(game));
    const bool market = GameStateController::Exists();
    whole("trendingGenre", market && GameStateController::CheckTrendingGenre(game.genres) ? 1 : 0);
    whole("trendingTheme", market && GameStateController::CheckTrendingTheme(game.themes) ? 1 : 0);
    return inputs;
}

float RatingController::CalculateRating(const Game& game, const FloatDictionary& gameAspects)
{
    RatingController& self = Instance();
    const FloatDictionary& in = gameAspects;

    const float difficulty = CalculateDifficultyPoints();
    const float technology = CalculateTechnologyOrDesignPoints(
        game.technology, Input(in, "technologyPointsDelta", 1), "technologyPoints", game);
    const float design
        = CalculateTechnologyOrDesignPoints(game.design, Input(in, "designPointsDelta", 1), "designPoints", game);
    std::array<float, 4> aspects {};
    for (std::size_t i = 0; i < aspects.size(); ++i)
        aspects[i]
            = CalculateGameAspectsPoints(Input(in, AspectInputs[i], 1), GenreImportance(game, i), AspectFactors[i]);
    const float themesAndGenres
        = CalculateThemesAndGenrePoints(WholeInput(in, "themesAndGenresCompatibilityRate", NeutralFit));
    const float prototyping = CalculatePrototypingFeaturesCompatibilityPoints(
        WholeInput(in, "prototypingFeaturesCompatibilityRate", NeutralFit));
    const float lastTheme
        = CalculateDaysSinceLastThemeReleasePoints(WholeInput(in, "daysSinceLastThemeRelease", NoThemeRepeat));
    const float platforms = CalculatePlatformsAndGenreCompatibilityPoints(
        WholeInput(in, "platformsAndGenresCompatibilityRate", NeutralFit));
    const float keyFeatures
        = CalculateKeyFeaturesCompatibilityPoints(WholeInput(in, "keyFeaturesCompatibilityRate", NeutralFit));
    const float bugs = CalculateBugsPoints(WholeInput(in, "bugsNumber", 0));
    const float newFeatures = CalculateNewFeaturePoints(WholeInput(in, "newFeatures", 0));
    const float newGraphics = CalculateNewGraphicsTechnologyPoints(WholeInput(in, "newGraphicsTechnology", 0));
    const float engine = CalculateEngineGamePoints(WholeInput(in, "engineGames", 0));
    const float sequel = CalculateSequelPoints(game);
    const float audience
        = CalculateTargetAudiencePoints(WholeInput(in, "themesTargetAudienceCompatibilityRate", NeutralFit),
            WholeInput(in, "platformsTargetAudienceCompatibilityRate", NeutralFit));
    const float trendingGenre = CalculateTrendingPoints(WholeInput(in, "trendingGenre", 0), "trendingGenrePoints");
    const float trendingTheme = CalculateTrendingPoints(WholeInput(in, "trendingTheme", 0), "trendingThemePoints");
    const float anticheat = CalculateAnticheatPoints(game.anticheat, game.multiplayer);
    const float price = CalculatePricePoints(game);
    const float random = CalculateRandomPoints();

    float provisional = 0;
    for (const RatingCategory& category : self._config.categories)
        provisional += category.basePoints;
    for (const float points : { difficulty, technology, design, aspects[0], aspects[1], aspects[2], aspects[3],
             themesAndGenres, prototyping, lastTheme, platforms, keyFeatures, bugs, newFeatures, newGraphics, engine,
             sequel, audience, trendingGenre, trendingTheme, anticheat, price, random })
        provisional += points;

    const float expectation = CalculateExpectationPoints(Input(in, "lastGameRating", NoRatingYet),
        Input(in, "averageLastGamesRating", NoRatingYet), provisional,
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
    points.Set("rating", provisional + expectation);

    self._categoryPoints.Clear();
    float sum = 0;
    for (const RatingCategory& category : self._config.categories) {
        float value = category.basePoints;
        for (const std::string& factor : category.factors)
            value += points.Get(factor, 0);
        self._categoryPoints.Set(category.key, Clamp(value, 0, category.maxPoints));
    }
    for (const auto& [key, value] : self._categoryPoints)
        sum += value;
    self._originalRating = sum;
    const float rating = CustomMath::Round(Clamp(sum, 1, 10), 2);
    points.Set("rating", rating);
    self._pointsCategories = std::move(points);
    return rating;
}

std::array<std::int32_t, 4> RatingController::GenerateReviewNumbersByRating(float rating)
{
    const std::int32_t target = Conversions::RoundHalfToEven(rating);
    RandomGenerator generator = RandomGenerator::FromEntropy();
    std::array<std::int32_t, 4> scores {};
    for (std::int32_t& score : scores) {
        const double u = generator.NextDouble();
        if (u < 0.6)
            score = target;
        else if (u < 0.85)
            score = std::clamp(generator.Range(0, 2) == 0 ? target - 1 : target + 1, 1, 10);
        else
            score = std::clamp(target - 2, 1, 10);
    }
    const auto mean = [&] { return static_cast<float>(std::accumulate(scores.begin(), scores.end(), 0)) / 4.0f; };
    int nudges = 0;
    while (std::abs(mean() - rating) > 0.25f) {
        if (nudges == MaxNudges) {
            Log::Warning("Warning: Maximum iterations reached. Returning best approximation.");
            break;
        }
        std::int32_t& score = scores.at(static_cast<std::size_t>(generator.Range(0, 4)));
        score = std::clamp(score + (mean() < rating ? 1 : -1), 1, 10);
        ++nudges;
    }
    return scores;
}

void RatingController::AdjustCategoryPoints(float rating)
{
    RatingController& self = Instance();
    // Whole twentieths, counted as whole numbers: a real 2.0 - 1.95 falls short of 0.05 and would stall the fit.
    struct Share {
        std::string key;
        std::int32_t twentieths = 0;
        std::int32_t maxTwentieths = 0;
        float delta = 0;
    };
    std::vector<Share> shares;
    for (const auto& [key, value] : self._categoryPoints) {
        const RatingCategory* category = nullptr;
        for (const RatingCategory& c : self._config.categories) {
            if (c.key == key)
                category = &c;
        }
        Share share;
        share.key = key;
        share.maxTwentieths = category
            ? std::max(0, static_cast<std::int32_t>(std::floor(static_cast<double>(category->maxPoints) * 20 + 1e-4)))
            : 0;
        share.twentieths = std::min(Conversions::RoundHalfToEven(static_cast<double>(value) * 20), share.maxTwentieths);
        share.delta = static_cast<float>(share.twentieths) / 20.0f - value;
        shares.push_back(share);
    }
    const auto total = [&] {
        std::int32_t sum = 0;
        for (const Share& share : shares)
            sum += share.twentieths;
        return sum;
    };
    const double target = static_cast<double>(rating) * 20;
    // A hundredth of a point is a fifth of a twentieth.
    constexpr double Tolerance = 0.2;
    while (total() - target > Tolerance) {
        Share* pick = nullptr;
        for (Share& share : shares) {
            if (share.twentieths >= 1 && (!pick || share.delta > pick->delta))
                pick = &share;
        }
        if (!pick)
            break;
        --pick->twentieths;
        pick->delta -= 0.05f;
    }
    while (target - total() > Tolerance) {
        Share* pick = nullptr;
        for (Share& share : shares) {
            if (share.maxTwentieths - share.twentieths >= 1 && (!pick || share.delta < pick->delta))
                pick = &share;
        }
        if (!pick)
            break;
        ++pick->twentieths;
        pick->delta += 0.05f;
    }
    for (const Share& share : shares)
        self._categoryPoints.Set(share.key, static_cast<float>(share.twentieths) / 20.0f);
}

std::string RatingController::GetRatingAnalysisString()
{
    RatingController& self = Instance();
    return RecordJson::Write(self._aspects).dump() + "|" + RecordJson::Write(self._pointsCategories).dump();
}

RatingController::RatingAnalysis RatingController::ParseRatingAnalysis(const std::string& text)
{
    RatingAnalysis analysis;
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos)
        return analysis;
    RecordJson::Read(RecordJson::Parse(std::string_view(text).substr(0, bar)), analysis.inputs, "inputs");
    RecordJson::Read(RecordJson::Parse(std::string_view(text).substr(bar + 1)), analysis.points, "points");
    return analysis;
}

float RatingController::CalculateTechnologyOrDesignPoints(
    std::int32_t points, float delta, const std::string& key, const Game& game)
{
    return WithFactor(key, [&](const RatingFactor& factor) {
        const std::int32_t best = key == "technologyPoints" ? CompanyDataController::GetBestTechnology(game.gameSize)
                                                            : CompanyDataController::GetBestDesign(game.gameSize);
        const float scale = Clamp(
            0.5f * std::log10(static_cast<float>(std::max(best, MinBestPoints)) / Weight(factor, "logDivisor", 10)),
            Weight(factor, "logMin", 1), Weight(factor, "logMax", 3));
        const float size = Clamp(std::pow(static_cast<float>(std::max(points, 0)), Weight(factor, "pointsPower", 0.25f))
                / Weight(factor, "pointsDivisor", 2.7f),
            Weight(factor, "pointsMultiplierMin", 0.9f), Weight(factor, "pointsMultiplierMax", 3));
        return Clamp((delta - 1) * scale * size * Weight(factor, "deltaMultiplier", 3), factor.min, factor.max);
    });
}

float RatingController::CalculateGameAspectsPoints(float delta, std::int32_t genreImportance, const std::string& key)
{
    return WithFactor(key, [&](const RatingFactor& factor) {
        const auto g = static_cast<float>(genreImportance);
        return Clamp((delta - 1) * g / 20, factor.min * g / 60, factor.max * g / 60);
    });
}

float RatingController::CalculateThemesAndGenrePoints(std::int32_t compatibility)
{
    return WithFactor("themesAndGenresPoints",
        [&](const RatingFactor& f) { return Clamp(CompatibilityShare(compatibility), f.min, f.max); });
}

float RatingController::CalculatePrototypingFeaturesCompatibilityPoints(std::int32_t compatibility)
{
    return WithFactor("prototypingFeaturesPoints",
        [&](const RatingFactor& f) { return Clamp(CompatibilityShare(compatibility) / 1.4f, f.min, f.max); });
}

float RatingController::CalculateDaysSinceLastThemeReleasePoints(std::int32_t days)
{
    return WithFactor("lastThemeReleasePoints", [&](const RatingFactor& f) {
        return Clamp(std::pow(static_cast<float>(std::max(days, 0)), 0.25f) - 3, f.min, f.max);
    });
}

float RatingController::CalculatePlatformsAndGenreCompatibilityPoints(std::int32_t compatibility)
{
    return WithFactor("platformsAndGenresCompatibilityPoints",
        [&](const RatingFactor& f) { return Clamp(CompatibilityShare(compatibility) / 1.4f, f.min, f.max); });
}

float RatingController::CalculateKeyFeaturesCompatibilityPoints(std::int32_t compatibility)
{
    return WithFactor("keyFeaturesCompatibilityPoints",
        [&](const RatingFactor& f) { return Clamp(CompatibilityShare(compatibility) * 0.5f, f.min, f.max); });
}

float RatingController::CalculateBugsPoints(std::int32_t bugsNumber)
{
    return WithFactor("bugsPoints", [&](const RatingFactor& f) {
        return Clamp(-0.3f * std::sqrt(static_cast<float>(std::max(bugsNumber, 0))), f.min, f.max);
    });
}

float RatingController::CalculateNewFeaturePoints(std::int32_t newFeatures)
{
    return WithFactor("newFeaturePoints", [&](const RatingFactor& f) {
        return Clamp(0.15f * std::pow(static_cast<float>(std::max(newFeatures, 0)), 0.8f), f.min, f.max);
    });
}

float RatingController::CalculateNewGraphicsTechnologyPoints(std::int32_t newGraphicsTechnology)
{
    return WithFactor("newGraphicsTechnologyPoints",
        [&](const RatingFactor& f) { return newGraphicsTechnology >= 1 ? f.max : 0.0f; });
}

float RatingController::CalculateEngineGamePoints(std::int32_t engineGames)
{
    return WithFactor("engineGamePoints", [&](const RatingFactor& f) {
        const float points = Clamp(0.15f - 0.05f * static_cast<float>(engineGames), f.min, f.max);
        return std::abs(points) < 0.000001f ? 0.0f : points;
    });
}

float RatingController::CalculateSequelPoints(const Game& game)
{
    if (!game.isSequelOrPrequel)
        return 0;
    // A sequel whose earlier game is not in the company's list (an edited save) is judged on its own.
    if (game.sequelGameId < 0 || game.sequelGameId >= CompanyDataController::GetGamesNumber())
        return 0;
    const Game& earlier = CompanyDataController::GetGame(game.sequelGameId);
    return WithFactor("sequelPoints", [&](const RatingFactor& f) {
        const auto own = static_cast<float>(game.technology + game.design);
        const auto before = static_cast<float>(earlier.technology + earlier.design);
        const float growth = before > 0 ? own / before : (own > 0 ? 2.0f : 0.0f);
        const float a = Clamp((growth - 1.05f) * 3, -0.25f, 0.5f);
        return Clamp(earlier.rating / 6 * (earlier.engine == game.engine ? a - 0.25f : a), f.min, f.max);
    });
}

float RatingController::CalculateTargetAudiencePoints(
    std::int32_t themesCompatibility, std::int32_t platformsCompatibility)
{
    if (!Researches::Exists() || !Researches::CheckTechnologyResearched("target_audience"))
        return 0;
    return WithFactor("targetAudiencePoints", [&](const RatingFactor& f) {
        const std::int32_t fit = (themesCompatibility + platformsCompatibility) / 2;
        return Clamp(static_cast<float>(fit - NeutralFit) / 200, f.min, f.max);
    });
}

float RatingController::CalculateTrendingPoints(std::int32_t trending, const std::string& key)
{
    return WithFactor(key, [&](const RatingFactor& f) { return trending >= 1 ? f.max : 0.0f; });
}

float RatingController::CalculateAnticheatPoints(const std::string& anticheat, const std::string& multiplayer)
{
    if (IsBlank(anticheat))
        return 0;
    const auto boost = static_cast<float>(Instance()._services.AnticheatSalesBoost(anticheat));
    return WithFactor("anticheatPoints", [&](const RatingFactor& f) {
        // Without multiplayer an anti-cheat only gets in the way; with it players value it.
        return IsBlank(multiplayer) ? std::max(-boost / 40, f.min) : std::min(boost / 66, f.max);
    });
}

float RatingController::CalculatePricePoints(const Game& game)
{
    const float recommended = Instance()._services.RecommendedPrice(game);
    if (recommended <= 0.01f)
        return 0;
    return WithFactor("pricePoints", [&](const RatingFactor& f) {
        const float ratio = Clamp(game.price / recommended, 0.5f, 2);
        return ratio <= 1 ? f.max * (1 - ratio) * 2 : f.min * (ratio - 1);
    });
}

float RatingController::CalculateRandomPoints()
{
    return WithFactor("randomPoints", [](const RatingFactor& f) { return GameRandom::Range(f.min, f.max); });
}

float RatingController::CalculateDifficultyPoints()
{
    if (!SavesController::Exists())
        return 0;
    return WithFactor("difficultyPoints", [](const RatingFactor& f) {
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

float RatingController::CalculateExpectationPoints(
    float lastGameRating, float averageLastGamesRating, float ratingBefore, std::int64_t fans)
{
    return WithFactor("expectationPoints", [&](const RatingFactor& f) {
        const float reach = Clamp((std::log10(static_cast<float>(std::max<std::int64_t>(fans, 1))) - 2) * 0.25f, 0, 1);
        const float recent = 0.6f * lastGameRating + 0.4f * averageLastGamesRating;
        return Clamp(ratingBefore * 0.05f * (8 - recent) * (0.3f + 0.7f * reach), f.min, f.max);
    });
}

} // namespace brannoch
