/*
 * Takes a finished project through a sequence of pages and turns it into a released game. `_page`
 * is the state: the button methods act only on their own page and then move on, so a call out of
 * turn returns false and changes nothing. Opened copies the project's game into `_game`, the pages
 * add its price, rating and analysis, and Complete hands that copy to the company. Saving stays
 * locked from Opened until Complete or the destructor. The experience and rating pages also wait
 * until their animations are reported as ended.
 */
#include "development/release/ReleaseStageController.h"

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/company/CompanyDataController.h"
#include "core/math/CustomMath.h"
#include "core/saves/BlankText.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"
#include "development/rating/RatingController.h"
#include "development/release/ReleaseServices.h"
#include "studio/employees/EmployeesController.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <utility>

namespace brannoch {

namespace {
/// The game's first and, when it has one that is not blank, second entry of a list of one or two keys.
std::vector<std::string> FirstTwo(const std::vector<std::string>& keys)
{
    std::vector<std::string> result;
    if (!keys.empty())
        result.push_back(keys[0]);
    if (keys.size() > 1 && !BlankText::IsBlank(keys[1]))
        result.push_back(keys[1]);
    return result;
}

using Pair = std::pair<std::string, std::string>;

/// Every (theme, genre) a game brings together.
std::vector<Pair> ThemeGenrePairs(const Game& game)
{
    // Two themes and two genres give four pairs; if either list has no keys there are no pairs,
    // which CheckNewCombo takes as nothing new.
    std::vector<Pair> pairs;
    for (const std::string& theme : FirstTwo(game.themes)) {
        for (const std::string& genre : FirstTwo(game.genres))
            pairs.emplace_back(theme, genre);
    }
    return pairs;
}

std::string Cap(const std::string& key)
{
    return LanguageController::GetCapString(key);
}

std::string Number(float value)
{
    // The plain "{}" prints the shortest text that reads back as the same float, so 1.25 gives
    // "1.25" without padding.
    return fmt::format("{}", value);
}

/// A value of the analysis with at most two decimals, and no minus on a zero.
std::string Short(float value)
{
    // Two fixed decimals put a point in every finite number, so the loop stops there and the zero
    // of the 10 survives: "10.00" becomes "10." and then "10", while "9.50" becomes "9.5". A tiny
    // negative such as -0.001 prints as "-0.00", shrinks to "-0" and is returned as "0".
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}
} // namespace

std::string ReleaseStageController::ShortRating(float rating)
{
    return Short(rating);
}

ReleaseStageController::ReleaseStageController(ReleaseServices& services)
    : _services(services)
{ }

ReleaseStageController::~ReleaseStageController()
{
    // A scene that goes while the ceremony runs gives saving back, unsaved: the next scene must be able to save, and
    // the interrupted release stays unreleased.
    if (_page != Page::Closed && _page != Page::Waiting && SavesController::Exists())
        SavesController::UnlockSave(false);
}

bool ReleaseStageController::ReleaseGame()
{
    // HasProject has to be asked before the project is dereferenced below.
    if (_page != Page::Closed || !CompanyDataController::HasProject())
        return false;
    if (CompanyDataController::GetCurrentProject()->stage != GameProject::StageReady)
        return false;
    // Waiting is set before the signal, so a handler that calls Opened at once finds the page it
    // requires. Saving is not locked yet in this state, which is why the destructor leaves the
    // lock alone for it.
    _page = Page::Waiting;
    onOpenRequested.emit();
    return true;
}

void ReleaseStageController::Opened()
{
    if (_page != Page::Waiting)
        return;
    // This lock is given back once: by Complete, or by the destructor when the ceremony is cut
    // short.
    SavesController::LockSave(true);
    // A copy, so the price, rating and date set later leave the project's own game untouched until
    // Complete adds the copy to the company. The project that ReleaseGame found must still exist
    // here.
    _game = CompanyDataController::GetCurrentProject()->game;
    _aspects = {};
    _experience = {};
    _rating = {};
    _categories.clear();
    _progressShown = false;
    _ratingShown = false;
    _page = Page::Preview;
}

std::string ReleaseStageController::PreviewKey() const
{
    return (_game.themes.empty() ? std::string() : _game.themes[0]) + "." + _game.graphicsTechnology;
}

std::string ReleaseStageController::TitleAndDeveloper() const
{
    return fmt::format(
        fmt::runtime(LanguageController::GetString("by_company")), CompanyDataController::GetCompanyName());
}

bool ReleaseStageController::PreviewContinueButtonClick()
{
    if (_page != Page::Preview)
        return false;
    CalculateAspects();
    _page = Page::Aspects;
    return true;
}

void ReleaseStageController::CalculateAspects()
{
    AspectsResult result;
    // Assigning through the base reference fills only the inherited part of the result; the aspect
    // arrays are filled below.
    static_cast<PointsAgainstBest&>(result) = PointsAgainstBest::Measure(_game.technology, _game.design,
        CompanyDataController::GetBestTechnology(), CompanyDataController::GetBestDesign(), 0.0f);

    const std::array<std::int32_t, 4> aspects = { _game.gameplay, _game.visuals, _game.narrative, _game.polish };
    const std::vector<std::int32_t> best = CompanyDataController::GetGameBestAspects();
    // One common scale keeps the four bars comparable with each other and none above 1. With
    // aspects 30, 60, 20 and 10 and a studio best of 80, the shares are 0.375, 0.75, 0.25 and
    // 0.125. The 1 in the list prevents a division by zero when everything is 0.
    const std::int32_t scale
        = std::max({ 1, aspects[0], aspects[1], aspects[2], aspects[3], CompanyDataController::GetGameBestAspect() });
    for (std::size_t i = 0; i < aspects.size(); ++i) {
        result.aspectShares[i] = static_cast<float>(aspects[i]) / static_cast<float>(scale);
        // Equalling the old best is not a new best. An aspect without a stored best is compared
        // with 0, so any positive value wins.
        result.aspectBest[i] = aspects[i] > (i < best.size() ? best[i] : 0);
    }
    _aspects = result;
}

bool ReleaseStageController::GameAspectsContinueButtonClick()
{
    if (_page != Page::Aspects)
        return false;
    // Asked once and kept, so the slider's label, the recommended price text and the confirmed
    // price start from the same number.
    _recommendedPrice = _services.GetGameRecommendedPrice(_game);
    _page = Page::Price;
    return true;
}

std::string ReleaseStageController::PriceText(float sliderValue) const
{
    return fmt::format("{}: {}$", Cap("price"), Number(CustomMath::Round(_recommendedPrice * sliderValue, 1)));
}

std::string ReleaseStageController::RecommendedPriceText() const
{
    return fmt::format("{}: {}$", Cap("recommended_price"), Number(_recommendedPrice));
}

bool ReleaseStageController::PriceConfirmClick(float sliderValue)
{
    if (_page != Page::Price)
        return false;
    // A slider position outside the range is pulled to its edge: with a recommended price of 20, a
    // position of 2 counts as 1.5 and gives 30.
    sliderValue = std::clamp(sliderValue, MinPriceShare, MaxPriceShare);
    _game.price = CustomMath::Round(_recommendedPrice * sliderValue, 1);
    _progressShown = false;
    CalculateExperience(sliderValue);
    _page = Page::Experience;
    return true;
}

// Finds the multiplier from how new the game's themes and pairs are, raises the studio's levels
// and the character's level with it, and keeps each start and end for the page to show. The raised
// levels are written at once, so this must run once per ceremony; PriceConfirmClick sees to that
// by leaving the price page.
void ReleaseStageController::CalculateExperience(float)
{
    Experience experience;
    experience.newTheme = CheckNewTheme(_game);
    // A new theme counts as a new combo without looking at the pairs. The bonuses do not add up: a
    // new theme gives 1.5, only a new pair 1.25, neither 1.
    experience.newCombo = experience.newTheme || CheckNewCombo(_game);
    experience.multiplier = experience.newTheme ? 1.5f : experience.newCombo ? 1.25f : 1.0f;
    experience.text = fmt::format("{}: x{}", Cap("xp_multiplier"), Number(experience.multiplier));
    if (experience.newTheme)
        experience.text += ", " + Cap("new_theme") + ", " + LanguageController::GetString("new_combo");
    else if (experience.newCombo)
        experience.text += ", " + Cap("new_combo");

    // Any other size counts as 1. For an "AAA" game the graphics technology gets 1.5 * 1.1 = 1.65
    // and the character 1.5, while the listed features below get 1 whatever the size.
    const float sizeMultiplier = _game.gameSize == "Medium" ? 1.25f : _game.gameSize == "AAA" ? 1.5f : 1.0f;
    FloatDictionary& levels = CompanyDataController::GetFeatureLevels();

    FeatureGain graphics { _game.graphicsTechnology, true, {} };
    graphics.progress.start = levels.Get(_game.graphicsTechnology, 1.0f);
    graphics.progress.end = GameBalanceAlgorithms::CalculateReleaseFeatureProgress(
        graphics.progress.start, experience.multiplier, sizeMultiplier * 1.1f);
    levels.Set(_game.graphicsTechnology, graphics.progress.end);
    experience.features.push_back(graphics);

    for (const std::string& key : _game.mechanicsAndFeatures) {
        FeatureGain feature { key, false, {} };
        // A feature without a stored level starts at 1. The new level is stored before the next
        // key is read, so a key listed twice takes its second step from the raised level.
        feature.progress.start = levels.Get(key, 1.0f);
        feature.progress.end
            = GameBalanceAlgorithms::CalculateReleaseFeatureProgress(feature.progress.start, experience.multiplier, 1);
        levels.Set(key, feature.progress.end);
        experience.features.push_back(feature);
    }

    // Only the player's own character learns from a release.
    if (Employee* character = EmployeesController::Exists() ? EmployeesController::GetEmployee(0) : nullptr) {
        experience.characterName = character->name;
        // A level below 1 counts as 1, the same floor that features without a stored level start
        // from.
        experience.character.start = std::max(character->level, 1.0f);
        experience.character.end = GameBalanceAlgorithms::CalculateEmployeeProgress(
            experience.character.start, experience.multiplier, sizeMultiplier);
        character->level = experience.character.end;
    }
    _experience = std::move(experience);
}

std::string ReleaseStageController::RatingSoundKey(float rating)
{
    // Upper bounds are exclusive, so fractions stay in the lower band: 2.99 is still "rating.1_2"
    // and 9.99 is still "rating.9".
    if (rating < 3)
        return "rating.1_2";
    if (rating < 5)
        return "rating.3_4";
    if (rating < 7)
        return "rating.5_6";
    if (rating < 9)
        return "rating.7_8";
    if (rating < 10)
        return "rating.9";
    return "rating.10";
}

bool ReleaseStageController::CheckNewTheme(const Game& game)
{
    // The game itself must not be in this list yet, or its own themes would count as used. The
    // ceremony keeps to that because the game joins the list only in Complete.
    const std::vector<Game>& released = CompanyDataController::GetGamesList();
    std::set<std::string> usedThemes;
    for (const Game& other : released) {
        for (const std::string& theme : FirstTwo(other.themes))
            usedThemes.insert(theme);
    }
    const std::vector<std::string> themes = FirstTwo(game.themes);
    // The first release counts as new even if the game has no themes. Otherwise one unused theme
    // out of two is enough.
    return released.empty()
        || std::any_of(themes.begin(), themes.end(), [&](const std::string& t) { return !usedThemes.contains(t); });
}

bool ReleaseStageController::CheckNewCombo(const Game& game)
{
    // Pairs are compared as a whole: after releases of (space, rpg) and (city, action), a game of
    // (space, action) is new although both of its keys were used before.
    std::set<Pair> used;
    for (const Game& other : CompanyDataController::GetGamesList()) {
        for (Pair& pair : ThemeGenrePairs(other))
            used.insert(std::move(pair));
    }
    const std::vector<Pair> pairs = ThemeGenrePairs(game);
    return !std::all_of(pairs.begin(), pairs.end(), [&](const Pair& pair) { return used.contains(pair); });
}

void ReleaseStageController::ProgressAnimationsEnded()
{
    // A report that arrives while another page shows is ignored, so it cannot unlock the button
    // early.
    if (_page == Page::Experience)
        _progressShown = true;
}

bool ReleaseStageController::ProgressContinueClick()
{
    if (_page != Page::Experience || !_progressShown)
        return false;
    // The rating is calculated on the way out of the experience page, which is left in the same
    // call, so a second tap cannot calculate it again.
    Rate();
    _ratingShown = false;
    _page = Page::Rating;
    return true;
}

void ReleaseStageController::Rate()
{
    const RatingController::Ratings ratings = RatingController::CalculateRatingsAndReviews(_game);
    _rating.scores = ratings.scores;
    _rating.reviews = ratings.reviews;
    const std::array<float, 4> scores = { static_cast<float>(ratings.scores[0]), static_cast<float>(ratings.scores[1]),
        static_cast<float>(ratings.scores[2]), static_cast<float>(ratings.scores[3]) };
    // The rating is the mean of the four scores: 9, 9, 10 and 10 give 9.5.
    _rating.rating = CustomMath::Round(CustomMath::Average(scores), 2);
    _game.rating = _rating.rating;
    _game.ratingAnalysis = RatingController::GetRatingAnalysisString();
}

void ReleaseStageController::RatingAnimationsEnded()
{
    if (_page == Page::Rating)
        _ratingShown = true;
}

bool ReleaseStageController::OpenRatingAnalysis()
{
    if (_page != Page::Rating || !_ratingShown)
        return false;
    _page = Page::Analysis;
    return true;
}

bool ReleaseStageController::CloseRatingAnalysis()
{
    if (_page != Page::Analysis)
        return false;
    // `_ratingShown` stays true, so the buttons of the rating page work at once without a second
    // run of the animation.
    _page = Page::Rating;
    return true;
}

namespace {
/// What the player reads for a rating input or factor; a key that an edited table brought shows as it stands.
std::string AnalysisTitle(const std::string& key)
{
    const std::string text = "rating_analysis." + key;
    return LanguageController::HasString(text) ? LanguageController::GetCapString(text) : key;
}
} // namespace

std::vector<ReleaseStageController::AnalysisRow> ReleaseStageController::RatingAnalysisRows(int section) const
{
    return DescribeAnalysis(RatingController::Aspects(), RatingController::PointsCategories(), section);
}

std::vector<ReleaseStageController::AnalysisRow> ReleaseStageController::DescribeAnalysis(
    const FloatDictionary& inputs, const FloatDictionary& points, int section)
{
    std::vector<AnalysisRow> rows;
    if (section == 0) {
        for (const auto& [key, value] : inputs)
            rows.push_back({ fmt::format("{}: {}", AnalysisTitle(key), Short(value)), false, 0 });
        return rows;
    }
    for (const auto& [key, value] : points) {
        const RatingController::RatingFactor* factor = RatingController::Config().Get(key);
        // A value without a factor, or with bounds that are one, has nothing to measure a bar against.
        if (factor == nullptr || factor->max == factor->min) {
            rows.push_back({ fmt::format("{}: {}", AnalysisTitle(key), Short(value)), false, 0 });
            continue;
        }
        // The bar is the value's place between the bounds: 1 between -1 and 3 gives 0.5. A value
        // outside them fills or empties the bar, while the text still shows the real number.
        const float bar = std::clamp((value - factor->min) / (factor->max - factor->min), 0.0f, 1.0f);
        rows.push_back({ fmt::format("{}: {} ({} \u2013 {})", AnalysisTitle(key), Short(value), Short(factor->min),
                             Short(factor->max)),
            true, bar });
    }
    return rows;
}

bool ReleaseStageController::CloseRatingClick()
{
    if (_page != Page::Rating || !_ratingShown)
        return false;
    _categories.clear();
    const FloatDictionary& points = RatingController::CategoryPoints();
    // The rows follow the configured categories, and one that received no points still appears,
    // with 0.
    for (const RatingController::RatingCategory& category : RatingController::Config().categories)
        _categories.push_back({ category.key, points.Get(category.key, 0.0f), category.maxPoints });
    _page = Page::Categories;
    return true;
}

float ReleaseStageController::TotalPoints() const
{
    float total = 0;
    for (const auto& [key, points] : RatingController::CategoryPoints())
        total += points;
    return total;
}

std::vector<float> ReleaseStageController::ChartShares() const
{
    std::vector<float> shares;
    for (const auto& [key, points] : RatingController::CategoryPoints())
        shares.push_back(points / 10);
    // The last share is the part of 10 points that was not earned: categories of 4 and 3 points
    // give 0.4, 0.3 and a rest of 0.3. A total above 10 leaves a rest of 0, not a negative share.
    shares.push_back(std::max(0.0f, 1 - TotalPoints() / 10));
    return shares;
}

bool ReleaseStageController::CloseRatingCategories()
{
    if (_page != Page::Categories)
        return false;
    Complete();
    return true;
}

void ReleaseStageController::Complete()
{
    _game.releaseDate = TimeController::GetDateString();
    const auto platforms = static_cast<int>(_game.platforms.size());
    const float rating = _game.rating;
    // Read before AddGame, because afterwards the count could no longer tell a first release.
    const int gamesBefore = CompanyDataController::GetGamesNumber();
    const std::string title = _game.title;

    CompanyDataController::AddGame(_game);
    _services.LogGameReleased(rating, platforms);
    if (gamesBefore == 0)
        _services.LogGameFirstRelease(rating, platforms);
    // Asked again here so that the reported count includes this game.
    _services.SetUserProperty("games_released_count", std::to_string(CompanyDataController::GetGamesNumber()));
    CompanyDataController::DeleteGameProject();
    // This sells the company's newest game, so it has to follow AddGame.
    _services.AddSaleGame();
    _services.CloseProjectCard();
    _services.ReportAction("GameRelease", { title });
    // Closed is set before the signal, so handlers see a finished ceremony and the destructor will
    // not unlock saving a second time. Handlers must not destroy the controller, as `_services` is
    // still used below.
    _page = Page::Closed;
    onCloseRequested.emit();
    // Saving returns only after the game has been added and the project deleted, so no save can
    // hold just one of the two changes.
    SavesController::UnlockSave(true);
    _services.TryMoveTutorialPage(TutorialReleasePage);
}

} // namespace brannoch
