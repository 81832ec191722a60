/*
 * Writes a text for each review score by joining a verdict to at most one randomly chosen remark.
 * GetReviews resets the sentence memory and has GetReview called for the scores; GetPointsComments
 * collects the remarks that fit. The band functions weigh a category's points against the critic's
 * stars, so that a remark does not clash with the verdict, and their result completes a key into
 * the sentence table.
 */
#include "development/consoles/rating/ConsoleReviewsController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/math/ArrayUtility.h"
#include "core/random/GlobalRandom.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/consoles/rating/ConsoleRatingController.h"
#include "development/reviews/ReviewWriting.h"

#include <span>

namespace brannoch {

namespace {
constexpr int ErrorsAllowed = 10;

// Used for both the connector and the ending in GetReview, so the calm tone holds through the
// whole text.
bool Lukewarm(std::int32_t stars)
{
    return stars >= 4 && stars <= 6;
}
} // namespace

ConsoleReviewsController::ConsoleReviewsController()
    : ConsoleReviewsController(LanguageController::LoadMultipleVariantsLocalizationFile(TablePrefix))
{ }

ConsoleReviewsController::ConsoleReviewsController(Variants table)
    : _sentences(std::move(table))
{ }

ConsoleReviewsController::~ConsoleReviewsController() = default;

std::array<std::string, 4> ConsoleReviewsController::GetReviews(const std::array<std::int32_t, 4>& starsArray,
    const PlayerConsole& console, const FloatDictionary& pointsCategories)
{
    ConsoleReviewsController& self = Instance();
    // Done once for the set and not in GetReview, since forgetting between the four texts would
    // let them repeat each other's wordings.
    self._sentences.Forget();
    return WriteReviews(starsArray, "A console review", ErrorsAllowed,
        [&](std::int32_t stars) { return GetReview(stars, console, pointsCategories); });
}

std::string ConsoleReviewsController::OverallKey(std::int32_t stars)
{
    if (stars <= 2)
        return "overall.terrible";
    if (stars <= 4)
        return "overall.bad";
    if (stars <= 6)
        return "overall.mediocre";
    if (stars <= 8)
        return "overall.good";
    if (stars == 9)
        return "overall.great";
    // Scores above 10 fall back to the mediocre verdict, while 0 and below already ended in the
    // terrible one.
    return stars == 10 ? "overall.amazing" : "overall.mediocre";
}

std::string ConsoleReviewsController::GetReview(
    std::int32_t stars, const PlayerConsole& console, const FloatDictionary& pointsCategories)
{
    std::string text = GetCapString(OverallKey(stars));
    const std::vector<std::string> comments = GetPointsComments(console, pointsCategories, stars);

    // A lukewarm critic never exclaims; the others sometimes go on calmly.
    bool capitalise = true;
    // The connector and the capital go together: after "! " or ". " the remark starts a sentence,
    // after ", " it continues the verdict in the table's own case.
    std::string connector = "! ";
    if (Lukewarm(stars) || GlobalRandom::Range(0, 3) == 2) {
        capitalise = GlobalRandom::Range(0, 2) == 0;
        connector = capitalise ? ". " : ", ";
    }
    // A critic with nothing to remark upon stops after the verdict rather than trailing off on a comma.
    if (!comments.empty()) {
        const std::string comment = ArrayUtility::GetRandomElement(std::span<const std::string>(comments));
        text += connector + (capitalise ? StringUtility::ToCap(comment) : comment);
    }

    if (!Lukewarm(stars)) {
        if (GlobalRandom::Range(0, 3) == 0)
            text += "!";
        else if (stars <= 3 && GlobalRandom::Range(0, 2) == 0)
            text += ".";
    }
    return text;
}

std::vector<std::string> ConsoleReviewsController::GetPointsComments(
    const PlayerConsole& console, const FloatDictionary& points, std::int32_t stars)
{
    std::vector<std::string> comments;
    // A category missing from the dictionary is read as 0 points, which can still earn a remark:
    // at 5 stars it gives "mediocre".
    for (const char* key : { "technologyPoints", "designPoints" })
        AddTechnologyOrDesignComments(comments, key, points.Get(key, 0.0f), stars);
    for (std::size_t i = 0; i < ConsoleRatingController::AspectKeys.size(); ++i) {
        const std::string key = ConsoleRatingController::AspectKeys[i];
        AddAspectComments(
            comments, key, points.Get(key, 0.0f), BalanceValuesController::CONSOLE_ASPECTS_MULTIPLIERS[i], stars);
    }
    AddBugsComments(comments, console.bugs, stars);
    return comments;
}

// High points under a low score are passed over in silence, but negative points always give a
// band, softened as the stars rise: -0.5 is "bad" at 5 stars, "mediocre" at 7 and "good" at 8.
std::string ConsoleReviewsController::TechnologyOrDesignBand(float points, std::int32_t stars)
{
    if (points >= 2.25f)
        return stars >= 7 ? "amazing" : "";
    if (points < 0) {
        if (points < -1 && stars <= 4)
            return "terrible";
        if (stars <= 6)
            return "bad";
        return stars == 7 ? "mediocre" : "good";
    }
    if (points < 1 && stars >= 3 && stars <= 7)
        return "mediocre";
    return stars >= 5 ? "good" : "";
}

// The tests run from worst to best, and each relies on the earlier ones having failed. The limits
// scale with importance as the points do. At importance 10 they are -0.15, 0.1, 0.2 and 0.35, so
// 0.05 points are "bad" at 4 stars, "mediocre" at 7 and "good" at 9.
std::string ConsoleReviewsController::AspectBand(float points, std::int32_t importance, std::int32_t stars)
{
    const auto i = static_cast<float>(importance);
    if (stars <= 4 && points < -0.015f * i)
        return "terrible";
    if (stars <= 6 && points < 0.01f * i)
        return "bad";
    if (stars >= 3 && stars <= 7 && points < 0.02f * i)
        return "mediocre";
    if (stars >= 5 && points < 0.035f * i)
        return "good";
    return stars >= 7 ? "amazing" : "";
}

std::string ConsoleReviewsController::BugsKey(std::int32_t bugs, std::int32_t stars)
{
    // Three bugs is also where CalculateBugsPoints reaches its largest loss.
    if (bugs >= 3)
        return stars <= 4 ? "many_bugs" : "";
    if (bugs == 0)
        return stars >= 5 ? "no_bugs" : "";
    if (bugs > 0)
        return stars <= 6 ? "some_bugs" : "";
    return "";
}

void ConsoleReviewsController::AddTechnologyOrDesignComments(
    std::vector<std::string>& comments, const std::string& key, float points, std::int32_t stars)
{
    // The points category doubles as the first part of the sentence key, as in
    // "technologyPoints.bad", so renaming a category also means renaming its sentences.
    const std::string band = TechnologyOrDesignBand(points, stars);
    if (!band.empty())
        comments.push_back(GetString(key + "." + band));
}

void ConsoleReviewsController::AddAspectComments(std::vector<std::string>& comments, const std::string& key,
    float points, std::int32_t importance, std::int32_t stars)
{
    const std::string band = AspectBand(points, importance, stars);
    if (!band.empty())
        comments.push_back(GetString(key + "." + band));
}

void ConsoleReviewsController::AddBugsComments(
    std::vector<std::string>& comments, std::int32_t bugs, std::int32_t stars)
{
    // Unlike a band, this is already the whole sentence key and takes no category in front.
    const std::string key = BugsKey(bugs, stars);
    if (!key.empty())
        comments.push_back(GetString(key));
}

std::string ConsoleReviewsController::GetString(const std::string& key)
{
    return Instance()._sentences.Get(key);
}

std::string ConsoleReviewsController::GetCapString(const std::string& key)
{
    return Instance()._sentences.GetCap(key);
}

} // namespace brannoch
