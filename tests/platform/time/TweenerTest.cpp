/*
 * Drives a Tweener by hand through Update, which is given the seconds passed, so no real clock
 * takes part. Tweens, delayed calls and routines are tied to the address of a target, by which
 * they are found and killed, and they report through callbacks that write to local variables. The
 * last test checks the easing curves by themselves.
 */
#include "platform/time/Tweener.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace brannoch {

TEST(Tweener, RunsEasedProgressAndCompletesOnce)
{
    Tweener tweener;
    int target = 0;
    float value = -1;
    int completions = 0;
    Tweener::Options options;
    options.ease = Ease::Linear;
    options.onComplete = [&] { ++completions; };
    tweener.Run(
        &target, 1.0f, [&](float t) { value = t; }, options);
    tweener.Update(0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tweener.Update(1.0);
    // 1.25 seconds have passed in a tween of one second: progress stops at 1.
    EXPECT_FLOAT_EQ(value, 1.0f);
    // One more update, to show that a finished tween does not complete again.
    tweener.Update(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweener.Count(), 0u);
}

TEST(Tweener, KillStopsWithoutCompletingUnlessAsked)
{
    Tweener tweener;
    int a = 0, b = 0;
    float value = 0;
    bool completed = false;
    Tweener::Options options;
    options.onComplete = [&] { completed = true; };
    tweener.Run(
        &a, 1.0f, [&](float t) { value = t; }, options);
    // A second target, so that killing the first happens with another tween still running.
    tweener.Run(&b, 1.0f, [](float) {});
    tweener.Kill(&a);
    tweener.Update(2.0);
    EXPECT_FALSE(completed);
    // The tween was killed before its first update, so its callback has not touched the value.
    EXPECT_FLOAT_EQ(value, 0.0f);

    tweener.Run(
        &a, 1.0f, [&](float t) { value = t; }, options);
    // With `true` the tween jumps to its end and completes within the call; no update follows.
    tweener.Kill(&a, true);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(Tweener, DelayedCallsAndTweensStartedByCallbacks)
{
    Tweener tweener;
    int owner = 0;
    std::vector<int> order;
    tweener.Delay(&owner, 0.5f, [&] {
        order.push_back(1);
        // Started from within a callback, even a delay of 0 waits for the next update, so a
        // callback that restarts itself cannot hold up a frame.
        tweener.Delay(&owner, 0.0f, [&] { order.push_back(2); });
    });
    tweener.Update(0.4);
    EXPECT_TRUE(order.empty());
    // 0.6 seconds in all, past the delay of 0.5.
    tweener.Update(0.2);
    EXPECT_EQ(order, std::vector<int>({ 1 }));
    tweener.Update(0.016);
    EXPECT_EQ(order, std::vector<int>({ 1, 2 }));
}

TEST(Tweener, TweenOfADeadTargetIsDropped)
{
    Tweener tweener;
    bool alive = true;
    int calls = 0;
    Tweener::Options options;
    options.alive = [&] { return alive; };
    options.onComplete = [&] { ++calls; };
    tweener.Run(
        &alive, 1.0f, [&](float) { ++calls; }, options);
    // Dead before the first update: neither the step nor the completion may run, though 2 seconds
    // would pass the end.
    alive = false;
    tweener.Update(2.0);
    EXPECT_EQ(calls, 0);
}

TEST(Tweener, RoutinesKeepTheirStateFromFrameToFrameUntilTheyEnd)
{
    Tweener tweener;
    int owner = 0;
    std::vector<float> frames;
    // `total` lives in the closure, so the routine must be kept as one object and not copied
    // afresh for each frame.
    tweener.Every(&owner, [&, total = 0.0f](float seconds) mutable {
        total += seconds;
        frames.push_back(total);
        // The totals are 0.1, 0.2 and 0.3; the third is no longer below 0.3 and ends the routine,
        // so the last two updates add nothing.
        return total < 0.3f;
    });
    for (int i = 0; i < 5; ++i)
        tweener.Update(0.1);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_NEAR(frames.back(), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(tweener.FrameTime(), 0.1f);

    // Returns true for good, so only Kill can end it.
    tweener.Every(&owner, [](float) { return true; });
    tweener.Update(0.1);
    tweener.Kill(&owner);
    EXPECT_EQ(tweener.Count(), 0u);
}

TEST(Tweener, AFailingAnimationStopsAloneAndIsLogged)
{
    Tweener tweener;
    int a = 0, b = 0;
    std::string logged;
    Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { logged = line; });
    tweener.Every(&a, [](float) -> bool { throw std::out_of_range("index 3 of 2"); });
    float value = 0;
    tweener.Run(&b, 1.0f, [&](float t) { value = t; });
    // The routine of `a` throws here, while the tween of `b` must still get this update and the
    // next, 1 second together.
    tweener.Update(0.5);
    tweener.Update(0.5);
    // Put back before the checks, since the sink refers to the local `logged`.
    Log::SetSink(previous);
    EXPECT_FALSE(tweener.HasTweens(&a));
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_NE(logged.find("index 3 of 2"), std::string::npos);
}

TEST(Ease, CurvesStartAtZeroAndEndAtOne)
{
    // Walks the enum by number, so it relies on Linear being first and InOutBack last; an ease
    // added after it is not covered until the bound moves.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    // In the second half the curve is 1 - (2 - 2t)² / 2: at 0.75 that is 1 - 0.25 / 2 = 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
}

} // namespace brannoch
