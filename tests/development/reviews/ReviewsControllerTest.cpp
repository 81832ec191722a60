/*
 * Checks how critics turn a game, its rating points and a score into review text. Sentences are
 * looked up by key in a table of wordings, and a key without wordings is written as itself, so
 * most tests use an empty or tiny table and read back which rule spoke. The shipped table is
 * loaded where its wordings matter. The static review functions take no table, so a test installs
 * one with `Pens` before calling them, and games released beforehand decide what counts as new or
 * as a sequel.
 */
#include "development/rating/RatingFixture.h"

#include "core/services/CrashlyticsTools.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace brannoch::testing {
namespace {

// Two helpers keep the cases short: one replaces the table of wordings, the other builds a points
// dictionary holding just the factors a case names.
class ReviewsControllerTest : public RatingFixture {
protected:
    /// Critics whose every sentence is its own key, unless the test gives it words.
    ReviewsController& Pens(ReviewsController::Variants table = {})
    {
        // Without this reset the new controller would be constructed while the old one still
        // lived, and the old destructor would run last. Resetting first keeps the two lifetimes
        // apart.
        reviews.reset();
        reviews = std::make_unique<ReviewsController>(std::move(table));
        return *reviews;
    }
    static FloatDictionary Points(std::initializer_list<std::pair<const char*, float>> values)
    {
        FloatDictionary points;
        for (const auto& [key, value] : values)
            points.Set(key, value);
        return points;
    }
};

// Builds the list of expected keys from the scoring bands and compares it with the shipped table
// in both directions: each expected key must have enough well-formed wordings, and the table may
// hold no other key.
TEST_F(ReviewsControllerTest, TheShippedTableHasSeveralWordingsForEverySentenceTheCriticsWrite)
{
    std::vector<std::pair<std::string, int>> keys; // sentence key, number of placeholders
    // The opening has a sixth band, "great", which the factor and pair sentences below do not
    // have.
    for (const char* score : { "terrible", "bad", "mediocre", "good", "great", "amazing" })
        keys.emplace_back(std::string("overall.") + score, 0);
    const std::vector<std::string> bands { "terrible", "bad", "mediocre", "good", "amazing" };
    for (const char* factor :
        { "technologyPoints", "designPoints", "gameplayPoints", "visualsPoints", "narrativePoints", "polishPoints" }) {
        for (const std::string& band : bands)
            keys.emplace_back(std::string(factor) + "." + band, 0);
    }
    // These sentences speak of two names, such as a theme and a genre, and so need both {0} and
    // {1}.
    for (const char* pair : { "themeGenre", "platformGenre", "keyFeature", "themeTargetAudience",
             "platformTargetAudience", "sequelPoints" }) {
        for (const std::string& band : bands)
            keys.emplace_back(std::string(pair) + "." + band, 2);
    }
    for (const char* plain :
        { "no_bugs", "some_bugs", "many_bugs", "and", "localization", "multiplayer.good", "multiplayer.bad" })
        keys.emplace_back(plain, 0);
    for (const char* one : { "recentSameTheme", "newGraphicsTechnology", "pricePoints.good", "pricePoints.bad",
             "pricePoints.terrible", "newFeature", "newFeatureMultiple", "cloud.good", "cloud.neutral", "cloud.bad",
             "custom_console.good", "custom_console.neutral", "custom_console.bad" })
        keys.emplace_back(one, 1);
    // Each of these has a neutral wording under the bare key besides its good and bad ones.
    for (const char* split : { "newTheme", "newGenre", "newEngine", "popularGenre", "popularTheme", "anticheat" }) {
        keys.emplace_back(split, 1);
        keys.emplace_back(std::string(split) + ".good", 1);
        keys.emplace_back(std::string(split) + ".bad", 1);
    }

    const ReviewsController& pens = Pens(LanguageController::LoadMultipleVariantsLocalizationFile("Reviews/"));
    std::set<std::string> expected;
    for (const auto& [key, placeholders] : keys) {
        SCOPED_TRACE(key);
        expected.insert(key);
        const auto found = pens.Table().find(key);
        ASSERT_NE(found, pens.Table().end());
        // A set holds four reviews and each begins with an opening, so four wordings let critics
        // of the same mind all start differently.
        const std::size_t least = key.rfind("overall.", 0) == 0 ? 4 : 3;
        EXPECT_GE(found->second.size(), least);
        // A set drops duplicates, so equal sizes mean that no wording is listed twice under a key.
        EXPECT_EQ(std::set<std::string>(found->second.begin(), found->second.end()).size(), found->second.size());
        for (const std::string& text : found->second) {
            ASSERT_FALSE(text.empty());
            // The review sets its own capital and punctuation around a wording, so the text must
            // start in lower case, or with a placeholder, and end without a mark or space.
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(text.front())) || text.front() == '{') << text;
            EXPECT_EQ(std::string(".!?,;: ").find(text.back()), std::string::npos) << text;
            for (int i = 0; i < 3; ++i) {
                const bool holds = text.find("{" + std::to_string(i) + "}") != std::string::npos;
                // The placeholders must match exactly: with a count of 2, {0} and {1} must appear
                // and {2} must not.
                EXPECT_EQ(holds, i < placeholders) << text;
            }
        }
    }
    for (const auto& [key, variants] : pens.Table())
        EXPECT_TRUE(expected.contains(key)) << "no rule writes " << key;
}

