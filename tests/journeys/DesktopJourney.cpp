/*
 * Checks the desktop launcher in its ring and bar layouts, and how it works with the game clock.
 * Most tests build a bare desktop through ShowDesktop, which starts a clock at normal speed and
 * records each scene load in loadedScenes, so a return to the menu shows up as a recorded name.
 * The last two play a new company instead and check the real scenes, and there the clock member
 * stays null.
 */
#include "journeys/DesktopJourney.h"

#include "interface/desktop/AppsManager.h"
#include "interface/desktop/CircularMenu.h"

namespace brannoch::testing {

namespace {
// The wait after a tap that opens or closes the ring, long enough for its buttons to be in place
// before they are looked up or clicked.
constexpr double Settle = 1.5;
}

TEST_F(DesktopJourney, ATapOpensTheRingAndAnAppPausesTheGameUntilItCloses)
{
    ShowDesktop({ "News", "Creation" });
    EXPECT_EQ(Find("launcherRing"), nullptr);
    ClickAt({ 600, 400 });
    Advance(Settle);
    ASSERT_NE(Find("launcherRing"), nullptr);
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedNormal) << "the ring does not pause";
    // Only the apps that are registered have a button.
    EXPECT_NE(Find("ringButton0"), nullptr);
    // The number in a button's name is the app's place in CircularMenu::Keys, not its place among
    // the registered apps: with two apps registered, the buttons are 0 and 5.
    EXPECT_NE(Find("ringButton5"), nullptr);
    EXPECT_EQ(Find("ringButton1"), nullptr);
    EXPECT_EQ(Find("desktopHint"), nullptr);

    Click("ringTap5");
    Advance(0.6);
    EXPECT_NE(Find("appNews"), nullptr);
    EXPECT_EQ(Find("launcherRing"), nullptr);
    EXPECT_EQ(clock->PanelLayers(), 2);
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedPause);

    // A tap on the open app's page does not reach the desk.
    ClickAt({ 600, 700 });
    // Waits as long as a ring needs to open, so that finding none means the tap was held back and
    // not merely that the ring is late.
    Advance(Settle);
    EXPECT_EQ(Find("launcherRing"), nullptr);

    Click("pageClose");
    Advance(0.8);
    EXPECT_EQ(Find("appNews"), nullptr);
    EXPECT_FALSE(AppsManager::AppOpened());
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedNormal);
}

TEST_F(DesktopJourney, ARingOpenedAtTheEdgeStaysOnTheDesk)
{
    ShowDesktop({ "News", "Creation", "History", "Upgrades" });
    const QSizeF desk = Get("desktop")->size();
    // Both points lie 20 units inside opposite corners, where a ring centred on the tap would
    // stick out over two edges. The four checks below hold for either corner, and the half unit
    // allows for fractional sizes on the far sides.
    for (const QPointF corner : { QPointF(20, 20), QPointF(desk.width() - 20, desk.height() - 20) }) {
        ClickAt(Get("desktop")->mapToScene(corner));
        Advance(Settle);
        QQuickItem* ring = Get("launcherRing");
        ASSERT_NE(ring, nullptr);
        EXPECT_GE(ring->x(), 0);
        EXPECT_GE(ring->y(), 0);
        EXPECT_LE(ring->x() + ring->width(), desk.width() + 0.5);
        EXPECT_LE(ring->y() + ring->height(), desk.height() + 0.5);
        // Taps away from the ring before the next corner, so each round begins with its own tap.
        ClickAt(Get("desktop")->mapToScene(QPointF(desk.width() / 2, desk.height() / 2)));
        Advance(Settle);
    }
}

TEST_F(DesktopJourney, HoldingTheHomeButtonReturnsToTheMainMenuAndAShortHoldDoesNot)
{
    ShowDesktop({ "News" });
    ClickAt({ 960, 400 });
    Advance(Settle);
    ASSERT_NE(Find("launcherHome"), nullptr);
    // A hold of 1.0 is too short and one of 2.0 is enough. The wait after the short hold shows
    // that the count does not run on once the button is released.
    Hold("homeTap", 1.0);
    Advance(1.0);
    EXPECT_TRUE(loadedScenes.empty());
    Hold("homeTap", 2.0);
    // Compares the whole list, so loading the scene twice would fail as well.
    EXPECT_EQ(loadedScenes, (std::vector<std::string> { "SampleScene" }));
}

