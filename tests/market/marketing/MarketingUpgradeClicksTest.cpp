/*
 * Walks one channel through arming, confirming and buying, with Frame as the only clock, so no
 * test has to wait in real time.
 */
#include "market/marketing/MarketingUpgradeClicks.h"

#include <gtest/gtest.h>

namespace brannoch::testing {
namespace {

using Result = MarketingUpgradeClicks::Result;

TEST(MarketingUpgradeClicksTest, ASecondClickWithinTwoSecondsConfirmsAndAFreshPurchaseWaitsAQuarterSecond)
{
    MarketingUpgradeClicks clicks;
    EXPECT_EQ(clicks.Click("radio"), Result::Armed);
    EXPECT_TRUE(clicks.Armed("radio"));
    EXPECT_FALSE(clicks.Armed("magazines")) << "each channel arms on its own";
    // 1.9 seconds is still inside the two-second window, so the first click holds and the next one
    // confirms.
    clicks.Frame(1.9f);
    EXPECT_EQ(clicks.Click("radio"), Result::Confirmed);
    clicks.Upgraded("radio");
    EXPECT_FALSE(clicks.Armed("radio"));

    // Arming again at once: the confirm is refused until the delay has passed.
    EXPECT_EQ(clicks.Click("radio"), Result::Armed);
    EXPECT_EQ(clicks.Click("radio"), Result::TooSoon);
    // The refused click left the channel armed: 0.3 seconds is past the quarter-second delay, so
    // this click confirms instead of arming anew.
    clicks.Frame(0.3f);
    EXPECT_EQ(clicks.Click("radio"), Result::Confirmed);
}

TEST(MarketingUpgradeClicksTest, AFirstClickIsForgottenAfterTwoSeconds)
{
    MarketingUpgradeClicks clicks;
    EXPECT_EQ(clicks.Click("television"), Result::Armed);
    clicks.Frame(2.01f);
    EXPECT_FALSE(clicks.Armed("television"));
    EXPECT_EQ(clicks.Click("television"), Result::Armed) << "the click only arms again";
}

} // namespace
} // namespace brannoch::testing
