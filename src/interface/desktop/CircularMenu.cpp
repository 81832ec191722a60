/*
 * Drives the desktop's launcher in its two layouts, a ring that opens where the player clicks and
 * a bar that stays visible. `_alwaysVisibleBottomMode` chooses between them, and the GetActive
 * helpers pick the matching elements, so the submenu code serves both. Data events, the daily
 * update and changes in the app register all lead to RefreshMenuState, which redraws whichever
 * layout is in use. A click on an app button goes through OpenAppClick, which opens the app, runs
 * its single entry or unfolds a submenu. HideMenu goes back one level at a time. Holding the home
 * button, the tutorial and the layout choice are passed on to helper objects.
 */
#include "interface/desktop/CircularMenu.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/audio/Feedback.h"
#include "interface/desktop/App.h"
#include "interface/desktop/AppsManager.h"
#include "interface/desktop/LauncherParts.h"
#include "interface/desktop/MenuAppButton.h"
#include "interface/desktop/Motion.h"
#include "interface/panels/UIPanel.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

CircularMenu* instance = nullptr;
} // namespace

void CircularMenu::SetHighlightResearchesSource(std::function<bool()> source)
{
    LauncherHighlights::SetResearchesSource(std::move(source));
}

CircularMenu::CircularMenu(Animations& animations, Services services)
    : _animations(animations)
    , _services(std::move(services))
{
    // The latest launcher made is the current one.
    instance = this;
}

CircularMenu* CircularMenu::Current()
{
    return instance;
}

CircularMenu::~CircularMenu()
{
    // A new launcher may have been made before this one goes; its registration must stay.
    if (instance == this)
        instance = nullptr;
    // These signals outlive the launcher, and their listeners capture `this`, so they have to be
    // cut here.
    for (sigc::connection& listener : _dataListeners)
        listener.disconnect();
    _daily.disconnect();
    Tweener& tweener = _animations.Tweens();
    for (std::size_t c = 0; c < static_cast<std::size_t>(Channel::Count); ++c)
        tweener.Kill(_startup.Key(static_cast<Channel>(c)));
}

// ---- Settings and services -------------------------------------------------------------------------------------

bool CircularMenu::TutorialFinishedSetting() const
{
    // Without a saves controller the tutorial counts as unfinished, which also keeps
    // RefreshLayoutMode from reading settings through it.
    return SavesController::Exists() && SavesController::GetBoolSetting(TutorialFinishedKey, false);
}

// ---- Start and refresh -----------------------------------------------------------------------------------------

void CircularMenu::Start()
{
    // The `connected` check keeps a repeated Start from adding a second daily refresh.
    if (TimeController::Exists() && !_daily.connected())
        _daily = TimeController::Instance().dailyUpdateEndedEvent.connect([this] { RefreshMenuState(false); });
    // Offers the layout choice to a player who has finished the tutorial but has not been shown
    // it; during the tutorial, TutorialFinished does this instead.
    if (SavesController::Exists() && !SavesController::GetBoolSetting(LayoutSelectionShownKey, false)
        && TutorialFinishedSetting())
        ShowLayoutSelectionPanel();
}

void CircularMenu::TutorialFinished()
{
    if (SavesController::Exists() && !SavesController::GetBoolSetting(LayoutSelectionShownKey, false))
        ShowLayoutSelectionPanel();
}

void CircularMenu::DataLoaded()
{
    // A further load replaces the listeners; otherwise one change of balance would refresh the
    // launcher once for every load.
    for (sigc::connection& listener : _dataListeners)
        listener.disconnect();
    _dataListeners.clear();
    _dataListeners.push_back(
        FinancesController::OnBalanceChanged().connect([this](std::int64_t) { RefreshMenuState(false); }));
    _dataListeners.push_back(
        CompanyDataController::APP_MENU_STATE_CHANGED_EVENT().connect([this] { RefreshMenuState(false); }));
    _dataListeners.push_back(AppsManager::OnAppsChanged().connect([this] { RefreshMenuState(false); }));
    // The layout comes first, because RefreshMenuState decides by it whether to redraw the bar or
    // the ring.
    RefreshLayoutMode();
    RefreshMenuState(false);
    StartupRefresh();
}

