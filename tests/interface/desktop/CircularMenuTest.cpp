/*
 * Checks the launcher in its two layouts: a ring that appears around a tap and a bar that stays
 * visible. A click on a button goes from the menu to the app register, where it opens an app, or
 * to a submenu when the app has entries of its own. The fixture builds apps, buttons and fake
 * elements in the order of one key list and hands the menu callbacks that count or record what it
 * asks for. Saved settings choose the layout, so they have to be written before the menu reads
 * them. Most checks depend on how much time has been run since the last action.
 */
#include "interface/desktop/CircularMenu.h"
#include "interface/desktop/DesktopFixture.h"
#include "interface/desktop/MenuAppButton.h"
#include "interface/panels/UIPanel.h"

#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace brannoch::testing {

namespace {

/// A button of the launcher with its lock.
struct ButtonParts {
    explicit ButtonParts(Animations& animations)
        : entry(animations)
    {
        entry.button = &button;
        entry.locker = &locker;
        entry.lockerIcon = &icon;
    }
    FakeElement button;
    FakeElement locker;
    FakeElement icon;
    // Points to the elements above, so it is declared last and destroyed before them.
    MenuAppButton entry;
};

// Sets up a complete menu with both layouts; the ring is in use unless a test calls UseBar.
class CircularMenuTest : public DesktopFixture {
protected:
    CircularMenuTest()
    {
        // One index stands for the same key in the key list, the apps and both rows of buttons,
        // and the tests rely on that match.
        for (const char* key : CircularMenu::Keys)
            apps.push_back(std::make_unique<TestApp>(key, animations));
        for (auto* list : { &ringParts, &barParts }) {
            for (std::size_t i = 0; i < CircularMenu::Keys.size(); ++i)
                list->emplace_back(animations);
        }
        CircularMenu::Services services;
        services.loadMainMenu = [this] { ++mainMenuLoads; };
        services.tutorialPage = [this] { return tutorialPage; };
        services.tutorialMoveToNextPage = [this] { ++tutorialMoves; };
        services.hasProject = [] { return false; };
        services.capText = [](const std::string& key) { return "Cap " + key; };
        // The desk is a 1920 x 1080 canvas, all of it safe.
        services.clampToSafeArea = [](Vec2 topLeft, Vec2 size) {
            // Keeps the whole rectangle on the desk: a ring 120 wide gets a left edge of 1800 at
            // most.
            return Vec2 { std::clamp(topLeft.x, 0.f, 1920 - size.x), std::clamp(topLeft.y, 0.f, 1080 - size.y) };
        };
        menu = std::make_unique<CircularMenu>(animations, services);
        ring.active = false;
        submenu.active = false;
        barSubmenu.active = false;
        home.active = false;
        menu->ring = &ring;
        menu->homeButton = &home;
        menu->submenu = &submenu;
        menu->bottomModeSubmenu = &barSubmenu;
        menu->bottomModeMenuObject = &bar;
        bar.active = false;
        // There are three places for submenu entries, so a submenu with two must leave the last
        // one hidden.
        for (FakeElement& entry : entries)
            menu->submenuButtons.push_back({ &entry, nullptr, nullptr });
        for (ButtonParts& parts : ringParts)
            menu->buttons.push_back(&parts.entry);
        for (std::size_t i = 0; i < barParts.size(); ++i) {
            // The bar buttons stand 100 apart, from 0 to 1100; the submenu placement test counts
            // on this spacing.
            barParts[i].button.position = { static_cast<float>(i) * 100, 0 };
            menu->bottomModeButtons.push_back(&barParts[i].entry);
        }
        // One arrangement for each count of buttons, its size telling it apart.
        for (int n = 1; n <= 12; ++n) {
            // For n buttons the background measures n * 10 and button b sits at (b, -200). A test
            // can thus read from a size which arrangement was taken, and from a position which
            // place a button got.
            CircularMenu::ButtonsPanel panel;
            panel.background = { static_cast<float>(n * 10), static_cast<float>(n * 10) };
            for (int b = 0; b < n; ++b)
                panel.buttonPositions.push_back({ { static_cast<float>(b), -200 }, { 1, 1, 1 }, nullptr });
            menu->buttonsPanels.push_back(panel);
        }
        menu->homeHoldCg = &homeHint;
        // Keeps each request as a pair of target value and duration, so a test can look at the
        // latest one.
        menu->homeHoldProgressBar = [this](float value, float time) { homeProgress.push_back({ value, time }); };
        menu->bottomHomeHoldCg = &barHint;
        menu->bottomHomeHoldProgressBar = [this](float value, float time) { barProgress.push_back({ value, time }); };
        menu->layoutSelectionPanel = &layoutPanel;
        menu->layoutSelectionOutlines = { &ringOutline, &barOutline };
        menu->layoutSelectionConfirmCg = &confirm;
        layoutPanel.active = false;
    }

