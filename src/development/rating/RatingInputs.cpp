/*
 * Turns a game into the dictionary of floats it is rated by. Measure drives the work: bests,
 * earlier releases and engine counts come from CompanyDataController, theme and platform tables
 * from DataManager, and two compatibility rates from the RatingServices passed in. The helpers
 * before it work out single inputs, and the fits fall back to a neutral value when there is
 * nothing to average. The release list is read as oldest first, and the game being measured must
 * not be in it yet, or it would count as its own predecessor.
 */
#include "development/rating/RatingInputs.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/market/GameStateController.h"
#include "core/math/CustomMath.h"
#include "core/time/TimeController.h"
#include "development/rating/RatingDefaults.h"

#include <algorithm>
#include <array>

namespace brannoch {

namespace {
/// What a platform of the player's own fits every genre and audience with.
constexpr std::int32_t OwnConsoleFit = 80;
// Used when a known platform's table leaves the genre out; the audience fit takes NeutralFit in
// the same case.
constexpr std::int32_t UnratedPlatformGenre = 55;
constexpr int RecentGames = 5;
constexpr std::int32_t NeutralFit = RatingDefaults::NeutralFit;

// Runs parallel to the aspects array in Measure, so both must keep the same order.
const std::array<const char*, 4> AspectInputs { "gameplayPointsDelta", "visualsPointsDelta", "narrativePointsDelta",
    "polishPointsDelta" };

// An empty text counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool Contains(const std::vector<std::string>& list, const std::string& key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The floor, which must be above 0, keeps the division defined when there is no best yet and stops
// a tiny best from inflating the result. With 50 points against a best of 60 and a floor below
// that, the delta is 0.83; beating the best gives more than 1.
float Delta(std::int32_t points, std::int32_t best, std::int32_t floor)
{
    return CustomMath::Round(static_cast<float>(points) / static_cast<float>(std::max(best, floor)), 2);
}

// Unknown keys are left out of the result and reported through allFound, because both callers drop
// the whole average for the neutral fit rather than judge a game by part of its themes.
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

// Averages the themes within each genre first, then the genres, cutting the fraction off at both
// steps. Themes fitting a genre with 70 and 55 give 62; with 75 for a second genre the fit is 137
// / 2 = 68.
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
    // The bonus for a matching pair is a tenth of the fit, cut to a whole number: 75 becomes 82.
    // It is not capped here, so 95 becomes 104.
    if (game.themes.size() == 2 && DataManager::CheckThemeCombo(game.themes[0], game.themes[1]))
        fit = Conversions::Truncate(static_cast<float>(fit) * 1.1f);
    return fit;
}

std::int32_t DaysSinceLastThemeRelease(const Game& game)
{
    if (game.themes.empty())
        return RatingDefaults::NoThemeRepeat;
    const std::string& first = game.themes[0];
    const bool hasSecond = game.themes.size() > 1 && !IsBlank(game.themes[1]);
    const std::vector<Game>& released = CompanyDataController::GetGamesList();
    // Walks from the newest release back, and the first one sharing either theme decides. An older
    // match on the same engine therefore has no effect once a newer match on another engine is
    // found.
    for (auto it = released.rbegin(); it != released.rend(); ++it) {
        if (!Contains(it->themes, first) && !(hasSecond && Contains(it->themes, game.themes[1])))
            continue;
        // Players notice a theme served again on the very same engine at once; "no engine" counts as the same.
        if (it->engine == game.engine)
            return 1;
        return TimeController::GetDateDays() - TimeController::GetDateDays(it->releaseDate);
    }
    return RatingDefaults::NoThemeRepeat;
}

// The caller must make sure the game has platforms, as their number is the divisor. A key
// DataManager does not know is taken as the player's own console: a platform at 70 and an own one
// at 80 average 75.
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
    // Only a pair of genres is averaged; with any other number the first genre alone decides.
    if (game.genres.size() != 2)
        return first;
    return (first + PlatformGenreMean(game, game.genres[1])) / 2;
}

// The sum is kept as a float and cut once at the end, so fits of 70 and 75 give 72.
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

// Keeps the game's order and skips keys without a feature entry. The pointers are borrowed, so the
// caller must not delete them.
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
} // namespace

