#include "development/rating/RatingFixture.h"

#include <gtest/gtest.h>

namespace brannoch::testing {
namespace {

class RatingOnPaperTest : public RatingFixture {
protected:
    static RatingController::RatingFactor Factor(const char* key, float min, float max)
    {
        return { key, min, max, {} };
    }
};

// One small game rated by hand. Every figure below was worked out on paper from the inputs written here; the
// rating must come to exactly the same categories and the same final rating.
TEST_F(RatingOnPaperTest, ASmallFixedGameRatesToTheFiguresWorkedOutByHand)
{
    // The action genre's importances: gameplay 45, visuals 30, narrative 5, polish 20.
    const GameGenre* action = DataManager::GetGameGenre("action");
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->gameplayImportance, 45);
    ASSERT_EQ(action->visualsImportance, 30);
    ASSERT_EQ(action->narrativeImportance, 5);
    ASSERT_EQ(action->polishImportance, 20);

    Game game = MakeGame("Corsair Drift");
    game.themes = { "space", "pirates" }; // a theme combination; both give action 100
    game.platforms = { "alpha", "beta" }; // action 90 and 41
    game.technology = 60;
    game.design = 45;
    game.gameplay = 3300;
    game.visuals = 2700;
    game.narrative = 3000;
    game.polish = 1500;
    game.bugs = 9;
    game.mechanicsAndFeatures = { "rope_swing", "ship_boarding", "treasure_maps", "star_charts" };
    game.graphicsTechnology = "sprites_2d";
    game.price = 15;
    recommendedPrice = 20;
    featureRate = 82;
    keyFeatureRate = 28;
    FinancesController::SetFans(10000);
    ASSERT_EQ(FinancesController::Fans(), 10000);

    RatingController::RatingConfig config;
    RatingController::RatingFactor technology = Factor("technologyPoints", -1.5f, 1.5f);
    technology.weights.Set("deltaMultiplier", 0.5f);
    config.factors = { Factor("difficultyPoints", -0.5f, 0.5f), technology, Factor("designPoints", -1, 1),
        Factor("gameplayPoints", -1, 1), Factor("visualsPoints", -1, 1), Factor("narrativePoints", -1, 1),
        Factor("polishPoints", -1, 1), Factor("themesAndGenresPoints", -1, 1),
        Factor("prototypingFeaturesPoints", -0.5f, 0.5f), Factor("lastThemeReleasePoints", -2, 0.3f),
        Factor("platformsAndGenresCompatibilityPoints", -0.5f, 0.5f),
        Factor("keyFeaturesCompatibilityPoints", -0.5f, 0.5f), Factor("bugsPoints", -2, 0),
        Factor("newFeaturePoints", 0, 0.6f), Factor("newGraphicsTechnologyPoints", 0, 0.2f),
        Factor("engineGamePoints", -0.3f, 0.2f), Factor("sequelPoints", -1, 1),
        Factor("targetAudiencePoints", -0.5f, 0.5f), Factor("trendingGenrePoints", 0, 0.3f),
        Factor("trendingThemePoints", 0, 0.3f), Factor("anticheatPoints", -0.5f, 0.5f),
        Factor("pricePoints", -0.6f, 0.4f), Factor("expectationPoints", -1, 1) };
    // "randomPoints" is left out of the table on purpose: a factor the table lacks scores 0.
    config.categories = {
        { "craft", 1, 3, { "technologyPoints", "designPoints" } },
        { "aspects", 2, 3, { "gameplayPoints", "visualsPoints", "narrativePoints", "polishPoints" } },
        { "fit", 1.5f, 2,
            { "themesAndGenresPoints", "prototypingFeaturesPoints", "lastThemeReleasePoints",
                "platformsAndGenresCompatibilityPoints", "keyFeaturesCompatibilityPoints" } },
        { "bugs", 0.5f, 1, { "bugsPoints" } },
        { "reception", 1, 3,
            { "newFeaturePoints", "newGraphicsTechnologyPoints", "engineGamePoints", "pricePoints", "expectationPoints",
                "difficultyPoints" } },
    };
    rating->SetConfig(config);

