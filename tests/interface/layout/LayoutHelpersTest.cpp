/*
 * Checks the pure layout arithmetic of the interface with hand-worked numbers: clamping a
 * rectangle into the safe area, colour bands, fitting a row of widths, and counting rows that fit
 * a height. Positions are measured from the centre of the canvas or row, so left is negative.
 */
#include "interface/layout/CustomHorizontalLayout.h"
#include "interface/layout/DynamicRowCountSetter.h"
#include "interface/layout/UIUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace brannoch {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::FloatNear;

TEST(UIUtils, ClampsIntoTheSafeAreaOfTheRealCanvas)
{
    // A 2000 x 1000 screen whose safe area leaves 100 pixels free on the left.
    const UIUtils::ScreenRect safe { 100, 0, 1900, 1000 };
    const UIUtils::Vector2 size { 400, 200 };
    const UIUtils::Vector2 farLeft { -2000, 0 };
    // At scale 1 the canvas is 1920 x 1080. The 100 free pixels of 2000 become 96 units, which
    // puts the left limit at -960 + 96 = -864; half the width of 400 is added, giving a centre of
    // -664.
    EXPECT_EQ(UIUtils::ClampRectToSafeArea(farLeft, size, safe, 2000, 1000, 1.0f), (UIUtils::Vector2 { -664, 0 }));

    // At interface scale 0.8 the canvas is 2400 x 1350: the left limit moves out with it.
    EXPECT_EQ(UIUtils::ClampRectToSafeArea(farLeft, size, safe, 2000, 1000, 0.8f), (UIUtils::Vector2 { -880, 0 }));
    // A rectangle that fits on the larger canvas is left where the player put it.
    const UIUtils::Vector2 nearTop { 0, 520 };
    EXPECT_EQ(UIUtils::ClampRectToSafeArea(nearTop, size, safe, 2000, 1000, 0.8f), nearTop);
    // The top edge is at 540 and half the height is 100, so the centre can go no higher than 440.
    EXPECT_EQ(UIUtils::ClampRectToSafeArea(nearTop, size, safe, 2000, 1000, 1.0f), (UIUtils::Vector2 { 0, 440 }));

    // Wider than the safe area: its left edge stays inside.
    const UIUtils::Vector2 wide { 2400, 200 };
    EXPECT_FLOAT_EQ(UIUtils::ClampRectToSafeArea({ 0, 0 }, wide, safe, 2000, 1000, 1.0f).x, -864 + 1200);
    EXPECT_THROW(UIUtils::ClampRectToSafeArea(nearTop, size, safe, 0, 1000, 1.0f), std::invalid_argument);
}

TEST(UIUtils, CompatibilityColourBands)
{
    struct Case {
        int compatibility;
        Color colour;
    };
    // The cases sit on band edges: 20 still belongs to the lowest band and 21 to the next, 80 and
    // 81 likewise differ. Values far outside, such as -5 and 400, take the end bands.
    for (const Case c : { Case { -5, { 1, 0.2f, 0, 1 } }, Case { 20, { 1, 0.2f, 0, 1 } },
             Case { 21, { 1, 0.6f, 0, 1 } }, Case { 60, { 1, 0.9f, 0, 1 } }, Case { 80, { 0.6f, 0.9f, 0.4f, 1 } },
             Case { 81, { 0.2f, 0.8f, 0.2f, 1 } }, Case { 400, { 0.2f, 0.8f, 0.2f, 1 } } })
        EXPECT_EQ(UIUtils::GetCompatibilityColor(c.compatibility), c.colour) << c.compatibility;
}

TEST(CustomHorizontalLayout, CentresTheRowAndShrinksItToFit)
{
    const std::vector<float> three { 400, 400, 400 };
    // The row needs 3 * 400 + 2 * 20 = 1240, but the two paddings of 50 leave 900 of the 1000.
    const auto squeezed = CustomHorizontalLayout::Arrange(three, 20, 1000, 50, 50);
    EXPECT_FLOAT_EQ(squeezed.scale, 900.0f / 1240);
    const float a = squeezed.scale;
    // The middle centre needs an absolute tolerance, because FloatEq allows almost no rounding
    // error around zero.
    EXPECT_THAT(squeezed.centres, ElementsAre(FloatEq(-420 * a), FloatNear(0, 1e-3f), FloatEq(420 * a)));

    const std::vector<float> two { 100, 300 };
    const auto roomy = CustomHorizontalLayout::Arrange(two, 10, 1000, 0, 0);
    EXPECT_FLOAT_EQ(roomy.scale, 1);
    // The row is 410 wide and starts at -205, so the centres are -205 + 50 and -95 + 150. Spare
    // room does not enlarge it.
    EXPECT_THAT(roomy.centres, ElementsAre(FloatEq(-155), FloatEq(55)));

    EXPECT_TRUE(CustomHorizontalLayout::Arrange({}, 10, 1000, 0, 0).centres.empty());
    // A total width of 0 must not end up as a divisor; the scale stays 1.
    const std::vector<float> empty { 0 };
    EXPECT_FLOAT_EQ(CustomHorizontalLayout::Arrange(empty, 0, 1000, 0, 0).scale, 1);
}

TEST(DynamicRowCountSetter, RowsThatFitTheHeight)
{
    // The margins leave 960. Four rows take 4 * 200 + 3 * 40 = 920, and a fifth would need 1160.
    EXPECT_EQ(DynamicRowCountSetter::Rows(1000, 20, 20, 200, 40), 4);
    // Not even one row fits into the remaining 60, yet the result does not drop below 1.
    EXPECT_EQ(DynamicRowCountSetter::Rows(100, 20, 20, 200, 40), 1);
    EXPECT_THROW(DynamicRowCountSetter::Rows(1000, 0, 0, 0, 0), std::invalid_argument);
}

} // namespace brannoch
