/*
 * Collects a critic's remarks about what stands out in a game: new features, themes, genres or
 * engine, trends, and extras such as anticheat, multiplayer, cloud features and the player's own
 * consoles. Write empties `_comments` and runs the Add methods, which each check their own
 * condition and set at most one sentence under a fixed key. `_stars` decides the tone and
 * sometimes whether a remark is made. The tests for novelty compare with the company's released
 * games, so the game under review must not be among them yet.
 */
#include "development/reviews/ReviewFeatureComments.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/market/GameStateController.h"
#include "core/math/ArrayUtility.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "development/rating/RatingController.h"
#include "development/reviews/ReviewBands.h"
#include "development/reviews/ReviewTitles.h"
#include "development/reviews/ReviewsController.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace brannoch {

namespace {
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

/// The first of the game's two theme (or genre) keys that no released game had as its first or second, else empty.
std::string FirstNew(const std::vector<std::string>& own, std::vector<std::string> Game::*list)
{
    if (own.empty())
        return {};
    bool firstNew = true;
    // The second key counts only when the list holds exactly two and it is not blank.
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
        // Once both keys have been found, further releases cannot change the answer.
        if (!firstNew && !secondNew)
            return {};
    }
    // The first key wins when both are new, so at most one is named.
    if (firstNew)
        return own[0];
    return secondNew ? own[1] : std::string();
}
} // namespace

StringDictionary ReviewFeatureComments::Write()
{
    // Without this, remarks from an earlier call would stay in the result.
    _comments.Clear();
    AddNewFeatureComment();
    AddNewThemeComment();
    AddNewEngineComment();
    AddNewGenreComment();
    AddTrendingGenreComment();
    AddTrendingThemeComment();
    AddAnticheatComment();
    AddLocalizationComment();
    AddMultiplayerComment();
    AddCloudFeaturesComment();
    AddCustomConsoleComment();
    return _comments;
}

std::string ReviewFeatureComments::NewTheme(const Game& game)
{
    return FirstNew(game.themes, &Game::themes);
}

std::string ReviewFeatureComments::NewGenre(const Game& game)
{
    return FirstNew(game.genres, &Game::genres);
}

bool ReviewFeatureComments::Seen(const std::string& key)
{
    // Without a RatingController nothing counts as used, so every feature that DataManager knows
    // is treated as new.
    return RatingController::Exists() && RatingController::CheckFeatureUsed(key);
}

void ReviewFeatureComments::AddNewFeatureComment()
{
    if (_stars < 6)
        return;
    std::vector<const GameFeature*> fresh;
    for (const std::string& key : _game.mechanicsAndFeatures) {
        const GameFeature* feature = DataManager::GetFeature(key);
        // Keys that DataManager does not know are skipped, and a feature listed twice is named
        // once.
        if (feature && !Seen(key) && std::find(fresh.begin(), fresh.end(), feature) == fresh.end())
            fresh.push_back(feature);
    }
    if (fresh.empty())
        return;
    // The costliest features, by time plus money, come first because only the first three can be
    // named. Equal costs keep the game's order.
    std::stable_sort(fresh.begin(), fresh.end(), [](const GameFeature* a, const GameFeature* b) {
        return a->timeRequired + a->moneyRequired > b->timeRequired + b->moneyRequired;
    });
    if (fresh.size() == 1) {
        _comments.Set(ReviewsController::NewFeaturesComment,
            Format(_sentences.Get("newFeature"), ReviewTitles::Text(fresh[0]->titleKey)));
        return;
    }
    // Up to two features are joined by commas and one more follows the "and": two features read "A
    // and B", three read "A, B and C", and five still name only the first three.
    const std::size_t named = std::min<std::size_t>(fresh.size() - 1, 2);
    std::string list;
    for (std::size_t i = 0; i < named; ++i)
        list += (i > 0 ? ", " : "") + ReviewTitles::Text(fresh[i]->titleKey);
    list += " " + _sentences.Get("and") + " " + ReviewTitles::Text(fresh[named]->titleKey);
    _comments.Set(ReviewsController::NewFeaturesComment, Format(_sentences.Get("newFeatureMultiple"), list));
}

void ReviewFeatureComments::AddNewThemeComment()
{
    const std::string theme = NewTheme(_game);
    if (!theme.empty())
        _comments.Set(
            "newTheme", Format(_sentences.Get(ReviewBands::ByScore("newTheme", _stars)), ReviewTitles::Theme(theme)));
}