void CircularMenu::StartupRefresh()
{
    // The scene's layout settles over its first frames; the buttons follow it until it stands.
    Tweener& tweener = _animations.Tweens();
    tweener.Kill(_startup.Key(Channel::Alpha));
    // Shared, because a value captured by this lambda could not be changed in it. The first 14
    // calls return true to go on; the fifteenth returns false and leaves one last refresh for 0.15
    // s later.
    auto frames = std::make_shared<int>(0);
    tweener.Every(
        _startup.Key(Channel::Alpha),
        [this, frames, &tweener](float) {
            RefreshLayoutMode();
            RefreshMenuState(false);
            if (++*frames < 15)
                return true;
            tweener.Delay(
                _startup.Key(Channel::Alpha), 0.15f,
                [this] {
                    RefreshLayoutMode();
                    RefreshMenuState(false);
                },
                _startup.AliveGuard());
            return false;
        },
        _startup.AliveGuard());
}

// Brings the launcher in line with the saved setting and does nothing when it already is, so it
// can be called on every frame. The bar needs a finished tutorial as well as the setting.
void CircularMenu::RefreshLayoutMode()
{
    const bool wanted = TutorialFinishedSetting() && SavesController::GetBoolSetting(BottomLayoutSettingKey, false);
    if (wanted == _alwaysVisibleBottomMode)
        return;
    if (wanted) {
        _alwaysVisibleBottomMode = true;
        _submenuOpened = false;
        LauncherParts::SetShown(bottomModeSubmenu ? bottomModeSubmenu : submenu, false);
        if (CancelDialogShown())
            cancelDevelopmentPanel->DisablePanel();
        LauncherParts::SetShown(tooltip, false);
        _isActive = true;
        LauncherParts::SetShown(ring, false);
        LauncherParts::SetShown(bottomModeMenuObject, true);
    } else {
        // Cleared before HideMenu, which would otherwise take its bar branch and show the bar
        // again.
        _alwaysVisibleBottomMode = false;
        _homeHold.StopBottomModeHomeHold();
        LauncherParts::SetShown(bottomModeMenuObject, false);
        HideMenu();
    }
}

void CircularMenu::ShowCancelButtons()
{
    // An empty service falls back to the company data. The button of the layout not in use is
    // hidden even while a project runs.
    const bool project = _services.hasProject ? _services.hasProject() : CompanyDataController::HasProject();
    LauncherParts::SetShown(_alwaysVisibleBottomMode ? bottomModeCreationCancelButton : creationCancelButton, project);
    LauncherParts::SetShown(_alwaysVisibleBottomMode ? creationCancelButton : bottomModeCreationCancelButton, false);
}

void CircularMenu::RefreshMenuState(bool animate)
{
    // A closed ring is not redrawn; ShowMenuAtPosition refreshes it when it opens.
    if (!RingShown() && !_alwaysVisibleBottomMode)
        return;
    ShowCancelButtons();
    _highlights.Refresh();

    if (_alwaysVisibleBottomMode)
        _bar.Refresh();
    else
        _ring.Refresh(animate);

    if (_alwaysVisibleBottomMode && hideHomeButtonInAlwaysVisibleMode && homeButton) {
        // A running animation is stopped first, so that it does not go on moving the hidden
        // button.
        _animations.Stop(*homeButton);
        homeButton->SetActive(false);
    }
}

// ---- The ring --------------------------------------------------------------------------------------------------

bool CircularMenu::RingShown() const
{
    return LauncherParts::Shown(ring);
}

bool CircularMenu::SubmenuShown() const
{
    return LauncherParts::Shown(GetActiveSubmenu());
}

bool CircularMenu::CancelDialogShown() const
{
    return cancelDevelopmentPanel && cancelDevelopmentPanel->IsEnabled();
}

void CircularMenu::ShowMenuAtPosition(Vec2 position)
{
    if (_alwaysVisibleBottomMode) {
        RefreshMenuState(false);
        return;
    }
    if (RingShown())
        return;
    // Kept for HideMenu, which reopens the ring here after a submenu or the cancel dialog.
    _lastMenuPosition = position;
    LauncherParts::SetShown(tooltip, false);
    ShowCancelButtons();
    _isActive = true;
    if (ring) {
        _animations.Stop(*ring);
        // The ring must be active before the refresh below, which returns early while the ring is
        // hidden.
        ring->SetActive(true);
        _ring.Place(position);
    }
    RefreshMenuState(true);
    _tutorial.RingOpened();
}

