/*
 * Follows scene changes from the request until the overlay is gone, with load progress set by hand
 * and time moved in frames of 1/60 s. The fixture listens to the two static scene signals and
 * keeps two lists: `events` has the signals in order, while `saves.calls` mixes an "event" entry
 * with the save requests, so that their order against each other can be checked. The static load
 * calls act on the fixture's controller, which has to be the only live one.
 */
#include "core/scenes/ScenesController.h"
#include "core/scenes/SceneTestParts.h"

#include <gtest/gtest.h>

namespace brannoch::testing {

class ScenesControllerTest : public ::testing::Test {
protected:
    ScenesControllerTest()
    {
        FrameClock::Instance().Advance(0);
        _started = ScenesController::ON_START_LOADING_SCENE().connect([this](const std::string& scene) {
            events.push_back("start " + scene);
            saves.calls.push_back("event");
        });
        _changed = ScenesController::ON_SCENE_CHANGED().connect(
            [this](const std::string& scene) { events.push_back("changed " + scene); });
    }
    ~ScenesControllerTest() override
    {
        // The signals are static and outlive the fixture. Their slots capture `this`, so they must
        // be cut off before the lists they write to are destroyed.
        _started.disconnect();
        _changed.disconnect();
    }

    const ScenesController::Overlay& Overlay() const { return scenes.GetOverlay(); }