// Each case makes a fresh game, applies one change and looks up one remark for a critic of the
// given score. The same facts can lead to different sentences: three bugs are "many_bugs" at a
// score of 4 and go unmentioned at 5, while design points of -0.2 still read as "good" at 9.
TEST_F(ReviewsControllerTest, EachCriticSpeaksOfTheGameAsTheirScoreDisposesThem)
{
    Pens();
    struct Case {
        const char* name;
        std::function<void(Game&)> change;
        FloatDictionary points;
        std::int32_t stars;
        const char* comment;
        std::string sentence; // empty: no such comment
    };
    // The returned functions capture by value, because they run in the loop below, long after
    // these arguments are gone.
    const auto themes = [](std::vector<std::string> themes, std::vector<std::string> genres) {
        return [=](Game& game) {
            game.themes = themes;
            game.genres = genres;
        };
    };
    const auto audience = [](const char* audience) { return [=](Game& game) { game.targetAudience = audience; }; };
    const auto bugs = [](std::int32_t bugs) { return [=](Game& game) { game.bugs = bugs; }; };
    // Id 0 means the first released game, which is "Old Stars"; it is released before the loop
    // applies any change.
    const auto sequel = [](Game& game) {
        game.isSequelOrPrequel = true;
        game.sequelGameId = 0;
    };
    // `comment` is the slot in the result and `sentence` the key of the wording, and they can
    // differ: the slot "sequel" holds "sequelPoints.good". The cases at 0.6 and 0.61 fix the edge
    // of a band, with 0.6 itself still in the lower one.
    const std::vector<Case> cases {
        { "a great fit for a delighted critic", themes({ "robots" }, { "action" }), {}, 10, "themeGenre",
            "themeGenre.amazing" },
        { "a great fit means nothing to a harsh one", themes({ "robots" }, { "action" }), {}, 6, "themeGenre", "" },
        { "a harsh critic names the poor pair", themes({ "robots" }, { "action", "puzzle" }), {}, 3, "themeGenre",
            "themeGenre.bad" },
        { "a generous critic is kind even to a poor pair", themes({ "space" }, { "strategy" }), {}, 8, "themeGenre",
            "themeGenre.good" },
        { "no audience remark for everyone", audience("all"), {}, 9, "platformTargetAudience", "" },
        { "a platform that reaches its audience", audience("kids"), {}, 9, "platformTargetAudience",
            "platformTargetAudience.amazing" },
        { "a sequel right at the limit", sequel, Points({ { "sequelPoints", 0.6f } }), 8, "sequel",
            "sequelPoints.good" },
        { "a sequel above it", sequel, Points({ { "sequelPoints", 0.61f } }), 8, "sequel", "sequelPoints.amazing" },
        { "a clean release", bugs(0), {}, 5, "bugs", "no_bugs" },
        { "a clean but rough release", bugs(0), Points({ { "polishPoints", -0.2f } }), 5, "bugs", "" },
        { "a buggy release", bugs(3), {}, 4, "bugs", "many_bugs" },
        { "a few bugs", bugs(2), {}, 6, "bugs", "some_bugs" },
        { "a generous critic forgives bugs", bugs(3), {}, 5, "bugs", "" },
        { "strong technology", {}, Points({ { "technologyPoints", 1 } }), 7, "technologyPoints",
            "technologyPoints.amazing" },
        { "middling technology", {}, Points({ { "technologyPoints", 0.2f } }), 5, "technologyPoints",
            "technologyPoints.mediocre" },
        { "dreadful design", {}, Points({ { "designPoints", -0.6f } }), 2, "designPoints", "designPoints.terrible" },
        { "weak design for a fan", {}, Points({ { "designPoints", -0.2f } }), 9, "designPoints", "designPoints.good" },
        { "a bargain", {}, Points({ { "pricePoints", 0.2f } }), 5, "price", "pricePoints.good" },
        { "daylight robbery", {}, Points({ { "pricePoints", -0.5f } }), 4, "price", "pricePoints.terrible" },
        { "a little steep", {}, Points({ { "pricePoints", -0.3f } }), 6, "price", "pricePoints.bad" },
        { "a price nobody notices", {}, Points({ { "pricePoints", 0.05f } }), 5, "price", "" },
        { "a repeated theme", {}, Points({ { "lastThemeReleasePoints", -0.4f } }), 5, "themeLastRelease",
            "recentSameTheme" },
    };
    Release(MakeGame("Old Stars"), 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = MakeGame();
        if (c.change)
            c.change(game);
        const StringDictionary comments = ReviewsController::GetPointsComments(game, c.points, c.stars);
        const std::string* sentence = comments.Find(c.comment);
        if (c.sentence.empty()) {
            // The message dereferences the pointer, but it is evaluated just when the check fails,
            // and then the pointer is not null.
            EXPECT_EQ(sentence, nullptr) << *sentence;
        } else {
            EXPECT_EQ(sentence ? *sentence : "(none)", c.sentence);
        }
    }
}

