#include "development/reviews/ReviewsController.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/market/GameStateController.h"
#include "core/math/ArrayUtility.h"
#include "core/math/CustomMath.h"
#include "core/random/GlobalRandom.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/rating/RatingController.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <stdexcept>

namespace brannoch {

namespace {
ReviewsController* s_instance = nullptr;

constexpr int MaxErrors = 10;
constexpr int MaxRedraws = 25;
constexpr std::int32_t NeutralFit = 60;
/// A genre whose importance of an aspect adds up to less than this does not get remarks on it.
constexpr std::int32_t NotableImportance = 30;

using Band = std::optional<std::string>;

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

/// The limits at which points count as outstanding, fine or poor.
struct Thresholds {
    float high;
    float middle;
    float low;
    float negative;
    /// Points equal to `high` are not yet outstanding.
    bool highExclusive = false;
};

constexpr Thresholds TechnologyThresholds { 1, 0.5f, 0, -0.5f };
constexpr Thresholds AspectThresholds { 0.6f, 0.3f, 0.1f, -0.4f };
constexpr Thresholds SequelThresholds { 0.6f, 0.3f, 0, -0.3f, true };

/// How a critic of that score speaks of points: a critic who liked the game finds good words even for its weak
/// sides, and a harsh one says nothing of what went well.
Band PointsBand(float points, std::int32_t stars, const Thresholds& limits)
{
    if (limits.highExclusive ? points > limits.high : points >= limits.high)
        return stars >= 7 ? Band("amazing") : std::nullopt;
    if (points >= limits.low) {
        if (points < limits.middle && stars >= 3 && stars <= 7)
            return "mediocre";
        return stars >= 5 ? Band("good") : std::nullopt;
    }
    if (points < limits.negative && stars <= 4)
        return "terrible";
    if (stars <= 6)
        return "bad";
    return stars == 7 ? "mediocre" : "good";
}

/// The same for a compatibility of 0 to 100.
Band CompatibilityBand(std::int32_t compatibility, std::int32_t stars)
{
    if (compatibility >= 81)
        return stars >= 7 ? Band("amazing") : std::nullopt;
    if (compatibility >= 66)
        return stars >= 5 ? Band("good") : std::nullopt;
    if (compatibility >= 31) {
        if (compatibility <= 45 && stars <= 6)
            return "bad";
        if (stars >= 8)
            return "good";
        return stars >= 3 ? Band("mediocre") : std::nullopt;
    }
    if (stars <= 4)
        return "terrible";
    if (stars <= 6)
        return "bad";
    return stars == 7 ? "mediocre" : "good";
}

/// "bad" below 5, "good" above 6, the plain sentence between.
std::string ByScore(const std::string& key, std::int32_t stars)
{
    if (stars < 5)
        return key + ".bad";
    if (stars > 6)
        return key + ".good";
    return key;
}

/// "bad" below 5, "neutral" for 5 and 6, "good" from 7.
std::string ByScoreNeutral(const std::string& key, std::int32_t stars)
{
    if (stars < 5)
        return key + ".bad";
    if (stars < 7)
        return key + ".neutral";
    return key + ".good";
}

std::string Text(const std::string& key)
{
    return LanguageController::GetString(key);
}

std::string ThemeTitle(const std::string& key)
{
    const GameTheme* theme = DataManager::GetGameTheme(key);
    return Text(theme ? theme->titleKey : key);
}

std::string GenreTitle(const std::string& key)
{
    const GameGenre* genre = DataManager::GetGameGenre(key);
    return Text(genre ? genre->titleKey : key);
}

std::string FeatureTitle(const GameFeature& feature)
{
    return Text(feature.titleKey);
}

std::string KeyFeatureTitle(const GameKeyFeature& feature)
{
    return Text(feature.titleKey);
}

std::string GraphicsTechnologyTitle(const std::string& key)
{
    return Text("technology_graphics_technology_" + key);
}

/// The first candidate, in the given order, about which a critic of that score has something to say.
template <typename Candidate>
std::optional<std::pair<Candidate, std::string>> FirstWithBand(
    std::vector<std::pair<Candidate, std::int32_t>> candidates, std::int32_t stars)
{
    std::stable_sort(
        candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [candidate, compatibility] : candidates) {
        if (Band band = CompatibilityBand(compatibility, stars))
            return std::make_pair(candidate, *band);
    }
    return std::nullopt;
}

bool FeatureSeen(const std::string& key)
{
    return RatingController::Exists() && RatingController::CheckFeatureUsed(key);
}

/// The first of the game's two theme (or genre) keys that no released game had as its first or second, else empty.
std::string FirstNew(const std::vector<std::string>& own, std::vector<std::string> Game::*list)
{
    if (own.empty())
        return {};
    bool firstNew = true;
    const bool hasSecond = own.size() == 2 && !IsBlank(own[1]);
    bool secondNew = hasSecond;
    for (const Game& released : CompanyDataController::GetGamesList()) {
        const std::vector<std::string>& keys = released.*list;
        for (std::size_t i = 0; i < std::min<std::size_t>(keys.size(), 2); ++i) {
            if (keys[i] == own[0])
                firstNew = false;
            if (hasSecond && keys[i] == own[1])
                secondNew = false;
        }
        if (!firstNew && !secondNew)
            return {};
    }
    if (firstNew)
        return own[0];
    return secondNew ? own[1] : std::string();
}
} // namespace

ReviewsController::ReviewsController()
    : ReviewsController(LanguageController::LoadMultipleVariantsLocalizationFile(TablePrefix))
{ }

ReviewsController::ReviewsController(Variants table)
    : _localization(std::move(table))
{
    s_instance = this;
}

ReviewsController::~ReviewsController()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ReviewsController& ReviewsController::Instance()
{
    if (!s_instance)
        throw std::logic_error("There are no critics' pens outside the game scene");
    return *s_instance;
}

bool ReviewsController::Exists()
{
    return s_instance != nullptr;
}

std::array<std::string, 4> ReviewsController::GetReviews(
    const std::array<std::int32_t, 4>& starsArray, const Game& game, const FloatDictionary& pointsCategories)
{
    ReviewsController& self = Instance();
    self._usedComments.clear();
    self._usedStrings.clear();
    std::array<std::string, 4> reviews;
    int errors = 0;
    for (std::size_t i = 0; i < starsArray.size(); ++i) {
        for (;;) {
            try {
                reviews[i] = GetReview(starsArray[i], game, pointsCategories);
                break;
            } catch (const std::exception& error) {
                // The rating stands whatever a critic's pen does.
                Log::Error(std::string("A review could not be written: ") + error.what());
                if (++errors >= MaxErrors)
                    break;
            }
        }
    }
    return reviews;
}

std::string ReviewsController::GetReview(std::int32_t stars, const Game& game, const FloatDictionary& pointsCategories)
{
    ReviewsController& self = Instance();
    const char* opening = stars <= 2 ? "overall.terrible"
        : stars <= 4                 ? "overall.bad"
        : stars <= 6                 ? "overall.mediocre"
        : stars <= 8                 ? "overall.good"
        : stars == 9                 ? "overall.great"
                                     : "overall.amazing";
    std::string text = GetCapString(opening);

    StringDictionary comments = GetPointsComments(game, pointsCategories, stars);
    for (const auto& [key, comment] : GetConcreteFeaturesComments(game, stars))
        comments.Set(key, comment);

    const std::int32_t chance = GlobalRandom::Range(0, 100);
    const int count = chance > 90 ? 3 : chance > 70 ? 2 : 1;

    const bool lukewarm = stars >= 4 && stars <= 6;
    bool capitalise = true;
    std::string connector = "! ";
    if (lukewarm || GlobalRandom::Range(0, 3) == 2) {
        capitalise = chance > 70 || GlobalRandom::Range(0, 2) == 0;
        connector = capitalise ? ". " : ", ";
    }

    std::vector<std::string> candidates;
    for (const auto& [key, comment] : comments)
        candidates.push_back(key);
    if (std::ssize(candidates) - std::ssize(self._usedComments) >= count) {
        std::erase_if(candidates, [&](const std::string& key) {
            return std::find(self._usedComments.begin(), self._usedComments.end(), key) != self._usedComments.end();
        });
    }
    std::string body;
    for (const std::string& key : ArrayUtility::GetRandomElements(candidates, count)) {
        if (!body.empty())
            body += ", ";
        body += comments.At(key);
        if (std::find(self._usedComments.begin(), self._usedComments.end(), key) == self._usedComments.end())
            self._usedComments.push_back(key);
    }
    // A critic with nothing to remark upon stops after the verdict rather than trailing off on a comma.
    if (!body.empty())
        text += connector + (capitalise ? StringUtility::ToCap(body) : body);

    if (!lukewarm) {
        if (GlobalRandom::Range(0, 3) == 0)
            text += "!";
        else if (stars <= 3 && GlobalRandom::Range(0, 2) == 0)
            text += ".";
    }
    return text;
}

std::string ReviewsController::GetString(const std::string& key)
{
    ReviewsController& self = Instance();
    const auto found = self._localization.find(key);
    if (found == self._localization.end() || found->second.empty())
        return key;
    const std::vector<std::string>& variants = found->second;
    const auto count = static_cast<std::int32_t>(variants.size());
    auto index = static_cast<std::size_t>(GlobalRandom::Range(0, count));
    auto used = self._usedStrings.find(key);
    if (used == self._usedStrings.end()) {
        self._usedStrings[key].push_back(index);
    } else if (used->second.size() < variants.size()) {
        const auto isUsed
            = [&] { return std::find(used->second.begin(), used->second.end(), index) != used->second.end(); };
        for (int redraw = 0; redraw < MaxRedraws && isUsed(); ++redraw)
            index = static_cast<std::size_t>(GlobalRandom::Range(0, count));
        used->second.push_back(index);
    }
    return variants.at(index);
}

std::string ReviewsController::GetCapString(const std::string& key)
{
    return StringUtility::ToCap(GetString(key));
}

std::string ReviewsController::GetNewTheme(const Game& game)
{
    return FirstNew(game.themes, &Game::themes);
}

std::string ReviewsController::GetNewGenre(const Game& game)
{
    return FirstNew(game.genres, &Game::genres);
}

StringDictionary ReviewsController::GetPointsComments(
    const Game& game, const FloatDictionary& points, std::int32_t stars)
{
    StringDictionary comments;
    AddTechnologyOrGameplayComments(comments, "technologyPoints", points.Get("technologyPoints", 0), stars);
    AddTechnologyOrGameplayComments(comments, "designPoints", points.Get("designPoints", 0), stars);
    for (std::size_t aspect = 0; aspect < DataManager::GAME_ASPECTS.size(); ++aspect)
        AddGameAspectComments(comments, game, points, aspect, stars);
    AddBugsComments(comments, game, points.Get("polishPoints", 0), stars);
    AddThemeAndGenreComments(comments, game, stars);
    AddPlatformAndGenreComments(comments, game, stars);
    AddKeyFeaturesComment(comments, game, stars);
    AddSequelComment(comments, game, points.Get("sequelPoints", 0), stars);
    AddThemeAndTargetAudienceComments(comments, game, stars);
    AddPlatformAndTargetAudienceComments(comments, game, stars);
    AddThemeLastReleaseComments(comments, game, points.Get("lastThemeReleasePoints", 0), stars);
    AddGraphicsTechnologyComments(comments, game, stars);
    AddPriceComments(comments, game, points.Get("pricePoints", 0), stars);
    return comments;
}

StringDictionary ReviewsController::GetConcreteFeaturesComments(const Game& game, std::int32_t stars)
{
    StringDictionary comments;
    AddNewFeatureComment(comments, game, stars);
    AddNewThemeComment(comments, game, stars);
    AddNewEngineComment(comments, game, stars);
    AddNewGenreComment(comments, game, stars);
    AddTrendingGenreComment(comments, game, stars);
    AddTrendingThemeComment(comments, game, stars);
    AddAnticheatComment(comments, game, stars);
    AddLocalizationComment(comments, game, stars);
    AddMultiplayerComment(comments, game, stars);
    AddCloudFeaturesComment(comments, game, stars);
    AddCustomConsoleComment(comments, game, stars);
    return comments;
}

void ReviewsController::AddTechnologyOrGameplayComments(
    StringDictionary& comments, const std::string& key, float points, std::int32_t stars)
{
    if (const Band band = PointsBand(points, stars, TechnologyThresholds))
        comments.Set(key, GetString(key + "." + *band));
}

void ReviewsController::AddGameAspectComments(
    StringDictionary& comments, const Game& game, const FloatDictionary& points, std::size_t aspect, std::int32_t stars)
{
    std::int32_t importance = 0;
    for (const std::string& key : game.genres) {
        if (const GameGenre* genre = DataManager::GetGameGenre(key)) {
            const std::array<std::int32_t, 4> values { genre->gameplayImportance, genre->visualsImportance,
                genre->narrativeImportance, genre->polishImportance };
            importance += values.at(aspect);
        }
    }
    if (importance < NotableImportance)
        return;
    const std::string key = std::string(DataManager::GAME_ASPECTS.at(aspect)) + "Points";
    if (const Band band = PointsBand(points.Get(key, 0), stars, AspectThresholds))
        comments.Set(key, GetString(key + "." + *band));
}

void ReviewsController::AddBugsComments(StringDictionary& comments, const Game& game, float polish, std::int32_t stars)
{
    if (game.bugs > 2 && stars <= 4)
        comments.Set("bugs", GetString("many_bugs"));
    else if (game.bugs == 0 && stars >= 5 && polish > -0.1f)
        comments.Set("bugs", GetString("no_bugs"));
    else if ((game.bugs == 1 || game.bugs == 2) && stars <= 6)
        comments.Set("bugs", GetString("some_bugs"));
}

void ReviewsController::AddThemeAndGenreComments(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    std::vector<std::pair<std::pair<std::string, std::string>, std::int32_t>> pairs;
    for (const std::string& themeKey : game.themes) {
        const GameTheme* theme = DataManager::GetGameTheme(themeKey);
        if (!theme)
            continue;
        for (const std::string& genre : game.genres)
            pairs.push_back({ { themeKey, genre }, theme->genresCompatibility.Get(genre, NeutralFit) });
    }
    if (const auto found = FirstWithBand(std::move(pairs), stars)) {
        const auto& [theme, genre] = found->first;
        comments.Set(
            "themeGenre", Format(GetString("themeGenre." + found->second), ThemeTitle(theme), GenreTitle(genre)));
    }
}

void ReviewsController::AddPlatformAndGenreComments(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    std::vector<std::pair<std::pair<std::string, std::string>, std::int32_t>> pairs;
    for (const std::string& platformKey : game.platforms) {
        if (!DataManager::CheckPlatform(platformKey))
            continue;
        const GamingPlatform& platform = DataManager::GetPlatform(platformKey);
        for (const std::string& genre : game.genres)
            pairs.push_back({ { platform.title, genre }, platform.genresCompatibility.Get(genre, NeutralFit) });
    }
    if (const auto found = FirstWithBand(std::move(pairs), stars)) {
        const auto& [platform, genre] = found->first;
        comments.Set("platformGenre", Format(GetString("platformGenre." + found->second), platform, GenreTitle(genre)));
    }
}

void ReviewsController::AddKeyFeaturesComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (game.keyConceptFeatures.size() < 2)
        return;
    const GameKeyFeature* first = DataManager::GetKeyFeature(game.keyConceptFeatures[0]);
    const GameKeyFeature* second = DataManager::GetKeyFeature(game.keyConceptFeatures[1]);
    if (!first || !second)
        return;
    std::int32_t compatibility = NeutralFit;
    if (const std::int32_t* value = first->keyFeaturesCompatibility.Find(second->key))
        compatibility = *value;
    else if (const std::int32_t* reverse = second->keyFeaturesCompatibility.Find(first->key))
        compatibility = *reverse;
    if (const Band band = CompatibilityBand(compatibility, stars)) {
        comments.Set(
            "keyFeature", Format(GetString("keyFeature." + *band), KeyFeatureTitle(*first), KeyFeatureTitle(*second)));
    }
}

