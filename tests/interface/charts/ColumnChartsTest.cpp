/*
 * Checks how a series of numbers becomes column heights between 0 and 1. The dynamic chart scales
 * whole numbers against the largest one and real numbers within a range that is either given or
 * measured from the data, and it also keeps whole values for its labels. The fixed chart has a set
 * number of slots and derives their places from a column width and a gap. A test sets values on
 * its own chart and reads the results back, so no state passes between tests.
 */
#include "interface/charts/ColumnGraphChartDynamic.h"
#include "interface/charts/ColumnGraphChartFixed.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace brannoch {

using ::testing::ElementsAre;
using ::testing::FloatEq;

TEST(ColumnGraphChartDynamic, ScalesWholeValuesToTheLargest)
{
    struct Case {
        std::vector<std::int64_t> values;
        std::vector<float> heights;
    };
    // A negative value beside a positive one is held at 0: -20 next to 40 gives 0, not -0.5.
    const Case cases[] = {
        { { 0, 50, 100 }, { 0, 0.5f, 1 } },
        { { 0, 0, 0 }, { 0, 0, 0 } },
        { { -20, 40 }, { 0, 1 } },
        // Nothing above 0: the columns stay empty instead of being divided by a negative largest value.
        { { -10, -5, -1 }, { 0, 0, 0 } },
        { {}, {} },
    };
    for (const Case& c : cases) {
        ColumnGraphChartDynamic chart;
        chart.SetValues(std::span<const std::int64_t>(c.values));
        EXPECT_EQ(chart.GetValues(), c.values);
        EXPECT_EQ(chart.NormalizedValues(), c.heights) << ::testing::PrintToString(c.values);
    }
}

TEST(ColumnGraphChartDynamic, KeepsEveryDigitOfLargeValues)
{
    // Beyond 2^53 a double would round both values alike and stand the smaller one at full height.
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const std::vector<std::int64_t> values { largest - 1, largest, largest / 2 };
    ColumnGraphChartDynamic chart;
    chart.SetValues(std::span<const std::int64_t>(values));
    EXPECT_LT(chart.NormalizedValues()[0], 1.0f + 1e-6f);
    EXPECT_FLOAT_EQ(chart.NormalizedValues()[1], 1);
    EXPECT_FLOAT_EQ(chart.NormalizedValues()[2], 0.5f);
    // 9,223,372,036,854,775,807 over 10^18 is 9.22 at two decimals.
    EXPECT_EQ(chart.Label(1), "9.22Q");
}

TEST(ColumnGraphChartDynamic, ScalesRealValuesIntoTheirRange)
{
    ColumnGraphChartDynamic chart;
    const std::vector<float> ratings { 1, 5.5f, 10 };
    chart.SetValues(ratings, 1.0f, 10.0f);
    EXPECT_THAT(chart.NormalizedValues(), ElementsAre(FloatEq(0), FloatEq(0.5f), FloatEq(1)));
    // Real values are kept as whole numbers, multiplied by 100000: 5.5 becomes 550000. The label
    // reads this stored value, so the rating 10 shows as "1m".
    EXPECT_EQ(chart.GetValues(), (std::vector<std::int64_t> { 100000, 550000, 1000000 }));
    EXPECT_EQ(chart.Label(2), "1m");

    const std::vector<float> level { 3, 3, 3 };
    // Without bounds the range comes from the data. Here it has no width, and the heights become 0
    // instead of a division by zero.
    chart.SetValues(level, std::nullopt, std::nullopt);
    EXPECT_EQ(chart.NormalizedValues(), (std::vector<float> { 0, 0, 0 }));

    // Outside a given range the columns stop at the chart's edges.
    chart.SetValues(ratings, 2.0f, 8.0f);
    // The middle height is (5.5 - 2) / (8 - 2) = 0.5833.
    EXPECT_THAT(chart.NormalizedValues(), ElementsAre(FloatEq(0), FloatEq(0.5833333f), FloatEq(1)));

    // Scaled up for storage, this value does not fit 64 bits, so the call throws.
    const std::vector<float> huge { 1e30f };
    EXPECT_THROW(chart.SetValues(huge, std::nullopt, std::nullopt), std::out_of_range);
}

TEST(ColumnGraphChartFixed, FillsItsOwnColumnsOnly)
{
    ColumnGraphChartFixed chart(11, 40, 12);
    const std::vector<std::int64_t> five { 10, 20, 40, 30, 5 };
    chart.SetValues(five);
    ASSERT_EQ(chart.Values().size(), 11u);
    EXPECT_FLOAT_EQ(chart.Values()[2], 1);
    EXPECT_FLOAT_EQ(chart.Values()[4], 0.125f);
    // Slots beyond the given values stay at 0.
    for (std::size_t k = 5; k < 11; ++k)
        EXPECT_EQ(chart.Values()[k], 0) << k;

    ColumnGraphChartFixed small(2, 40, 12);
    // The third value has no slot but still sets the scale: 10 / 400 = 0.025.
    const std::vector<std::int64_t> more { 10, 20, 400 };
    small.SetValues(more);
    EXPECT_THAT(small.Values(), ElementsAre(FloatEq(0.025f), FloatEq(0.05f)));
    const std::vector<std::int64_t> losses { -3, -9 };
    small.SetValues(losses);
    EXPECT_THAT(small.Values(), ElementsAre(0, 0));
}

TEST(ColumnGraphChartFixed, SlotsStepByColumnAndGap)
{
    const ColumnGraphChartFixed chart(6, 40, 12);
    EXPECT_FLOAT_EQ(chart.SlotCentre(0), 20);
    // Half a column is 20 and one step is 40 + 12 = 52.
    EXPECT_FLOAT_EQ(chart.SlotCentre(3), 20 + 3 * 52);
    // The oldest column leaves to just left of the row.
    EXPECT_FLOAT_EQ(chart.SlotCentre(-1), -20 - 12);
    EXPECT_FLOAT_EQ(chart.SlotLeft(-1), -52);
    const auto slide = ColumnGraphChartFixed::SlideTimes(0.5f);
    EXPECT_FLOAT_EQ(slide.fadeOut, 0.375f);
    EXPECT_FLOAT_EQ(slide.fadeInDelay, 0.125f);
}

} // namespace brannoch