// Both names contain markup and braces, the two things that filling in and display could misread.
// Points of 0.6 at a score of 8 select "sequelPoints.good", the one sentence given words here.
TEST_F(ReviewsControllerTest, NamesThePlayerTypedGoIntoTheReviewAsTheyStandAndShowLiterally)
{
    Pens({ { "sequelPoints.good", { "{0} follows {1}" } } });
    Release(MakeGame("<b>Old</b> {1}"), 6);
    Game game = MakeGame("<color=#ff0000ff>New</color> {0}");
    game.isSequelOrPrequel = true;
    game.sequelGameId = 0;
    const StringDictionary comments
        = ReviewsController::GetPointsComments(game, Points({ { "sequelPoints", 0.6f } }), 8);
    const std::string* sentence = comments.Find("sequel");
    ASSERT_NE(sentence, nullptr);
    // Filled in one pass: the braces of a name are never read as places for the other name.
    EXPECT_EQ(*sentence, "<color=#ff0000ff>New</color> {0} follows <b>Old</b> {1}");
    // The review card escapes the text before it types it, so the markup of a name shows as written.
    EXPECT_EQ(RichText::PlainText(RichText::Escape(*sentence)), *sentence);
    // The names are plain ASCII, so the byte count of the string equals the number of visible
    // characters.
    EXPECT_EQ(RichText::VisibleLength(RichText::Escape(*sentence)), static_cast<int>(sentence->size()));
}

