#include "platform/time/FrameClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace brannoch {

TEST(FrameClock, RaisesOneFramePerTimeAndCapsAStall)
{
    FrameClock clock;
    std::vector<double> frames;
    clock.onFrame.connect([&](double seconds) { frames.push_back(seconds); });
    clock.AdvanceTo(10.0);
    clock.AdvanceTo(10.016);
    clock.AdvanceTo(10.016); // told twice: still one frame
    clock.AdvanceTo(15.0); // a stall counts as the longest frame
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_DOUBLE_EQ(frames[0], 0.0);
    EXPECT_NEAR(frames[1], 0.016, 1e-9);
    EXPECT_DOUBLE_EQ(frames[2], FrameClock::MaxFrame);
    EXPECT_EQ(clock.FrameCount(), 3);
}

} // namespace brannoch
