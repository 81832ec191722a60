/*
 * Drives the animated row that shows a feature's level rising, using a tweener the test advances
 * by hand. Animate starts the row and the clock then carries it through appearing, filling the bar
 * and, if a whole level was passed, the celebration that pays research points.
 */
#include "development/prototyping/FeatureLevelProgress.h"
#include "studio/research/ResearchFixture.h"

#include "platform/time/Tweener.h"

namespace brannoch::testing {
namespace {

class FeatureLevelProgressTest : public ResearchFixture {
protected:
    FeatureLevelProgressTest() { Load({}); }

    // Advances in steps of 0.05 rather than one jump, so the row can be observed between its
    // phases.
    void Run(double seconds)
    {
        for (double passed = 0; passed < seconds; passed += 0.05)
            tweener.Update(0.05);
    }

    Tweener tweener;
};

TEST_F(FeatureLevelProgressTest, ALevelUpFillsTheBarPaysOnceAndShowsTheChange)
{
    struct Case {
        float start;
        float end;
        std::int32_t points;
    };
    // The points expected equal the level reached: 2.2 pays 2 and 3.05 pays 3.
    for (const Case& step : { Case { 1.9f, 2.2f, 2 }, Case { 2.6f, 3.05f, 3 } }) {
        // Points add up over both cases, so each case is measured by its difference.
        const std::int32_t before = Researches::GetResearchPoints();
        FeatureLevelProgress row(tweener);
        row.Animate(step.start, step.end, 0.3f);
        EXPECT_FALSE(row.State().visible);
        EXPECT_NEAR(row.State().bar, step.start - static_cast<float>(static_cast<int>(step.start)), 1e-5);
        Run(0.9);
        EXPECT_TRUE(row.State().visible);
        EXPECT_FALSE(row.Paid()) << "nothing is paid before the bar is full";
        Run(2);
        EXPECT_TRUE(row.Finished());
        // After a level-up the bar stays full instead of showing the 0.2 or 0.05 begun in the new
        // level.
        EXPECT_FLOAT_EQ(row.State().bar, 1);
        EXPECT_EQ(row.State().arrowStep, 3);
        EXPECT_EQ(row.State().endLevel, static_cast<int>(step.end));
        EXPECT_EQ(Researches::GetResearchPoints() - before, step.points);
        Run(2);
        EXPECT_EQ(Researches::GetResearchPoints() - before, step.points) << "the reward is paid once";
    }
}

TEST_F(FeatureLevelProgressTest, ProgressWithinALevelMovesTheBarAndPaysNothing)
{
    FeatureLevelProgress row(tweener);
    row.Animate(2.2f, 2.5f, 0);
    Run(2);
    EXPECT_TRUE(row.Finished());
    EXPECT_NEAR(row.State().bar, 0.5f, 1e-5);
    EXPECT_EQ(row.State().arrowStep, 0);
    EXPECT_EQ(row.State().startLevel, 2);
    EXPECT_EQ(Researches::GetResearchPoints(), 0);
}

TEST_F(FeatureLevelProgressTest, ARowGoneBeforeItsCelebrationPaysNothing)
{
    {
        FeatureLevelProgress row(tweener);
        row.Animate(1.9f, 2.2f, 0);
        Run(0.3);
        row.Hide();
        Run(3);
        EXPECT_FALSE(row.Paid());
        // Leaves the scope with its animation still pending, so the run below advances the tweener
        // after the row is gone.
        FeatureLevelProgress destroyed(tweener);
        destroyed.Animate(1.9f, 2.2f, 0);
    }
    Run(3);
    EXPECT_EQ(Researches::GetResearchPoints(), 0);
}

TEST(FeatureLevelProgressIcons, ATechnologyShowsItsKindsSprite)
{
    EXPECT_EQ(FeatureLevelProgress::TechnologyIconKey("text"), "icon.text");
    EXPECT_EQ(FeatureLevelProgress::TechnologyIconKey("2d_level_2"), "icon.2d");
    EXPECT_EQ(FeatureLevelProgress::TechnologyIconKey("3d_level_1"), "icon.3d");
}

} // namespace
} // namespace brannoch::testing