void ReviewsController::AddSequelComment(StringDictionary& comments, const Game& game, float points, std::int32_t stars)
{
    if (!game.isSequelOrPrequel || game.sequelGameId < 0
        || game.sequelGameId >= CompanyDataController::GetGamesNumber())
        return;
    if (const Band band = PointsBand(points, stars, SequelThresholds)) {
        comments.Set("sequel",
            Format(GetString("sequelPoints." + *band), game.title,
                CompanyDataController::GetGame(game.sequelGameId).title));
    }
}

void ReviewsController::AddThemeAndTargetAudienceComments(
    StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (game.targetAudience == "all")
        return;
    std::vector<std::pair<std::string, std::int32_t>> themes;
    for (const std::string& key : game.themes) {
        if (const GameTheme* theme = DataManager::GetGameTheme(key))
            themes.emplace_back(key, theme->targetAudienceCompatibility.Get(game.targetAudience, NeutralFit));
    }
    if (const auto found = FirstWithBand(std::move(themes), stars)) {
        comments.Set("themeTargetAudience",
            Format(GetString("themeTargetAudience." + found->second), ThemeTitle(found->first),
                Text(game.targetAudience)));
    }
}

void ReviewsController::AddPlatformAndTargetAudienceComments(
    StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (game.targetAudience == "all")
        return;
    std::vector<std::pair<std::string, std::int32_t>> platforms;
    for (const std::string& key : game.platforms) {
        if (!DataManager::CheckPlatform(key))
            continue;
        const GamingPlatform& platform = DataManager::GetPlatform(key);
        platforms.emplace_back(
            platform.title, platform.targetAudienceCompatibility.Get(game.targetAudience, NeutralFit));
    }
    if (const auto found = FirstWithBand(std::move(platforms), stars)) {
        comments.Set("platformTargetAudience",
            Format(GetString("platformTargetAudience." + found->second), found->first, Text(game.targetAudience)));
    }
}

