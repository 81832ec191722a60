/*
 * Pins the numeric helpers at their edges: ties, empty lists, overflow, the zero vector and colour
 * channels out of range. Results are compared exactly where the expected value can be met exactly,
 * and with a float tolerance elsewhere.
 */
#include "core/math/CustomMath.h"
#include "core/math/ColorExtensions.h"
#include "core/math/EasingFunctions.h"

#include <gtest/gtest.h>
#include <limits>

namespace brannoch {

TEST(CustomMath, RoundsHalvesToEven)
{
    EXPECT_EQ(CustomMath::Round(2.5f, 0), 2.0f);
    EXPECT_EQ(CustomMath::Round(3.5f, 0), 4.0f);
    // 12.25 has an exact binary form, so this is a real tie and goes to the even digit 2.
    EXPECT_EQ(CustomMath::Round(12.25f, 1), 12.2f);
    EXPECT_EQ(CustomMath::Round(12.35f, 1), 12.4f); // stored just above the tie
    // The float nearest to -1.005 lies slightly closer to zero, so this is no tie and rounds to
    // -1.00.
    EXPECT_EQ(CustomMath::Round(-1.005f, 2), -1.0f);
    EXPECT_THROW(CustomMath::Round(1, 16), std::out_of_range);
}

TEST(CustomMath, SharesASumByLargestRemainder)
{
    struct Case {
        std::vector<float> values;
        int sum;
        std::vector<int> expected;
    };
    // Each value is floored and what is missing from the sum goes to the largest fractions: 33 +
    // 33 + 33 is 99, and the one left over goes to 33.4, which becomes 34.
    const Case cases[] = {
        { { 33.4f, 33.3f, 33.3f }, 100, { 34, 33, 33 } },
        { { 50.5f, 49.5f }, 100, { 51, 49 } },
        { { 0.5f, 0.5f }, 1, { 1, 0 } }, // a tie goes to the lower index
        { { 10, 20, 70 }, 100, { 10, 20, 70 } },
        { { 1.9f, 1.9f }, 2, { 1, 1 } }, // nothing taken away when the floors pass the sum
        { {}, 5, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomMath::ConvertFloatsToIntsBySum(c.values, c.sum), c.expected);
}

TEST(CustomMath, SumsAndAverages)
{
    const std::vector<std::int64_t> longs { 5, -3, 10 };
    EXPECT_EQ(CustomMath::Sum(longs), 12);
    EXPECT_EQ(CustomMath::Max(longs), 10);
    EXPECT_EQ(CustomMath::Min(longs), -3);
    // An empty list gives 0, which a caller cannot tell from a real extreme of 0.
    EXPECT_EQ(CustomMath::Max(std::span<const std::int64_t>()), 0);
    EXPECT_EQ(CustomMath::Min(std::span<const std::int64_t>()), 0);
    // One above the largest 64-bit number: the sum throws and does not wrap round to a negative.
    const std::vector<std::int64_t> huge { std::numeric_limits<std::int64_t>::max(), 1 };
    EXPECT_THROW(CustomMath::Sum(huge), std::overflow_error);

    EXPECT_FLOAT_EQ(CustomMath::Average(std::vector<float> { 1, 2, 4 }), 7.0f / 3);
    EXPECT_EQ(CustomMath::Average(std::vector<std::int32_t> { 1, 2 }), 1.5f);
    EXPECT_EQ(CustomMath::Average(std::span<const float>()), 0);
}

TEST(CustomMath, MeasuresAnglesCounterClockwise)
{
    EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat(1, 0), 0);
    EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat(0, 2), 90);
    EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat(-1, 0), 180);
    // The result is given as 270 and not as -90; the zero vector, which has no direction, gives 0.
    EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat(0, -1), 270);
    EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat(0, 0), 0);
}

TEST(EasingFunctions, EasesInAndOut)
{
    using E = EasingFunctions;
    EXPECT_EQ(E::InOutQuad(0), 0);
    EXPECT_EQ(E::InOutQuad(0.5f), 0.5f);
    // The second half mirrors the first: 1 - 2 × 0.25² is 0.875, as 2 × 0.25² is 0.125 below.
    EXPECT_EQ(E::InOutQuad(0.75f), 0.875f);
    EXPECT_EQ(E::InOutQuad(1), 1);
    EXPECT_EQ(E::GetEasedValue(E::Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_EQ(E::GetEasedValue(E::Ease::Linear, 0.25f), 0.25f);
}

TEST(ColorExtensions, WritesRgbaHex)
{
    EXPECT_EQ(ColorExtensions::ToHex(Color { 1, 1, 1, 1 }), "#FFFFFFFF");
    // Channels scale to 255 and round: 0.5 gives 127.5, written as 80, and 0.2 gives 51, written
    // as 33. Values outside 0..1 are clamped, as the next case shows.
    EXPECT_EQ(ColorExtensions::ToHex(Color { 0.5f, 0, 0.2f, 0 }), "#80003300");
    EXPECT_EQ(ColorExtensions::ToHex(Color { 2, -1, 0, 1 }), "#FF0000FF");
}

} // namespace brannoch
