/*
 * Follows a game from its measured inputs, through the points of each factor and category, to the
 * four critics' whole scores and the analysis text. Measuring reads the company's released games,
 * the catalogue and the fixture's preset answers at the moment of the call, so each test sets
 * those up first. The rating methods are static but act on the controller held in `rating`, which
 * is why a table given through SetConfig changes what they return. Results such as OriginalRating,
 * PointsCategories and CategoryPoints describe the latest calculation and must be read before the
 * next one.
 */
#include "development/rating/RatingFixture.h"

#include "core/saves/RecordJson.h"
#include "platform/log/Log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace brannoch::testing {
namespace {

class RatingControllerTest : public RatingFixture {
protected:
    /// A table of categories made only of base points, so that the test names each category's points.
    static RatingController::RatingConfig Categories(
        std::initializer_list<std::tuple<const char*, float, float>> categories)
    {
        // The factor lists stay empty, and so does config.factors, so nothing can move a category
        // off its base points before the scores are drawn.
        RatingController::RatingConfig config;
        for (const auto& [key, base, max] : categories)
            config.categories.push_back({ key, base, max, {} });
        return config;
    }
    static float Entry(const FloatDictionary& map, const std::string& key) { return map.At(key); }
};

// The table is compared position by position, so reordering categories or factors fails just as a
// changed number does. The size assertions end the test before an index could run past the shorter
// list.
TEST_F(RatingControllerTest, TheShippedTableScoresEveryFactorInExactlyOneCategoryFromTheStartingPoint)
{
    struct Bounds {
        const char* key;
        float min;
        float max;
    };
    // The starting point: an average game scores the base points; each factor moves one category.
    const std::vector<std::pair<RatingController::RatingCategory, std::vector<Bounds>>> expected {
        { { "technical", 1.9f, 2.5f, {} },
            { { "technologyPoints", -0.25f, 1 }, { "designPoints", -0.25f, 1 }, { "bugsPoints", -1.25f, 0 },
                { "difficultyPoints", -0.5f, 0.5f } } },
        { { "aspects", 1.2f, 2, {} },
            { { "gameplayPoints", -1.5f, 1 }, { "visualsPoints", -1.5f, 1 }, { "narrativePoints", -1.5f, 1 },
                { "polishPoints", -1.5f, 1 } } },
        { { "concept", 1.0f, 3, {} },
            { { "themesAndGenresPoints", -0.65f, 0.65f }, { "prototypingFeaturesPoints", -0.45f, 0.4f },
                { "platformsAndGenresCompatibilityPoints", -0.45f, 0.4f },
                { "keyFeaturesCompatibilityPoints", -0.35f, 0.25f }, { "targetAudiencePoints", -0.3f, 0.2f } } },
        { { "novelty", 0.5f, 1.5f, {} },
            { { "lastThemeReleasePoints", -0.75f, 0 }, { "newFeaturePoints", 0, 0.4f },
                { "newGraphicsTechnologyPoints", 0, 0.2f }, { "engineGamePoints", -0.3f, 0.15f },
                { "sequelPoints", -0.5f, 0.75f }, { "trendingGenrePoints", 0, 0.15f },
                { "trendingThemePoints", 0, 0.15f } } },
        { { "reception", 1.6f, 2.2f, {} },
            { { "anticheatPoints", -0.4f, 0.3f }, { "pricePoints", -4, 0.3f }, { "randomPoints", -0.2f, 0.2f },
                { "expectationPoints", -0.5f, 0.5f } } },
    };
    const RatingController::RatingConfig& config = RatingController::Config();
    ASSERT_EQ(config.categories.size(), expected.size());
    // A multiset keeps repeats, so a factor listed under two categories would make its size differ
    // from that of the plain set built from it below. The expected lists hold 4 + 4 + 5 + 7 + 4 =
    // 24 factors, and both sizes must equal that.
    std::multiset<std::string> placed;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const RatingController::RatingCategory& category = config.categories[i];
        const auto& [want, factors] = expected[i];
        SCOPED_TRACE(want.key);
        EXPECT_EQ(category.key, want.key);
        EXPECT_FLOAT_EQ(category.basePoints, want.basePoints);
        EXPECT_FLOAT_EQ(category.maxPoints, want.maxPoints);
        ASSERT_EQ(category.factors.size(), factors.size());
        for (std::size_t f = 0; f < factors.size(); ++f) {
            EXPECT_EQ(category.factors[f], factors[f].key);
            const RatingController::RatingFactor* factor = config.Get(factors[f].key);
            // An assertion rather than an expectation, because the next lines dereference the
            // pointer.
            ASSERT_NE(factor, nullptr) << factors[f].key;
            EXPECT_FLOAT_EQ(factor->min, factors[f].min) << factors[f].key;
            EXPECT_FLOAT_EQ(factor->max, factors[f].max) << factors[f].key;
        }
        placed.insert(category.factors.begin(), category.factors.end());
    }
    EXPECT_EQ(placed.size(), 24u);
    EXPECT_EQ(std::set<std::string>(placed.begin(), placed.end()).size(), 24u);
    EXPECT_EQ(config.factors.size(), 24u);
    // An unknown key gives a null pointer, not a default factor, so whoever calls Get has to check
    // the result.
    EXPECT_EQ(config.Get("noSuchFactor"), nullptr);
}