// A feature's cost is its required time plus its required money. The wordings are bare
// placeholders, so the remark is nothing but the joined titles: "A and B" for two, "A, B and C"
// for three.
TEST_F(ReviewsControllerTest, NewFeaturesAreNamedDearestFirstAndAtMostThree)
{
    Pens({ { "newFeature", { "{0}" } }, { "newFeatureMultiple", { "{0}" } }, { "and", { "and" } } });
    std::vector<const GameFeature*> features;
    for (const GameFeature& feature : DataManager::GetFeatures())
        features.push_back(&feature);
    ASSERT_GE(features.size(), 5u);
    // Five features are more than the remark may name, so the last check shows the two cheapest
    // being left out.
    features.resize(5);
    const auto title = [](const GameFeature* f) { return LanguageController::GetString(f->titleKey); };
    std::vector<const GameFeature*> dearest = features;
    // The sort is stable so that features of equal cost keep their order; the `>=` in the
    // comparison of two features below follows the same rule.
    std::stable_sort(dearest.begin(), dearest.end(), [](const GameFeature* a, const GameFeature* b) {
        return a->timeRequired + a->moneyRequired > b->timeRequired + b->moneyRequired;
    });

    Game game = MakeGame();
    for (const GameFeature* feature : { features[0], features[1] })
        game.mechanicsAndFeatures.push_back(feature->key);
    const bool firstDearer = features[0]->timeRequired + features[0]->moneyRequired
        >= features[1]->timeRequired + features[1]->moneyRequired;
    const std::string two = firstDearer ? title(features[0]) + " and " + title(features[1])
                                        : title(features[1]) + " and " + title(features[0]);
    EXPECT_EQ(ReviewsController::GetConcreteFeaturesComments(game, 6).At(ReviewsController::NewFeaturesComment), two);
    // The same two new features go unmentioned at 5, one point lower.
    EXPECT_FALSE(
        ReviewsController::GetConcreteFeaturesComments(game, 5).Contains(ReviewsController::NewFeaturesComment));

    game.mechanicsAndFeatures.clear();
    for (const GameFeature* feature : features)
        game.mechanicsAndFeatures.push_back(feature->key);
    EXPECT_EQ(ReviewsController::GetConcreteFeaturesComments(game, 9).At(ReviewsController::NewFeaturesComment),
        title(dearest[0]) + ", " + title(dearest[1]) + " and " + title(dearest[2]));
}

// The first new name in the game's own order is returned, or an empty string if none is new.
// Pirates and action stood second in the earlier game and still count as known, so the answers
// move on to robots and strategy.
TEST_F(ReviewsControllerTest, AThemeOrGenreIsNewOnlyWhenNoReleasedGameHadItFirstOrSecond)
{
    Pens();
    Game game = MakeGame();
    game.themes = { "pirates", "robots" };
    game.genres = { "action", "strategy" };
    EXPECT_EQ(ReviewsController::GetNewTheme(game), "pirates");

    Game earlier = MakeGame("Old Stars");
    earlier.themes = { "space", "pirates" };
    earlier.genres = { "puzzle", "action" };
    Release(earlier, 6);
    EXPECT_EQ(ReviewsController::GetNewTheme(game), "robots");
    EXPECT_EQ(ReviewsController::GetNewGenre(game), "strategy");

    // The genres stay puzzle and action, so this release uses up the theme robots but leaves
    // strategy new.
    earlier.title = "Older Stars";
    earlier.themes = { "robots" };
    Release(earlier, 6);
    EXPECT_EQ(ReviewsController::GetNewTheme(game), "");
    const StringDictionary comments = ReviewsController::GetConcreteFeaturesComments(game, 8);
    EXPECT_FALSE(comments.Contains("newTheme"));
    EXPECT_EQ(comments.At("newGenre"), "newGenre.good");
}

