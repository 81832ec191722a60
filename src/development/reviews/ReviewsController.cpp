/*
 * Composes each review from an opening verdict and up to three randomly chosen remarks. GetReviews
 * first clears the used remarks and wordings, then calls GetReview once per score, repeating it
 * after errors. Both memories live in the sole instance, which the static methods reach through
 * Instance(), so one must exist before they are called. A direct call to GetReview clears nothing
 * and continues from the remarks already used.
 */
#include "development/reviews/ReviewsController.h"

#include "core/math/ArrayUtility.h"
#include "core/random/GlobalRandom.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/reviews/ReviewFeatureComments.h"
#include "development/reviews/ReviewPointsComments.h"
#include "development/reviews/ReviewWriting.h"

#include <algorithm>

namespace brannoch {

namespace {
constexpr int ErrorsAllowed = 9; // the tenth error leaves a review blank
} // namespace

ReviewsController::ReviewsController()
    : ReviewsController(LanguageController::LoadMultipleVariantsLocalizationFile(TablePrefix))
{ }

ReviewsController::ReviewsController(Variants table)
    : _sentences(std::move(table))
{ }

ReviewsController::~ReviewsController() = default;

std::array<std::string, 4> ReviewsController::GetReviews(
    const std::array<std::int32_t, 4>& starsArray, const Game& game, const FloatDictionary& pointsCategories)
{
    ReviewsController& self = Instance();
    self._usedComments.clear();
    self._sentences.Forget();
    return WriteReviews(starsArray, "A review", ErrorsAllowed,
        [&](std::int32_t stars) { return GetReview(stars, game, pointsCategories); });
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
    // Where both sets hold the same key, the remark on a concrete feature replaces the one on
    // points.
    for (const auto& [key, comment] : GetConcreteFeaturesComments(game, stars))
        comments.Set(key, comment);

    // One roll decides the number of remarks: 95 gives three, 80 gives two and 70 gives one. It is
    // used again below.
    const std::int32_t chance = GlobalRandom::Range(0, 100);
    const int count = chance > 90 ? 3 : chance > 70 ? 2 : 1;

    const bool lukewarm = stars >= 4 && stars <= 6;
    bool capitalise = true;
    std::string connector = "! ";
    if (lukewarm || GlobalRandom::Range(0, 3) == 2) {
        // Two or more remarks mean a roll above 70, so here they start a new sentence; a single
        // remark may instead follow the opening after a comma.
        capitalise = chance > 70 || GlobalRandom::Range(0, 2) == 0;
        connector = capitalise ? ". " : ", ";
    }

    std::vector<std::string> candidates;
    for (const auto& [key, comment] : comments)
        candidates.push_back(key);
    // Used remarks are dropped only if enough fresh ones surely remain. With 5 candidates and 3
    // used, a count of 2 filters them, while a count of 3 keeps all and allows repeats. Signed
    // sizes matter because the difference can fall below zero.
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
        // Each key is recorded once; duplicates would inflate the number subtracted above and end
        // the filtering too early.
        if (std::find(self._usedComments.begin(), self._usedComments.end(), key) == self._usedComments.end())
            self._usedComments.push_back(key);
    }
    // A critic with nothing to remark upon stops after the verdict rather than trailing off on a comma.
    if (!body.empty())
        text += connector + (capitalise ? StringUtility::ToCap(body) : body);

    // Scores from 4 to 6 get no closing mark. Others may get an exclamation mark, and a full stop
    // is possible only up to 3 stars.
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
    return Instance()._sentences.Get(key);
}

std::string ReviewsController::GetCapString(const std::string& key)
{
    return Instance()._sentences.GetCap(key);
}

std::string ReviewsController::GetNewTheme(const Game& game)
{
    return ReviewFeatureComments::NewTheme(game);
}

std::string ReviewsController::GetNewGenre(const Game& game)
{
    return ReviewFeatureComments::NewGenre(game);
}

StringDictionary ReviewsController::GetPointsComments(
    const Game& game, const FloatDictionary& points, std::int32_t stars)
{
    return ReviewPointsComments(Instance()._sentences, game, stars).Write(points);
}

StringDictionary ReviewsController::GetConcreteFeaturesComments(const Game& game, std::int32_t stars)
{
    return ReviewFeatureComments(Instance()._sentences, game, stars).Write();
}

} // namespace brannoch