// With no released game there is no best value to divide by, so fixed floors take its place: 45
// technology against 30 gives 1.5, and 1500 gameplay against 3000 gives 0.5. Past ratings count as
// 6, a theme never used counts as 1000 days old, and a game that names no target audience gets the
// neutral 60.
TEST_F(RatingControllerTest, AFirstGameIsMeasuredAgainstTheFloorsOfACompanyWithoutHistory)
{
    Game game = MakeGame();
    game.technology = 45;
    game.gameplay = 1500;
    game.bugs = 3;
    game.mechanicsAndFeatures = { "first_feature", "second_feature" };
    keyFeatureRate = 71;
    featureRate = 64;

    const FloatDictionary inputs = RatingController::MeasureInputs(game);

    const std::vector<std::pair<std::string, float>> expected { { "technologyPointsDelta", 1.5f },
        { "designPointsDelta", 1 }, { "gameplayPointsDelta", 0.5f }, { "visualsPointsDelta", 1 },
        { "narrativePointsDelta", 1 }, { "polishPointsDelta", 1 }, { "themesAndGenresCompatibilityRate", 100 },
        { "prototypingFeaturesCompatibilityRate", 64 }, { "daysSinceLastThemeRelease", 1000 },
        { "platformsAndGenresCompatibilityRate", 90 }, { "keyFeaturesCompatibilityRate", 71 }, { "lastGameRating", 6 },
        { "averageLastGamesRating", 6 }, { "bugsNumber", 3 }, { "newFeatures", 2 }, { "newGraphicsTechnology", 1 },
        { "engineGames", 0 }, { "themesTargetAudienceCompatibilityRate", 60 },
        { "platformsTargetAudienceCompatibilityRate", 60 }, { "trendingGenre", 0 }, { "trendingTheme", 0 } };
    ASSERT_EQ(inputs.Count(), expected.size());
    // Keys are compared by position because the order of the inputs is part of the result: the
    // analysis text opens with the first of them.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(inputs.Entries()[i].first, expected[i].first);
        EXPECT_FLOAT_EQ(inputs.Entries()[i].second, expected[i].second) << expected[i].first;
    }
}