    // An unknown key gives an index past the end, and at() then throws instead of reading beyond
    // the list. The app must also still exist, as a test may have reset its pointer.
    TestApp& AppOf(const char* key) { return *apps.at(Index(key)); }
    static std::size_t Index(const std::string& key)
    {
        return static_cast<std::size_t>(
            std::find(CircularMenu::Keys.begin(), CircularMenu::Keys.end(), key) - CircularMenu::Keys.begin());
    }
    void UseBar()
    {
        // Both settings are stored first, so that RefreshLayoutMode finds them when it picks the
        // layout.
        saves.SetBoolSetting(CircularMenu::TutorialFinishedKey, true);
        saves.SetBoolSetting(CircularMenu::BottomLayoutSettingKey, true);
        menu->RefreshLayoutMode();
    }
    void GiveSubmenu(const char* key, int entriesCount)
    {
        // Each entry records its own number when it runs. A second call for the same key adds to
        // the entries already there.
        for (int i = 0; i < entriesCount; ++i)
            AppOf(key).submenu.push_back({ "entry_" + std::to_string(i), "icon", [this, i] { chosen.push_back(i); } });
    }

    std::vector<std::unique_ptr<TestApp>> apps;
    // The menu keeps pointers to these parts, and each entry points into its own part. Appending
    // to a deque leaves existing elements where they are, while a growing vector would move them.
    std::deque<ButtonParts> ringParts;
    std::deque<ButtonParts> barParts;
    FakeElement ring, home, submenu, barSubmenu, bar, homeHint, barHint, layoutPanel, ringOutline, barOutline, confirm;
    std::array<FakeElement, 3> entries;
    std::vector<std::pair<float, float>> homeProgress;
    std::vector<std::pair<float, float>> barProgress;
    std::vector<int> chosen;
    int mainMenuLoads = 0;
    int tutorialPage = 0;
    int tutorialMoves = 0;
    // Declared last and so destroyed first, while the elements and buttons it points to still
    // exist.
    std::unique_ptr<CircularMenu> menu;
};

TEST_F(CircularMenuTest, TheRingTakesTheArrangementOfItsUnlockedCount)
{
    struct Case {
        std::size_t unlocked;
        float size;
    };
    // With nothing unlocked there is no arrangement of 0 buttons, so the first one is used and the
    // size is 10.
    for (const Case c : { Case { 5, 50 }, Case { 12, 120 }, Case { 0, 10 } }) {
        for (std::size_t i = 0; i < apps.size(); ++i)
            apps[i]->unlocked = i < c.unlocked;
        menu->ShowMenuAtPosition({ 500, 400 });
        EXPECT_FLOAT_EQ(ring.size.x, c.size) << c.unlocked;
        // The ring is centred on the tap from left to right: a width of 50 puts its left edge at
        // 475.
        EXPECT_FLOAT_EQ(ring.position.x + ring.size.x / 2, 500) << c.unlocked;
        for (std::size_t i = 0; i < apps.size(); ++i)
            EXPECT_EQ(ringParts[i].button.active, i < c.unlocked) << c.unlocked << " " << i;
        menu->HideMenu();
        // Lets the hiding finish, so that the next case opens from a hidden ring.
        Run(0.6);
    }
    // More unlocked buttons than arrangements: the last one.
    menu->buttonsPanels.resize(3);
    for (auto& app : apps)
        app->unlocked = true;
    menu->ShowMenuAtPosition({ 500, 400 });
    EXPECT_FLOAT_EQ(ring.size.x, 30);
}

TEST_F(CircularMenuTest, ATapNearTheDesksEdgeKeepsTheRingAndItsHomeButtonOnTheDesk)
{
    for (auto& app : apps)
        app->unlocked = true;
    menu->ShowMenuAtPosition({ 1900, 1070 });
    // Centred on 1900, a ring 120 wide would reach 1960, so it moves left. Below it, room for the
    // home button is kept as well.
    EXPECT_FLOAT_EQ(ring.position.x + ring.size.x, 1920);
    EXPECT_FLOAT_EQ(ring.position.y + ring.size.y + CircularMenu::HomeRoomBelow, 1080);
    menu->HideMenu();
    Run(0.6);
    menu->ShowMenuAtPosition({ 10, 10 });
    // Here centring would give a left edge of 10 - 60 = -50, which is moved to 0.
    EXPECT_FLOAT_EQ(ring.position.x, 0);
    EXPECT_FLOAT_EQ(ring.position.y, 0);
}

TEST_F(CircularMenuTest, ButtonsFlyOutOneAfterAnotherAndTheHomeButtonRisesLast)
{
    menu->ShowMenuAtPosition({ 960, 540 });
    EXPECT_TRUE(ring.active);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_FLOAT_EQ(ringParts[0].button.scale.x, 0);
    // The checks close in on each start from both sides. The first button begins between 0.19 and
    // 0.22 and the twelfth between 0.74 and 0.77, which fits a start at 0.2 with steps of 0.05:
    // 0.2 + 11 * 0.05 = 0.75.
    Run(0.19);
    EXPECT_FLOAT_EQ(ringParts[0].button.scale.x, 0);
    Run(0.03);
    EXPECT_GT(ringParts[0].button.scale.x, 0);
    EXPECT_FLOAT_EQ(ringParts[1].button.scale.x, 0);
    Run(0.74 - 0.22);
    EXPECT_FLOAT_EQ(ringParts[11].button.scale.x, 0);
    Run(0.03);
    EXPECT_GT(ringParts[11].button.scale.x, 0);
    const float tucked = home.position.y;
    // The differences keep the total time readable: this brings it from 0.77 to 0.79, just before
    // the home button starts to move.
    Run(0.79 - 0.77);
    EXPECT_FLOAT_EQ(home.position.y, tucked);
    Run(0.03);
    EXPECT_NE(home.position.y, tucked);
    Run(1);
    EXPECT_FLOAT_EQ(home.position.y, CircularMenu::HomeShownY);
    EXPECT_EQ(ringParts[3].button.position, (Vec2 { 3, -200 }));
}

TEST_F(CircularMenuTest, LockedAppsAreRefusedAndHiddenOnesSkipTheirPlace)
{
    // The two flags differ on the ring: an app that is not available keeps its button and shows a
    // lock, while one that is not unlocked has no button at all.
    AppOf("History").available = false;
    AppOf("Researches").unlocked = false;
    menu->ShowMenuAtPosition({ 960, 540 });
    Run(1);
    EXPECT_FALSE(ringParts[1].button.active);
    EXPECT_FLOAT_EQ(ringParts[Index("History")].locker.scale.x, 1);
    EXPECT_FLOAT_EQ(ringParts[Index("News")].locker.scale.x, 0);
    // History moved into the place left by the hidden button.
    EXPECT_EQ(ringParts[Index("History")].button.position, (Vec2 { 1, -200 }));

    menu->OpenAppClick("History");
    EXPECT_FALSE(AppsManager::AppOpened());
    // A refused click leaves the ring open for another choice.
    EXPECT_TRUE(ring.active);

    // The icon moves away from its place as an answer to the click and must end exactly where it
    // started, in its plain colour.
    ringParts[Index("History")].entry.LockerClick();
    Run(0.2);
    EXPECT_NE(ringParts[Index("History")].icon.position.x, 0);
    Run(1.5);
    EXPECT_EQ(ringParts[Index("History")].icon.position, (Vec2 {}));
    EXPECT_EQ(ringParts[Index("History")].icon.color, (Rgba { 1, 1, 1, 1 }));
}

TEST_F(CircularMenuTest, AnAppButtonHidesTheRingAndOpensTheApp)
{
    menu->ShowMenuAtPosition({ 960, 540 });
    Run(1);
    menu->OpenAppClick("News");
    // The app opens at once and does not wait for the ring, which is still hiding at this point.
    EXPECT_EQ(AppsManager::OpenedApp(), "News");
    Run(0.6);
    EXPECT_FALSE(ring.active);
    EXPECT_FALSE(home.active);
    EXPECT_FALSE(menu->IsActive());
}

TEST_F(CircularMenuTest, TapsStepBackFromASubmenuToTheRingAndThenHideIt)
{
    GiveSubmenu("Creation", 2);
    menu->MenuListenerClick({ 700, 300 });
    Run(1);
    // This app has two entries, so the click opens its submenu instead of the app.
    menu->OpenAppClick("Creation");
    EXPECT_TRUE(menu->SubmenuOpened());
    Run(0.5);
    EXPECT_FALSE(ring.active);
    EXPECT_TRUE(submenu.active);
    EXPECT_TRUE(entries[0].active);
    EXPECT_TRUE(entries[1].active);
    EXPECT_FALSE(entries[2].active);
    EXPECT_FALSE(AppsManager::AppOpened());

    ring.position = { 0, 0 }; // wherever the ring went, it comes back at the last tap
    // This tap only means a step back. Its own position is ignored, and the ring returns around
    // 700, where it was first opened.
    menu->MenuListenerClick({ 100, 100 });
    EXPECT_FALSE(menu->SubmenuOpened());
    EXPECT_TRUE(ring.active);
    EXPECT_FLOAT_EQ(ring.position.x + ring.size.x / 2, 700);
    Run(1);
    EXPECT_FALSE(submenu.active);

    // With the ring showing and no submenu open, the same tap now hides the menu.
    menu->MenuListenerClick({ 100, 100 });
    Run(0.6);
    EXPECT_FALSE(ring.active);
}

TEST_F(CircularMenuTest, SubmenuEntriesRunTheirActionAndBadIndicesAreLogged)
{
    GiveSubmenu("Creation", 2);
    menu->ShowMenuAtPosition({ 700, 300 });
    menu->OpenAppClick("Creation");
    // Entries count from 0, so this runs the second one; choosing an entry also closes the
    // submenu.
    menu->ClickSubmenuButton(1);
    EXPECT_EQ(chosen, (std::vector<int> { 1 }));
    Run(0.5);
    EXPECT_FALSE(submenu.active);

    menu->OpenAppClick("Creation");
    // Only two entries exist. The index is refused, no action runs, the submenu closes and the
    // mistake is reported.
    menu->ClickSubmenuButton(5);
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_FALSE(submenu.active);
    EXPECT_FALSE(errors.empty());

    // A single entry runs at once.
    AppOf("News").submenu = { { "only", "icon", [this] { chosen.push_back(9); } } };
    menu->OpenAppClick("News");
    // The action takes the place of opening the app, so no app is open afterwards.
    EXPECT_EQ(chosen.back(), 9);
    EXPECT_FALSE(AppsManager::AppOpened());
}

TEST_F(CircularMenuTest, InTheBarASecondClickClosesTheSubmenuAndAnotherAppReplacesIt)
{
    UseBar();
    EXPECT_TRUE(menu->IsAlwaysVisibleModeEnabled());
    EXPECT_TRUE(bar.active);
    GiveSubmenu("Creation", 2);
    GiveSubmenu("History", 3);
    menu->RefreshMenuState(false);
    EXPECT_TRUE(barParts[0].button.active);
    EXPECT_FALSE(ring.active);

    menu->OpenAppClick("Creation");
    EXPECT_TRUE(barSubmenu.active);
    EXPECT_EQ(menu->SubmenuApp(), "Creation");
    // Another app's button exchanges the content directly, without a click in between to close the
    // first submenu.
    menu->OpenAppClick("History");
    EXPECT_EQ(menu->SubmenuApp(), "History");
    EXPECT_TRUE(barSubmenu.active);
    EXPECT_TRUE(menu->SubmenuOpened());
    // The button of the app already shown works as a switch and closes its submenu, while the bar
    // stays.
    menu->OpenAppClick("History");
    EXPECT_FALSE(menu->SubmenuOpened());
    Run(0.5);
    EXPECT_FALSE(barSubmenu.active);
    EXPECT_TRUE(bar.active);
}

TEST_F(CircularMenuTest, TheBarFollowsAppsThatComeAndGo)
{
    UseBar();
    menu->DataLoaded();
    EXPECT_TRUE(barParts[11].button.active);
    // Destroying the app takes it out of the register, and the bar reacts without any call from
    // this test. Registering an app under the key again brings the button back.
    apps[11].reset();
    EXPECT_FALSE(barParts[11].button.active);
    apps[11] = std::make_unique<TestApp>("Sandbox", animations);
    EXPECT_TRUE(barParts[11].button.active);
}

TEST_F(CircularMenuTest, ABarSubmenuStaysWithinTheBar)
{
    UseBar();
    GiveSubmenu("Creation", 2);
    GiveSubmenu("Shop", 2);
    GiveSubmenu("Upgrades", 2);
    menu->RefreshMenuState(false);
    barSubmenu.size = { 600, 200 };
    menu->OpenAppClick("Creation");
    // The bar runs from 0 to 1200: a submenu 600 wide centred on the first button (50) or the tenth (950) is
    // moved in until it fits.
    EXPECT_FLOAT_EQ(barSubmenu.position.x, 0);
    menu->OpenAppClick("Shop");
    // Left to themselves the submenus would start at 50 - 300 = -250 and 950 - 300 = 650. The
    // limits are 0 and 1200 - 600 = 600.
    EXPECT_FLOAT_EQ(barSubmenu.position.x, 600);
    // Closes the open submenu, so that the next one opens afresh with the new size.
    menu->OpenAppClick("Shop");
    barSubmenu.size = { 1400, 200 };
    menu->bottomModeSubmenuWidth = 0;
    menu->OpenAppClick("Upgrades");
    // A submenu wider than the bar cannot fit, so it is centred on the middle of the bar at 600,
    // with half its width of 1400 on either side.
    EXPECT_FLOAT_EQ(barSubmenu.position.x, 600 - 700);
}

TEST_F(CircularMenuTest, DuringTheTutorialsSecondPageOnlyCreationOpens)
{
    // On this page other apps are refused and do not advance the tutorial; opening Creation
    // advances it by one page.
    tutorialPage = 2;
    menu->ShowMenuAtPosition({ 700, 300 });
    menu->OpenAppClick("News");
    EXPECT_FALSE(AppsManager::AppOpened());
    EXPECT_EQ(tutorialMoves, 0);
    menu->OpenAppClick("Creation");
    EXPECT_EQ(AppsManager::OpenedApp(), "Creation");
    EXPECT_EQ(tutorialMoves, 1);
}

TEST_F(CircularMenuTest, TheHomeButtonReturnsToTheMenuOnlyAfterAFullHold)
{
    menu->ShowMenuAtPosition({ 700, 300 });
    Run(1.5);
    menu->HomeButtonPointerDown();
    EXPECT_EQ(homeProgress.back(), (std::pair<float, float> { 1, 1.5f }));
    // The progress bar is full after 1.5, but the menu loads only a little later. Letting go at
    // 1.6 therefore still cancels.
    Run(1.6);
    menu->HomeButtonPointerUp();
    EXPECT_EQ(homeProgress.back(), (std::pair<float, float> { 0, 0.25f }));
    // Waits well past the loading time to show that a cancelled hold does not take effect late.
    Run(2);
    EXPECT_EQ(mainMenuLoads, 0);
    EXPECT_FALSE(menu->HomeButtonHolding());

    menu->HomeButtonPointerDown();
    // The new hold counts from its own start, and loading falls between 1.7 and 1.8.
    Run(1.7);
    EXPECT_EQ(mainMenuLoads, 0);
    Run(0.1);
    EXPECT_EQ(mainMenuLoads, 1);
}

TEST_F(CircularMenuTest, TheBarsLongPressFollowsItsOwnSource)
{
    UseBar();
    menu->EscapePressed();
    EXPECT_EQ(menu->HoldSource(), CircularMenu::BottomHomeHoldSource::Escape);
    // The press on the centre comes while Escape is already holding. Neither it nor its release
    // may take over or end that hold.
    menu->BottomModeCenterHoldPointerDown();
    menu->BottomModeCenterHoldPointerUp();
    EXPECT_EQ(menu->HoldSource(), CircularMenu::BottomHomeHoldSource::Escape);
    Run(1);
    // Released after 1 of the needed 1.5, so the progress runs back to 0 and nothing loads.
    menu->EscapeReleased();
    EXPECT_EQ(menu->HoldSource(), CircularMenu::BottomHomeHoldSource::None);
    EXPECT_EQ(barProgress.back(), (std::pair<float, float> { 0, 0.2f }));
    Run(1);
    EXPECT_EQ(mainMenuLoads, 0);

    menu->EscapePressed();
    // In the bar the menu loads as soon as the 1.5 are over, without the extra wait of the ring's
    // home button.
    Run(1.49);
    EXPECT_EQ(mainMenuLoads, 0);
    Run(0.02);
    EXPECT_EQ(mainMenuLoads, 1);
}

TEST_F(CircularMenuTest, AnAppThatOpensStopsTheLongPressAtTheNextFrame)
{
    UseBar();
    menu->BottomModeCenterHoldPointerDown();
    EXPECT_EQ(menu->HoldSource(), CircularMenu::BottomHomeHoldSource::Center);
    AppsManager::OpenApp("News");
    // Nobody releases the press here. One short run is enough for the menu to notice the open app
    // and drop the hold.
    Run(0.02);
    EXPECT_EQ(menu->HoldSource(), CircularMenu::BottomHomeHoldSource::None);
    Run(2);
    EXPECT_EQ(mainMenuLoads, 0);
    // Blocked: a new press does not start.
    menu->EscapePressed();
    EXPECT_EQ(menu->HoldSource(), CircularMenu::BottomHomeHoldSource::None);
}

TEST_F(CircularMenuTest, TheLayoutChoiceHoldsTheClockUntilConfirmed)
{
    saves.SetBoolSetting(CircularMenu::TutorialFinishedKey, true);
    menu->TutorialFinished();
    EXPECT_TRUE(layoutPanel.active);
    // The confirm button stays dimmed until a layout has been chosen.
    EXPECT_FLOAT_EQ(confirm.alpha, 0.2f);
    EXPECT_EQ(Layers(), 1);
    menu->ConfirmLayoutSelection(); // nothing chosen yet
    EXPECT_EQ(Layers(), 1);

    // The choice can still be changed before it is confirmed. The last click counts: 1 is the bar
    // and 0 the ring.
    menu->ClickLayoutSelectionButton(1);
    menu->ClickLayoutSelectionButton(0);
    Run(0.5);
    EXPECT_FALSE(barOutline.active);
    EXPECT_TRUE(ringOutline.active);
    EXPECT_FLOAT_EQ(confirm.alpha, 1);

    menu->ConfirmLayoutSelection();
    // The second confirmation must not give back another layer.
    menu->ConfirmLayoutSelection();
    Run(0.5);
    EXPECT_FALSE(layoutPanel.active);
    EXPECT_EQ(Layers(), 0);
    EXPECT_EQ(Speed(), TimeController::SpeedNormal);
    // The fallback passed here is the opposite of the expected answer, so the check passes only if
    // the setting was really stored. The next line does the same with false.
    EXPECT_FALSE(saves.GetBoolSetting(CircularMenu::BottomLayoutSettingKey, true));
    EXPECT_TRUE(saves.GetBoolSetting(CircularMenu::LayoutSelectionShownKey, false));
    EXPECT_FALSE(menu->IsAlwaysVisibleModeEnabled());

    // Offered once only.
    menu->TutorialFinished();
    EXPECT_FALSE(layoutPanel.active);
}

TEST_F(CircularMenuTest, ChoosingTheBarSwitchesTheLayout)
{
    saves.SetBoolSetting(CircularMenu::TutorialFinishedKey, true);
    // The choice is also offered at the start when the tutorial was finished earlier.
    menu->Start();
    EXPECT_TRUE(layoutPanel.active);
    menu->ClickLayoutSelectionButton(1);
    menu->ConfirmLayoutSelection();
    EXPECT_TRUE(menu->IsAlwaysVisibleModeEnabled());
    EXPECT_TRUE(bar.active);
    EXPECT_FALSE(home.active);
}

TEST_F(CircularMenuTest, TheCancelDialogStepsBackToTheRing)
{
    // Declared before the panel that uses it, so it is destroyed after that panel.
    FakeElement dialog;
    dialog.active = false;
    UIPanel panel(dialog, animations);
    menu->cancelDevelopmentPanel = &panel;
    menu->ShowMenuAtPosition({ 700, 300 });
    menu->OpenCancelProject();
    EXPECT_TRUE(panel.IsEnabled());
    Run(0.5);
    EXPECT_FALSE(ring.active);
    menu->OpenAppClick("News"); // ignored while the dialog shows
    EXPECT_FALSE(AppsManager::AppOpened());
    // The tap closes the dialog and brings the ring back, instead of hiding the whole menu.
    menu->MenuListenerClick({ 10, 10 });
    EXPECT_FALSE(panel.IsEnabled());
    EXPECT_TRUE(ring.active);
}

TEST_F(CircularMenuTest, TheResearchHighlightFollowsTheGameInTheLayoutInUseOnly)
{
    FakeElement ringGlow, barGlow;
    ringGlow.active = false;
    barGlow.active = true;
    menu->researchesHighlightObject = &ringGlow;
    menu->bottomModeResearchesHighlightObject = &barGlow;
    bool due = true;
    // The source belongs to the class, not to one menu, so it would outlast this test. It reads a
    // local variable by reference.
    CircularMenu::SetHighlightResearchesSource([&due] { return due; });
    // Clears the source when the test is left, even early. Declared after the variable the source
    // reads, it runs before that variable is gone.
    struct Reset {
        ~Reset() { CircularMenu::SetHighlightResearchesSource({}); }
    } reset;

    menu->ShowMenuAtPosition({ 700, 300 });
    EXPECT_TRUE(ringGlow.active);
    EXPECT_FALSE(barGlow.active);
    // From here the highlight has to move from the ring to the bar.
    UseBar();
    menu->RefreshMenuState(false);
    EXPECT_TRUE(barGlow.active);
    EXPECT_FALSE(ringGlow.active) << "the ring's highlight goes with the ring";
    due = false;
    // The refresh asks the source again and turns the highlight off once it answers false.
    menu->RefreshMenuState(false);
    EXPECT_FALSE(barGlow.active);
}

} // namespace

} // namespace brannoch::testing