// Goes back one level. In the ring layout an open cancel dialog or submenu closes and the ring
// returns; just when neither is open does the ring itself shrink away. In the bar layout the
// dialog and the submenu close and the bar stays.
void CircularMenu::HideMenu()
{
    Tweener& tweener = _animations.Tweens();
    if (_alwaysVisibleBottomMode) {
        LauncherParts::SetShown(bottomModeMenuObject, true);
        if (CancelDialogShown())
            cancelDevelopmentPanel->DisablePanel();
        if (_submenuOpened || SubmenuShown())
            CloseSubmenu();
        return;
    }
    if (CancelDialogShown()) {
        cancelDevelopmentPanel->DisablePanel();
    } else if (_submenuOpened || SubmenuShown()) {
        CloseSubmenu();
    } else {
        if (!RingShown())
            return;
        _isActive = false;
        // Copied to a local, so that the end of the animation uses the element without going
        // through the launcher.
        AnimatedElement* shownRing = ring;
        Motion::Scale(
            tweener, *shownRing, { 0, 0, 1 }, 0.3f, Ease::InBack, 0, [shownRing] { shownRing->SetActive(false); });
        if (homeButton) {
            AnimatedElement* home = homeButton;
            _animations.Stop(*home);
            Motion::MoveY(tweener, *home, HomeHiddenY, 0.5f, Ease::InBack, 0, [home] { home->SetActive(false); });
        }
        return;
    }
    // One level back: the ring comes again where it was.
    const bool atOrigin = _lastMenuPosition == Vec2 {};
    Vec2 position = _lastMenuPosition;
    // A position of exactly (0, 0) stands for none remembered, so the centre of the ring is taken:
    // at (100, 200) with a size of 400 by 400 that is (300, 400).
    if (atOrigin && ring)
        position = { ring->Position().x + ring->Size().x / 2, ring->Position().y + ring->Size().y / 2 };
    ShowMenuAtPosition(position);
}

void CircularMenu::CloseSubmenu()
{
    // Cleared at once, while the element stays active until it has shrunk; for those 0.3 s
    // SubmenuShown can still be true.
    _submenuOpened = false;
    AnimatedElement* active = GetActiveSubmenu();
    if (!active)
        return;
    _animations.Stop(*active);
    Motion::Scale(
        _animations.Tweens(), *active, { 0, 0, 1 }, 0.3f, Ease::InBack, 0, [active] { active->SetActive(false); });
}

// For a change of submenu in the bar: the next one uses the same element, so there is no time for
// the closing animation.
void CircularMenu::CloseSubmenuImmediate()
{
    _submenuOpened = false;
    AnimatedElement* active = GetActiveSubmenu();
    if (!active)
        return;
    _animations.Stop(*active);
    active->SetScale({ 0, 0, 1 });
    active->SetActive(false);
}

const std::vector<MenuAppButton*>& CircularMenu::GetActiveButtons() const
{
    // A bar without buttons of its own falls back to the ring's; the submenu helpers below do
    // likewise.
    return _alwaysVisibleBottomMode && !bottomModeButtons.empty() ? bottomModeButtons : buttons;
}

AnimatedElement* CircularMenu::GetActiveSubmenu() const
{
    return _alwaysVisibleBottomMode && bottomModeSubmenu ? bottomModeSubmenu : submenu;
}

const std::vector<CircularMenu::SubmenuButton>& CircularMenu::GetActiveSubmenuButtons() const
{
    return _alwaysVisibleBottomMode && !bottomModeSubmenuButtons.empty() ? bottomModeSubmenuButtons : submenuButtons;
}

// ---- App buttons and submenus ----------------------------------------------------------------------------------