    // Inputs. No released game yet, so the best technology and design count as 30 and the best aspects as 3000:
    //   technology 60 / 30 = 2.00, design 45 / 30 = 1.50,
    //   gameplay 3300 / 3000 = 1.10, visuals 2700 / 3000 = 0.90, narrative 3000 / 3000 = 1.00, polish 0.50.
    //   Themes and genre: action is 100 on space and on pirates, (100 + 100) / 2 = 100; a combination: 100 x 1.1 = 110.
    //   Platforms and genre: (90 + 41) / 2 = 65 in whole numbers.
    //   Four features and the graphics technology were never released: 4 new features, a new technology.
    //   No game on either theme: 1000 days. No own engine and no released game: 0 engine games.
    const FloatDictionary inputs = RatingController::MeasureInputs(game);
    const std::vector<std::pair<const char*, float>> expectedInputs { { "technologyPointsDelta", 2 },
        { "designPointsDelta", 1.5f }, { "gameplayPointsDelta", 1.1f }, { "visualsPointsDelta", 0.9f },
        { "narrativePointsDelta", 1 }, { "polishPointsDelta", 0.5f }, { "themesAndGenresCompatibilityRate", 110 },
        { "prototypingFeaturesCompatibilityRate", 82 }, { "daysSinceLastThemeRelease", 1000 },
        { "platformsAndGenresCompatibilityRate", 65 }, { "keyFeaturesCompatibilityRate", 28 }, { "lastGameRating", 6 },
        { "averageLastGamesRating", 6 }, { "bugsNumber", 9 }, { "newFeatures", 4 }, { "newGraphicsTechnology", 1 },
        { "engineGames", 0 }, { "themesTargetAudienceCompatibilityRate", 60 },
        { "platformsTargetAudienceCompatibilityRate", 60 }, { "trendingGenre", 0 }, { "trendingTheme", 0 } };
    for (const auto& [key, value] : expectedInputs)
        EXPECT_FLOAT_EQ(inputs.At(key), value) << key;

    const float rated = RatingController::CalculateRating(game, inputs);

