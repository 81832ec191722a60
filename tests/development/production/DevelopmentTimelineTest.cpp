/*
 * Checks the arranging of feature blocks on a production timeline, the layout of the grid they
 * start in and the weighing of their effects. A block moves by BeginDrag, any number of Drag calls
 * and EndDrag, and ends up on the strip or back in the grid. Neighbours on the strip are compared
 * port by port, and the counts of fitting and missing links become four values, one per port type.
 * The blocks refer to features owned by the fixture, while the grid and effect tests need no
 * fixture at all.
 */
#include "development/production/DevelopmentTimeline.h"
#include "development/production/ProductionStageController.h"

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/data/GameFeature.h"

#include <gtest/gtest.h>
#include <memory>

namespace brannoch {
namespace {

/// Blocks with ports given as in-top, in-bottom, out-top, out-bottom.
class DevelopmentTimelineTest : public ::testing::Test {
protected:
    // Each feature gets its own heap allocation, so the returned pointer stays valid when the
    // vector grows. The fixture keeps the ownership.
    const GameFeature* Feature(const std::string& key, std::array<std::int32_t, 4> ports)
    {
        auto feature = std::make_unique<GameFeature>();
        feature->key = key;
        feature->timelineInputTop = ports[0];
        feature->timelineInputBottom = ports[1];
        feature->timelineOutputTop = ports[2];
        feature->timelineOutputBottom = ports[3];
        features.push_back(std::move(feature));
        return features.back().get();
    }
    /// Drags a block over the strip to x and lets it go there.
    void Place(const std::string& key, float x)
    {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(timeline.BeginDrag(key));
        timeline.Drag(x, true);
        timeline.EndDrag(true);
    }
    std::vector<std::string> Strip() const
    {
        std::vector<std::string> keys;
        for (const DevelopmentTimelineFeature& block : timeline.strip.features)
            keys.push_back(block.Key());
        return keys;
    }
    // Takes the count of correct and incorrect links per port type and turns each pair into one
    // value, so the index in the result is the port type from 0 to 3.
    std::vector<std::int32_t> Values() const
    {
        const DevelopmentTimeline::Connections links = timeline.CountConnections();
        return GameBalanceAlgorithms::GetTimelineValues(links.correct, links.incorrect);
    }

