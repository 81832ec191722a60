/*
 * Checks the speed formulas one by one as static functions, without a controller or running days.
 * Each test passes in plain numbers or a project built by InStage, together with the shared
 * default tuning values, and compares the factor returned. A factor of 1 is neutral, and most
 * cases sit at a cap, a floor or a change of stage, where the formulas switch behaviour.
 */
#include "development/day/DevelopmentMultipliers.h"

#include "core/company/GameProject.h"

#include <cmath>
#include <gtest/gtest.h>

namespace brannoch::testing {
namespace {

using Multipliers = DevelopmentMultipliers;
// The expected numbers below depend on these defaults, so changing a default value means
// recalculating them.
const Multipliers::Values Defaults;

// Stage 0 is prototyping, 1 pre-production, 2 production and 3 post-production; -1 and 4 lie
// outside the working stages.
GameProject InStage(std::int32_t stage)
{
    GameProject project;
    project.stage = stage;
    return project;
}

TEST(DevelopmentMultipliers, FeatureLevelsAreCappedBeforeAndAfterTheGraphics)
{
    // No feature counts in pre-production, yet the graphics still do.
    EXPECT_FLOAT_EQ(Multipliers::FeatureLevels({}, 1.65F, Defaults), 1.65F);
    // Eleven features at level 10: 1.99 is capped to 1.5, then times 1.25.
    EXPECT_FLOAT_EQ(Multipliers::FeatureLevels(std::vector<std::int32_t>(11, 10), 1.25F, Defaults), 1.875F);
    // Level 1 is the base and adds nothing. Eleven features at level 10 giving 1.99 means 0.01 for
    // each level above it.
    EXPECT_FLOAT_EQ(Multipliers::FeatureLevels({ 1, 1 }, 1.0F, Defaults), 1.0F);
    // Two features at level 30 give 1.58, capped to 1.5; times 2 that is 3, which the second cap
    // cuts to 2.5.
    EXPECT_FLOAT_EQ(Multipliers::FeatureLevels({ 30, 30 }, 2.0F, Defaults), 2.5F) << "the total cap";

    // Both lists are filled, so the stage alone decides which one is used; post-production uses
    // neither.
    GameProject project = InStage(2);
    project.game.mechanicsAndFeatures = { "a", "b" };
    project.prototypingFeatures = { "c" };
    EXPECT_EQ(Multipliers::FeaturesInWork(project), project.game.mechanicsAndFeatures);
    project.stage = 0;
    EXPECT_EQ(Multipliers::FeaturesInWork(project), project.prototypingFeatures);
    project.stage = 3;
    EXPECT_TRUE(Multipliers::FeaturesInWork(project).empty());
}

TEST(DevelopmentMultipliers, FeaturePricesAddAShareByStage)
{
    // 10000^0.1 is about 2.512, so the share is 1.512. Production adds a fifth of it, giving
    // 1.302, and prototyping a quarter, giving 1.378.
    const float share = std::pow(100000.0F / 10.0F, 0.1F) - 1.0F;
    EXPECT_FLOAT_EQ(Multipliers::FeaturePrice({ 100000 }, 2, Defaults), 1.0F + share / 5.0F);
    EXPECT_FLOAT_EQ(Multipliers::FeaturePrice({ 100000 }, 0, Defaults), 1.0F + share / 4.0F);
    EXPECT_FLOAT_EQ(Multipliers::FeaturePrice({}, 2, Defaults), 1.0F);
    // A price of 1 gives 0.1^0.1, about 0.79, hence a negative share, which must not pull the
    // factor below 1.
    EXPECT_FLOAT_EQ(Multipliers::FeaturePrice({ 1 }, 2, Defaults), 1.0F) << "a cheap feature never lowers it";
    // Each feature adds about 0.54 here, so forty of them run far past the cap of 2.
    EXPECT_FLOAT_EQ(Multipliers::FeaturePrice(std::vector<std::int32_t>(40, 1000000), 0, Defaults), 2.0F);
}

TEST(DevelopmentMultipliers, EngineWear)
{
    EXPECT_FLOAT_EQ(Multipliers::Engine(true, 0, 5, Defaults), 1.03F);
    EXPECT_FLOAT_EQ(Multipliers::Engine(true, 13, 5, Defaults), 0.9F);
    EXPECT_FLOAT_EQ(Multipliers::Engine(true, 40, 5, Defaults), 0.9F);
    EXPECT_FLOAT_EQ(Multipliers::Engine(false, 0, 0, Defaults), 0.97F);
    EXPECT_FLOAT_EQ(Multipliers::Engine(false, 0, 17, Defaults), 0.8F);
    EXPECT_FLOAT_EQ(Multipliers::Engine(false, 0, 30, Defaults), 0.8F);
}

TEST(DevelopmentMultipliers, StageSpeedByStage)
{
    GameProject project = InStage(0);
    project.stageAddProgress = 4;
    EXPECT_FLOAT_EQ(Multipliers::Stage(project, Defaults), std::pow(4.0F, 0.2F) / 1.5F);
    project.stage = 1;
    // Pre-production works from the compatibility rate; the stageAddProgress of 4 set above plays
    // no part in its result.
    project.keyFeatureCompatibilityRate = 80;
    EXPECT_FLOAT_EQ(Multipliers::Stage(project, Defaults), std::pow(100.0F, 0.3F) / 4.25F);
    project.stage = 2;
    EXPECT_FLOAT_EQ(Multipliers::Stage(project, Defaults), std::pow(4.0F, 0.15F) / 1.55F);
    project.stage = 3;
    // Post-production reuses the production formula and scales it: about 0.794 * 1.2 = 0.953.
    project.postProductionMultiplier = 1.2F;
    EXPECT_FLOAT_EQ(Multipliers::Stage(project, Defaults), std::pow(4.0F, 0.15F) / 1.55F * 1.2F);
    for (const std::int32_t flat : { -1, 4 })
        EXPECT_FLOAT_EQ(Multipliers::Stage(InStage(flat), Defaults), 1.0F) << flat;
}

TEST(DevelopmentMultipliers, AspectManagementHasAFloorAndStartsAfterPrototyping)
{
    GameProject project = InStage(2);
    // Each value becomes (value / 100)^0.8 with a floor of 0.5: 40 gives 0.48 and is raised, 70
    // gives about 0.752 and stays, and 0 ends at the floor too.
    project.developmentAspectsManagementEffectiveness = { 40, 100, 70, 0 };
    const auto managed = Multipliers::AspectsManagement(project, Defaults);
    EXPECT_FLOAT_EQ(managed[0], 0.5F);
    EXPECT_FLOAT_EQ(managed[1], 1.0F);
    EXPECT_FLOAT_EQ(managed[2], std::pow(0.7F, 0.8F));
    EXPECT_FLOAT_EQ(managed[3], 0.5F);
    project.stage = 0;
    EXPECT_EQ(Multipliers::AspectsManagement(project, Defaults), (std::array<float, 4> { 1, 1, 1, 1 }));
    project.stage = 2;
    // One entry instead of four counts as no data: all aspects turn neutral, and the 40 is not
    // applied even to the first.
    project.developmentAspectsManagementEffectiveness = { 40 };
    EXPECT_EQ(Multipliers::AspectsManagement(project, Defaults), (std::array<float, 4> { 1, 1, 1, 1 }));
}

TEST(DevelopmentMultipliers, TechnologyAndDesignFollowTheAspectShares)
{
    GameProject project = InStage(1);
    auto [technology, design] = Multipliers::TechnologyAndDesign(project, Defaults);
    EXPECT_FLOAT_EQ(technology, 1.0F) << "even shares";
    EXPECT_FLOAT_EQ(design, 1.0F);

    // The first and last aspects hold all the shares here, which lifts technology to 4/3 and drops
    // design to 2/3.
    project.developmentAspects = { 60, 0, 0, 40 };
    std::tie(technology, design) = Multipliers::TechnologyAndDesign(project, Defaults);
    EXPECT_NEAR(technology, 1.3333F, 1e-4);
    EXPECT_NEAR(design, 0.6667F, 1e-4);

    // Production adds the timeline and the incremental features, with no floor.
    project.stage = 2;
    // Even shares are neutral, leaving the effects alone. The first and last timeline entries
    // average 20, matching technology's 1.2; the middle two average -20, matching design's 0.8.
    // The incremental effects then give 1.05 for technology and 0.9 for design.
    project.developmentAspects = { 25, 25, 25, 25 };
    project.timelineEffects = { 20, -40, 0, 20 };
    project.incrementalFeatureEffects = { -10, 5, 0, 0, 0, 0, 0, 0 };
    std::tie(technology, design) = Multipliers::TechnologyAndDesign(project, Defaults);
    EXPECT_FLOAT_EQ(technology, 1.2F * 1.05F);
    EXPECT_FLOAT_EQ(design, 0.8F * 0.9F);

    // Up to prototyping only the incremental features count, and never below 1.
    project.stage = 0;
    std::tie(technology, design) = Multipliers::TechnologyAndDesign(project, Defaults);
    EXPECT_FLOAT_EQ(technology, 1.05F);
    // The effect of -10 would give 0.9, but the floor that applies in this stage holds design at
    // 1.
    EXPECT_FLOAT_EQ(design, 1.0F);
    project.incrementalFeatureEffects = {};
    std::tie(technology, design) = Multipliers::TechnologyAndDesign(project, Defaults);
    EXPECT_FLOAT_EQ(technology, 1.0F);
}

} // namespace
} // namespace brannoch::testing