void CircularMenu::OpenAppClick(const std::string& key)
{
    // The tutorial may refuse the click, and then nothing on screen changes.
    if (!_tutorial.LetAppOpen(key))
        return;
    if (CancelDialogShown())
        return;
    // An unknown key passes this check; it ends without a sound at the GetApp check further down,
    // after the menu has been hidden.
    if (!AppsManager::CheckAppAvailability(key)) {
        Feedback::Error();
        return;
    }
    if (_alwaysVisibleBottomMode && SubmenuShown()) {
        // In the bar, a second press on the same app folds its submenu up again, while a press on
        // another app replaces it.
        if (_submenuApp == key) {
            CloseSubmenu();
            Feedback::Click();
            return;
        }
        CloseSubmenuImmediate();
    } else {
        HideMenu();
    }
    App* app = AppsManager::GetApp(key);
    if (!app)
        return;
    const std::vector<SubmenuOption> entries = app->GetSubmenu();
    if (entries.empty()) {
        AppsManager::OpenApp(key);
    } else if (entries.size() == 1) {
        // A single entry is run straight away instead of showing a submenu with one button.
        if (entries.front().onClickEvent)
            entries.front().onClickEvent();
    } else {
        OpenSubmenu(*app, key, entries);
        // OpenSubmenu resets this when it has no element to show, and then there is no click
        // sound.
        if (!_submenuOpened)
            return;
    }
    Feedback::Click();
}

void CircularMenu::OpenSubmenu(App&, const std::string& key, const std::vector<SubmenuOption>& entries)
{
    _submenuApp = key;
    _submenuOpened = true;
    AnimatedElement* active = GetActiveSubmenu();
    // `_submenuOpened` is taken back here, or HideMenu would try to close a submenu that never
    // appeared.
    if (!active) {
        Log::Error("CircularMenu.OpenAppClick: the submenu rectangle is missing");
        _submenuOpened = false;
        return;
    }
    Tweener& tweener = _animations.Tweens();
    _animations.Stop(*active);
    active->SetActive(true);
    active->SetScale({ 1, 1, 1 });
    if (_alwaysVisibleBottomMode) {
        const float x = _bar.SubmenuX(key);
        // Centres the submenu on the app's button: for x = 500 and a width of 200 its left edge is
        // at 400. The height stays as the scene set it.
        active->SetPosition({ x - active->Size().x / 2, active->Position().y });
    } else if (ring) {
        const Vec2 centre { ring->Position().x + ring->Size().x / 2, ring->Position().y + ring->Size().y / 2 };
        active->SetPosition({ centre.x - active->Size().x / 2, centre.y - active->Size().y / 2 });
    }
    const std::vector<SubmenuButton>& list = GetActiveSubmenuButtons();
    for (std::size_t j = 0; j < list.size(); ++j) {
        const SubmenuButton& entry = list[j];
        if (!entry.rt) {
            Log::Error(fmt::format("CircularMenu.OpenAppClick: activeSubmenuButtons[{0}].rt is null", j));
            continue;
        }
        // Buttons beyond the app's entries are hidden, as they may still show those of the app
        // before. Entries beyond the buttons are not shown.
        if (j >= entries.size()) {
            entry.rt->SetActive(false);
            continue;
        }
        // The entries pop in one by one: the first at once, the second after 0.15 s, the third
        // after 0.3 s, each with its sound.
        const float delay = static_cast<float>(j) * 0.15f;
        entry.rt->SetActive(true);
        entry.rt->SetScale({ 0, 0, 1 });
        Motion::Scale(tweener, *entry.rt, { 1, 1, 1 }, 0.25f, Ease::OutQuad, delay);
        tweener.Delay(
            entry.rt->Key(Channel::Text), delay, [this] { buttonSound.Play(); }, entry.rt->AliveGuard());
        const SubmenuOption& option = entries[j];
        if (entry.title) {
            std::string title = option.titleKey;
            if (option.localizeTitle)
                title = _services.capText ? _services.capText(option.titleKey)
                                          : LanguageController::GetCapString(option.titleKey);
            entry.title->SetText(title);
        }
        if (entry.icon)
            entry.icon->SetText(option.iconKey);
    }
}