    // Declared before timeline, so the features outlive the blocks that point to them.
    std::vector<std::unique_ptr<GameFeature>> features;
    DevelopmentTimeline timeline;
};

TEST_F(DevelopmentTimelineTest, LinksScorePerPortType)
{
    const GameFeature* a = Feature("a", { 1, 1, 0, 2 });
    // The top output 0 of a meets the top input 0 of b and fits; the bottom output 2 meets the
    // bottom input 3 and misses. The miss is counted under the output's type 2, so the third value
    // turns negative and the fourth stays 0.
    const GameFeature* b = Feature("b", { 0, 3, 1, 1 });
    timeline.InitializeTimelineFeatures({ a, b }, true);
    Place("a", 0);
    EXPECT_EQ(Values(), (std::vector<std::int32_t> { 0, 0, 0, 0 })) << "one block has no links";
    EXPECT_FALSE(timeline.AllPlaced());
    // Any x well to the right of the last block appends; the block then snaps to its slot.
    Place("b", 1000);
    ASSERT_EQ(Strip(), (std::vector<std::string> { "a", "b" }));
    // Top: gameplay fits once, 10^0.9 + 1 = 8.94; bottom: narrative misses once, 1 - 5^0.9 = -3.26.
    EXPECT_EQ(Values(), (std::vector<std::int32_t> { 8, 0, -3, 0 }));
    EXPECT_TRUE(timeline.AllPlaced());
    EXPECT_TRUE(timeline.strip.features[0].topOutputCorrect);
    EXPECT_FALSE(timeline.strip.features[0].bottomOutputCorrect);
    EXPECT_TRUE(timeline.strip.features[1].topOutputCorrect && timeline.strip.features[1].bottomOutputCorrect)
        << "the last block has no successor";
}

TEST_F(DevelopmentTimelineTest, TheMarkerOpensAGapAndColoursAgainstTheHeldBlock)
{
    const GameFeature* a = Feature("a", { 0, 0, 0, 0 });
    const GameFeature* b = Feature("b", { 0, 0, 0, 0 });
    // All ports of a and b are 0 and those of c are 1, so a and b fit each other and c fits
    // neither.
    const GameFeature* c = Feature("c", { 1, 1, 1, 1 });
    timeline.InitializeTimelineFeatures({ a, b, c }, true);
    Place("a", 0);
    Place("b", 1000);
    const float step = timeline.strip.ElementWidth() + timeline.strip.spacing;
    ASSERT_FLOAT_EQ(timeline.strip.features[1].x - timeline.strip.features[0].x, step);

    ASSERT_TRUE(timeline.BeginDrag("c"));
    EXPECT_FALSE(timeline.BeginDrag("a")) << "one block at a time";
    // Ten units right of the first block puts the marker behind it, at index 1, which pushes b
    // from slot 1 to slot 2.
    timeline.Drag(timeline.strip.features[0].x + 10, true);
    EXPECT_TRUE(timeline.strip.MarkerShown());
    EXPECT_EQ(timeline.strip.MarkerIndex(), 1);
    EXPECT_FLOAT_EQ(timeline.strip.features[1].x, timeline.strip.SlotX(2)) << "the block after the marker moves aside";
    EXPECT_FALSE(timeline.strip.features[0].topOutputCorrect) << "the block before the gap meets the held one";
    EXPECT_FALSE(timeline.DraggedBlock()->topOutputCorrect) << "the held block meets the one after the gap";

    timeline.Drag(-500, true);
    EXPECT_EQ(timeline.strip.MarkerIndex(), 0);
    timeline.Drag(0, false);
    EXPECT_FALSE(timeline.strip.MarkerShown());
    // With the marker gone, a is compared with b again instead of with the held block, and 0 meets
    // 0.
    EXPECT_TRUE(timeline.strip.features[0].topOutputCorrect);
    timeline.EndDrag(false);
    EXPECT_EQ(timeline.grid.features.size(), 1u) << "let go outside, it goes back to the grid";

    Place("c", timeline.strip.features[0].x + 10);
    EXPECT_EQ(Strip(), (std::vector<std::string> { "a", "c", "b" }));
}

TEST_F(DevelopmentTimelineTest, ABlockTakenFromTheMiddleAndDroppedOutsideClosesTheGap)
{
    // The elements of a braced list are evaluated from left to right, so features holds a, b and c
    // in that order and features[2] below is c. Empty ports are four zeros.
    timeline.InitializeTimelineFeatures({ Feature("a", {}), Feature("b", {}), Feature("c", {}) }, true);
    Place("a", 0);
    Place("b", 1000);
    Place("c", 2000);
    ASSERT_TRUE(timeline.BeginDrag("b"));
    timeline.Drag(0, false);
    timeline.EndDrag(false);
    EXPECT_EQ(Strip(), (std::vector<std::string> { "a", "c" }));
    // The last block has moved up from slot 2 to slot 1.
    EXPECT_FLOAT_EQ(timeline.strip.features[1].x, timeline.strip.SlotX(1));
    ASSERT_EQ(timeline.grid.features.size(), 1u);
    EXPECT_FALSE(timeline.grid.features[0].isAdded);

    // Taking a feature away takes its block, wherever it lies.
    timeline.RemoveTimelineFeature("a");
    // At this point a lay on the strip and b in the grid, so both places are covered.
    timeline.RemoveTimelineFeature("b");
    EXPECT_EQ(Strip(), (std::vector<std::string> { "c" }));
    // Removing b emptied the grid, so the single block left on the strip counts as everything
    // placed.
    EXPECT_TRUE(timeline.AllPlaced());

    // Back on the page, everything starts in the grid again.
    timeline.InitializeTimelineFeatures({ features[2].get() }, false);
    EXPECT_TRUE(timeline.strip.features.empty());
    EXPECT_EQ(timeline.grid.features.size(), 1u);
}

TEST(DevelopmentTimelineGrid, RowsAreCentredOnTheMiddleLine)
{
    DevelopmentTimelineFeaturesGrid grid;
    const float step = grid.elementHeight + grid.spacing;
    // (h - 2 * 50 + 25) / 225 rows: 675 holds two, 750 three.
    EXPECT_EQ(grid.Rows(675), 2);
    // 750 is the lowest height with three rows: (750 - 100 + 25) / 225 is exactly 3, while 675
    // gives 2.67, cut to 2.
    EXPECT_EQ(grid.Rows(750), 3);
    EXPECT_FLOAT_EQ(grid.CalculateElementPosition(0, 1, 3).y, 0);
    EXPECT_FLOAT_EQ(grid.CalculateElementPosition(0, 0, 3).y, -step);
    EXPECT_FLOAT_EQ(grid.CalculateElementPosition(0, 2, 3).y, step);
    // An even number of rows has none on the middle line: two rows lie half a step above and below
    // it.
    EXPECT_FLOAT_EQ(grid.CalculateElementPosition(0, 0, 2).y, -step / 2);
    EXPECT_FLOAT_EQ(grid.CalculateElementPosition(1, 1, 2).y, step / 2);
    EXPECT_FLOAT_EQ(grid.CalculateElementPosition(1, 0, 2).x, 50 + 105 + 235);
    // (100 - 100 + 25) / 225 cuts down to 0 rows, which is raised to 1.
    EXPECT_EQ(grid.Rows(100), 1) << "a grid too low for a row still holds one";
}

TEST(ProductionFeatureEffects, WeightedSharesOfTheAspects)
{
    GameFeature first;
    first.timeRequired = 30;
    first.moneyRequired = 70; // weight 100^0.6 = 15.85
    first.gameplayEffect = 60;
    first.visualsEffect = 40;
    GameFeature second;
    // Without time and money the weight is 0, so even a narrative effect of 100 leaves the shares
    // unchanged.
    second.timeRequired = 0;
    second.moneyRequired = 0;
    second.narrativeEffect = 100;
    // A copy of the first feature with one negative aspect: the shares must come out the same, so
    // the -50 neither shows up nor shrinks the total.
    GameFeature harmful = first;
    harmful.polishEffect = -50;
    // 951 and 634 of 1585: 60 % and 39 % (cut down); a feature of no weight adds nothing; a negative effect counts as
    // 0.
    EXPECT_EQ(ProductionStageController::ProductionFeaturesEffect({ &first, &second }),
        (std::array<std::int32_t, 4> { 60, 39, 0, 0 }));
    EXPECT_EQ(ProductionStageController::ProductionFeaturesEffect({ &harmful }),
        (std::array<std::int32_t, 4> { 60, 39, 0, 0 }));
    // Here the total weight is 0 as well, and the answer is four zeros rather than a division by
    // zero.
    EXPECT_EQ(ProductionStageController::ProductionFeaturesEffect({ &second }), (std::array<std::int32_t, 4> {}));
}

} // namespace
} // namespace brannoch
