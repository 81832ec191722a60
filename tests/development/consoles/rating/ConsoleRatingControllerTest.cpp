/*
 * Tests the hardware critics on two levels: first the static point formulas with bare numbers,
 * then whole ratings of consoles built by the fixture. Rating a console leaves its inputs and its
 * points in two shared dictionaries, which the small readers below look into. A test must
 * therefore call CalculateRatingAndReviews before it reads a value, and it sees the console rated
 * last. The closing test turns both dictionaries into the analysis text, parses that text and
 * checks the rows shown to the player.
 */
#include "development/consoles/rating/ConsoleRatingFixture.h"

#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"

#include <cmath>

namespace brannoch::testing {
namespace {

using Critics = ConsoleRatingController;

float Input(const std::string& key)
{
    return Critics::Aspects().At(key);
}

float Points(const std::string& key)
{
    return Critics::PointsCategories().At(key);
}

TEST(ConsoleRatingFormulas, CategoriesFollowTheirCurvesAndStopAtTheirBounds)
{
    struct Case {
        float priceDelta;
        float points;
    };
    for (const Case& c : { Case { 1.4f, 1 }, { 1.2f, 2 }, { 1.0f, 3 }, { 0.5f, 3 }, { 2.0f, -2 }, { 5.0f, -2 } })
        EXPECT_NEAR(Critics::CalculatePricePoints(c.priceDelta), c.points, 1e-5f) << "price delta " << c.priceDelta;

    struct Bugs {
        std::int32_t bugs;
        float points;
    };
    // The loss grows as the bug count to the power 0.75: 2 bugs cost about 1.68, while 3 would
    // cost 2.28 and stop at 2. A negative count must be caught before the power, which has no real
    // result for a negative base.
    for (const Bugs& c : { Bugs { 0, 0 }, { -3, 0 }, { 1, -1 }, { 2, -std::pow(2.0f, 0.75f) }, { 3, -2 }, { 40, -2 } })
        EXPECT_NEAR(Critics::CalculateBugsPoints(c.bugs), c.points, 1e-5f) << c.bugs << " bugs";

    EXPECT_FLOAT_EQ(Critics::CalculateTechnologyOrDesignPoints(500, 1), 0);
    // The weight of a lead grows with the work in the console: 0.5 x 500^0.1 is about 0.93.
    EXPECT_NEAR(Critics::CalculateTechnologyOrDesignPoints(500, 1.2f), 0.2f * 6 * 0.5f * std::pow(500.0f, 0.1f), 1e-4f);
    EXPECT_NEAR(Critics::CalculateTechnologyOrDesignPoints(0, 1.2f), 0.2f * 6 * 0.9f, 1e-4f) << "the weight's floor";
    // Both bounds are hit with room to spare: at a weight of 0.93 a delta of 9 would give 8 x 6 x
    // 0.93, about 44.7, and a delta of 0 about -5.6.
    EXPECT_FLOAT_EQ(Critics::CalculateTechnologyOrDesignPoints(500, 9), 3);
    EXPECT_FLOAT_EQ(Critics::CalculateTechnologyOrDesignPoints(500, 0), -2);

    EXPECT_FLOAT_EQ(Critics::CalculateAspectPoints(1, 30), 0);
    // The second argument is the importance of the aspect, and a tenth of it multiplies the gain:
    // 0.1 x 30 / 10 = 0.3. The bounds below scale with it too, 1.5 being 0.05 x 30 and -0.9 being
    // -0.03 x 30.
    EXPECT_NEAR(Critics::CalculateAspectPoints(1.1f, 30), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(Critics::CalculateAspectPoints(5, 30), 1.5f);
    EXPECT_FLOAT_EQ(Critics::CalculateAspectPoints(0, 30), -0.9f);
}

TEST(ConsoleRatingFormulas, EveryCategoryHasItsBoundsForTheAnalysis)
{
    std::vector<std::string> keys;
    for (const auto& [key, range] : Critics::POINTS_RANGES())
        keys.push_back(key);
    // The order counts as well as the names, because the rows of the analysis are later picked by
    // position: bugsPoints is at index 7 here and at points[7] in the last test.
    EXPECT_EQ(keys,
        (std::vector<std::string> { "pricePoints", "technologyPoints", "designPoints", "cpuPoints", "gpuPoints",
            "ramPoints", "storagePoints", "bugsPoints", "randomPoints", "difficultyPoints", "rating" }));
    EXPECT_FLOAT_EQ(Critics::PointsRange("gpuPoints").min, -0.9f);
    EXPECT_FLOAT_EQ(Critics::PointsRange("gpuPoints").max, 1.5f);
    EXPECT_FLOAT_EQ(Critics::PointsRange("storagePoints").min, -0.15f);
    EXPECT_FLOAT_EQ(Critics::PointsRange("bugsPoints").min, -2);
    EXPECT_FLOAT_EQ(Critics::PointsRange("bugsPoints").max, 0);
    // An unknown key must give a range of no width instead of failing.
    EXPECT_FLOAT_EQ(Critics::PointsRange("unknown").max, Critics::PointsRange("unknown").min);
}

class ConsoleRatingTest : public ConsoleRatingFixture { };

TEST_F(ConsoleRatingTest, AFirstConsoleAtTheFloorsScoresOnlyItsPriceChanceAndDifficulty)
{
    const Critics::Ratings ratings = Critics::CalculateRatingAndReviews(MakeConsole());

    // With no console released before, the inputs fall back to 1000 days and a rating of 6. The 6
    // is what makes the multiplier neutral: 1 + 0.05 x (6 - 6) = 1.
    EXPECT_FLOAT_EQ(Input("daysSinceLastConsoleRelease"), 1000);
    EXPECT_FLOAT_EQ(Input("lastConsoleRating"), 6);
    for (const char* key :
        { "technologyPoints", "designPoints", "cpuPoints", "gpuPoints", "ramPoints", "storagePoints", "bugsPoints" })
        EXPECT_NEAR(Points(key), 0, 1e-5f) << key;
    // The fixture sells at 280 what costs 200, a delta of 1.4, which is worth 1 point. With 3 for
    // the difficulty this makes the 4 in the sum below.
    EXPECT_NEAR(Points("pricePoints"), 1, 1e-5f);
    EXPECT_FLOAT_EQ(Points("difficultyPoints"), 3);
    // The chance is read back from the stored points, so the rating can be checked exactly without
    // predicting the random number.
    const float random = Points("randomPoints");
    EXPECT_GE(random, -1);
    EXPECT_LE(random, 1);
    // The multiplier of a first console is 1: the rating is the plain sum.
    EXPECT_NEAR(Points("rating"), std::round((4 + random) * 100) / 100, 0.006f);

    std::vector<std::string> inputs;
    for (const auto& [key, value] : Critics::Aspects())
        inputs.push_back(key);
    EXPECT_EQ(inputs,
        (std::vector<std::string> { "priceDelta", "technologyPointsDelta", "designPointsDelta", "cpuPointsDelta",
            "gpuPointsDelta", "ramPointsDelta", "storagePointsDelta", "daysSinceLastConsoleRelease", "bugsNumber",
            "lastConsoleRating" }));
    for (const std::int32_t score : ratings.scores) {
        EXPECT_GE(score, 1);
        EXPECT_LE(score, 10);
    }
    for (const std::string& review : ratings.reviews)
        EXPECT_FALSE(review.empty());
    EXPECT_TRUE(CompanyDataController::GetConsolesList().empty()) << "rating changes nothing";
}

TEST_F(ConsoleRatingTest, BeyondTheScaleEveryCriticAgrees)
{
    PlayerConsole marvel = MakeConsole("Marvel");
    marvel.technology = 50000;
    marvel.design = 50000;
    marvel.consoleAspects = { 9'000'000, 9'000'000, 9'000'000, 9'000'000 };
    marvel.price = marvel.productionCost;
    // Price, technology, design and difficulty bring 3 points apiece, so even the worst chance of
    // -1 leaves 11 before the hardware is counted, and the rating is cut to 10.
    EXPECT_EQ(Critics::CalculateRatingAndReviews(marvel).scores, (std::array<std::int32_t, 4> { 10, 10, 10, 10 }));
    EXPECT_FLOAT_EQ(Points("rating"), 10);

    SavesController::SetDifficulty(SaveInfo::Difficulty::Hard);
    PlayerConsole brick = MakeConsole("Brick");
    brick.technology = 0;
    brick.design = 0;
    brick.consoleAspects = { 0, 0, 0, 0 };
    brick.bugs = 12;
    brick.price = brick.productionCost * 2;
    // Price, technology, design and bugs sit at -2 apiece. With 2.5 for the difficulty and the
    // best chance of 1 the sum is still -4.5, so the rating rests on its floor of 1.
    EXPECT_EQ(Critics::CalculateRatingAndReviews(brick).scores, (std::array<std::int32_t, 4> { 1, 1, 1, 1 }));
    EXPECT_FLOAT_EQ(Points("rating"), 1);
    EXPECT_FLOAT_EQ(Points("difficultyPoints"), 2.5f);
    EXPECT_FLOAT_EQ(Points("bugsPoints"), -2);
}

TEST_F(ConsoleRatingTest, ThePreviousConsoleSetsTheBarAndTheMeasure)
{
    PlayerConsole first = MakeConsole("Heron");
    first.technology = 1000;
    first.consoleAspects = { 500000, 250000, 250000, 250000 };
    Released(first, 8, TimeController::GetDateString(TimeController::GetDateDays() - 120));

    PlayerConsole second = MakeConsole("Osprey");
    // Technology 920 is 0.92 x 1000 and the cpu's 460000 is 0.92 x 500000, so both deltas come out
    // at 1 although the new console is weaker than the last.
    second.technology = 920;
    second.consoleAspects = { 460000, 250000, 250000, 250000 };
    Critics::CalculateRatingAndReviews(second);
    EXPECT_FLOAT_EQ(Input("daysSinceLastConsoleRelease"), 120);
    EXPECT_FLOAT_EQ(Input("lastConsoleRating"), 8);
    EXPECT_NEAR(Input("technologyPointsDelta"), 1, 1e-5f) << "measured against 0.92 of the best";
    EXPECT_NEAR(Input("cpuPointsDelta"), 1, 1e-5f);
    float sum = 0;
    // The dictionary also holds the finished rating, which has to stay out of the sum it was made
    // from.
    for (const auto& [key, value] : Critics::PointsCategories()) {
        if (key != "rating")
            sum += value;
    }
    // A hit before raises the bar: (1 + 0.05 x (6 - 8)) = 0.9.
    EXPECT_NEAR(Points("rating"), std::clamp(std::round(0.9f * sum * 100) / 100, 1.0f, 10.0f), 0.006f);
}

TEST_F(ConsoleRatingTest, TheDifficultyAddsItsShare)
{
    struct Case {
        SaveInfo::Difficulty difficulty;
        float points;
    };
    for (const Case& c : { Case { SaveInfo::Difficulty::Default, 3 }, { SaveInfo::Difficulty::Vantor, 3.5f },
             { SaveInfo::Difficulty::Hard, 2.5f } }) {
        SavesController::SetDifficulty(c.difficulty);
        EXPECT_FLOAT_EQ(Critics::CalculateDifficultyPoints(), c.points);
    }
}

TEST_F(ConsoleRatingTest, TheAnalysisTextReadsBackInOrder)
{
    Critics::CalculateRatingAndReviews(MakeConsole());
    const std::string text = Critics::GetRatingAnalysisString();
    // The parsed copy is compared with the live dictionaries, so the text must keep the values and
    // leave nothing out.
    const RatingController::RatingAnalysis analysis = RatingController::ParseRatingAnalysis(text);
    EXPECT_EQ(analysis.inputs, Critics::Aspects());
    EXPECT_EQ(analysis.points, Critics::PointsCategories());

    // The last argument picks the table: 0 gives the ten inputs, which have no range and hence no
    // bar, and 1 gives the eleven points, placed between their bounds.
    const std::vector<Critics::AnalysisRow> inputs = Critics::DescribeAnalysis(analysis.inputs, analysis.points, 0);
    ASSERT_EQ(inputs.size(), 10u);
    EXPECT_FALSE(inputs[0].hasBar);
    const std::vector<Critics::AnalysisRow> points = Critics::DescribeAnalysis(analysis.inputs, analysis.points, 1);
    ASSERT_EQ(points.size(), 11u);
    for (const Critics::AnalysisRow& row : points) {
        EXPECT_TRUE(row.hasBar) << row.text;
        EXPECT_GE(row.bar, 0);
        EXPECT_LE(row.bar, 1);
    }
    // A console without bugs sits at the top of the bugs range, which ends at 0.
    EXPECT_FLOAT_EQ(points[7].bar, 1);
    EXPECT_NE(points[7].text.find("(-2 \u2013 0)"), std::string::npos) << points[7].text;
}

} // namespace
} // namespace brannoch::testing
