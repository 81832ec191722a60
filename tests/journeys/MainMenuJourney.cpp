/*
 * Plays through the main menu with clicks: the version label, the gamepad toy, the settings page,
 * a reload of the scene and a restart. Most steps wait with AdvanceUntil for an item to appear or
 * vanish, up to a limit in seconds, because pages and covers take time to fade. Find returning
 * null is how a test sees that something is out of sight. Scene changes and restarts replace the
 * items, so tests look them up again by name afterwards.
 */
#include "journeys/Journey.h"

#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"

#include <QPointer>
#include <QQuickWindow>
#include <QRectF>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace brannoch::testing {

class MainMenuJourney : public Journey {
protected:
    int Stage() { return Get("gamepad")->property("stage").toInt(); }
    /// Clicks the gamepad once it is in the window: in its wild swings it flies past the edges.
    void ClickGamepad()
    {
        const QRectF window(0, 0, Window()->width(), Window()->height());
        // Click aims at the item, so its centre has to be inside the window first. A failed wait
        // leaves only this helper; the caller goes on and its check of the stage then fails.
        ASSERT_TRUE(AdvanceUntil([&] { return window.contains(CentreOf(Get("gamepad"))); }, 10));
        Click("gamepad");
    }
    /// How many of the grounds' blurred copies were redrawn over the next second, shown or not.
    int BlursRedrawnOverOneSecond()
    {
        // Pairs each copy with its count at the start. QPointer turns null if an item is destroyed
        // during the second, and such an item is left out of the result.
        std::vector<std::pair<QPointer<QQuickItem>, int>> blurs;
        // Finds the blurs by their "refreshes" property rather than by name, and goes through
        // hidden items too. It is a std::function because a lambda held in an auto variable cannot
        // call itself by name.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->property("refreshes").isValid())
                blurs.emplace_back(item, item->property("refreshes").toInt());
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Window()->contentItem());
        Advance(1);
        // Counts the copies that moved, not their redraws: one copy refreshed 60 times gives 1.
        return static_cast<int>(std::count_if(blurs.begin(), blurs.end(),
            [](const auto& blur) { return blur.first && blur.first->property("refreshes").toInt() > blur.second; }));
    }
};

TEST_F(MainMenuJourney, ShowsTheVersion)
{
    QQuickItem* version = Get("versionLabel");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->property("text").toString(), QString("v") + BRANNOCH_VERSION);
}

TEST_F(MainMenuJourney, GamepadBreaksLooseInThreeStages)
{
    ASSERT_NE(Get("gamepad"), nullptr);
    // Both sides of each threshold are tested: click 40 is still stage 1 and 41 is stage 2, click
    // 55 is still stage 2 and 56 is stage 3. The loop variable is the running number of the click,
    // so 42 to 55 adds 14.
    for (int click = 1; click <= 40; ++click)
        ClickGamepad();
    EXPECT_EQ(Stage(), 1) << "forty clicks only make it bounce";
    ClickGamepad();
    EXPECT_EQ(Stage(), 2) << "the 41st sets it swinging sideways";
    for (int click = 42; click <= 55; ++click)
        ClickGamepad();
    EXPECT_EQ(Stage(), 2);
    ClickGamepad();
    EXPECT_EQ(Stage(), 3) << "the 56th makes it wildest";
    Advance(2);
}

TEST_F(MainMenuJourney, OnlyTheGroundInSightKeepsTheGlassBlurMoving)
{
    // The covers of the loading overlay and of the menu's pages wait hidden; they must cost no frame.
    EXPECT_EQ(BlursRedrawnOverOneSecond(), 1);
    Click("settingsButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsTitle") != nullptr; }, 1));
    Click("settingsClose");
    // The count starts once the transition has gone, so that a cover still fading is not taken for
    // one that failed to stop.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("menuTransition") == nullptr; }, 2));
    EXPECT_EQ(BlursRedrawnOverOneSecond(), 1) << "a cover that hid again must hand the glass back";
    EXPECT_NE(Find("settingsButton"), nullptr);
}

