/*
 * Checks the geometry that the line chart and the radial chart compute, without drawing anything
 * on a screen. The line chart can first average its values in groups, then places dots with labels
 * in a given width and height and joins neighbours with connections. The radial chart turns
 * amounts into shares of their total and the shares into sections that begin where the one before
 * ended. The drawing functions are called on the class itself, so each test passes its whole input
 * in; only the log sink is shared state and has to be put back.
 */
#include "interface/charts/GraphDrawer.h"
#include "interface/charts/RadialChart.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brannoch {

using ::testing::ElementsAre;
using ::testing::FloatEq;

TEST(GraphDrawer, AveragesNeighboursInGroups)
{
    // The groups are (1 + 2 + 3) / 3 = 2 and (10 + 20 + 30) / 3 = 20. The leftover 99 does not
    // fill a group and is dropped.
    const std::vector<float> seven { 1, 2, 3, 10, 20, 30, 99 };
    EXPECT_THAT(GraphDrawer::Points(seven, 3), ElementsAre(FloatEq(2), FloatEq(20)));
    const std::vector<float> two { 4, 8 };
    // A series shorter than one group is averaged over what it has, (4 + 8) / 2, so it does not
    // vanish.
    EXPECT_THAT(GraphDrawer::Points(two, 3), ElementsAre(FloatEq(6)));
    EXPECT_EQ(GraphDrawer::Points(two, 1), two);
    // A group size of 0 acts like 1 and returns the values unchanged.
    EXPECT_EQ(GraphDrawer::Points(two, 0), two);
}

TEST(GraphDrawer, PlacesDotsAboveTheLabelStrip)
{
    GraphDrawer::Settings settings;
    settings.pointsToStrings = true;
    const std::vector<float> values { 1500, 3000, 4500 };
    const auto drawing = GraphDrawer::Draw(values, {}, settings, 200, 128);
    ASSERT_EQ(drawing.dots.size(), 3u);
    // The labels take 18 and the dot 10 at the bottom; the rest holds the range.
    EXPECT_FLOAT_EQ(drawing.dots[0].x, 0);
    EXPECT_FLOAT_EQ(drawing.dots[0].y, 28);
    EXPECT_FLOAT_EQ(drawing.dots[1].x, 100);
    // 3000 lies halfway through the range, so it stands at 28 + 0.5 * 100.
    EXPECT_FLOAT_EQ(drawing.dots[1].y, 78);
    EXPECT_FLOAT_EQ(drawing.dots[2].y, 128);
    EXPECT_EQ(drawing.dots[0].label, "1.5k");
    ASSERT_EQ(drawing.connections.size(), 2u);
    // A connection is placed by its midpoint: (0 + 100) / 2 and (28 + 78) / 2. Its angle is in
    // degrees, atan(50 / 100).
    EXPECT_FLOAT_EQ(drawing.connections[0].x, 50);
    EXPECT_FLOAT_EQ(drawing.connections[0].y, 53);
    EXPECT_FLOAT_EQ(drawing.connections[0].length, std::sqrt(100.0f * 100 + 50 * 50));
    EXPECT_NEAR(drawing.connections[0].angle, 26.565f, 0.01f);

    settings.textHeight = 0; // no labels, no strip
    const auto bare = GraphDrawer::Draw(values, {}, settings, 200, 128);
    EXPECT_FLOAT_EQ(bare.dots[0].y, 0);
    EXPECT_EQ(bare.dots[0].label, "");
}