void CircularMenu::ClickSubmenuButton(int index)
{
    // Each failure ends alike: a line in the log and the submenu hidden without animation.
    const auto fail = [this](const std::string& line) {
        Log::Error(line);
        _submenuOpened = false;
        LauncherParts::SetShown(GetActiveSubmenu(), false);
    };
    const App* app = _submenuApp.empty() ? nullptr : AppsManager::GetApp(_submenuApp);
    if (!app) {
        fail("CircularMenu.ClickSubmenuButton: _submenuApp is null");
        return;
    }
    // The entries are asked for anew, so the index is checked against the app's present list,
    // which may be shorter than the one shown.
    const std::vector<SubmenuOption> entries = app->GetSubmenu();
    if (entries.empty()) {
        fail(fmt::format("CircularMenu.ClickSubmenuButton: GetSubmenu() returned null for app {0}", _submenuApp));
        return;
    }
    // The negative case is tested first, because the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        fail(fmt::format("CircularMenu.ClickSubmenuButton: Invalid submenu button id {0}. Submenu options count = {1}",
            index, entries.size()));
        return;
    }
    // The action belongs to the local copy of the entries, so it stays valid even if it changes
    // the app's own submenu.
    if (const auto& action = entries[static_cast<std::size_t>(index)].onClickEvent)
        action();
    CloseSubmenu();
    Feedback::Click();
}

// ---- The cancel-project dialog and the desktop -----------------------------------------------------------------

void CircularMenu::OpenCancelProject()
{
    if (!_tutorial.LetProjectBeCancelled())
        return;
    // Has to come before the panel is enabled: HideMenu closes an open cancel dialog.
    HideMenu();
    if (cancelDevelopmentPanel)
        cancelDevelopmentPanel->EnablePanel();
}

void CircularMenu::CancelProjectConfirmed()
{
    if (cancelDevelopmentPanel)
        cancelDevelopmentPanel->DisablePanel();
    if (_services.cancelGameProject)
        _services.cancelGameProject();
    else
        CompanyDataController::CancelGameProject();
}

void CircularMenu::MenuListenerClick(Vec2 position)
{
    // In the bar layout a click on the desktop only dismisses what is open. In the ring layout it
    // opens the ring when nothing is shown and otherwise goes back one level.
    if (_alwaysVisibleBottomMode) {
        if (SubmenuShown() || CancelDialogShown())
            HideMenu();
        return;
    }
    if (!RingShown() && !SubmenuShown() && !CancelDialogShown())
        ShowMenuAtPosition(position);
    else
        HideMenu();
}

// ---- The way back to the main menu and the layout choice -----------------------------------------------------

void CircularMenu::HomeButtonPointerDown()
{
    _homeHold.HomeButtonPointerDown();
}

void CircularMenu::HomeButtonPointerUp()
{
    _homeHold.HomeButtonPointerUp();
}

void CircularMenu::HomeButtonPointerClick()
{
    _homeHold.HomeButtonPointerClick();
}

bool CircularMenu::CanUseBottomModeHomeHold() const
{
    return _homeHold.CanUseBottomModeHomeHold();
}

void CircularMenu::StartBottomModeHomeHold(BottomHomeHoldSource source)
{
    _homeHold.StartBottomModeHomeHold(source);
}

void CircularMenu::StopBottomModeHomeHold()
{
    _homeHold.StopBottomModeHomeHold();
}

void CircularMenu::BottomModeCenterHoldPointerDown()
{
    _homeHold.BottomModeCenterHoldPointerDown();
}

void CircularMenu::BottomModeCenterHoldPointerUp()
{
    _homeHold.BottomModeCenterHoldPointerUp();
}

void CircularMenu::EscapePressed()
{
    _homeHold.EscapePressed();
}

void CircularMenu::EscapeReleased()
{
    _homeHold.EscapeReleased();
}

void CircularMenu::ShowLayoutSelectionPanel()
{
    _layoutChoice.Show();
}

void CircularMenu::ClickLayoutSelectionButton(int option)
{
    _layoutChoice.Pick(option);
}

void CircularMenu::ConfirmLayoutSelection()
{
    if (!_layoutChoice.CanConfirm())
        return;
    // Option 1 is the bar; another option means the ring. The setting is written before the
    // refreshes, since RefreshLayoutMode reads it back from the saves.
    SavesController::SetBoolSetting(BottomLayoutSettingKey, _layoutChoice.Option() == 1);
    if (_services.refreshMainUILayoutMode)
        _services.refreshMainUILayoutMode();
    RefreshLayoutMode();
    RefreshMenuState(false);
    _layoutChoice.Close();
}

} // namespace brannoch