TEST_F(MainMenuJourney, SettingsPageOpensAndClosesOnce)
{
    EXPECT_EQ(Find("settingsPage"), nullptr);
    Click("settingsButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsTitle") != nullptr; }, 1));
    Advance(0.5);
    EXPECT_EQ(Get("settingsTitle")->property("text").toString(), "Settings");
    EXPECT_NE(Get("soundSettingsPanel"), nullptr);

    Click("settingsClose");
    // A closing page takes no more clicks, although it still fades.
    EXPECT_FALSE(Get("settingsPage")->isEnabled());
    ASSERT_TRUE(AdvanceUntil([&] { return Find("settingsPage") == nullptr; }, 1));
    ASSERT_TRUE(AdvanceUntil([&] { return Find("menuTransition") == nullptr; }, 1));
    EXPECT_NE(Find("settingsButton"), nullptr);
}

TEST_F(MainMenuJourney, ASceneChangeRebuildsTheMenuBehindTheOverlay)
{
    // Becomes null by itself when the old menu is deleted, which tells a destroyed scene from one
    // that is merely hidden.
    const QPointer<QQuickItem> before = Get("mainMenu");
    // The settings file must be missing here, or finding it after the call would prove nothing. No
    // time passes between the two, so the save happens inside LoadMainMenu itself.
    ASSERT_FALSE(std::filesystem::exists(SavesController::SettingsPath()));
    ScenesController::LoadMainMenu();
    EXPECT_TRUE(std::filesystem::exists(SavesController::SettingsPath())) << "leaving a scene saves first";
    ASSERT_TRUE(AdvanceUntil([&] { return Find("loadingPercentage") != nullptr; }, 1));
    EXPECT_EQ(Get("loadingStatus")->property("text").toString().right(3), "...");

    ASSERT_TRUE(AdvanceUntil([&] { return !ScenesController::Instance().GetOverlay().active; }, 3));
    EXPECT_TRUE(before.isNull()) << "the old menu scene is gone";
    EXPECT_NE(Find("mainMenu"), nullptr);
    EXPECT_EQ(ScenesController::Instance().CurrentScene(), "SampleScene");
    Click("settingsButton");
    EXPECT_TRUE(AdvanceUntil([&] { return Find("settingsTitle") != nullptr; }, 1)) << "the new menu takes clicks";
}

TEST_F(MainMenuJourney, SettingsChosenOnTheSettingsPageAreThereAtTheNextStart)
{
    Click("settingsButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("graphicsPreset_0") != nullptr; }, 2));
    Advance(0.5);
    Click("graphicsPreset_0");
    ASSERT_TRUE(Get("graphicsPreset_0")->property("selected").toBool());
    // The sound settings stand below the graphics: the page scrolls down to them.
    QQuickItem* scroller = Get("settingsScroller");
    // Content height less view height is the lowest scroll position: 1500 in a view of 900 would
    // give 600. The toggle has to be in view for the click to hit it.
    scroller->setProperty(
        "contentY", scroller->property("contentHeight").toReal() - scroller->property("height").toReal());
    Advance(0.1);
    Click("soundsToggle");
    // The game saves its settings when it loses focus or quits; that is all a restart keeps.
    SavesController::Save();
    // Items fetched before this call are not used after it; the page is opened and searched
    // afresh.
    Restart();

    Click("settingsButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("graphicsPreset_0") != nullptr; }, 2));
    Advance(0.5);
    EXPECT_TRUE(Get("graphicsPreset_0")->property("selected").toBool());
    EXPECT_FALSE(Get("graphicsPreset_2")->property("selected").toBool());
    // The fallback is true, so false can only come from the stored setting; a lost one would read
    // as true.
    EXPECT_FALSE(SavesController::GetBoolSetting("sounds", true));
    EXPECT_EQ(Find("volumeSlider"), nullptr);
}

} // namespace brannoch::testing
