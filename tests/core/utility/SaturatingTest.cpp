/*
 * Pins down the edges of Saturating's integer arithmetic, where a result beyond the range stays at
 * the end it passed, and its conversion from real numbers. Most cases start at or near the ends of
 * the 64-bit range, where one more step would overflow.
 */
#include "core/utility/Saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace brannoch::testing {
namespace {

constexpr std::int64_t Top = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Bottom = std::numeric_limits<std::int64_t>::min();

TEST(Saturating, SumsAndProductsStopAtTheEndsOfTheRangeInsteadOfWrapping)
{
    EXPECT_EQ(Saturating::Add(Top, 18'761'245), Top);
    EXPECT_EQ(Saturating::Add(Bottom, -1), Bottom);
    // The top is an ordinary value and not a sticky mark: adding -1 moves away from it again.
    EXPECT_EQ(Saturating::Add(Top, -1), Top - 1);
    EXPECT_EQ(Saturating::Subtract(Bottom, 1), Bottom);
    EXPECT_EQ(Saturating::Subtract(Top, -1), Top);
    EXPECT_EQ(Saturating::Multiply(Top / 2, 3), Top);
    // The sign of the true product picks the end: half the top times 3 passes the top, times -3
    // the bottom.
    EXPECT_EQ(Saturating::Multiply(Top / 2, -3), Bottom);
    EXPECT_EQ(Saturating::Add32(std::numeric_limits<std::int32_t>::max(), 1), std::numeric_limits<std::int32_t>::max());
}

TEST(Saturating, ASeriesThatReachedTheTopSumsToTheTopAndAnOrdinaryOneToItsSum)
{
    // Months of a career whose income reached the top of the range, then a month with more.
    EXPECT_EQ(Saturating::Sum(std::vector<std::int64_t> { 32'723'000, Top, 5 }), Top);
    EXPECT_EQ(Saturating::Sum(std::vector<std::int64_t> { 3, -5, 7 }), 5);
    EXPECT_EQ(Saturating::Sum(std::vector<std::int64_t> {}), 0);
}

TEST(Saturating, ARealBeyondTheRangeStopsAtItsEndsAndNotANumberIsRefused)
{
    EXPECT_EQ(Saturating::Truncate(1e30), Top);
    EXPECT_EQ(Saturating::Truncate(-1e30), Bottom);
    // Rounds towards zero; rounding down would give -3.
    EXPECT_EQ(Saturating::Truncate(-2.9), -2);
    // NaN compares false with both limits, so range comparisons alone would not catch it.
    EXPECT_THROW(Saturating::Truncate(std::nan("")), std::out_of_range);
}

} // namespace
} // namespace brannoch::testing