TEST_F(RatingControllerTest, FitsOfThemesPlatformsAndAudiencesFollowTheCatalogue)
{
    struct Case {
        const char* name;
        std::vector<std::string> themes;
        std::vector<std::string> genres;
        std::vector<std::string> platforms;
        float themeGenre, platformGenre, themeAudience, platformAudience;
    };
    // Averages lose their fraction. In the second case the themes average (100 + 40 + 100 + 100) /
    // 4 = 85, the combination raises that by a tenth to 93.5, and 93 is expected. "robots" has 85
    // for action and nothing for strategy, so the missing value counts as 60 and 72.5 becomes 72.
    // A console that is not in the catalogue fits every genre and audience here at 80.
    const std::vector<Case> cases {
        { "a combination of themes adds a tenth, past 100", { "space", "pirates" }, { "action" }, { "alpha" }, 110, 90,
            80, 90 },
        { "two genres on two platforms", { "space", "pirates" }, { "action", "strategy" }, { "alpha", "beta" }, 93, 62,
            80, 60 },
        { "a theme silent on a genre counts it neutral", { "robots" }, { "action", "strategy" }, { "alpha" }, 72, 75,
            60, 90 },
        { "a theme the catalogue lacks", { "lighthouses" }, { "action" }, { "beta" }, 60, 41, 60, 30 },
        { "the player's own console", { "space" }, { "action" }, { "Nova Deck" }, 100, 80, 70, 80 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game = MakeGame();
        game.themes = c.themes;
        game.genres = c.genres;
        game.platforms = c.platforms;
        // Set explicitly because MakeGame names no audience, and without one the audience rates
        // would not show the catalogue's numbers.
        game.targetAudience = "kids";
        const FloatDictionary inputs = RatingController::MeasureInputs(game);
        EXPECT_FLOAT_EQ(Entry(inputs, "themesAndGenresCompatibilityRate"), c.themeGenre);
        EXPECT_FLOAT_EQ(Entry(inputs, "platformsAndGenresCompatibilityRate"), c.platformGenre);
        EXPECT_FLOAT_EQ(Entry(inputs, "themesTargetAudienceCompatibilityRate"), c.themeAudience);
        EXPECT_FLOAT_EQ(Entry(inputs, "platformsTargetAudienceCompatibilityRate"), c.platformAudience);
    }
}

// Six releases give the new game something to be measured against. The best earlier technology is
// 60, so the usual 30 yields 0.5, and all six games share the engine value -1 with the new one, so
// engineGames is 6.
TEST_F(RatingControllerTest, TheCompanysHistoryShapesRepeatsBestValuesAndExpectations)
{
    Game earlier = MakeGame("Old Stars");
    earlier.technology = 60;
    earlier.themes = { "pirates", "space" };
    Release(earlier, 8);
    // Five fillers push the first game's 8 out of the average: (4 + 5 + 6 + 7 + 9.5) / 5 = 6.3,
    // whereas all six would give about 6.58. The last filler also supplies the latest rating, 9.5.
    for (const float rating : { 4.0f, 5.0f, 6.0f, 7.0f, 9.5f })
        Release(MakeGame("Filler " + std::to_string(rating)), rating);

    // The newest game on a shared theme was made on the same (absent) engine: the public sees a repeat at once.
    Game repeat = MakeGame();
    // Only "Old Stars" shares a theme with this game, through "pirates". The fillers are all on
    // "space", so they do not affect the days since the last theme release.
    repeat.themes = { "robots", "pirates" };
    FloatDictionary inputs = RatingController::MeasureInputs(repeat);
    EXPECT_FLOAT_EQ(Entry(inputs, "daysSinceLastThemeRelease"), 1);
    EXPECT_FLOAT_EQ(Entry(inputs, "technologyPointsDelta"), 0.5f);
    EXPECT_FLOAT_EQ(Entry(inputs, "lastGameRating"), 9.5f);
    EXPECT_FLOAT_EQ(Entry(inputs, "averageLastGamesRating"), 6.3f);
    EXPECT_FLOAT_EQ(Entry(inputs, "engineGames"), 6);
    EXPECT_FLOAT_EQ(RatingController::CalculateDaysSinceLastThemeReleasePoints(1), -0.75f);

    // On another engine the days since that release count.
    Release(MakeGame("Engine Work"), 6, TimeController::GetDateString(TimeController::GetDateDays() - 30));
    // Release takes its game by value, so the engine is changed on the stored entry, which is the
    // last in the list. An engine other than the new game's -1 is what makes the 30 days count
    // instead of collapsing to 1.
    CompanyDataController::GetGameForUpdate(CompanyDataController::GetGamesNumber() - 1).engine = 0;
    inputs = RatingController::MeasureInputs(MakeGame());
    EXPECT_FLOAT_EQ(Entry(inputs, "daysSinceLastThemeRelease"), 30);
}

// Each case pairs a computed value with the expected one. Together they cover the neutral point of
// many factors, where the result is 0, and the limits where extreme input must stop.
TEST_F(RatingControllerTest, FactorsScoreZeroForAnAverageGameAndStayWithinTheirBounds)
{
    recommendedPrice = 20;
    Game game = MakeGame();
    // Changes the shared game and returns the points at once. Cases in a braced list are evaluated
    // in order, so each price is scored before the next one replaces it, and later cases see the
    // game at 30.
    const auto price = [&](float value) {
        game.price = value;
        return RatingController::CalculatePricePoints(game);
    };
    // Has to be set before the table below, because its entries call the controller while the
    // table is being built.
    boost = 20;
    // Themes and genres run in a straight line through 55: (100 - 55) / 90 = 0.5 at the top and
    // -55 / 90, written as -10 / 90 - 0.5, at the bottom, both inside the shipped limits of 0.65.
    // A hundred bugs stop at -1.25 and ten new features at 0.4, the limits in the table. Three
    // times the recommended price stops at -4, while half of it earns the full 0.3.
    const std::vector<std::pair<const char*, std::pair<float, float>>> cases {
        { "themes and genres at 55", { RatingController::CalculateThemesAndGenrePoints(55), 0 } },
        { "themes and genres at 100", { RatingController::CalculateThemesAndGenrePoints(100), 0.5f } },
        { "themes and genres at 0", { RatingController::CalculateThemesAndGenrePoints(0), -10.0f / 90 - 0.5f } },
        { "prototyping at 55", { RatingController::CalculatePrototypingFeaturesCompatibilityPoints(55), 0 } },
        { "prototyping at 100",
            { RatingController::CalculatePrototypingFeaturesCompatibilityPoints(100), 0.5f / 1.4f } },
        { "platforms at 55", { RatingController::CalculatePlatformsAndGenreCompatibilityPoints(55), 0 } },
        { "key features at 55", { RatingController::CalculateKeyFeaturesCompatibilityPoints(55), 0 } },
        { "key features at 100", { RatingController::CalculateKeyFeaturesCompatibilityPoints(100), 0.25f } },
        { "a theme last seen 81 days ago", { RatingController::CalculateDaysSinceLastThemeReleasePoints(81), 0 } },
        { "an unused theme", { RatingController::CalculateDaysSinceLastThemeReleasePoints(1000), 0 } },
        { "no bugs", { RatingController::CalculateBugsPoints(0), 0 } },
        { "four bugs", { RatingController::CalculateBugsPoints(4), -0.6f } },
        { "a hundred bugs", { RatingController::CalculateBugsPoints(100), -1.25f } },
        { "one new feature", { RatingController::CalculateNewFeaturePoints(1), 0.15f } },
        { "ten new features", { RatingController::CalculateNewFeaturePoints(10), 0.4f } },
        { "new graphics", { RatingController::CalculateNewGraphicsTechnologyPoints(1), 0.2f } },
        { "a fresh engine", { RatingController::CalculateEngineGamePoints(0), 0.15f } },
        { "an engine's third game", { RatingController::CalculateEngineGamePoints(3), 0 } },
        { "a worn engine", { RatingController::CalculateEngineGamePoints(10), -0.3f } },
        { "the recommended price", { price(20), 0 } },
        { "three times the price", { price(60), -4 } },
        { "half the price", { price(10), 0.3f } },
        { "one and a half times the price", { price(30), -2 } },
        { "no anti-cheat", { RatingController::CalculateAnticheatPoints("", "online"), 0 } },
        { "anti-cheat alone", { RatingController::CalculateAnticheatPoints("checks", ""), -0.4f } },
        { "anti-cheat with multiplayer", { RatingController::CalculateAnticheatPoints("checks", "online"), 0.3f } },
        { "an aspect matching the best", { RatingController::CalculateGameAspectsPoints(1, 30, "gameplayPoints"), 0 } },
        { "an aspect its genres ignore", { RatingController::CalculateGameAspectsPoints(2, 0, "visualsPoints"), 0 } },
        { "an aspect far above the best",
            { RatingController::CalculateGameAspectsPoints(2, 30, "polishPoints"), 0.5f } },
        { "technology matching the best",
            { RatingController::CalculateTechnologyOrDesignPoints(30, 1, "technologyPoints", game), 0 } },
        { "technology at half the best",
            { RatingController::CalculateTechnologyOrDesignPoints(30, 0.5f, "technologyPoints", game), -0.25f } },
        { "design a tenth above the best",
            { RatingController::CalculateTechnologyOrDesignPoints(30, 1.1f, "designPoints", game), 0.27f } },
        { "no sequel", { RatingController::CalculateSequelPoints(game), 0 } },
        { "audience without its research", { RatingController::CalculateTargetAudiencePoints(100, 100), 0 } },
        { "the default difficulty", { RatingController::CalculateDifficultyPoints(), 0 } },
        { "a small following's hopes", { RatingController::CalculateExpectationPoints(6, 6, 6, 100), 0.18f } },
        { "a large following's hopes", { RatingController::CalculateExpectationPoints(6, 6, 6, 1'000'000), 0.5f } },
        { "after a hit", { RatingController::CalculateExpectationPoints(10, 9, 6, 100), -0.144f } },
    };
    for (const auto& [name, values] : cases)
        EXPECT_NEAR(values.first, values.second, 1e-4f) << name;
}

// The sequel has twice its predecessor's technology and design, 60 against 30. That earns 0.5 on a
// different engine and half as much, 0.25, on the predecessor's own engine.
TEST_F(RatingControllerTest, ASequelIsJudgedAgainstItsPredecessorAndItsEngine)
{
    Game first = MakeGame("Deep Lanes");
    first.engine = 2;
    Release(first, 6);
    Game sequel = MakeGame("Deep Lanes II");
    sequel.isSequelOrPrequel = true;
    // The id is a position in the company's list of games, and the only release so far sits at 0.
    // The 7 used further down therefore points past the end of a list of one.
    sequel.sequelGameId = 0;
    sequel.technology = 60;
    sequel.design = 60;
    EXPECT_FLOAT_EQ(RatingController::CalculateSequelPoints(sequel), 0.5f);
    sequel.engine = 2;
    EXPECT_FLOAT_EQ(RatingController::CalculateSequelPoints(sequel), 0.25f);
    // A predecessor the list does not have (an edited save) leaves the sequel to be judged on its own.
    sequel.sequelGameId = 7;
    EXPECT_FLOAT_EQ(RatingController::CalculateSequelPoints(sequel), 0);
}

// The studio's "perfect ten" is within the shipped table's reach: a sequel that outgrows its predecessor on a fresh
// engine, on a theme combination its genre loves, with the features the genre asks for, anti-cheat beside multiplayer,
// a price below the recommended one and a large following that has not been spoiled by a hit rates 10 with all four
// critics.
TEST_F(RatingControllerTest, TheShippedTableGivesAPerfectTenToAStrongSequel)
{
    // The predecessor was made on another engine and another theme, so neither counts as a repeat.
    Game first = MakeGame("Deep Lanes");
    first.engine = 1;
    first.themes = { "robots" };
    Release(first, 6);
    // The expectation points grow with the following: with ratings of 6 throughout, 100 fans bring
    // 0.18 and a million already bring the maximum of 0.5, so two million leave no doubt.
    FinancesController::SetFans(2'000'000);
    recommendedPrice = 40;
    featureRate = 100;
    keyFeatureRate = 100;
    boost = 20;

    Game sequel = MakeGame("Deep Lanes II");
    sequel.isSequelOrPrequel = true;
    sequel.sequelGameId = 0;
    sequel.themes = { "space", "pirates" };
    sequel.technology = 120;
    sequel.design = 120;
    // Four times the predecessor's 3000, just as 120 is four times its 30 for technology and
    // design.
    sequel.gameplay = sequel.visuals = sequel.narrative = sequel.polish = 12000;
    sequel.graphicsTechnology = "2d_level_1";
    sequel.anticheat = "checks";
    sequel.multiplayer = "online";
    // Half the recommended 40, the ratio that earns the best price points of 0.3.
    sequel.price = 20;

    const RatingController::Ratings result = RatingController::CalculateRatingsAndReviews(sequel);
    // The original rating is the sum before it is limited to the scale, so it may exceed 10. The
    // shipped base points add up to 6.2 and the category maximums to 11.2, so the factors have to
    // supply at least 3.8.
    EXPECT_GE(RatingController::OriginalRating(), 10.0f);
    EXPECT_EQ(result.scores, (std::array<std::int32_t, 4> { 10, 10, 10, 10 }));
    EXPECT_FLOAT_EQ(Entry(RatingController::PointsCategories(), "rating"), 10.0f);
}

// At 1 and below, or 10 and above, there is no room for the critics to differ, so all four scores
// are fixed whatever the random draw gives. The base of 12 shows the split: OriginalRating keeps
// 12 while the published rating is 10.
TEST_F(RatingControllerTest, ATableWithoutFactorsRatesOnBasePointsAndTheExtremesGiveUniformScores)
{
    for (const auto& [base, score] : { std::pair { 1.0f, 1 }, { 12.0f, 10 } }) {
        rating->SetConfig(Categories({ { "all", base, 12 } }));
        const RatingController::Ratings result = RatingController::CalculateRatingsAndReviews(MakeGame());
        EXPECT_EQ(result.scores, (std::array<std::int32_t, 4> { score, score, score, score }));
        EXPECT_FLOAT_EQ(RatingController::OriginalRating(), base);
        EXPECT_FLOAT_EQ(Entry(RatingController::PointsCategories(), "rating"), static_cast<float>(score));
        // With no factors in the table every entry except the rating must be 0, so leftovers from
        // an earlier pass of the loop would show up here.
        for (const auto& [key, points] : RatingController::PointsCategories()) {
            if (key != "rating") {
                EXPECT_EQ(points, 0) << key;
            }
        }
    }
}

// Four whole scores have a mean that moves in steps of 0.25, so most targets cannot be met
// exactly. For 1.4 the sum would have to be 5.6, and the nearest means are 1.25 and 1.5.
TEST_F(RatingControllerTest, ReviewScoresLieAroundTheRating)
{
    for (const float target : { 7.25f, 1.4f, 9.9f, 5.5f }) {
        // The scores are drawn at random, so each target is tried many times. The fixture seeds
        // the generator with a fixed number, which makes a failing draw repeatable.
        for (int draw = 0; draw < 200; ++draw) {
            const std::array<std::int32_t, 4> scores = RatingController::GenerateReviewNumbersByRating(target);
            float sum = 0;
            for (const std::int32_t score : scores) {
                EXPECT_GE(score, 1);
                EXPECT_LE(score, 10);
                sum += static_cast<float>(score);
            }
            // A quarter in the mean is a single point in the sum of the four scores.
            ASSERT_LE(std::abs(sum / 4 - target), 0.25f) << target;
        }
    }
}

// The categories must add up to the mean of the critics' scores while each stays between 0 and its
// own maximum. Four whole scores have a mean in quarters, which is five twentieths, so an exact
// fit in steps of 0.05 exists as long as the maximums leave room.
TEST_F(RatingControllerTest, CategoriesAreFittedInWholeTwentiethsToTheScoresMean)
{
    struct Case {
        const char* name;
        RatingController::RatingConfig config;
        float mean;
    };
    // The first case starts at 4.283 and has to come down to 4. The second starts at 4.95 with "b"
    // already full, so the missing 0.05 can only go to "a". The third climbs from 3.6 to 6.75
    // under maximums totalling 7.5. In the last, "a" holds only 0.02, less than one step, so "b"
    // has to give up the points.
    const std::vector<Case> cases {
        { "down to the mean", Categories({ { "a", 2.0f, 2.5f }, { "b", 1.95f, 2 }, { "c", 0.333f, 1.5f } }), 4 },
        // In single precision 2.0 - 1.95 is just below 0.05: the last twentieth must still fit.
        { "up to a category's maximum", Categories({ { "a", 1.95f, 2 }, { "b", 3, 3 } }), 5 },
        { "up across several", Categories({ { "a", 1.01f, 2.5f }, { "b", 1.22f, 2 }, { "c", 1.37f, 3 } }), 6.75f },
        { "a category at nothing gives nothing", Categories({ { "a", 0.02f, 1 }, { "b", 1.03f, 1.5f } }), 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rating->SetConfig(c.config);
        // Adjusting works on the category points of the latest calculation, so a rating must be
        // calculated with this case's table first.
        RatingController::CalculateRating(MakeGame(), {});
        RatingController::AdjustCategoryPoints(c.mean);
        float sum = 0;
        std::size_t i = 0;
        // The points are matched to the table by position through `i`, which relies on
        // CategoryPoints keeping the order of the configured categories.
        for (const auto& [key, points] : RatingController::CategoryPoints()) {
            const float twentieths = points * 20;
            EXPECT_NEAR(twentieths, std::round(twentieths), 1e-4f) << key;
            EXPECT_GE(points, 0) << key;
            EXPECT_LE(points, c.config.categories.at(i++).maxPoints + 1e-6f) << key;
            sum += points;
        }
        // The tolerance is well below one step of 0.05, so a single twentieth too many or too few
        // fails.
        EXPECT_NEAR(sum, c.mean, 0.0101f);
    }
}

// Rating a game is what puts its features into the memory; measuring alone only reads it. The test
// rates once, measures with one feature more, then saves and reloads to see what was kept.
TEST_F(RatingControllerTest, TheMemoryCountsAFeatureAsNewOnlyAtItsFirstReleaseAndSurvivesASave)
{
    const GameFeature* prototyping = nullptr;
    for (const GameFeature& feature : DataManager::GetFeatures()) {
        if (feature.isPrototypingFeature)
            prototyping = &feature;
    }
    ASSERT_NE(prototyping, nullptr);
    Game game = MakeGame();
    game.graphicsTechnology = "2d_level_1";
    game.mechanicsAndFeatures = { prototyping->key, "hand_drawn_maps" };

    RatingController::CalculateRatingsAndReviews(game);
    // The game has two features, but only the one the catalogue marks as prototyping is passed on
    // to the compatibility question.
    EXPECT_EQ(featuresAsked, 1u);
    EXPECT_EQ(
        rating->Data().usedFeatures, (std::vector<std::string> { prototyping->key, "hand_drawn_maps", "2d_level_1" }));

    // Of the three features now listed, two are already remembered, so exactly one counts as new.
    // The graphics technology was remembered with them and no longer counts.
    game.mechanicsAndFeatures.push_back("physics");
    FloatDictionary inputs = RatingController::MeasureInputs(game);
    EXPECT_FLOAT_EQ(Entry(inputs, "newFeatures"), 1);
    EXPECT_FLOAT_EQ(Entry(inputs, "newGraphicsTechnology"), 0);

    RatingController::AddConsoleFeatures({ "cloud_saves" });
    rating->Save();
    // The new controller is constructed before the assignment destroys the old one, so the static
    // calls below depend on the new one staying current after the old one is gone.
    rating = std::make_unique<RatingController>(*this);
    // A fresh controller remembers nothing until UpdateData reads the save, which shows that the
    // answers below come from the saved data and not from state left in memory.
    EXPECT_FALSE(RatingController::CheckFeatureUsed("hand_drawn_maps"));
    RatingController::UpdateData();
    EXPECT_TRUE(RatingController::CheckFeatureUsed("hand_drawn_maps"));
    EXPECT_TRUE(RatingController::CheckFeatureUsed("2d_level_1"));
    EXPECT_TRUE(RatingController::CheckConsoleFeatureUsed("cloud_saves"));
    // "physics" was measured but never part of a rated game, so it must not have reached the save.
    EXPECT_FALSE(RatingController::CheckFeatureUsed("physics"));
}

// Writing the analysis and parsing it back must give the same two dictionaries, with the entries
// in the same order.
TEST_F(RatingControllerTest, TheAnalysisTextHoldsTheInputsThenThePointsEndingWithTheRating)
{
    RatingController::CalculateRatingsAndReviews(MakeGame());
    const std::string text = RatingController::GetRatingAnalysisString();
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check. The text is printed when it fails.
    EXPECT_EQ(text.rfind("{\"keys\":[\"technologyPointsDelta\"", 0), 0u) << text;

    const RatingController::RatingAnalysis analysis = RatingController::ParseRatingAnalysis(text);
    EXPECT_EQ(analysis.inputs, RatingController::Aspects());
    EXPECT_EQ(analysis.points, RatingController::PointsCategories());
    // One entry for each of the 24 factors, plus the rating. The size is asserted because front
    // and back are read next.
    ASSERT_EQ(analysis.points.Count(), 25u);
    EXPECT_EQ(analysis.points.Entries().back().first, "rating");
    // The points do not follow the table, whose first factor is technologyPoints, so code reading
    // them should go by key and not by table position.
    EXPECT_EQ(analysis.points.Entries().front().first, "difficultyPoints");

    // Text in another form gives two empty dictionaries instead of an error, so a caller can tell
    // from Empty that there is no analysis to show.
    const RatingController::RatingAnalysis foreign = RatingController::ParseRatingAnalysis("rated elsewhere");
    EXPECT_TRUE(foreign.inputs.Empty());
    EXPECT_TRUE(foreign.points.Empty());
}

} // namespace
} // namespace brannoch::testing
