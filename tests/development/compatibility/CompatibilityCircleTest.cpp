/*
 * Checks the pure functions that turn a compatibility value or an importance weight into a look
 * made of colour, face, text and progress. No state is kept between calls, so most cases sit in
 * tables that pair the last number of one band with the first of the next, where a wrong
 * comparison would show.
 */
#include "development/compatibility/CompatibilityCircle.h"

#include <gtest/gtest.h>

namespace brannoch::testing {
namespace {

using Circle = CompatibilityCircle;
using Face = CompatibilityCircle::Face;
using Mode = CompatibilityCircle::Mode;

// Band colours are compared exactly, so each channel here has to equal the circle's own constant.
constexpr Color Red { 1.0F, 0.2F, 0.0F, 1.0F };
constexpr Color Orange { 1.0F, 0.6F, 0.0F, 1.0F };
constexpr Color Yellow { 1.0F, 0.9F, 0.0F, 1.0F };
constexpr Color LightGreen { 0.6F, 0.9F, 0.4F, 1.0F };
constexpr Color Green { 0.2F, 0.8F, 0.2F, 1.0F };

// Importance colours can be blended, so their channels are allowed a rounding error; alpha has to
// match exactly.
void ExpectNear(const Color& actual, const Color& expected)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-6);
    EXPECT_NEAR(actual.g, expected.g, 1e-6);
    EXPECT_NEAR(actual.b, expected.b, 1e-6);
    EXPECT_EQ(actual.a, expected.a);
}

TEST(CompatibilityCircle, BandsChangeJustPastEachBoundary)
{
    const std::pair<int, Color> cases[] = { { 0, Red }, { 20, Red }, { 21, Orange }, { 40, Orange }, { 41, Yellow },
        { 60, Yellow }, { 61, LightGreen }, { 80, LightGreen }, { 81, Green }, { 100, Green } };
    for (const auto& [value, colour] : cases)
        EXPECT_EQ(Circle::BandColor(value), colour) << value;
}

TEST(CompatibilityCircle, FacesAndPercentages)
{
    struct Case {
        int value;
        Face face;
        const char* text;
    };
    // The text is rounded to a multiple of 5, but the face is chosen from the value as given. So
    // 30 and 31 both read "30%" with different faces, and 65 and 66 both read "65%".
    const Case cases[] = { { 0, Face::Negative, "0%" }, { 30, Face::Negative, "30%" }, { 31, Face::Neutral, "30%" },
        { 62, Face::Neutral, "60%" }, { 63, Face::Neutral, "65%" }, { 65, Face::Neutral, "65%" },
        { 66, Face::Positive, "65%" }, { 100, Face::Positive, "100%" } };
    for (const Case& c : cases) {
        const Circle::Look look = Circle::ForValue(c.value, Mode::IconAndText);
        EXPECT_EQ(look.face, c.face) << c.value;
        EXPECT_EQ(look.text, c.text) << c.value;
    }
    // Halves go to the even multiple: 12.5 becomes 10, 17.5 becomes 20.
    EXPECT_EQ(Circle::ValueText(12), "10%");
    EXPECT_EQ(Circle::ValueText(87), "85%");
}

TEST(CompatibilityCircle, ModeChoosesIconOrTextAndBarsFollowTheValue)
{
    EXPECT_EQ(Circle::ForValue(30, Mode::Icon).text, "");
    EXPECT_EQ(Circle::ForValue(30, Mode::Text).face, Face::None);
    EXPECT_FLOAT_EQ(Circle::ForValue(0, Mode::Text).progress, 0.0F);
    EXPECT_FLOAT_EQ(Circle::ForValue(100, Mode::Text).progress, 1.0F);
    EXPECT_EQ(Circle::ForValue(0, Mode::Icon).colour, Red);
}

TEST(CompatibilityCircle, ImportanceTiersDotsAndShades)
{
    const std::pair<int, int> tiers[]
        = { { 0, 1 }, { 15, 1 }, { 16, 2 }, { 25, 2 }, { 26, 3 }, { 40, 3 }, { 41, 4 }, { 60, 4 } };
    for (const auto& [weight, tier] : tiers)
        EXPECT_EQ(Circle::WeightToTier(weight), tier) << weight;

    const Circle::Look low = Circle::ForImportance(15, Mode::IconAndText);
    // Weight 15 is tier 1 of 4: one full dot, then a tag that dims the other three, and a progress
    // of 0.25. At tier 4 no dot is left to dim, so the tag is absent.
    EXPECT_EQ(low.text, "\u2022<alpha=#22>\u2022\u2022\u2022");
    ExpectNear(low.colour, Circle::ImportanceColorLow);
    EXPECT_EQ(low.face, Face::None);
    EXPECT_FLOAT_EQ(low.progress, 0.25F);

    const Circle::Look high = Circle::ForImportance(41, Mode::IconAndText);
    EXPECT_EQ(high.text, "\u2022\u2022\u2022\u2022");
    ExpectNear(high.colour, Circle::ImportanceColorHigh);
    EXPECT_FLOAT_EQ(high.progress, 1.0F);

    // Weight 20 is tier 2, one of the three steps from tier 1 to tier 4, so each channel moves a
    // third of the way: red is 0.28 - 0.23 / 3, about 0.203.
    ExpectNear(Circle::ForImportance(20, Mode::Icon).colour,
        { 0.28F - 0.23F / 3.0F, 0.52F + 0.20F / 3.0F, 0.96F + 0.04F / 3.0F, 1.0F });
    EXPECT_EQ(Circle::ForImportance(20, Mode::Icon).text, "");
}

TEST(CompatibilityCircle, OlderImportancesComeToTheNewScale)
{
    // Weights up to 60 stay as they are; larger ones are scaled by 0.6 and rounded, so 61 becomes
    // 36.6 and then 37. The order is therefore not kept across the boundary: 61 ends below 60.
    const std::pair<int, int> cases[] = { { 0, 0 }, { 60, 60 }, { 61, 37 }, { 100, 60 } };
    for (const auto& [stored, normal] : cases)
        EXPECT_EQ(Circle::NormalizeImportanceWeight(stored), normal) << stored;
}

} // namespace
} // namespace brannoch::testing