TEST_F(DesktopJourney, InTheBarLayoutHoldingEscapeReturnsToTheMainMenu)
{
    ShowDesktop({ "News" },
        { CircularMenu::TutorialFinishedKey, CircularMenu::BottomLayoutSettingKey,
            CircularMenu::LayoutSelectionShownKey });
    ASSERT_NE(Find("launcherBar"), nullptr);
    EXPECT_NE(Find("barButton5"), nullptr);
    EXPECT_NE(Find("barHint"), nullptr);
    ClickAt({ 960, 400 });
    Advance(0.5);
    EXPECT_EQ(Find("launcherRing"), nullptr);

    // Press and release are sent separately so that time can advance while the key is down. After
    // 1.0 the hint is up but nothing has loaded, and releasing takes the hint away.
    QTest::keyPress(Window(), Qt::Key_Escape);
    Advance(1.0);
    EXPECT_NE(Find("barHoldHint"), nullptr);
    QTest::keyRelease(Window(), Qt::Key_Escape);
    Advance(0.5);
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_EQ(Find("barHoldHint"), nullptr);

    QTest::keyPress(Window(), Qt::Key_Escape);
    // The hold starts from zero again, and 1.7 is enough by itself.
    Advance(1.7);
    QTest::keyRelease(Window(), Qt::Key_Escape);
    EXPECT_EQ(loadedScenes, (std::vector<std::string> { "SampleScene" }));
}

TEST_F(DesktopJourney, TheLayoutChoiceIsOfferedOnceAndTakesEffect)
{
    // Leaves the layout and shown settings off, which is what brings up the choice. The bar test
    // switches both on to go straight to the bar.
    ShowDesktop({ "News" }, { CircularMenu::TutorialFinishedKey });
    ASSERT_NE(Find("layoutChoice"), nullptr);
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedPause);
    EXPECT_FALSE(Get("layoutConfirmButton")->isEnabled());
    Click("layoutTap1");
    Advance(0.3);
    EXPECT_TRUE(Get("layoutConfirmButton")->isEnabled());
    Click("layoutConfirmButton");
    Advance(0.5);
    EXPECT_EQ(Find("layoutChoice"), nullptr);
    EXPECT_NE(Find("launcherBar"), nullptr);
    // Passes false as the default, so a setting that was never written fails the check.
    EXPECT_TRUE(SavesController::GetBoolSetting(CircularMenu::BottomLayoutSettingKey, false));
    EXPECT_TRUE(SavesController::GetBoolSetting(CircularMenu::LayoutSelectionShownKey, false));
    EXPECT_EQ(clock->SelectedSpeed(), TimeController::SpeedNormal);

    Click("barTap5");
    Advance(0.6);
    EXPECT_NE(Find("appNews"), nullptr);
}

TEST_F(DesktopJourney, InTheGameSceneTheHomeHoldIsTheWayBackToTheMenu)
{
    PlayNewCompany();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Advance(0.5);
    ASSERT_NE(Find("desktopHint"), nullptr);
    ClickAt({ 960, 500 });
    Advance(Settle);
    ASSERT_NE(Find("launcherHome"), nullptr);
    Hold("homeTap", 2.0);
    // Waits for the menu itself, since loadedScenes is filled only after ShowDesktop has connected
    // it.
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    EXPECT_EQ(Find("gameScene"), nullptr);
}

TEST_F(DesktopJourney, ANewStudiosHistoryButtonIsShownLockedUntilItHasSomethingToShow)
{
    PlayNewCompany();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Advance(0.5);
    ClickAt({ 960, 500 });
    Advance(Settle);
    const QString slot = QString::number(AppIndex("History"));
    ASSERT_NE(Find("ringButton" + slot), nullptr);
    // The lock's scale is checked, because an item can exist while still shrunk to nothing.
    EXPECT_GT(Get("ringLock" + slot)->scale(), 0.9);
    EXPECT_FALSE(AppsManager::CheckAppAvailability("History"));
}

} // namespace brannoch::testing
