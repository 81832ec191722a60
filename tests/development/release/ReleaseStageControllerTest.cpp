/*
 * Walks a finished game through the release ceremony page by page and checks the released game,
 * the save lock and the calls made to the outside. The fixture is itself the set of services the
 * controller receives, so what the controller asks for lands in a journal that a test compares in
 * order. The pages run from preview through aspects, price, progress and rating to the categories,
 * and a click on the wrong page or during an animation is refused. Studio, save and price state
 * sits in static controllers, which the tests read directly. The last tests cover review cards,
 * nicknames, level rows and rating text without the fixture.
 */
#include "development/release/ReleaseStageController.h"

#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "development/rating/RatingFixture.h"
#include "development/release/LevelProgress.h"
#include "development/release/RatingReview.h"
#include "development/release/ReleaseServices.h"

#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <set>

namespace brannoch::testing {
namespace {

using Page = ReleaseStageController::Page;

/// A finished game of the studio, released through the ceremony with a journal of what it asked of the scene.
class ReleaseStageControllerTest : public RatingFixture, public ReleaseServices {
protected:
    // The initializer builds the controller inside `stage` and binds `release` to it, which relies
    // on `stage` being declared before `release`, because members are initialised in declaration
    // order.
    ReleaseStageControllerTest()
        : release(stage.emplace(*this))
    {
        // This is the base that the price slider multiplies: a slider of 1.25 gives 4 x 1.25 = 5,
        // and a slider of 1 leaves 4.
        recommendedPrice = 4;
        FinancesController::AddMoney(1'000'000, FinancesController::IncomeType::Game);
    }

    // The parameter `stage` hides the member of the same name here, so the body sets the project's
    // stage and does not touch the controller.
    void StartProject(Game game, std::int32_t stage = GameProject::StageReady)
    {
        // The project must be set first, because its stage is then written through the pointer to
        // the current project.
        CompanyDataController::SetGameProject(std::move(game));
        CompanyDataController::GetCurrentProject()->stage = stage;
    }
    /// Runs the pages up to the categories as a player who waits for each page.
    void PlayToCategories(float slider = 1)
    {
        // A failed ASSERT returns from this helper alone; the test that called it carries on with
        // its next line.
        ASSERT_TRUE(release.ReleaseGame());
        release.Opened();
        ASSERT_TRUE(release.PreviewContinueButtonClick());
        ASSERT_TRUE(release.GameAspectsContinueButtonClick());
        ASSERT_TRUE(release.PriceConfirmClick(slider));
        // The progress and rating pages each need their end-of-animation call before the click
        // that leaves them, or that click returns false.
        release.ProgressAnimationsEnded();
        ASSERT_TRUE(release.ProgressContinueClick());
        release.RatingAnimationsEnded();
        ASSERT_TRUE(release.CloseRatingClick());
    }

    // ReleaseServices
    float GetGameRecommendedPrice(const Game&) const override { return recommendedPrice; }
    // The title comes from the last released game, not from the project, so the entry also shows
    // that the game had joined the released ones before its sale was added.
    void AddSaleGame() override { journal.push_back("sale " + CompanyDataController::GetLastGame().title); }
    void CloseProjectCard() override { journal.emplace_back("card"); }
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override
    {
        // `at` throws on an empty list, so an action reported without parameters fails the test.
        journal.push_back(type + " " + parameters.at(0));
    }
    void LogGameReleased(float, int platforms) override { journal.push_back(fmt::format("released {}", platforms)); }
    void LogGameFirstRelease(float, int) override { journal.emplace_back("first release"); }
    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        journal.push_back(name + " " + value);
    }
    void TryMoveTutorialPage(int page) override
    {
        // The lock is read at the moment of the call, which lets the journal show whether saving
        // had been given back before the tutorial moved.
        journal.push_back(fmt::format("tutorial {} {}", page, SavesController::SaveLocked() ? "locked" : "free"));
    }

