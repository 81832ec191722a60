#pragma once

#include "interface/animation/AnimatedElement.h"
#include "interface/audio/AudioData.h"
#include "interface/desktop/LauncherBar.h"
#include "interface/desktop/LauncherHighlights.h"
#include "interface/desktop/LauncherHomeHold.h"
#include "interface/desktop/LauncherLayoutChoice.h"
#include "interface/desktop/LauncherRing.h"
#include "interface/desktop/LauncherServices.h"
#include "interface/desktop/LauncherTutorialGates.h"
#include "interface/desktop/SubmenuOption.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <sigc++/connection.h>
#include <sigc++/trackable.h>
#include <string>
#include <vector>

namespace brannoch {

class Animations;
class App;
class MenuAppButton;
class UIPanel;

/// The desktop's launcher, from which the player opens every app. In the ring layout a tap on the empty desktop
/// pops a ring of app buttons up around the tap, the buttons flying out one after another, with the home button
/// below it; in the bottom-bar layout the buttons stand in a bar at the foot of the screen. An app that is not
/// unlocked has no button, one that cannot be opened now carries a lock, and an app with several ways in offers a
/// small menu of them. The launcher is also the way back to the main menu (a long press) and offers the player the
/// choice between its two layouts once after the tutorial.
///
/// It moves the scene's elements through the animation helper and keeps every timer of its own; the screen only
/// hands it the elements and forwards the player's input. Missing elements are logged and skipped.
class CircularMenu : public sigc::trackable {
public:
    static constexpr const char* BottomLayoutSettingKey = "ui_bottom_layout_enabled";
    static constexpr const char* LayoutSelectionShownKey = "layout_selection_shown";
    static constexpr const char* TutorialFinishedKey = "tutorial_finished";
    static constexpr std::array<const char*, 12> Keys { "Creation", "Researches", "History", "Upgrades", "Employees",
        "News", "Reports", "Marketing", "Companies", "Shop", "Achievements", "Sandbox" };
    /// Where the home button stands below the ring when shown, and where it tucks away.
    static constexpr float HomeShownY = 102.5f;
    static constexpr float HomeHiddenY = -102.5f;
    /// The room the shown home button takes below the ring's lower edge, kept on the desk with the ring.
    static constexpr float HomeRoomBelow = 86.f;
    /// How long the home button must be held before the game returns to the main menu.
    static constexpr float HomeHoldDelay = 1.5f;

    /// Moves a progress bar to a value in the given seconds.
    using ProgressTransition = std::function<void(float value, float time)>;

    /// One ring arrangement: the ring's size and where each button stands, offset from the ring's centre.
    struct ButtonsPanel {
        struct Marker {
            Vec2 position;
            Vec3 scale { 1, 1, 1 };
            /// The scene's marker, hidden once used; may be missing.
            AnimatedElement* element = nullptr;
        };
        Vec2 background;
        std::vector<Marker> buttonPositions;
    };

    /// One entry button of a submenu.
    struct SubmenuButton {
        AnimatedElement* rt = nullptr;
        AnimatedElement* title = nullptr;
        /// Shown with the entry's sprite key as its text.
        AnimatedElement* icon = nullptr;
    };

    using Services = LauncherServices;

    /// The game's own answer whether the research app's button stands out, for launchers made without one; the
    /// game scene's world sets it for as long as it lives.
    static void SetHighlightResearchesSource(std::function<bool()> source);

    /// Becomes the scene's launcher.
    CircularMenu(Animations& animations, Services services);
    ~CircularMenu();
    /// The scene's launcher; none while the desktop is not shown.
    static CircularMenu* Current();
    CircularMenu(const CircularMenu&) = delete;
    CircularMenu& operator=(const CircularMenu&) = delete;

    // The scene's parts. Positions of ring buttons, the home button and the ring's submenu are offsets from the
    // ring's centre; the ring's own position is its top left on the desktop.
    AnimatedElement* ring = nullptr;
    std::vector<MenuAppButton*> buttons;
    std::vector<MenuAppButton*> bottomModeButtons;
    AnimatedElement* creationCancelButton = nullptr;
    AnimatedElement* bottomModeCreationCancelButton = nullptr;
    AnimatedElement* researchesHighlightObject = nullptr;
    AnimatedElement* bottomModeResearchesHighlightObject = nullptr;
    AnimatedElement* submenu = nullptr;
    std::vector<SubmenuButton> submenuButtons;
    AnimatedElement* bottomModeSubmenu = nullptr;
    std::vector<SubmenuButton> bottomModeSubmenuButtons;
    UIPanel* cancelDevelopmentPanel = nullptr;
    AnimatedElement* homeButton = nullptr;
    AnimatedElement* tooltip = nullptr;
    AnimatedElement* bottomModeMenuObject = nullptr;
    bool hideHomeButtonInAlwaysVisibleMode = true;
    /// Rectangles whose right edges widen the room for a bar submenu.
    std::vector<AnimatedElement*> bottomModeRightBoundaryRects;
    float bottomModeSubmenuWidth = 600;
    std::vector<ButtonsPanel> buttonsPanels;
    AudioData buttonSound { "click_2", 30, 0.5f };