    // Factor points, in the order the provisional rating adds them:
    //   difficulty: a default save, 0.
    //   technology: L = clamp(0.5 x log10(30 / 10), 1, 3) = clamp(0.2386, 1, 3) = 1;
    //     P = clamp(60^0.25 / 2.7, 0.9, 3) = 2.783158 / 2.7 = 1.030799; (2 - 1) x 1 x 1.030799 x 0.5 = 0.515400.
    //   design: P = 45^0.25 / 2.7 = 2.590020 / 2.7 = 0.959267; (1.5 - 1) x 1 x 0.959267 x 3 = 1.438900, max 1: 1.
    //   gameplay: (1.1 - 1) x 45 / 20 = 0.225 within [-45/60, 45/60].
    //   visuals: (0.9 - 1) x 30 / 20 = -0.15 within [-0.5, 0.5].
    //   narrative: (1 - 1) x 5 / 20 = 0.
    //   polish: (0.5 - 1) x 20 / 20 = -0.5, raised to -1 x 20 / 60 = -0.333333.
    //   themes and genres: (110 - 10) / 90 - 0.5 = 0.611111.
    //   prototyping features: ((82 - 10) / 90 - 0.5) / 1.4 = 0.3 / 1.4 = 0.214286.
    //   last theme release: 1000^0.25 - 3 = 2.623413, max 0.3: 0.3.
    //   platforms and genres: ((65 - 10) / 90 - 0.5) / 1.4 = 0.111111 / 1.4 = 0.079365.
    //   key features: ((28 - 10) / 90 - 0.5) x 0.5 = -0.15.
    //   bugs: -0.3 x sqrt(9) = -0.9.
    //   new features: 0.15 x 4^0.8 = 0.15 x 3.031433 = 0.454715.
    //   new graphics technology: the max, 0.2.
    //   engine games: 0.15 - 0.05 x 0 = 0.15.
    //   sequel, target audience (not researched), trends (no market), anti-cheat (none): 0.
    //   price: r = 15 / 20 = 0.75; 0.4 x (1 - 0.75) x 2 = 0.2.
    //   random: not in the table, 0.
    // Sum of these factors = 2.416543; base points 1 + 2 + 1.5 + 0.5 + 1 = 6; provisional s = 8.416543.
    // Expectation: f = clamp((log10(10000) - 2) x 0.25, 0, 1) = 0.5;
    //   8.416543 x 0.05 x (8 - (0.6 x 6 + 0.4 x 6)) x (0.3 + 0.7 x 0.5) = 8.416543 x 0.1 x 0.65 = 0.547075.
    const std::vector<std::pair<const char*, float>> expectedPoints { { "difficultyPoints", 0 },
        { "technologyPoints", 0.515400f }, { "designPoints", 1 }, { "gameplayPoints", 0.225f },
        { "visualsPoints", -0.15f }, { "narrativePoints", 0 }, { "polishPoints", -0.333333f },
        { "themesAndGenresPoints", 0.611111f }, { "prototypingFeaturesPoints", 0.214286f },
        { "lastThemeReleasePoints", 0.3f }, { "platformsAndGenresCompatibilityPoints", 0.079365f },
        { "keyFeaturesCompatibilityPoints", -0.15f }, { "bugsPoints", -0.9f }, { "randomPoints", 0 },
        { "newFeaturePoints", 0.454715f }, { "newGraphicsTechnologyPoints", 0.2f }, { "engineGamePoints", 0.15f },
        { "sequelPoints", 0 }, { "targetAudiencePoints", 0 }, { "trendingGenrePoints", 0 },
        { "trendingThemePoints", 0 }, { "anticheatPoints", 0 }, { "pricePoints", 0.2f },
        { "expectationPoints", 0.547075f } };
    const FloatDictionary& points = RatingController::PointsCategories();
    for (const auto& [key, value] : expectedPoints)
        EXPECT_NEAR(points.At(key), value, 1e-5f) << key;

    // Categories, each raised to 0 and lowered to its maximum:
    //   craft = 1 + 0.515400 + 1 = 2.515400
    //   aspects = 2 + 0.225 - 0.15 + 0 - 0.333333 = 1.741667
    //   fit = 1.5 + 0.611111 + 0.214286 + 0.3 + 0.079365 - 0.15 = 2.554762, max 2: 2
    //   bugs = 0.5 - 0.9 = -0.4, raised to 0
    //   reception = 1 + 0.454715 + 0.2 + 0.15 + 0.2 + 0.547075 + 0 = 2.551790
    // Sum 8.808857: the rating 8.81.
    const std::vector<std::pair<const char*, float>> expectedCategories { { "craft", 2.515400f },
        { "aspects", 1.741667f }, { "fit", 2 }, { "bugs", 0 }, { "reception", 2.551790f } };
    const FloatDictionary& categories = RatingController::CategoryPoints();
    ASSERT_EQ(categories.Count(), expectedCategories.size());
    for (std::size_t i = 0; i < expectedCategories.size(); ++i) {
        EXPECT_EQ(categories.Entries()[i].first, expectedCategories[i].first);
        EXPECT_NEAR(categories.Entries()[i].second, expectedCategories[i].second, 1e-5f) << expectedCategories[i].first;
    }
    EXPECT_NEAR(RatingController::OriginalRating(), 8.808857f, 1e-5f);
    EXPECT_FLOAT_EQ(rated, 8.81f);
    EXPECT_FLOAT_EQ(points.At("rating"), 8.81f);
}

} // namespace
} // namespace brannoch::testing
