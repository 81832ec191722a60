/*
 * Checks how balances and fan counts are cut toward zero, running one table through the display
 * and listener variants of both.
 */
#include "core/text/ValueFormatter.h"

#include <gtest/gtest.h>

namespace brannoch {

TEST(ValueFormatter, RoundsWhatTheHudShows)
{
    struct Case {
        std::int64_t value;
        std::int64_t balance;
        std::int64_t fansDisplay;
        std::int64_t fansListener;
    };
    // Values under 10,000 in size stay exact. Fans are cut to hundreds below 100,000 and to
    // thousands from there: 99999 gives 99900, 100999 gives 100000. FormatFansForDisplay leaves
    // the negative rows untouched.
    const Case cases[] = {
        { 9999, 9999, 9999, 9999 },
        { -9999, -9999, -9999, -9999 },
        { 10999, 10000, 10900, 10900 },
        { -10999, -10000, -10999, -10900 },
        { 99999, 99000, 99900, 99900 },
        { 100999, 100000, 100000, 100000 },
        { -50050, -50000, -50050, -50000 },
        { -150500, -150000, -150500, -150000 },
        { 1234567, 1234000, 1234000, 1234000 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueFormatter::FormatBalanceForDisplay(c.value), c.balance) << c.value;
        EXPECT_EQ(ValueFormatter::FormatBalanceForListener(c.value), c.balance) << c.value;
        EXPECT_EQ(ValueFormatter::FormatFansForDisplay(c.value), c.fansDisplay) << c.value;
        EXPECT_EQ(ValueFormatter::FormatFansForListener(c.value), c.fansListener) << c.value;
    }
}

} // namespace brannoch