FloatDictionary RatingInputs::Measure(const Game& game, RatingServices& services,
    const std::unordered_set<std::string>& seen, std::vector<std::string>& newFeatures)
{
    FloatDictionary inputs;
    // Counts, rates and flags are whole numbers, but the dictionary holds floats.
    const auto whole = [&](const char* key, std::int32_t value) { inputs.Set(key, static_cast<float>(value)); };
    constexpr std::int32_t MinBestPoints = RatingDefaults::MinBestPoints;

    // The bests are looked up by the game's size, so a small game is not held against a large one.
    inputs.Set("technologyPointsDelta",
        Delta(game.technology, CompanyDataController::GetBestTechnology(game.gameSize), MinBestPoints));
    inputs.Set(
        "designPointsDelta", Delta(game.design, CompanyDataController::GetBestDesign(game.gameSize), MinBestPoints));
    const std::vector<std::int32_t> best = CompanyDataController::GetGameBestAspects(game.gameSize);
    const std::array<std::int32_t, 4> aspects { game.gameplay, game.visuals, game.narrative, game.polish };
    // A list of bests shorter than the four aspects is read as 0 for the rest, which Delta then
    // raises to the floor.
    for (std::size_t i = 0; i < aspects.size(); ++i)
        inputs.Set(AspectInputs[i], Delta(aspects[i], i < best.size() ? best[i] : 0, RatingDefaults::MinBestAspect));

    whole("themesAndGenresCompatibilityRate", ThemesAndGenresFit(game));
    whole("prototypingFeaturesCompatibilityRate",
        services.FeatureCompatibilityRate(PrototypingFeatures(game), game.genres));
    whole("daysSinceLastThemeRelease", DaysSinceLastThemeRelease(game));
    whole("platformsAndGenresCompatibilityRate", PlatformsAndGenresFit(game));
    whole("keyFeaturesCompatibilityRate", services.KeyFeaturesCompatibilityRate(game));

    const std::vector<Game>& released = CompanyDataController::GetGamesList();
    // Both ratings keep this starting value until the studio has a release, which also avoids an
    // average over zero games.
    float last = RatingDefaults::NoRatingYet;
    float average = RatingDefaults::NoRatingYet;
    if (!released.empty()) {
        last = CustomMath::Round(released.back().rating, 2);
        // Fewer than five releases are averaged over their real number: three ratings are divided
        // by three.
        const std::size_t count = std::min<std::size_t>(released.size(), RecentGames);
        float sum = 0;
        for (std::size_t i = released.size() - count; i < released.size(); ++i)
            sum += released[i].rating;
        average = CustomMath::Round(sum / static_cast<float>(count), 2);
    }
    inputs.Set("lastGameRating", last);
    inputs.Set("averageLastGamesRating", average);
    whole("bugsNumber", game.bugs);

    // Clearing first keeps entries from an earlier call out of the count. The check against the
    // list itself makes a feature the game names twice count once. `seen` must not hold this
    // game's own features yet, or none would be new.
    newFeatures.clear();
    for (const std::string& key : game.mechanicsAndFeatures) {
        if (!seen.contains(key) && !Contains(newFeatures, key))
            newFeatures.push_back(key);
    }
    whole("newFeatures", static_cast<std::int32_t>(newFeatures.size()));
    whole("newGraphicsTechnology", seen.contains(game.graphicsTechnology) ? 0 : 1);
    // A negative engine means the game has none, so all the studio's games stand in for the
    // engine's count.
    whole("engineGames",
        game.engine >= 0 ? CompanyDataController::GetEngine(game.engine).gamesMade
                         : CompanyDataController::GetGamesNumber());
    whole("themesTargetAudienceCompatibilityRate", ThemesAudienceFit(game));
    whole("platformsTargetAudienceCompatibilityRate", PlatformsAudienceFit(game));
    // Without a game state there is no market to ask; testing this first skips the trend calls and
    // leaves both flags at 0.
    const bool market = GameStateController::Exists();
    whole("trendingGenre", market && GameStateController::CheckTrendingGenre(game.genres) ? 1 : 0);
    whole("trendingTheme", market && GameStateController::CheckTrendingTheme(game.themes) ? 1 : 0);
    return inputs;
}

} // namespace brannoch