    FakeSceneLoader loader;
    SavingLog saves;
    ScenesController scenes { loader, &saves };
    std::vector<std::string> events;

private:
    sigc::connection _started;
    sigc::connection _changed;
};

TEST_F(ScenesControllerTest, MainMenuSavesFirstThenLoadsBehindTheOverlay)
{
    ScenesController::LoadMainMenu();
    EXPECT_EQ(saves.calls, (std::vector<std::string> { "event", "save" })) << "the event comes first, then the save";
    EXPECT_TRUE(Overlay().active);
    EXPECT_EQ(Overlay().percentage, "0%");
    EXPECT_EQ(Overlay().status.substr(Overlay().status.size() - 3), "...");

    // Twelve frames leave the overlay partly transparent with nothing requested. The six after
    // them make it opaque and start the load.
    RunFrames(0.2);
    EXPECT_TRUE(loader.requests.empty()) << "the scene loads once the overlay covers the screen";
    EXPECT_GT(Overlay().alpha, 0.5f);
    RunFrames(0.1);
    ASSERT_EQ(loader.requests, (std::vector<std::string> { "SampleScene" }));
    EXPECT_FLOAT_EQ(Overlay().alpha, 1);
    EXPECT_EQ(scenes.CurrentScene(), "SampleScene");

    // The bar moves half of the remaining way each frame.
    loader.progress = 0.8f;
    RunFrames(1.0 / 60);
    // From 0 towards 0.8 the first frame covers half, 0.4. The next covers half of the remaining
    // 0.4 and ends at 0.6.
    EXPECT_FLOAT_EQ(Overlay().bar, 0.4f);
    RunFrames(1.0 / 60);
    EXPECT_FLOAT_EQ(Overlay().bar, 0.6f);
    EXPECT_EQ(Overlay().percentage, "60%");

    loader.loaded = true;
    RunFrames(1.0 / 60);
    // Read after the frame that noticed the completed load, so that any last movement in that
    // frame is already included.
    const float last = Overlay().bar;
    EXPECT_EQ(events.back(), "changed SampleScene");
    RunFrames(0.5);
    EXPECT_FLOAT_EQ(Overlay().bar, last) << "the bar stops when the load completes";
    EXPECT_FLOAT_EQ(Overlay().alpha, 1) << "the overlay waits half a second before it fades";
    RunFrames(0.6);
    EXPECT_FALSE(Overlay().active);
    EXPECT_EQ(events, (std::vector<std::string> { "start SampleScene", "changed SampleScene" }));
}

TEST_F(ScenesControllerTest, GameSceneLoadsModsFirstAndDoesNotSave)
{
    std::function<void()> modsDone;
    scenes.SetModsLoader([&](std::function<void()> done) { modsDone = std::move(done); });
    ScenesController::LoadMainScene();
    RunFrames(0.3);
    ASSERT_TRUE(modsDone);
    EXPECT_EQ(saves.calls, (std::vector<std::string> { "event" })) << "entering the game scene does not save";
    EXPECT_EQ(Overlay().status.substr(0, 12), "Loading mods");
    RunFrames(0.5);
    EXPECT_NEAR(Overlay().bar, 0.2f, 1e-3f) << "the mods are the first fifth of the bar";
    EXPECT_TRUE(loader.requests.empty());

    modsDone();
    // Three frames, 0.05 s, are inside the pause. Six more bring it to 0.15 s, past the tenth of a
    // second.
    RunFrames(0.05);
    EXPECT_TRUE(loader.requests.empty()) << "a tenth of a second passes between mods and scene";
    RunFrames(0.1);
    ASSERT_EQ(loader.requests, (std::vector<std::string> { "MainScene" }));
    loader.progress = 0.5f;
    RunFrames(1);
    // The scene fills the remaining four fifths: 0.2 + 0.8 * 0.5 = 0.6. Sixty halvings of the gap
    // leave no difference that matters.
    EXPECT_NEAR(Overlay().bar, 0.6f, 1e-3f);
    loader.loaded = true;
    RunFrames(1.0 / 60);
    EXPECT_EQ(events, (std::vector<std::string> { "start MainScene", "changed MainScene" }));
}

TEST_F(ScenesControllerTest, AMissingSceneEndsTheChangeAtOnce)
{
    // FakeSceneLoader refuses this name by returning false from BeginLoad. The "changed" signal
    // still has to come, or listeners that saw "start" would wait for good, and the overlay still
    // has to close.
    ScenesController::LoadScene("Nowhere");
    RunFrames(0.3);
    EXPECT_EQ(events, (std::vector<std::string> { "start Nowhere", "changed Nowhere" }));
    RunFrames(1.1);
    EXPECT_FALSE(Overlay().active);
}

TEST_F(ScenesControllerTest, FirstSceneArrivesUnderBlackThatFades)
{
    scenes.OpenFirstScene("SampleScene");
    // Requested within the call, before a frame has run: black already covers the screen, so there
    // is no overlay to wait for.
    EXPECT_EQ(loader.requests, (std::vector<std::string> { "SampleScene" }));
    RunFrames(0.5);
    EXPECT_FLOAT_EQ(Overlay().black, 1) << "black stays until the scene is in";
    loader.loaded = true;
    RunFrames(0.3);
    EXPECT_FLOAT_EQ(Overlay().black, 0);
    EXPECT_TRUE(events.empty()) << "arriving from start-up is no scene change";
    EXPECT_TRUE(saves.calls.empty());
}

TEST_F(ScenesControllerTest, GameSceneOpenedFirstLoadsWithSavingHeldOff)
{
    scenes.OpenFirstScene("MainScene");
    // All three entries are made inside the call, before a frame runs. The lock comes first and
    // does not save; the unlock after the event does.
    EXPECT_EQ(saves.calls, (std::vector<std::string> { "lock", "event", "unlock+save" }));
    RunFrames(0.5);
    EXPECT_EQ(loader.requests, (std::vector<std::string> { "MainScene" }));
}

TEST_F(ScenesControllerTest, OnlyOneSceneChangerAtATime)
{
    FakeSceneLoader other;
    // The refused controller must leave the registration as it was. Otherwise Instance would refer
    // to an object whose constructor never finished.
    EXPECT_THROW(ScenesController(other, nullptr), std::logic_error);
    EXPECT_EQ(&ScenesController::Instance(), &scenes);
}

} // namespace brannoch::testing