void ReviewsController::AddThemeLastReleaseComments(
    StringDictionary& comments, const Game& game, float points, std::int32_t stars)
{
    if (game.themes.empty() || !DataManager::GetGameTheme(game.themes[0]) || points >= 0 || stars > 5)
        return;
    comments.Set("themeLastRelease", Format(GetString("recentSameTheme"), ThemeTitle(game.themes[0])));
}

void ReviewsController::AddGraphicsTechnologyComments(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (stars < 6 || !RatingController::Exists() || FeatureSeen(game.graphicsTechnology))
        return;
    comments.Set("graphicsTechnology",
        Format(GetString("newGraphicsTechnology"), GraphicsTechnologyTitle(game.graphicsTechnology)));
}

void ReviewsController::AddPriceComments(StringDictionary& comments, const Game& game, float points, std::int32_t stars)
{
    if (std::abs(points) < 0.1f)
        return;
    const std::string price = fmt::format("{}$", CustomMath::Round(game.price, 1));
    if (points >= 0) {
        if (points >= 0.15f && stars >= 5)
            comments.Set("price", Format(GetString("pricePoints.good"), price));
    } else if (points <= -0.5f && stars <= 4) {
        comments.Set("price", Format(GetString("pricePoints.terrible"), price));
    } else if (stars <= 6) {
        comments.Set("price", Format(GetString("pricePoints.bad"), price));
    }
}