    std::vector<std::string> journal;
    // Being optional, the controller can be destroyed in the middle of a test. It is declared
    // after the journal and so destroyed before it, and after `reset` the reference below must not
    // be used.
    std::optional<ReleaseStageController> stage;
    ReleaseStageController& release;
};

// Refused calls must not raise the open request, so three refusals and one success leave the count
// at 1. The save lock and the preview page are checked after `Opened`, which the scene calls once
// it is up.
TEST_F(ReleaseStageControllerTest, OnlyAFinishedProjectOpensTheCeremonyAndOnlyOnce)
{
    int asked = 0;
    release.onOpenRequested.connect([&] { ++asked; });
    EXPECT_FALSE(release.ReleaseGame()) << "no project";
    StartProject(MakeGame(), 3);
    EXPECT_FALSE(release.ReleaseGame()) << "still in post-production";
    CompanyDataController::GetCurrentProject()->stage = GameProject::StageReady;
    EXPECT_TRUE(release.ReleaseGame());
    EXPECT_FALSE(release.ReleaseGame()) << "a second tap while the ceremony waits";
    EXPECT_EQ(asked, 1);
    release.Opened();
    EXPECT_TRUE(SavesController::SaveLocked());
    EXPECT_EQ(release.CurrentPage(), Page::Preview);
    EXPECT_EQ(release.PreviewKey(), "space.text");
}

// Destroying the controller has to undo the lock it took, since otherwise the studio could not
// save after the scene is gone. The checks after the reset go to the static controllers because
// `release` no longer refers to a live object.
TEST_F(ReleaseStageControllerTest, ASceneThatGoesMidCeremonyGivesSavingBackAndReleasesNothing)
{
    StartProject(MakeGame());
    ASSERT_TRUE(release.ReleaseGame());
    release.Opened();
    ASSERT_TRUE(SavesController::SaveLocked());
    ASSERT_TRUE(release.PreviewContinueButtonClick());
    stage.reset();
    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_TRUE(CompanyDataController::HasProject()) << "the game stays unreleased";
    EXPECT_EQ(CompanyDataController::GetGamesNumber(), 0);
}

// Goes through the ceremony with a wrong or repeated click beside each right one. A refused click
// returns false and must leave the page where it is, which the next accepted click proves.
TEST_F(ReleaseStageControllerTest, EachPageActsOnceAndOnlyAfterItsAnimations)
{
    StartProject(MakeGame());
    ASSERT_TRUE(release.ReleaseGame());
    release.Opened();
    EXPECT_FALSE(release.GameAspectsContinueButtonClick()) << "a page ahead";
    ASSERT_TRUE(release.PreviewContinueButtonClick());
    EXPECT_FALSE(release.PreviewContinueButtonClick()) << "the preview fades out";
    ASSERT_TRUE(release.GameAspectsContinueButtonClick());
    ASSERT_TRUE(release.PriceConfirmClick(1));
    // Taken by value after the first confirmation, so that it keeps the grown levels and would
    // differ if the second click grew them again.
    const FloatDictionary levels = CompanyDataController::GetFeatureLevels();
    EXPECT_FALSE(release.PriceConfirmClick(1)) << "the levels grow once";
    EXPECT_EQ(CompanyDataController::GetFeatureLevels(), levels);
    EXPECT_FALSE(release.ProgressContinueClick()) << "the rows are still running";
    release.ProgressAnimationsEnded();
    ASSERT_TRUE(release.ProgressContinueClick());
    EXPECT_FALSE(release.OpenRatingAnalysis()) << "before the stars have run";
    EXPECT_FALSE(release.CloseRatingClick());
    release.RatingAnimationsEnded();
    ASSERT_TRUE(release.OpenRatingAnalysis());
    EXPECT_FALSE(release.CloseRatingClick()) << "the analysis covers the rating";
    ASSERT_TRUE(release.CloseRatingAnalysis());
    ASSERT_TRUE(release.CloseRatingClick());
    ASSERT_TRUE(release.CloseRatingCategories());
    EXPECT_FALSE(release.CloseRatingCategories());
    EXPECT_EQ(CompanyDataController::GetGamesNumber(), 1) << "released once";
}

// With nothing released before, the theme counts as new and the multiplier is 1.5. The experience
// is read after the price is confirmed, as that step makes the levels grow.
TEST_F(ReleaseStageControllerTest, TheFirstGameBeatsTheStartingBestByTheWholeAndLearnsTheMost)
{
    Game game = MakeGame();
    game.mechanicsAndFeatures = { "feature_a", "feature_b" };
    game.gameSize = "AAA";
    StartProject(game);
    ASSERT_TRUE(release.ReleaseGame());
    release.Opened();
    ASSERT_TRUE(release.PreviewContinueButtonClick());
    const auto& aspects = release.Aspects();
    EXPECT_TRUE(aspects.technologyBest);
    EXPECT_EQ(aspects.technologyBonus, "+100%");
    EXPECT_EQ(aspects.designBonus, "+100%");
    EXPECT_FLOAT_EQ(aspects.technologyShare, 1);
    ASSERT_TRUE(release.GameAspectsContinueButtonClick());
    ASSERT_TRUE(release.PriceConfirmClick(1.25f));
    EXPECT_FLOAT_EQ(release.CurrentGame().price, 5);

    const auto& experience = release.GetExperience();
    EXPECT_TRUE(experience.newTheme);
    EXPECT_FLOAT_EQ(experience.multiplier, 1.5f);
    ASSERT_EQ(experience.features.size(), 3u);
    EXPECT_TRUE(experience.features[0].graphicsTechnology);
    // Level 1 grows by a draw of 0.4 to 0.6 times the multiplier and the size (at most one level): the graphics
    // with 1.5 x 1.1, the features with 1.
    const float graphics = experience.features[0].progress.end - 1;
    // The lowest draw gives 0.4 x 1.5 x 1.65 = 0.99; the highest, 0.6 x 1.5 x 1.65 = 1.485, is cut
    // to one level. The gain therefore lies between 0.99 and 1.
    EXPECT_GE(graphics, std::min(1.0f, 0.4f * 1.5f * 1.65f) - 1e-5f);
    EXPECT_LE(graphics, 1 + 1e-5f);
    for (std::size_t i = 1; i < 3; ++i) {
        // Here the range is 0.6 to 0.9, so these features stay below level 2.
        const float gain = experience.features[i].progress.end - 1;
        EXPECT_GE(gain, 0.4f * 1.5f - 1e-5f);
        EXPECT_LE(gain, 0.6f * 1.5f + 1e-5f);
        // The studio's stored level must equal the end of the row on screen, although the game
        // itself is not released yet.
        EXPECT_FLOAT_EQ(CompanyDataController::GetFeatureLevels().At(experience.features[i].key),
            experience.features[i].progress.end);
    }
}

// The released game holds the theme space and the genre action, and each case is judged against
// it. One unknown theme makes the theme new even in second place, and a known theme with an unused
// genre makes a new combination.
TEST_F(ReleaseStageControllerTest, NewThemesAndCombinationsSetTheExperienceMultiplier)
{
    Release(MakeGame("Old Star"), 6);
    struct Case {
        std::vector<std::string> themes;
        std::vector<std::string> genres;
        bool newTheme;
        bool newCombo;
    };
    for (const Case& c : {
             // In the last case the second names are a space and an empty string; they count as no
             // name at all, so nothing is new.
             Case { { "space" }, { "action" }, false, false },
             Case { { "space" }, { "strategy" }, false, true },
             Case { { "space", "pirates" }, { "action" }, true, true },
             Case { { "space", " " }, { "action", "" }, false, false },
         }) {
        Game game = MakeGame();
        game.themes = c.themes;
        game.genres = c.genres;
        EXPECT_EQ(ReleaseStageController::CheckNewTheme(game), c.newTheme) << c.themes.size() << c.genres[0];
        EXPECT_EQ(ReleaseStageController::CheckNewCombo(game), c.newCombo) << c.themes.size() << c.genres[0];
    }

    // A known theme in a new pairing earns 1.25, less than the 1.5 for a new theme.
    Game combo = MakeGame();
    combo.genres = { "strategy" };
    StartProject(combo);
    ASSERT_TRUE(release.ReleaseGame());
    release.Opened();
    ASSERT_TRUE(release.PreviewContinueButtonClick());
    ASSERT_TRUE(release.GameAspectsContinueButtonClick());
    ASSERT_TRUE(release.PriceConfirmClick(1));
    EXPECT_FLOAT_EQ(release.GetExperience().multiplier, 1.25f);
    EXPECT_TRUE(release.GetExperience().text.ends_with(", " + LanguageController::GetCapString("new_combo")));
}

// The rating is the plain mean of four scores: 8, 7, 9 and 6 would give 30 / 4 = 7.5. Analysis
// page 0 lists the measured inputs and page 1 the points, with one row for each entry the rating
// controller holds.
TEST_F(ReleaseStageControllerTest, TheRatingIsTheMeanOfTheScoresAndEveryAnalysisRowIsFilled)
{
    StartProject(MakeGame());
    PlayToCategories();
    const auto& rating = release.Rating();
    const float mean
        = static_cast<float>(rating.scores[0] + rating.scores[1] + rating.scores[2] + rating.scores[3]) / 4;
    EXPECT_FLOAT_EQ(rating.rating, std::round(mean * 100) / 100);
    EXPECT_FLOAT_EQ(release.CurrentGame().rating, rating.rating);
    EXPECT_NE(release.CurrentGame().ratingAnalysis.find('|'), std::string::npos);

    const auto inputs = release.RatingAnalysisRows(0);
    ASSERT_EQ(inputs.size(), RatingController::Aspects().Count());
    EXPECT_TRUE(std::none_of(inputs.begin(), inputs.end(), [](const auto& row) { return row.hasBar; }));
    const auto points = release.RatingAnalysisRows(1);
    ASSERT_EQ(points.size(), RatingController::PointsCategories().Count());
    // "rating" has no factor: its row shows key and value without a bar, and no bar leaves its range.
    EXPECT_TRUE(points.back().text.starts_with("Rating: ")) << points.back().text;
    EXPECT_FALSE(points.back().hasBar);
    // Every row is titled in words, never by its key.
    for (const auto& rows : { inputs, points }) {
        for (const auto& row : rows) {
            const std::string title = row.text.substr(0, row.text.find(':'));
            // A key such as "technologyPoints" has a capital inside it, so a capital after the
            // first letter betrays an untranslated title. The search starts at 1 because a title
            // may begin with one.
            EXPECT_EQ(title.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1), std::string::npos) << row.text;
        }
    }
    for (const auto& row : points) {
        EXPECT_FALSE(std::isnan(row.bar)) << row.text;
        EXPECT_GE(row.bar, 0) << row.text;
        EXPECT_LE(row.bar, 1) << row.text;
    }