void ReviewFeatureComments::AddNewEngineComment()
{
    // An index outside the company's engines means there is no own engine to speak of, and the
    // test also guards the lookup below.
    if (_game.engine < 0 || _game.engine >= CompanyDataController::GetEnginesNumber())
        return;
    const GameEngine engine = CompanyDataController::GetEngine(_game.engine);
    // An engine counts as new while no game has been counted for it, so this must run before the
    // reviewed game is added to `gamesMade`.
    if (engine.gamesMade <= 0)
        _comments.Set("newEngine", Format(_sentences.Get(ReviewBands::ByScore("newEngine", _stars)), engine.name));
}

void ReviewFeatureComments::AddNewGenreComment()
{
    const std::string genre = NewGenre(_game);
    if (!genre.empty())
        _comments.Set(
            "newGenre", Format(_sentences.Get(ReviewBands::ByScore("newGenre", _stars)), ReviewTitles::Genre(genre)));
}

void ReviewFeatureComments::AddTrendingGenreComment()
{
    if (!GameStateController::CheckTrendingGenre(_game.genres))
        return;
    // The sentence names the market's popular genre, not the game's first one, since the match may
    // lie in either of the game's genres.
    _comments.Set("popularGenre",
        Format(_sentences.Get(ReviewBands::ByScore("popularGenre", _stars)),
            ReviewTitles::Genre(GameStateController::GetPopularGenre())));
}

void ReviewFeatureComments::AddTrendingThemeComment()
{
    if (!GameStateController::CheckTrendingTheme(_game.themes))
        return;
    _comments.Set("popularTheme",
        Format(_sentences.Get(ReviewBands::ByScore("popularTheme", _stars)),
            ReviewTitles::Theme(GameStateController::GetPopularTheme())));
}

void ReviewFeatureComments::AddAnticheatComment()
{
    if (IsBlank(_game.anticheat))
        return;
    // Anticheat is judged by whether there is multiplayer to protect. With it, the remark is good
    // from 7 stars, plain at 5 and 6, and left out below. Without it, the remark is plain from 6
    // stars and bad from 5 down.
    const bool multiplayer = !IsBlank(_game.multiplayer);
    std::string key;
    if (_stars >= 7)
        key = multiplayer ? "anticheat.good" : "anticheat";
    else if (_stars == 6)
        key = "anticheat";
    else if (_stars == 5)
        key = multiplayer ? "anticheat" : "anticheat.bad";
    else if (!multiplayer)
        key = "anticheat.bad";
    if (!key.empty())
        _comments.Set("anticheat", Format(_sentences.Get(key), ReviewTitles::Text(_game.anticheat)));
}

void ReviewFeatureComments::AddLocalizationComment()
{
    if (_stars >= 7 && _game.localizationMarketReach >= 70)
        _comments.Set("localization", _sentences.Get("localization"));
}

void ReviewFeatureComments::AddMultiplayerComment()
{
    if (IsBlank(_game.multiplayer))
        return;
    // Critics with 5 or 6 stars say nothing about multiplayer.
    if (_stars >= 7)
        _comments.Set("multiplayer", _sentences.Get("multiplayer.good"));
    else if (_stars <= 4)
        _comments.Set("multiplayer", _sentences.Get("multiplayer.bad"));
}

void ReviewFeatureComments::AddCloudFeaturesComment()
{
    if (_game.cloudFeatures.empty())
        return;
    // One feature is picked at random, so writing the comments again for the same game may name
    // another. The empty list has already been turned away above, so there is an element to pick.
    const std::string feature = ArrayUtility::GetRandomElement(std::span<const std::string>(_game.cloudFeatures));
    _comments.Set("cloud",
        Format(_sentences.Get(ReviewBands::ByScoreNeutral("cloud", _stars)),
            LanguageController::Localize(feature, false)));
}

void ReviewFeatureComments::AddCustomConsoleComment()
{
    std::optional<std::string> best;
    float bestRating = 0;
    for (const std::string& key : _game.platforms) {
        // Platforms that DataManager knows are not the player's consoles and are passed over.
        if (DataManager::CheckPlatform(key))
            continue;
        const PlayerConsole* console = CompanyDataController::GetConsole(key);
        const float rating = console ? console->rating : 0;
        // The best rated console is named, and the earlier one on a tie. The test for an empty
        // `best` lets the first console in even with a rating of 0; a key without a console record
        // counts as 0 and is shown as the key itself.
        if (!best || rating > bestRating) {
            best = console ? console->title : key;
            bestRating = rating;
        }
    }
    if (best)
        _comments.Set(
            "custom_console", Format(_sentences.Get(ReviewBands::ByScoreNeutral("custom_console", _stars)), *best));
}

} // namespace brannoch
