/*
 * Plays the start-up scene against fakes for sign-in, cloud copy, scene loading and saving, and
 * checks when it leaves for the menu and what the status line says meanwhile. A test installs a
 * service if it wants one, calls Start, then mixes Run with callbacks fired by hand, so each
 * answer arrives at a chosen moment. The timings pinned are a stay of at least three seconds, half
 * a second after a late answer, and a limit of ten seconds. Time comes from the shared FrameClock,
 * and the fixture's own count of seconds has to move with it.
 */
#include "core/scenes/InitializationSceneController.h"

#include "core/scenes/CloudCopySource.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/text/LanguageController.h"
#include "platform/services/GameService.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace brannoch::testing {

namespace {
/// A game service that answers when the test says so.
class ScriptedService final : public GameService {
public:
    bool Configured() const override { return true; }
    // Keeps the callback instead of calling it, so the sign-in stays pending until a test calls
    // `answer`. A further call replaces the stored callback.
    void SignIn(bool interactive, std::function<void(bool)> done) override
    {
        silent = !interactive;
        answer = std::move(done);
    }
    std::function<void(bool)> answer;
    bool silent = false;
};

class ScriptedCloud final : public CloudCopySource {
public:
    void LoadFromCloud(Loaded done, Older older) override
    {
        // Thrown before anything is counted or stored, so a failed start leaves `loads` at 0 and
        // both callbacks empty.
        if (failToStart)
            throw std::runtime_error("no connection");
        ++loads;
        loaded = std::move(done);
        deprecated = std::move(older);
    }
    void AbandonLoad() override { ++abandons; }
    bool failToStart = false;
    int loads = 0;
    int abandons = 0;
    Loaded loaded;
    Older deprecated;
};
} // namespace

class InitializationSceneTest : public ::testing::Test {
protected:
    using Tone = InitializationSceneController::Tone;

    InitializationSceneTest() { FrameClock::Instance().Advance(0); }
    // The installed service is global. Without this the next test would find it, and the case that
    // needs no service would depend on test order.
    ~InitializationSceneTest() override { GameService::Install(nullptr); }

    ScriptedService& UseService()
    {
        auto service = std::make_unique<ScriptedService>();
        // Taken before the move, since `service` is null after it.
        ScriptedService& ref = *service;
        GameService::Install(std::move(service));
        return ref;
    }
    void Start()
    {
        // The controller and `scenes` share one saving log, so a save, lock or unlock from either
        // shows up in the same list.
        startup = std::make_unique<InitializationSceneController>(scenes, &saves, &cloud);
        startup->Start();
    }
    /// Runs frames until the splash begins to darken for the menu: the seconds since start, or -1.
    double SecondsUntilFade(double limit = 20)
    {
        // Black falls while the splash is uncovered and rises when the menu fade begins, so the
        // first rise marks the fade. Comparing with the previous frame, not with zero, keeps the
        // opening darkness from counting.
        float before = startup->GetView().black;
        // The limit applies to the seconds since start, not to this call: after Run(6.0) the
        // default leaves 14 seconds. A rise is seen one frame after it began, so one frame is
        // taken off the result.
        while (elapsed < limit) {
            RunFrames(1.0 / 60);
            elapsed += 1.0 / 60;
            if (startup->GetView().black > before)
                return elapsed - 1.0 / 60;
            before = startup->GetView().black;
        }
        return -1;
    }
    // Tests move time through this and not through RunFrames, because SecondsUntilFade continues
    // from `elapsed` and would otherwise report too early a time.
    void Run(double seconds)
    {
        RunFrames(seconds);
        elapsed += seconds;
    }
    const InitializationSceneController::View& View() const { return startup->GetView(); }

    FakeSceneLoader loader;
    SavingLog saves;
    ScenesController scenes { loader, &saves };
    ScriptedCloud cloud;
    // Declared after everything it is given, so it is destroyed before the scenes, the cloud and
    // the saving log.
    std::unique_ptr<InitializationSceneController> startup;
    double elapsed = 0;
};

TEST_F(InitializationSceneTest, WithoutAServiceItWaitsThreeSecondsWithNoError)
{
    Start();
    EXPECT_EQ(View().status, LanguageController::GetCapString("loading") + "...");
    Run(0.6);
    EXPECT_FLOAT_EQ(View().black, 0) << "the splash is uncovered over half a second";
    EXPECT_NEAR(SecondsUntilFade(), 3.0, 0.05);
    EXPECT_EQ(View().tone, Tone::Plain);
    Run(0.3);
    EXPECT_EQ(loader.requests, (std::vector<std::string> { "SampleScene" })) << "the menu loads once it is black";
    // The log takes in each save, lock and unlock, so an empty list means that start-up asked for
    // none of them.
    EXPECT_TRUE(saves.calls.empty());
}

TEST_F(InitializationSceneTest, SignedInWithTheCloudCopySoonItWaitsUntilThreeSeconds)
{
    ScriptedService& service = UseService();
    Start();
    EXPECT_TRUE(service.silent) << "start-up never forces the sign-in screen";
    EXPECT_EQ(View().status, "Authentication...");
    Run(1.0);
    service.answer(true);
    EXPECT_EQ(View().status, "Loading cloud save...");
    Run(0.5);
    // Calling an empty std::function throws, so the test has to stop here if the copy was not
    // asked for.
    ASSERT_TRUE(cloud.loaded) << "the cloud copy is asked for half a second after the sign-in";
    // The copy arrives at 1.5 s. Half a second later is only 2.0 s, so the three-second minimum
    // decides and the fade comes at 3.0 s.
    cloud.loaded(true, "");
    EXPECT_EQ(View().status, "Cloud save loaded");
    EXPECT_EQ(View().tone, Tone::Good);
    EXPECT_NEAR(SecondsUntilFade(), 3.0, 0.05);
}