    const auto& categories = release.Categories();
    ASSERT_EQ(categories.size(), RatingController::Config().categories.size());
    const std::vector<float> shares = release.ChartShares();
    // The chart has one slice more than there are categories, and all slices together fill the
    // whole, within the rounding of the float sum.
    ASSERT_EQ(shares.size(), categories.size() + 1);
    float sum = 0;
    for (const float share : shares)
        sum += share;
    EXPECT_NEAR(sum, 1, 1e-4f);
}

// The whole journal is compared, so it proves the order of the calls and also that the earlier
// pages made none of them. "released 2" carries the number of platforms, and "free" shows that the
// lock was gone before the tutorial moved.
TEST_F(ReleaseStageControllerTest, CompletingReleasesTheGameInOrderAndSavesOnlyThen)
{
    Game game = MakeGame();
    game.platforms = { "alpha", "beta" };
    StartProject(game);
    PlayToCategories();
    EXPECT_TRUE(SavesController::SaveLocked());
    int closed = 0;
    release.onCloseRequested.connect([&] { ++closed; });
    ASSERT_TRUE(release.CloseRatingCategories());

    EXPECT_FALSE(CompanyDataController::HasProject());
    ASSERT_EQ(CompanyDataController::GetGamesNumber(), 1);
    EXPECT_EQ(CompanyDataController::GetLastGame().releaseDate, TimeController::GetDateString());
    EXPECT_FLOAT_EQ(CompanyDataController::GetLastGame().price, 4);
    EXPECT_EQ(journal,
        (std::vector<std::string> { "released 2", "first release", "games_released_count 1", "sale Star Lanes", "card",
            "GameRelease Star Lanes", "tutorial 13 free" }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(release.CurrentPage(), Page::Closed);
}

// Each card starts 2 seconds plus 0.2 per point of the previous score after that card: 0.25 + 2 +
// 0.2 x 8 = 3.85, then + 3.4 = 7.25, then + 3.8 = 11.05. The pitches fit score^0.1, which is 1 at
// 1 and about 1.26 at 10.
TEST(RatingReview, CardsFollowOneAnotherAndNicknamesTakeTheirFiveForms)
{
    const auto starts = RatingReview::CardStarts({ 8, 7, 9, 6 });
    EXPECT_FLOAT_EQ(starts[0], 0.25f);
    EXPECT_FLOAT_EQ(starts[1], 3.85f);
    EXPECT_FLOAT_EQ(starts[2], 7.25f);
    EXPECT_FLOAT_EQ(starts[3], 11.05f);
    EXPECT_FLOAT_EQ(RatingReview::BellPitch(1), 1);
    EXPECT_FLOAT_EQ(RatingReview::BellPitch(10), std::pow(10.0f, 0.1f));

    // The fixed seed makes the 200 names the same in every run.
    RandomGenerator random(3);
    std::set<std::string> forms;
    for (int i = 0; i < 200; ++i) {
        const std::string name = RatingReview::GenerateNickname(random);
        ASSERT_FALSE(name.empty());
        const bool underscore = name.find('_') != std::string::npos;
        const bool space = name.find(' ') != std::string::npos;
        const bool digits = std::isdigit(static_cast<unsigned char>(name.back())) != 0;
        // The five forms fall into three groups, tested in this order, so a name with an
        // underscore and a digit counts as "underscore". An "other" would break the comparison
        // below.
        forms.insert(underscore ? "underscore" : space ? "space" : digits ? "number" : "other");
    }
    EXPECT_EQ(forms, (std::set<std::string> { "underscore", "space", "number" }));
}

TEST(LevelProgress, ARowFillsToItsFractionOrToTheEndOnALevelUp)
{
    const LevelProgress same { 2.4f, 2.9f };
    EXPECT_FALSE(same.LevelUp());
    EXPECT_NEAR(same.StartFraction(), 0.4f, 1e-5f);
    EXPECT_NEAR(same.EndFraction(), 0.9f, 1e-5f);
    EXPECT_EQ(same.FinalText(), "Lvl. 2");
    const LevelProgress up { 2.8f, 3.1f };
    EXPECT_TRUE(up.LevelUp());
    EXPECT_FLOAT_EQ(up.EndFraction(), 1);
    EXPECT_EQ(up.FinalText(), "Lvl. 2 -> 3");
}

// Zeros are dropped after the decimal point alone: 7.0 becomes "7", but 10 keeps its zero and 0
// stays "0". 6.456 is rounded up to "6.46", not cut.
TEST(ReleaseStageControllerRating, ARatingAtRestHasAtMostTwoDecimalsAndNoTrailingZeros)
{
    const struct {
        float rating;
        const char* text;
    } cases[] { { 9.5f, "9.5" }, { 7.0f, "7" }, { 10.0f, "10" }, { 6.456f, "6.46" }, { 0.0f, "0" } };
    for (const auto& c : cases)
        EXPECT_EQ(ReleaseStageController::ShortRating(c.rating), c.text) << c.rating;
}

} // namespace
} // namespace brannoch::testing
