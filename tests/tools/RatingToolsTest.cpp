/*
 * Checks the helpers that describe, order and re-rate finished games from the rating analysis
 * stored with each game as text. The helper functions here write such texts through
 * RatingAnalysis, and the tests then follow them through game rows, aspect statistics and
 * estimates made with an edited factor. An estimate is always described against a current one, so
 * the expected texts hold both a value and its change. The last test uses a save folder instead of
 * the plain tool fixture, to show that reading a slot leaves its contents alone.
 */
#include "tools/RatingTools.h"

#include "core/saves/SaveFolderFixture.h"
#include "core/saves/SavesController.h"
#include "development/rating/RatingAnalysis.h"
#include "tools/ToolFixture.h"

namespace brannoch::testing {
namespace {

using RatingToolsTest = ToolTest;

// Stores two ratios as inputs and three entries as points. A ratio is shown as its distance from
// 1, so 0.95 becomes -5% and 1.2 becomes +20%.
Game Rated(std::string title, float rating, float speed, float graphics)
{
    Game game;
    game.title = std::move(title);
    game.rating = rating;
    RatingAnalysis analysis;
    analysis.inputs.Set("technologyPointsDelta", 0.95f);
    analysis.inputs.Set("designPointsDelta", 1.2f);
    analysis.points.Set("speed", speed);
    analysis.points.Set("graphics", graphics);
    analysis.points.Set("rating", rating); // every game's points end with the rating, which has no factor
    game.ratingAnalysis = analysis.ToText();
    return game;
}

RatingConfig Config()
{
    RatingConfig config;
    // The range from -1 to 3 has a width of 4, which is the divisor for the percentages expected
    // of this factor.
    config.factors.push_back({ "speed", -1, 3, {} });
    config.factors.push_back({ "graphics", 0, 0, {} }); // no range at all
    return config;
}

TEST_F(RatingToolsTest, AGameRowShowsItsStarsAndDeltas)
{
    const RatingTools::GameRow row = RatingTools::DescribeGame(Rated("Racer", 7.3f, 0, 0));
    EXPECT_EQ(row.title, "Racer");
    // A rating of 7.3 fills the stars at indexes 0 to 6, leaves 0.3 for index 7 and nothing for
    // index 8.
    EXPECT_EQ(row.stars[6], 1);
    EXPECT_NEAR(row.stars[7], 0.3f, 1e-5);
    EXPECT_EQ(row.stars[8], 0);
    EXPECT_EQ(row.rating, "7.3");
    EXPECT_EQ(row.technologyDelta, "<sprite=8> -5%");
    EXPECT_EQ(row.designDelta, "<sprite=6> +20%");
    EXPECT_EQ(RatingTools::DeltaText(1, 8), "<sprite=8> +0%");
    EXPECT_EQ(RatingTools::DescribeGame(Rated("Best", 10, 0, 0)).stars[9], 1);
    // Without a stored text the ratio reads as 0, which is shown as -100%.
    EXPECT_EQ(RatingTools::DescribeGame(Game {}).technologyDelta, "<sprite=8> -100%") << "no analysis text";
}

TEST_F(RatingToolsTest, AspectsTakeThePointsOfTheirFactorsOnly)
{
    const std::vector<Game> games { Rated("A", 5, 1, 0), Rated("B", 8, 2, 0), Rated("C", 6, 0, 0) };
    const auto aspects = RatingTools::Aspects(Config(), games);
    ASSERT_EQ(aspects.size(), 2u) << "the rating key has no factor and is skipped";
    // One value per game, in the order of the games, including the 0 of the last one.
    EXPECT_EQ(aspects[0].values, (std::vector<float> { 1, 2, 0 }));

    // The points run from 0 to 2 in a range from -1 to 3, so (2 - 0) / 4 = 50% is used. The used
    // part starts at (0 + 1) / 4 = 0.25 and ends at (2 + 1) / 4 = 0.75. The average of 1 lies at
    // (1 + 1) / 4 = 50%.
    const RatingTools::AspectRow speed = RatingTools::DescribeAspect(aspects[0]);
    EXPECT_EQ(speed.minimum, "-1");
    EXPECT_EQ(speed.used, "50% used");
    EXPECT_DOUBLE_EQ(speed.usedStart, 0.25);
    EXPECT_DOUBLE_EQ(speed.usedEnd, 0.75);
    EXPECT_EQ(speed.average, "Avg: 1, 50%");

    // Minimum and maximum are equal here, so the width that the percentages divide by is 0.
    const RatingTools::AspectRow flat = RatingTools::DescribeAspect(aspects[1]);
    EXPECT_EQ(flat.used, "0% used") << "a factor without range shows 0";
    EXPECT_EQ(flat.average, "Avg: 0, 0%");

    // The aspects still come back without games, but with no values to take a smallest, largest or
    // average from.
    const auto empty = RatingTools::Aspects(Config(), {});
    EXPECT_EQ(RatingTools::DescribeAspect(empty[0]).used, "0% used") << "no games";

    EXPECT_EQ(RatingTools::OrderAspects(aspects, 3)[0].key, "speed");
    // Each order has a different winner: B has the highest rating, A the lowest, and C stands last
    // in the list.
    EXPECT_EQ(RatingTools::OrderGames(games, 0)[0]->title, "B");
    EXPECT_EQ(RatingTools::OrderGames(games, 1)[0]->title, "A");
    EXPECT_EQ(RatingTools::OrderGames(games, 2)[0]->title, "C");
}

TEST_F(RatingToolsTest, TheMovingAverageKeepsItsWindowAndThePrecisionCycles)
{
    // The window looks back only and is shorter at the start: 2, then (2 + 4) / 2 = 3, (2 + 4 + 6)
    // / 3 = 4 and (4 + 6 + 8) / 3 = 6.
    EXPECT_EQ(RatingTools::MovingAverage({ 2, 4, 6, 8 }, 3), (std::vector<float> { 2, 3, 4, 6 }));
    int precision = RatingTools::DefaultPrecision;
    for (int press = 0; press < 3; ++press)
        precision = RatingTools::NextPrecision(precision);
    EXPECT_EQ(precision, 5);
}

TEST_F(RatingToolsTest, WithoutALoadedSlotThereAreNoGames)
{
    // The fixture loads no save slot, and the answer is then an empty record, not an error.
    EXPECT_TRUE(RatingTools::LoadRecord().gamesList.empty());
}

// Stores the bug count as an input but no points, so any value in an estimate must have been
// calculated anew.
Game WithBugs(std::string title, int bugs)
{
    Game game;
    game.title = std::move(title);
    RatingAnalysis analysis;
    analysis.inputs.Set("bugsNumber", static_cast<float>(bugs));
    game.ratingAnalysis = analysis.ToText();
    return game;
}

RatingConfig BugsTable()
{
    RatingConfig config;
    // The range is -2 to 0. The weight serves only to show that an edit reaches the weights, as
    // the expected points do not depend on it.
    config.factors.push_back({ "bugsPoints", -2, 0, {} });
    config.factors.back().weights.Set("unused", 4);
    config.categories.push_back({ "quality", 5, 10, { "bugsPoints" } });
    return config;
}

TEST_F(RatingToolsTest, AnEstimateRatesTheStoredInputsWithTheEditedFactorOnly)
{
    CompanyData company;
    company.gamesList = { WithBugs("Clean", 0), WithBugs("Buggy", 100) };
    const RatingConfig config = BugsTable();
    // Refers into the table above, so it is valid only while that table lives and its factors stay
    // in place.
    const RatingFactor& live = *config.Get("bugsPoints");

    // The texts are the minimum, the maximum and then the weights, in that order.
    const RatingFactor unparsed = RatingTools::TemporaryFactor(live, { "", "x", "y" });
    EXPECT_EQ(unparsed.min, -2);
    EXPECT_EQ(unparsed.weights.Get("unused", 0), 4) << "texts that are no number keep the live values";
    const auto current = RatingTools::CalculateEstimatedValues(config, unparsed, company);
    // No bugs cost nothing, and 100 bugs are held at the minimum of -2. The two values span the
    // whole range, hence 100% used and an average of -1.
    EXPECT_EQ(current.values, (std::vector<float> { 0, -2 }));
    const RatingTools::EstimateRow same = RatingTools::DescribeEstimate(current, current);
    EXPECT_EQ(same.used, "100% used (+0%)");
    EXPECT_EQ(same.average, "Avg: -1 (+0, +0%)");

    const RatingFactor edited = RatingTools::TemporaryFactor(live, { "-1", "0.5", "2" });
    EXPECT_EQ(edited.max, 0.5f);
    EXPECT_EQ(edited.weights.Get("unused", 0), 2);
    const auto estimate = RatingTools::CalculateEstimatedValues(config, edited, company);
    // The same 100 bugs now stop at the edited minimum of -1.
    EXPECT_EQ(estimate.values, (std::vector<float> { 0, -1 }));
    EXPECT_EQ(config.Get("bugsPoints")->min, -2) << "the table keeps its factor";
    const RatingTools::EstimateRow row = RatingTools::DescribeEstimate(current, estimate);
    EXPECT_EQ(row.minimum, "-1");
    EXPECT_EQ(row.maximum, "0.5");
    // The values span 1 of a range of 1.5, which is cut to 66%, and 66 - 100 = -34. The average
    // rises from -1 to -0.5, and +0.5 divided by the old -1 gives -50%.
    EXPECT_EQ(row.used, "66% used (-34%)");
    EXPECT_EQ(row.average, "Avg: -0.5 (+0.5, -50%)");

    // The category starts at 5 and adds the points of its factor: 5 + 0 = 5 and 5 - 2 = 3.
    EXPECT_EQ(RatingTools::RecalculateValues(config, company), (std::vector<float> { 5, 3 }));
    const RatingTools::EstimateRow none
        = RatingTools::DescribeEstimate(RatingTools::CalculateEstimatedValues(config, live, {}),
            RatingTools::CalculateEstimatedValues(config, live, {}));
    EXPECT_EQ(none.average, "Avg: 0 (+0, +0%)") << "no games and a zero old average";
}

using RatingToolsSlotTest = SaveFolderFixture;

TEST_F(RatingToolsSlotTest, ReadsTheSlotsGamesAndWritesNothingBack)
{
    // The counter is read before it is raised, so its old value is the number of the new slot.
    const int slot = SavesController::GetIntSetting("saves_number", 0);
    SavesController::AddIntSetting("saves_number", 1, 0);
    ASSERT_TRUE(saves->LoadSave(slot));
    SavesController::BeginGameScene();
    // The record is written only while the game scene is open, through this writer. The rating
    // analysis is a text inside the record, hence the escaped quotes; a bar separates its inputs
    // from its points, which are empty here.
    SavesController::AddSceneWriter([] {
        SavesController::SetFile("company_data",
            R"({"name":"Kestrel","maxTechnology":40,"gamesList":[{"title":"Lumen","rating":6.5,"technology":30,)"
            R"("ratingAnalysis":"{\"keys\":[\"technologyPointsDelta\"],\"values\":[1.2]}|{\"keys\":[],\"values\":[]}"},)"
            R"({"title":"Tarn","rating":8}]})");
    });
    SavesController::GameSceneLoaded();
    SavesController::Save();
    SavesController::EndGameScene();
    // Taken after the scene has ended, so that any later difference comes from the tools or from
    // the save that follows them.
    const auto before = Contents();

    const CompanyData company = RatingTools::LoadRecord();
    ASSERT_EQ(company.gamesList.size(), 2u);
    EXPECT_EQ(company.gamesList[1].title, "Tarn");
    RatingConfig config;
    config.factors.push_back({ "technologyPoints", -3, 3, {} });
    const RatingFactor edited = RatingTools::TemporaryFactor(config.factors[0], { "-1", "1" });
    const auto estimate = RatingTools::CalculateEstimatedValues(config, edited, company);
    // The second game has no analysis text but still gets a value, which keeps values and games in
    // step.
    ASSERT_EQ(estimate.values.size(), 2u);
    EXPECT_GT(estimate.values[0], 0) << "rated against the record's best technology";
    // The result is dropped on purpose: the call is here so that anything it left behind would
    // show in the comparison below.
    RatingTools::RecalculateValues(config, company);
    // Leaving the tools and then saving from the menu: no writer of theirs may put anything into the slot.
    SavesController::Save();
    EXPECT_EQ(Contents(), before);
}

} // namespace
} // namespace brannoch::testing