void ReviewsController::AddNewFeatureComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (stars < 6)
        return;
    std::vector<const GameFeature*> fresh;
    for (const std::string& key : game.mechanicsAndFeatures) {
        const GameFeature* feature = DataManager::GetFeature(key);
        if (feature && !FeatureSeen(key) && std::find(fresh.begin(), fresh.end(), feature) == fresh.end())
            fresh.push_back(feature);
    }
    if (fresh.empty())
        return;
    std::stable_sort(fresh.begin(), fresh.end(), [](const GameFeature* a, const GameFeature* b) {
        return a->timeRequired + a->moneyRequired > b->timeRequired + b->moneyRequired;
    });
    if (fresh.size() == 1) {
        comments.Set(NewFeaturesComment, Format(GetString("newFeature"), FeatureTitle(*fresh[0])));
        return;
    }
    const std::size_t named = std::min<std::size_t>(fresh.size() - 1, 2);
    std::string list;
    for (std::size_t i = 0; i < named; ++i)
        list += (i > 0 ? ", " : "") + FeatureTitle(*fresh[i]);
    list += " " + GetString("and") + " " + FeatureTitle(*fresh[named]);
    comments.Set(NewFeaturesComment, Format(GetString("newFeatureMultiple"), list));
}

void ReviewsController::AddNewThemeComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    const std::string theme = GetNewTheme(game);
    if (!theme.empty())
        comments.Set("newTheme", Format(GetString(ByScore("newTheme", stars)), ThemeTitle(theme)));
}