TEST(GraphDrawer, RangesAndSpecialSeries)
{
    GraphDrawer::Settings settings;
    settings.textHeight = 0;
    // Equal values leave a range of zero width, and the dots rest on the bottom edge.
    const std::vector<float> level { 5, 5, 5 };
    for (const auto& dot : GraphDrawer::Draw(level, {}, settings, 100, 100).dots)
        EXPECT_FLOAT_EQ(dot.y, 0);

    // A range given upside down still runs from the smaller bound.
    settings.useCustomYRange = true;
    settings.customMinY = 10;
    settings.customMaxY = 1;
    const std::vector<float> ratings { 1, 5.5f, 10, 12 };
    const auto ranged = GraphDrawer::Draw(ratings, {}, settings, 300, 90);
    // Within 1 to 10 the value 5.5 is halfway, 45 of 90. The 12 lies above the range and stops at
    // the top edge.
    EXPECT_FLOAT_EQ(ranged.dots[1].y, 45);
    EXPECT_FLOAT_EQ(ranged.dots[3].y, 90);

    settings.useCustomYRange = false;
    settings.removeMin = true;
    settings.pointsToStrings = true;
    settings.textHeight = 18;
    const std::vector<float> one { 7 };
    const auto single = GraphDrawer::Draw(one, {}, settings, 200, 128);
    ASSERT_EQ(single.dots.size(), 1u);
    EXPECT_FLOAT_EQ(single.dots[0].x, 100);
    // A single dot has no range to stand in, so it goes to the middle both ways: 100 of 200
    // across, and half of the free 100 above the strip.
    EXPECT_FLOAT_EQ(single.dots[0].y, 28 + 50);
    EXPECT_EQ(single.dots[0].label, "7"); // made before the minimum was taken away
    EXPECT_TRUE(single.connections.empty());

    EXPECT_TRUE(GraphDrawer::Draw({}, {}, settings, 200, 128).dots.empty());
    // A drawing without width has no room for dots and comes back empty, like one without values.
    EXPECT_TRUE(GraphDrawer::Draw(ratings, {}, settings, 0, 128).dots.empty());
}

TEST(GraphDrawer, GivenTextsLabelTheDotsWhenThereAreEnough)
{
    GraphDrawer::Settings settings;
    const std::vector<float> values { 1, 2 };
    const std::vector<std::string> texts { "1995", "1996" };
    EXPECT_EQ(GraphDrawer::Draw(values, texts, settings, 100, 100).dots[1].label, "1996");
    // With fewer texts than dots none is used, not even for the first dot, which has one.
    const std::vector<std::string> shorter { "1995" };
    EXPECT_EQ(GraphDrawer::Draw(values, shorter, settings, 100, 100).dots[0].label, "");
}

TEST(RadialChart, SectionsFollowEachOtherClockwise)
{
    const std::vector<std::int32_t> values { 1, 1, 2 };
    const auto shares = RadialChart::Shares(values);
    EXPECT_THAT(shares, ElementsAre(FloatEq(0.25f), FloatEq(0.25f), FloatEq(0.5f)));
    const auto sections = RadialChart::Sections(shares);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_FLOAT_EQ(sections[0].turn, 0);
    EXPECT_FLOAT_EQ(sections[1].turn, 90);
    // The turn is the sum of the earlier shares in degrees, (0.25 + 0.25) * 360, while the fill
    // stays a fraction.
    EXPECT_FLOAT_EQ(sections[2].turn, 180);
    EXPECT_FLOAT_EQ(sections[2].fill, 0.5f);

    const std::vector<std::int64_t> money { 3'000'000'000'000, 1'000'000'000'000 };
    EXPECT_THAT(RadialChart::Shares(money), ElementsAre(FloatEq(0.75f), FloatEq(0.25f)));
}

TEST(RadialChart, NothingToShareDrawsNoSections)
{
    // A total of 0 gives an empty list, so nothing is divided by it, and Sections accepts that
    // empty list.
    const std::vector<std::int32_t> none { 0, 0 };
    const std::vector<std::int64_t> cut { 0, 0, 0 }; // expenses cut to thousands can all become 0
    EXPECT_TRUE(RadialChart::Shares(none).empty());
    EXPECT_TRUE(RadialChart::Shares(cut).empty());
    EXPECT_TRUE(RadialChart::Sections({}).empty());
}

TEST(RadialChart, SharesThatDoNotAddUpAreLoggedAndDrawn)
{
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one must be restored before this test
    // ends.
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    const std::vector<float> shares { 0.5f, 0.4f };
    const auto sections = RadialChart::Sections(shares);
    // These shares add up to 1 and must log nothing, so the single line counted below belongs to
    // the sum of 0.9.
    const std::vector<float> whole { 0.5f, 0.5f };
    RadialChart::Sections(whole);
    Log::SetSink(previous);
    EXPECT_EQ(sections.size(), 2u);
    // The shares are not stretched to fill the circle: the second section starts at 0.5 * 360.
    EXPECT_FLOAT_EQ(sections[1].turn, 180);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::HasSubstr("Wrong sections sum"));
}

} // namespace brannoch