    // The way back to the main menu and the layout choice.
    AnimatedElement* homeHoldCg = nullptr;
    ProgressTransition homeHoldProgressBar;
    AnimatedElement* bottomHomeHoldCg = nullptr;
    ProgressTransition bottomHomeHoldProgressBar;
    float bottomHomeHoldDuration = 1.5f;
    AnimatedElement* layoutSelectionPanel = nullptr;
    std::array<AnimatedElement*, 2> layoutSelectionOutlines {};
    AnimatedElement* layoutSelectionConfirmCg = nullptr;

    using BottomHomeHoldSource = brannoch::BottomHomeHoldSource;

    /// Once the scene's parts are set: offers the layout choice when it is due.
    void Start();
    /// Once the game data has loaded (again): listens to what changes the buttons and brings them up to date.
    void DataLoaded();
    /// The end of a tutorial, finished or skipped.
    void TutorialFinished();

    void RefreshLayoutMode();
    void RefreshMenuState(bool animate);
    void ShowMenuAtPosition(Vec2 position);
    void HideMenu();
    void CloseSubmenu();
    void CloseSubmenuImmediate();
    void OpenAppClick(const std::string& key);
    void ClickSubmenuButton(int index);
    void OpenCancelProject();
    void CancelProjectConfirmed();
    /// A click on the empty desktop.
    void MenuListenerClick(Vec2 position);

    // The home hold in the ring layout.
    void HomeButtonPointerDown();
    void HomeButtonPointerUp();
    void HomeButtonPointerClick();
    // The long press of the bottom-bar layout.
    bool CanUseBottomModeHomeHold() const;
    void StartBottomModeHomeHold(BottomHomeHoldSource source);
    void StopBottomModeHomeHold();
    void BottomModeCenterHoldPointerDown();
    void BottomModeCenterHoldPointerUp();
    void EscapePressed();
    void EscapeReleased();
    // The layout choice.
    void ShowLayoutSelectionPanel();
    void ClickLayoutSelectionButton(int option);
    void ConfirmLayoutSelection();

    bool IsAlwaysVisibleModeEnabled() const { return _alwaysVisibleBottomMode; }
    bool IsActive() const { return _isActive; }
    bool SubmenuOpened() const { return _submenuOpened; }
    const std::vector<MenuAppButton*>& GetActiveButtons() const;
    AnimatedElement* GetActiveSubmenu() const;
    const std::vector<SubmenuButton>& GetActiveSubmenuButtons() const;
    BottomHomeHoldSource HoldSource() const { return _homeHold.HoldSource(); }
    bool HomeButtonHolding() const { return _homeHold.HomeButtonHolding(); }
    int LayoutSelOption() const { return _layoutChoice.Option(); }
    bool LayoutSelectionShown() const { return _layoutChoice.HoldsLayer(); }
    /// The app whose submenu is shown, or empty.
    const std::string& SubmenuApp() const { return _submenuApp; }
    bool RingShown() const;
    bool SubmenuShown() const;
    bool CancelDialogShown() const;

private:
    bool TutorialFinishedSetting() const;
    void ShowCancelButtons();
    void OpenSubmenu(App& app, const std::string& key, const std::vector<SubmenuOption>& entries);
    void StartupRefresh();

    Animations& _animations;
    Services _services;
    /// Ends the launcher's own timers when it is destroyed.
    AnimationTarget _startup;
    LauncherTutorialGates _tutorial { _services };
    LauncherHomeHold _homeHold { *this, _animations, _services };
    LauncherLayoutChoice _layoutChoice { *this, _animations };
    LauncherBar _bar { *this, _animations };
    LauncherRing _ring { *this, _animations, _services, _tutorial };
    LauncherHighlights _highlights { *this, _services };

    bool _alwaysVisibleBottomMode = false;
    bool _isActive = false;
    bool _submenuOpened = false;
    std::string _submenuApp;
    Vec2 _lastMenuPosition;
    std::vector<sigc::connection> _dataListeners;
    sigc::connection _daily;
};

} // namespace brannoch
