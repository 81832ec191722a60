/*
 * Turns a game's factor points and the fit between its choices into remarks, stored under remark
 * keys in one shared dictionary. Write runs the Add methods in turn. Each one tests its own
 * conditions, gets a band from the score and a figure or compares both with fixed limits, and
 * stores at most one remark. The band or a fixed name completes a sentence key, ReviewSentences
 * picks the wording, and Format fills in titles or the price where the sentence takes them. A
 * method that finds nothing worth saying stores nothing, so the result may lack any of the keys.
 */
#include "development/reviews/ReviewPointsComments.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/math/CustomMath.h"
#include "core/text/Format.h"
#include "development/rating/RatingController.h"
#include "development/reviews/ReviewBands.h"
#include "development/reviews/ReviewFeatureComments.h"
#include "development/reviews/ReviewTitles.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <utility>
#include <vector>

namespace brannoch {

namespace {
// Compatibility assumed when a data table has no entry for a pair, so that a gap in the data still
// yields a figure to band.
constexpr std::int32_t NeutralFit = 60;
/// A genre whose importance of an aspect adds up to less than this does not get remarks on it.
constexpr std::int32_t NotableImportance = 30;
} // namespace

// Factor points missing from the dictionary count as 0. The dictionary is handed back by copy, so
// the caller's remarks don't change if this object writes again.
StringDictionary ReviewPointsComments::Write(const FloatDictionary& points)
{
    // Without this, a second Write on the same object would keep remarks whose conditions no
    // longer hold.
    _comments.Clear();
    AddTechnologyOrGameplayComments("technologyPoints", points.Get("technologyPoints", 0));
    AddTechnologyOrGameplayComments("designPoints", points.Get("designPoints", 0));
    for (std::size_t aspect = 0; aspect < DataManager::GAME_ASPECTS.size(); ++aspect)
        AddGameAspectComments(points, aspect);
    AddBugsComments(points.Get("polishPoints", 0));
    AddThemeAndGenreComments();
    AddPlatformAndGenreComments();
    AddKeyFeaturesComment();
    AddSequelComment(points.Get("sequelPoints", 0));
    AddThemeAndTargetAudienceComments();
    AddPlatformAndTargetAudienceComments();
    AddThemeLastReleaseComments(points.Get("lastThemeReleasePoints", 0));
    AddGraphicsTechnologyComments();
    AddPriceComments(points.Get("pricePoints", 0));
    return _comments;
}

// The key serves twice: as the remark key and as the prefix of the sentence key, so "designPoints"
// looks up "designPoints." followed by the band.
void ReviewPointsComments::AddTechnologyOrGameplayComments(const std::string& key, float points)
{
    if (const ReviewBands::Band band = ReviewBands::OfPoints(points, _stars, ReviewBands::Technology))
        _comments.Set(key, _sentences.Get(key + "." + *band));
}

// Importance is summed over the game's genres, so a game of two genres reaches the threshold more
// easily. Genres rating an aspect 10 and 15 give 25 and no remark, while 15 and 15 give exactly 30
// and pass. Unknown genres add nothing.
void ReviewPointsComments::AddGameAspectComments(const FloatDictionary& points, std::size_t aspect)
{
    std::int32_t importance = 0;
    for (const std::string& key : _game.genres) {
        if (const GameGenre* genre = DataManager::GetGameGenre(key)) {
            // The order here must match DataManager::GAME_ASPECTS, since the same index picks the
            // importance and the name of the points. An aspect index past the fourth makes at()
            // throw.
            const std::array<std::int32_t, 4> values { genre->gameplayImportance, genre->visualsImportance,
                genre->narrativeImportance, genre->polishImportance };
            importance += values.at(aspect);
        }
    }
    if (importance < NotableImportance)
        return;
    const std::string key = std::string(DataManager::GAME_ASPECTS.at(aspect)) + "Points";
    if (const ReviewBands::Band band = ReviewBands::OfPoints(points.Get(key, 0), _stars, ReviewBands::Aspect))
        _comments.Set(key, _sentences.Get(key + "." + *band));
}

// The remark needs the bug count and the score to agree, and some combinations stay silent: three
// bugs at 5 stars, one bug at 7 stars, or no bugs at 5 stars with polish at -0.1 or lower.
void ReviewPointsComments::AddBugsComments(float polish)
{
    if (_game.bugs > 2 && _stars <= 4)
        _comments.Set("bugs", _sentences.Get("many_bugs"));
    else if (_game.bugs == 0 && _stars >= 5 && polish > -0.1f)
        _comments.Set("bugs", _sentences.Get("no_bugs"));
    else if ((_game.bugs == 1 || _game.bugs == 2) && _stars <= 6)
        _comments.Set("bugs", _sentences.Get("some_bugs"));
}

// Pairs each known theme with each genre, so two themes and two genres give four candidates, from
// which FirstWithBand yields at most one for the remark.
void ReviewPointsComments::AddThemeAndGenreComments()
{
    std::vector<std::pair<std::pair<std::string, std::string>, std::int32_t>> pairs;
    for (const std::string& themeKey : _game.themes) {
        const GameTheme* theme = DataManager::GetGameTheme(themeKey);
        if (!theme)
            continue;
        for (const std::string& genre : _game.genres)
            pairs.push_back({ { themeKey, genre }, theme->genresCompatibility.Get(genre, NeutralFit) });
    }
    if (const auto found = ReviewBands::FirstWithBand(std::move(pairs), _stars)) {
        const auto& [theme, genre] = found->first;
        _comments.Set("themeGenre",
            Format(
                _sentences.Get("themeGenre." + found->second), ReviewTitles::Theme(theme), ReviewTitles::Genre(genre)));
    }
}

// Works like the theme and genre remark, except that the pair holds the platform's title instead
// of its key, so the title goes into the sentence without a lookup.
void ReviewPointsComments::AddPlatformAndGenreComments()
{
    std::vector<std::pair<std::pair<std::string, std::string>, std::int32_t>> pairs;
    for (const std::string& platformKey : _game.platforms) {
        // GetPlatform returns a reference, not a pointer that could be tested, so the key is
        // checked beforehand.
        if (!DataManager::CheckPlatform(platformKey))
            continue;
        const GamingPlatform& platform = DataManager::GetPlatform(platformKey);
        for (const std::string& genre : _game.genres)
            pairs.push_back({ { platform.title, genre }, platform.genresCompatibility.Get(genre, NeutralFit) });
    }
    if (const auto found = ReviewBands::FirstWithBand(std::move(pairs), _stars)) {
        const auto& [platform, genre] = found->first;
        _comments.Set("platformGenre",
            Format(_sentences.Get("platformGenre." + found->second), platform, ReviewTitles::Genre(genre)));
    }
}

// Looks only at the first two key features; a third has no influence on the remark.
void ReviewPointsComments::AddKeyFeaturesComment()
{
    if (_game.keyConceptFeatures.size() < 2)
        return;
    const GameKeyFeature* first = DataManager::GetKeyFeature(_game.keyConceptFeatures[0]);
    const GameKeyFeature* second = DataManager::GetKeyFeature(_game.keyConceptFeatures[1]);
    if (!first || !second)
        return;
    // The first feature's table has precedence. If it rates the second at 80 and the second rates
    // it at 40, 80 is used; the reverse entry counts only when the first has none, and 60 stands
    // when both lack one.
    std::int32_t compatibility = NeutralFit;
    if (const std::int32_t* value = first->keyFeaturesCompatibility.Find(second->key))
        compatibility = *value;
    else if (const std::int32_t* reverse = second->keyFeaturesCompatibility.Find(first->key))
        compatibility = *reverse;
    if (const ReviewBands::Band band = ReviewBands::OfCompatibility(compatibility, _stars)) {
        _comments.Set("keyFeature",
            Format(_sentences.Get("keyFeature." + *band), ReviewTitles::Text(first->titleKey),
                ReviewTitles::Text(second->titleKey)));
    }
}

void ReviewPointsComments::AddSequelComment(float points)
{
    // sequelGameId is used as an index into the company's games, so it must lie between 0 and the
    // number of games less one before GetGame is called.
    if (!_game.isSequelOrPrequel || _game.sequelGameId < 0
        || _game.sequelGameId >= CompanyDataController::GetGamesNumber())
        return;
    if (const ReviewBands::Band band = ReviewBands::OfPoints(points, _stars, ReviewBands::Sequel)) {
        _comments.Set("sequel",
            Format(_sentences.Get("sequelPoints." + *band), _game.title,
                CompanyDataController::GetGame(_game.sequelGameId).title));
    }
}

// A game aimed at "all" gets no audience remark, here or for platforms, because there is no single
// audience to compare with.
void ReviewPointsComments::AddThemeAndTargetAudienceComments()
{
    if (_game.targetAudience == "all")
        return;
    std::vector<std::pair<std::string, std::int32_t>> themes;
    for (const std::string& key : _game.themes) {
        if (const GameTheme* theme = DataManager::GetGameTheme(key))
            themes.emplace_back(key, theme->targetAudienceCompatibility.Get(_game.targetAudience, NeutralFit));
    }
    if (const auto found = ReviewBands::FirstWithBand(std::move(themes), _stars)) {
        _comments.Set("themeTargetAudience",
            Format(_sentences.Get("themeTargetAudience." + found->second), ReviewTitles::Theme(found->first),
                ReviewTitles::Text(_game.targetAudience)));
    }
}

void ReviewPointsComments::AddPlatformAndTargetAudienceComments()
{
    if (_game.targetAudience == "all")
        return;
    std::vector<std::pair<std::string, std::int32_t>> platforms;
    for (const std::string& key : _game.platforms) {
        if (!DataManager::CheckPlatform(key))
            continue;
        const GamingPlatform& platform = DataManager::GetPlatform(key);
        // The title is stored in place of the key, as the sentence below prints it directly.
        platforms.emplace_back(
            platform.title, platform.targetAudienceCompatibility.Get(_game.targetAudience, NeutralFit));
    }
    if (const auto found = ReviewBands::FirstWithBand(std::move(platforms), _stars)) {
        _comments.Set("platformTargetAudience",
            Format(_sentences.Get("platformTargetAudience." + found->second), found->first,
                ReviewTitles::Text(_game.targetAudience)));
    }
}

// Only the first theme is considered. The remark needs negative points and at most 5 stars, so a
// theme with points of exactly 0 goes unmentioned.
void ReviewPointsComments::AddThemeLastReleaseComments(float points)
{
    if (_game.themes.empty() || !DataManager::GetGameTheme(_game.themes[0]) || points >= 0 || _stars > 5)
        return;
    _comments.Set("themeLastRelease", Format(_sentences.Get("recentSameTheme"), ReviewTitles::Theme(_game.themes[0])));
}

void ReviewPointsComments::AddGraphicsTechnologyComments()
{
    // The order of the tests matters: Seen is asked only when the score is at least 6 and a rating
    // controller exists.
    if (_stars < 6 || !RatingController::Exists() || ReviewFeatureComments::Seen(_game.graphicsTechnology))
        return;
    _comments.Set("graphicsTechnology",
        Format(_sentences.Get("newGraphicsTechnology"), ReviewTitles::GraphicsTechnology(_game.graphicsTechnology)));
}

// Points within 0.1 of zero draw no remark, and praise starts higher, at 0.15 with 5 stars or
// more, so 0.12 is silent too. Points of -0.6 are "terrible" at 4 stars, but at 5 or 6 stars they
// fall through to "bad"; above 6 stars a poor price is passed over.
void ReviewPointsComments::AddPriceComments(float points)
{
    if (std::abs(points) < 0.1f)
        return;
    const std::string price = fmt::format("{}$", CustomMath::Round(_game.price, 1));
    if (points >= 0) {
        if (points >= 0.15f && _stars >= 5)
            _comments.Set("price", Format(_sentences.Get("pricePoints.good"), price));
    } else if (points <= -0.5f && _stars <= 4) {
        _comments.Set("price", Format(_sentences.Get("pricePoints.terrible"), price));
    } else if (_stars <= 6) {
        _comments.Set("price", Format(_sentences.Get("pricePoints.bad"), price));
    }
}

} // namespace brannoch
