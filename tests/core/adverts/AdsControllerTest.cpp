/*
 * Exercises the life of a rewarded advert in simulated time: a request through the static
 * ShowRewardedAd, its run on the FrameClock, and the single reward or failure action that may
 * follow. An advert needs a living controller, its set-up time passed, an attached viewer and no
 * other advert on screen. The fixture brings that state about and counts both outcomes.
 */
#include "core/adverts/AdsController.h"
#include "platform/time/FrameClock.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
/// A set-up controller with a screen to show its adverts, and the outcomes of the adverts asked.
class AdsControllerTest : public ::testing::Test {
protected:
    AdsControllerTest()
    {
        FrameClock::Instance().Advance(0); // the clock's first frame only starts it
        // The controller is a member and so already exists here; its set-up time must pass before
        // a request can succeed.
        Run(AdsController::SetUpSeconds);
        ads.AttachViewer();
    }

    // Splits a span into frames of at most 0.25 s: 5.9 s become 23 full frames and one of 0.15 s.
    // The small tolerance keeps a rounding leftover from adding another frame.
    static void Run(double seconds)
    {
        // The clock takes frames no longer than its longest.
        for (double left = seconds; left > 1e-9; left -= 0.25)
            FrameClock::Instance().Advance(std::min(left, 0.25));
    }

    void Show(const std::string& placement = "shop_money")
    {
        AdsController::ShowRewardedAd([this] { ++rewards; }, [this] { ++failures; }, placement);
    }

    AdsController ads;
    int rewards = 0;
    int failures = 0;
};
} // namespace

TEST_F(AdsControllerTest, TheRewardComesOnceWhenTheAdvertHasRunToItsEnd)
{
    Show();
    ASSERT_TRUE(ads.Current().showing);
    EXPECT_EQ(ads.Current().placement, "shop_money");
    EXPECT_EQ(ads.SecondsLeft(), 6);
    Run(AdsController::AdvertSeconds - 0.5);
    // Half a second is left, and the countdown rounds it up to 1.
    EXPECT_EQ(ads.SecondsLeft(), 1);
    EXPECT_NEAR(ads.Progress(), 5.5 / 6, 1e-6);
    EXPECT_EQ(rewards, 0) << "no reward before the end";

    Run(0.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ads.Current().showing);
    // Time running on after the end must not grant the reward again.
    Run(10);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(AdsControllerTest, AnAdvertClosedEarlyOrLeftByItsScreenGrantsNothing)
{
    Show();
    // Stops 0.1 s short of the six seconds, so closing comes just before the reward would.
    Run(5.9);
    ads.Close();
    Run(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 0) << "closing is the player's choice, not a failure";

    Show();
    Run(3);
    ads.DetachViewer();
    Run(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ads.Current().showing);
}

TEST_F(AdsControllerTest, AnAdvertThatCannotBeShownFailsAtOnce)
{
    Show();
    // The refused request fails on its own and leaves the running advert alone, which still earns
    // its reward below.
    Show("shop_research");
    EXPECT_EQ(failures, 1) << "one advert at a time";
    EXPECT_EQ(ads.Current().placement, "shop_money");
    Run(AdsController::AdvertSeconds);
    EXPECT_EQ(rewards, 1);

    ads.DetachViewer();
    Show();
    EXPECT_EQ(failures, 2) << "nowhere to show it";
    EXPECT_FALSE(ads.Current().showing);
}

TEST(AdsControllerSetUp, AdvertsFailBeforeTheServiceIsSetUpOrWithoutIt)
{
    FrameClock::Instance().Advance(0);
    int failures = 0;
    int rewards = 0;
    // No controller exists yet, and the static call still reports failure at once.
    AdsController::ShowRewardedAd([&] { ++rewards; }, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    {
        AdsController ads;
        ads.AttachViewer();
        AdsController::ShowRewardedAd([&] { ++rewards; }, [&] { ++failures; });
        EXPECT_EQ(failures, 2);
        EXPECT_FALSE(ads.IsReady());
        // The set-up time passes in two halves, because the clock limits the length of a frame.
        FrameClock::Instance().Advance(AdsController::SetUpSeconds / 2);
        FrameClock::Instance().Advance(AdsController::SetUpSeconds / 2);
        AdsController::ShowRewardedAd([&] { ++rewards; });
        EXPECT_TRUE(ads.Current().showing);
    }
    // A caller without a failure action hears nothing.
    AdsController::ShowRewardedAd([&] { ++rewards; });
    // The advert started inside the block ended with its controller, so its reward was not granted
    // either.
    EXPECT_EQ(rewards, 0);
}

} // namespace brannoch