// The first half needs a game with nothing to remark upon, the second a game with plenty. Both
// repeat the call because a review can differ from one call to the next.
TEST_F(ReviewsControllerTest, AReviewIsAnOpeningAConnectorAndRemarksThatALukewarmCriticNeverExclaims)
{
    Pens({ { "overall.mediocre", { "meh" } } });
    Release(MakeGame("Old Stars"), 6);
    Game quiet = MakeGame();
    quiet.themes = { "robots" };
    quiet.bugs = 3;
    // Releasing the same game first makes its theme and other choices familiar, so no remark about
    // novelty can appear.
    Release(quiet, 6);
    quiet.title = "Quiet Robots";
    // Nothing that a critic of 5 remarks upon.
    const FloatDictionary points = Points({ { "technologyPoints", 1 }, { "designPoints", 1 },
        { "gameplayPoints", 0.6f }, { "visualsPoints", 0.6f }, { "narrativePoints", 0.6f }, { "polishPoints", 0.6f } });
    for (int i = 0; i < 50; ++i) {
        const std::string text = ReviewsController::GetReview(5, quiet, points);
        // With no remark the review is the opening alone, capitalised and without a full stop. Any
        // stray remark would show up as its key and break the equality.
        ASSERT_EQ(text, "Meh");
    }

    Pens(LanguageController::LoadMultipleVariantsLocalizationFile("Reviews/"));
    Game busy = MakeGame();
    busy.bugs = 1;
    busy.targetAudience = "kids";
    for (int i = 0; i < 300; ++i) {
        const std::string text = ReviewsController::GetReview(5, busy, RatingController::PointsCategories());
        ASSERT_EQ(text.find('!'), std::string::npos) << text;
        ASSERT_TRUE(std::isupper(static_cast<unsigned char>(text.front()))) << text;
    }
}

// Three critics share the score 7 and "overall.good" has exactly three wordings, so each must be
// used once.
TEST_F(ReviewsControllerTest, ASetOfReviewsRepeatsNoWordingWhileOthersRemain)
{
    Pens({ { "overall.good", { "fine", "solid", "sound" } } });
    const std::array<std::string, 4> texts
        = ReviewsController::GetReviews({ 7, 7, 7, 1 }, MakeGame(), RatingController::PointsCategories());
    std::set<std::string> openings;
    // The opening ends at the first mark; if there is none, `substr` keeps the whole text.
    for (std::size_t i = 0; i < 3; ++i)
        openings.insert(texts[i].substr(0, texts[i].find_first_of(".,!")));
    EXPECT_EQ(openings, (std::set<std::string> { "Fine", "Solid", "Sound" }));
    // The fourth opening has no wording and appears as its key, which itself contains a full stop,
    // so it is checked as a prefix and not cut.
    EXPECT_EQ(texts[3].rfind("Overall.terrible", 0), 0u) << texts[3];
}

TEST_F(ReviewsControllerTest, APenThatKeepsFailingLeavesItsTextsEmptyAfterTenTries)
{
    Pens();
    catalogue.reset(); // every remark on the game's choices now fails
    TempFolder reports;
    // The folder is set before `Start` so that the report file read below lies in the temporary
    // folder.
    Paths::SetDataFolder(reports.Path());
    CrashlyticsTools::ResetForTests();
    CrashlyticsTools::Start();
    int errors = 0;
    // The sink refers to the local counter, so the previous sink must be put back before this test
    // ends.
    const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view) {
        if (level == Log::Level::Error)
            ++errors;
    });
    const std::array<std::string, 4> texts
        = ReviewsController::GetReviews({ 3, 5, 7, 9 }, MakeGame(), RatingController::PointsCategories());
    Log::SetSink(previous);
    // From here the checks are EXPECTs, which do not leave the test, so the clean-up at the end
    // runs even when one fails.
    EXPECT_EQ(texts, (std::array<std::string, 4> {}));
    // The first text is tried ten times; each later one fails once, is reported and left empty.
    EXPECT_EQ(errors, 13);
    std::ifstream file(CrashlyticsTools::ReportFile());
    int reported = 0;
    for (std::string line; std::getline(file, line);)
        reported += line.find("non-fatal: A review could not be written") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reported, 13) << "every failure reaches the crash reports too";
    // The reports and the data folder are shared by the whole process, so both are reset before
    // the temporary folder goes out of scope.
    CrashlyticsTools::ResetForTests();
    Paths::SetDataFolder({});
}

} // namespace
} // namespace brannoch::testing