TEST_F(InitializationSceneTest, ALateCloudCopyMovesOnHalfASecondAfterIt)
{
    ScriptedService& service = UseService();
    Start();
    service.answer(true);
    Run(6.0);
    // At 6.0 s the minimum is long over, so the half second after the answer decides: 6.0 + 0.5 =
    // 6.5 s. A failed copy delays the menu just as a good one would.
    cloud.loaded(false, "Saved games are not available");
    EXPECT_EQ(View().status, "Saved games are not available");
    EXPECT_EQ(View().tone, Tone::Bad);
    EXPECT_NEAR(SecondsUntilFade(), 6.5, 0.05);
}

TEST_F(InitializationSceneTest, AServiceThatNeverAnswersIsLeftAfterTenSeconds)
{
    ScriptedService& service = UseService();
    Start();
    Run(9.9);
    EXPECT_FALSE(startup->MenuLoadingStarted());
    // The first 594 frames end at 9.9 s, just short of the limit. Nine more reach 10.05 s, just
    // past it.
    Run(0.15);
    EXPECT_EQ(View().status, "Waiting time exceeded");
    EXPECT_EQ(View().tone, Tone::Bad);
    EXPECT_NEAR(SecondsUntilFade(), 10.5, 0.05);

    // A late answer changes only the status line.
    service.answer(false);
    EXPECT_EQ(View().status, "Authentication error");
    Run(1.0);
    // One request only: the refusal that came after the time limit neither stops the menu load nor
    // starts a second one.
    EXPECT_EQ(loader.requests, (std::vector<std::string> { "SampleScene" }));
}

TEST_F(InitializationSceneTest, AtTheTimeLimitTheCloudCopyIsGivenUpAndALateSignInFetchesNothing)
{
    {
        ScriptedService& service = UseService();
        Start();
        Run(2.0);
        service.answer(true);
        Run(0.6);
        ASSERT_EQ(cloud.loads, 1);
        // Sign-in at 2.0 s, fetch at 2.5 s and no answer to it. These eight seconds end at 10.6 s,
        // past the limit, with the fetch still open.
        Run(8.0);
        EXPECT_EQ(View().status, "Waiting time exceeded");
        EXPECT_EQ(cloud.abandons, 1) << "the fetch under way is given up, so that it unlocks saving";
    }
    startup.reset();
    // Assigned in place: the counters and callbacks are cleared while the address that Start hands
    // over stays the same. The old controller is already gone by now.
    cloud = ScriptedCloud {};
    elapsed = 0;
    ScriptedService& late = UseService();
    Start();
    Run(10.1);
    late.answer(true);
    // Longer than the half second between a sign-in and its fetch, so a fetch would have shown by
    // the check below.
    Run(1.0);
    EXPECT_EQ(cloud.loads, 0) << "a sign-in after the time limit fetches no copy";
}

TEST_F(InitializationSceneTest, FailedSignInGoesOnWithTheLocalSaves)
{
    ScriptedService& service = UseService();
    Start();
    service.answer(false);
    EXPECT_EQ(View().status, "Authentication error");
    EXPECT_EQ(View().tone, Tone::Bad);
    EXPECT_FALSE(cloud.loaded);
    // A refusal ends the wait for the service but does not shorten the three-second minimum.
    EXPECT_NEAR(SecondsUntilFade(), 3.0, 0.05);
}

TEST_F(InitializationSceneTest, ACloudRequestThatCannotStartUnlocksSavingAndReportsIt)
{
    ScriptedService& service = UseService();
    cloud.failToStart = true;
    Start();
    service.answer(true);
    Run(0.55);
    // The exception stays inside the controller: saving is unlocked once, without a save, and the
    // exception's text becomes the status line.
    EXPECT_EQ(saves.calls, (std::vector<std::string> { "unlock" }));
    EXPECT_EQ(View().status, "no connection");
    EXPECT_EQ(View().tone, Tone::Bad);
}

TEST_F(InitializationSceneTest, AnOlderCloudCopyTurnsTheStatusYellow)
{
    ScriptedService& service = UseService();
    Start();
    service.answer(true);
    Run(0.55);
    cloud.deprecated(10, 20);
    EXPECT_EQ(View().tone, Tone::Caution);
    // A change of tone is a blend. `fromTone` holds the tone being left and `toneMix` reaches 1
    // when the new one has fully taken over, here within 0.3 s.
    EXPECT_EQ(View().fromTone, Tone::Plain);
    Run(0.3);
    EXPECT_FLOAT_EQ(View().toneMix, 1);
}

TEST_F(InitializationSceneTest, AnswersAfterTheSceneLeftAreIgnored)
{
    ScriptedService& service = UseService();
    Start();
    // The service still holds the callback after this. Calling it must not touch the destroyed
    // controller.
    startup.reset();
    service.answer(true);
    Run(1.0);
    EXPECT_TRUE(loader.requests.empty());
}

TEST_F(InitializationSceneTest, TheSplashGrowsTwoPercentASecond)
{
    Start();
    Run(2.0);
    // Two seconds at 0.02 a second on top of a scale of 1 give 1.04.
    EXPECT_NEAR(View().splashScale, 1.04f, 1e-3f);
}

} // namespace brannoch::testing
