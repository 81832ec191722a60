/*
 * Checks when queued actions run: not at the call to Enqueue but when the FrameClock advances,
 * with failures, idle dispatchers and delays as the special cases. Each test keeps its dispatcher
 * on the stack and drives frames by hand, so due times follow from the numbers passed to Advance
 * and not from real time.
 */
#include "core/utility/MainThreadDispatcher.h"

#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <gtest/gtest.h>
#include <thread>

namespace brannoch {

namespace {
void NextFrame()
{
    FrameClock::Instance().Advance(1.0 / 60);
}
} // namespace

TEST(MainThreadDispatcher, RunsActionsFromAnyThreadInOrderOncePerFrameAlsoThoseAppendedMeanwhile)
{
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &ran] {
            // The value encodes thread and position, for example 2017 for action 17 of thread 2,
            // so each thread's order can be checked later.
            for (int i = 0; i < 100; ++i)
                MainThreadDispatcher::Enqueue([t, i, &ran] { ran.push_back(t * 1000 + i); });
        });
    for (std::thread& thread : threads)
        thread.join();
    // An empty action is accepted and must neither fail the frame nor hold up the actions behind
    // it.
    MainThreadDispatcher::Enqueue({});
    MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue([&] { ran.push_back(-1); }); });
    EXPECT_TRUE(ran.empty()) << "ran before the frame";

    NextFrame();
    // Four threads with 100 actions each, plus the one that an action queued during this same
    // frame.
    ASSERT_EQ(ran.size(), 401u);
    EXPECT_EQ(ran.back(), -1);
    for (int t = 0; t < 4; ++t) {
        std::vector<int> own;
        // Integer division rounds towards zero, so -1 / 1000 is 0 and the extra entry would count
        // as thread 0's without the second condition.
        std::copy_if(ran.begin(), ran.end(), std::back_inserter(own), [t](int v) { return v / 1000 == t && v >= 0; });
        EXPECT_TRUE(std::is_sorted(own.begin(), own.end())) << "thread " << t;
    }
}

TEST(MainThreadDispatcher, AFailingActionEndsTheFramesRunAndTheRestRunsNextFrame)
{
    MainThreadDispatcher dispatcher;
    std::vector<std::string> log;
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { log.emplace_back(line); });
    int ran = 0;
    MainThreadDispatcher::Enqueue([] { throw std::out_of_range("bad index"); });
    MainThreadDispatcher::Enqueue([&] { ++ran; });
    NextFrame();
    EXPECT_EQ(ran, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("bad index"), std::string::npos);
    NextFrame();
    EXPECT_EQ(ran, 1);
    Log::SetSink(previous);
}

TEST(MainThreadDispatcher, ASecondDispatcherStaysIdleAndWithoutOneAnActionIsDropped)
{
    int ran = 0;
    {
        MainThreadDispatcher first;
        MainThreadDispatcher second;
        EXPECT_TRUE(first.IsActive());
        EXPECT_FALSE(second.IsActive());
        MainThreadDispatcher::Enqueue([&] { ++ran; });
        // Called on the idle dispatcher, this must leave the action queued for the first one.
        second.RunPending();
        EXPECT_EQ(ran, 0);
        NextFrame();
        EXPECT_EQ(ran, 1);
    }
    // Keeps anything logged about the dropped action out of the test's output.
    const Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
    EXPECT_FALSE(MainThreadDispatcher::Enqueue([&] { ++ran; }));
    Log::SetSink(previous);
}

TEST(MainThreadDispatcher, ADelayedActionRunsOnceItsFrameTimeHasPassed)
{
    MainThreadDispatcher dispatcher;
    int ran = 0;
    MainThreadDispatcher::EnqueueAfter(0.1, [&] { ++ran; });
    NextFrame(); // taken up now: due 0.1 s later
    for (int frame = 0; frame < 5; ++frame)
        NextFrame();
    EXPECT_EQ(ran, 0);
    // Five frames of 1/60 s make about 0.083 s, short of the delay; another 0.02 s brings it to
    // about 0.103 s.
    FrameClock::Instance().Advance(0.02);
    EXPECT_EQ(ran, 1);
    NextFrame();
    EXPECT_EQ(ran, 1);
}

} // namespace brannoch