void ReviewsController::AddNewEngineComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (game.engine < 0 || game.engine >= CompanyDataController::GetEnginesNumber())
        return;
    const GameEngine engine = CompanyDataController::GetEngine(game.engine);
    if (engine.gamesMade <= 0)
        comments.Set("newEngine", Format(GetString(ByScore("newEngine", stars)), engine.name));
}

void ReviewsController::AddNewGenreComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    const std::string genre = GetNewGenre(game);
    if (!genre.empty())
        comments.Set("newGenre", Format(GetString(ByScore("newGenre", stars)), GenreTitle(genre)));
}

void ReviewsController::AddTrendingGenreComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (!GameStateController::CheckTrendingGenre(game.genres))
        return;
    comments.Set("popularGenre",
        Format(GetString(ByScore("popularGenre", stars)), GenreTitle(GameStateController::GetPopularGenre())));
}

void ReviewsController::AddTrendingThemeComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (!GameStateController::CheckTrendingTheme(game.themes))
        return;
    comments.Set("popularTheme",
        Format(GetString(ByScore("popularTheme", stars)), ThemeTitle(GameStateController::GetPopularTheme())));
}

void ReviewsController::AddAnticheatComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (IsBlank(game.anticheat))
        return;
    const bool multiplayer = !IsBlank(game.multiplayer);
    std::string key;
    if (stars >= 7)
        key = multiplayer ? "anticheat.good" : "anticheat";
    else if (stars == 6)
        key = "anticheat";
    else if (stars == 5)
        key = multiplayer ? "anticheat" : "anticheat.bad";
    else if (!multiplayer)
        key = "anticheat.bad";
    if (!key.empty())
        comments.Set("anticheat", Format(GetString(key), Text(game.anticheat)));
}

void ReviewsController::AddLocalizationComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (stars >= 7 && game.localizationMarketReach >= 70)
        comments.Set("localization", GetString("localization"));
}

void ReviewsController::AddMultiplayerComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (IsBlank(game.multiplayer))
        return;
    if (stars >= 7)
        comments.Set("multiplayer", GetString("multiplayer.good"));
    else if (stars <= 4)
        comments.Set("multiplayer", GetString("multiplayer.bad"));
}

void ReviewsController::AddCloudFeaturesComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    if (game.cloudFeatures.empty())
        return;
    const std::string feature = ArrayUtility::GetRandomElement(std::span<const std::string>(game.cloudFeatures));
    comments.Set(
        "cloud", Format(GetString(ByScoreNeutral("cloud", stars)), LanguageController::Localize(feature, false)));
}

void ReviewsController::AddCustomConsoleComment(StringDictionary& comments, const Game& game, std::int32_t stars)
{
    std::optional<std::string> best;
    float bestRating = 0;
    for (const std::string& key : game.platforms) {
        if (DataManager::CheckPlatform(key))
            continue;
        const PlayerConsole* console = CompanyDataController::GetConsole(key);
        const float rating = console ? console->rating : 0;
        if (!best || rating > bestRating) {
            best = console ? console->title : key;
            bestRating = rating;
        }
    }
    if (best)
        comments.Set("custom_console", Format(GetString(ByScoreNeutral("custom_console", stars)), *best));
}

} // namespace brannoch
