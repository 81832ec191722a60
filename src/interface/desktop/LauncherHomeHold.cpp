/*
 * Turns long presses into a return to the main menu, with separate paths for the two layouts. In
 * the ring, the load hangs on the home button's delayed scale tween, and releasing stops that
 * tween. In the bar, a countdown timer loads the menu while a per-frame watch can cancel it, and
 * the current source decides whose release counts. Both paths end in LoadMainMenu. Timers are told
 * apart by target and channel: Color for the ring's release delay, Alpha for the bar's countdown
 * and, on its own target, the watch.
 */
#include "interface/desktop/LauncherHomeHold.h"

#include "core/scenes/ScenesController.h"
#include "interface/animation/Animations.h"
#include "interface/audio/Feedback.h"
#include "interface/desktop/AppsManager.h"
#include "interface/desktop/CircularMenu.h"
#include "interface/desktop/LauncherServices.h"
#include "interface/desktop/Motion.h"

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;
} // namespace

LauncherHomeHold::LauncherHomeHold(CircularMenu& menu, Animations& animations, const LauncherServices& services)
    : _menu(menu)
    , _animations(animations)
    , _services(services)
{ }

LauncherHomeHold::~LauncherHomeHold()
{
    Tweener& tweener = _animations.Tweens();
    for (const AnimationTarget* target : { &_timers, &_holdWatch }) {
        for (std::size_t c = 0; c < static_cast<std::size_t>(Channel::Count); ++c)
            tweener.Kill(target->Key(static_cast<Channel>(c)));
    }
}

// A supplied service replaces the scene controller entirely. With neither present, only the click
// feedback happens.
void LauncherHomeHold::LoadMainMenu()
{
    if (_services.loadMainMenu)
        _services.loadMainMenu();
    else if (ScenesController::Exists())
        ScenesController::LoadMainMenu();
    Feedback::Click();
}

void LauncherHomeHold::HomeButtonPointerDown()
{
    _homeButtonHolding = true;
    Tweener& tweener = _animations.Tweens();
    // Cancels the delayed end of an earlier release, which would otherwise clear the holding flag
    // in the middle of this new press.
    tweener.Kill(_timers.Key(Channel::Color));
    if (_menu.homeHoldCg)
        _animations.OpenCG(*_menu.homeHoldCg, 0.25f);
    if (_menu.homeButton) {
        AnimatedElement* home = _menu.homeButton;
        _animations.Stop(*home);
        // The swell waits out the 1.5 seconds and its callback loads the menu. The progress bar
        // only displays the wait and triggers nothing.
        Motion::Scale(
            tweener, *home, { 1.05f, 1.05f, 1.05f }, 0.25f, Ease::OutBack, CircularMenu::HomeHoldDelay, [this, home] {
                Motion::Scale(_animations.Tweens(), *home, { 1, 1, 1 }, 0.2f, Ease::InOutQuad);
                LoadMainMenu();
            });
    }
    if (_menu.homeHoldProgressBar)
        _menu.homeHoldProgressBar(1, CircularMenu::HomeHoldDelay);
}

void LauncherHomeHold::HomeButtonPointerUp()
{
    Tweener& tweener = _animations.Tweens();
    if (_menu.homeHoldCg)
        _animations.CloseCG(*_menu.homeHoldCg, 0.25f);
    tweener.Kill(_timers.Key(Channel::Color));
    // The holding flag outlives the release by 0.25 seconds, so a click arriving in that time is
    // ignored by HomeButtonPointerClick. If the ring is gone by then, the home button is tucked
    // away here, since the press may have kept it in place.
    tweener.Delay(
        _timers.Key(Channel::Color), 0.25f,
        [this] {
            _homeButtonHolding = false;
            if (!_menu.RingShown() && _menu.homeButton) {
                AnimatedElement* home = _menu.homeButton;
                Motion::MoveY(_animations.Tweens(), *home, CircularMenu::HomeHiddenY, 0.5f, Ease::InBack, 0,
                    [home] { home->SetActive(false); });
            }
        },
        _timers.AliveGuard());
    if (_menu.homeButton) {
        // Stopping the pending swell is what cancels the return to the menu.
        _animations.Stop(*_menu.homeButton);
        Motion::Scale(tweener, *_menu.homeButton, { 1, 1, 1 }, 0.25f, Ease::InOutQuad);
    }
    if (_menu.homeHoldProgressBar)
        _menu.homeHoldProgressBar(0, 0.25f);
}

// A click outside a hold only opens and closes the hold display; it loads nothing.
void LauncherHomeHold::HomeButtonPointerClick()
{
    if (_homeButtonHolding || !_menu.homeHoldCg)
        return;
    _animations.OpenCG(*_menu.homeHoldCg, 0.25f);
    _animations.CloseCG(*_menu.homeHoldCg, 0.25f, 0.5f);
}

bool LauncherHomeHold::CanUseBottomModeHomeHold() const
{
    // The service's answer replaces the check for an opened app; the two are not combined.
    const bool blocked = _services.screenBlocked ? _services.screenBlocked() : AppsManager::AppOpened();
    return !blocked && !_menu.SubmenuShown() && !_menu.SubmenuOpened() && !_menu.CancelDialogShown();
}

void LauncherHomeHold::StartBottomModeHomeHold(BottomHomeHoldSource source)
{
    AnimatedElement* holdCg = _menu.bottomHomeHoldCg;
    if (!holdCg || !_menu.bottomHomeHoldProgressBar || source == BottomHomeHoldSource::None)
        return;
    // The first source keeps the hold: a press on the centre during an escape hold is ignored. A
    // second start from the same source passes and restarts the countdown from zero.
    if (_bottomHomeHoldSource != BottomHomeHoldSource::None && _bottomHomeHoldSource != source)
        return;
    _bottomHomeHoldSource = source;
    Tweener& tweener = _animations.Tweens();
    holdCg->SetActive(true);
    _animations.Stop(*holdCg);
    _animations.OpenCG(*holdCg, 0.15f);
    tweener.Kill(_timers.Key(Channel::Alpha));
    tweener.Delay(
        _timers.Key(Channel::Alpha), _menu.bottomHomeHoldDuration,
        [this] {
            // The source is cleared and the watch ended before the load, so the finished hold is
            // no longer seen as running.
            _bottomHomeHoldSource = BottomHomeHoldSource::None;
            _animations.Tweens().Kill(_holdWatch.Key(Channel::Alpha));
            LoadMainMenu();
        },
        _timers.AliveGuard());
    _menu.bottomHomeHoldProgressBar(1, _menu.bottomHomeHoldDuration);
    WatchBottomHold();
}

void LauncherHomeHold::WatchBottomHold()
{
    // While a press runs, each frame checks that it is still allowed: an app that opens stops it.
    Tweener& tweener = _animations.Tweens();
    tweener.Kill(_holdWatch.Key(Channel::Alpha));
    tweener.Every(
        _holdWatch.Key(Channel::Alpha),
        [this](float) {
            // Stopping a hold does not kill the watch; it ends itself here on its next frame.
            if (_bottomHomeHoldSource == BottomHomeHoldSource::None)
                return false;
            // CanUseBottomModeHomeHold also fails for an opened submenu, so that case is exempted:
            // the hold goes on while SubmenuOpened is true. Leaving the bar layout always stops
            // it.
            if (!_menu.IsAlwaysVisibleModeEnabled() || (!_menu.SubmenuOpened() && !CanUseBottomModeHomeHold())) {
                StopBottomModeHomeHold();
                return false;
            }
            return true;
        },
        _holdWatch.AliveGuard());
}

void LauncherHomeHold::StopBottomModeHomeHold()
{
    AnimatedElement* holdCg = _menu.bottomHomeHoldCg;
    if (!holdCg || !_menu.bottomHomeHoldProgressBar)
        return;
    // Remembered before the source is cleared, so that a stop with no hold running and the display
    // already inactive skips the closing animation.
    const bool running = _bottomHomeHoldSource != BottomHomeHoldSource::None;
    _bottomHomeHoldSource = BottomHomeHoldSource::None;
    _animations.Tweens().Kill(_timers.Key(Channel::Alpha));
    if (!running && !holdCg->IsActive())
        return;
    _animations.Stop(*holdCg);
    _animations.CloseCG(*holdCg, 0.25f);
    _menu.bottomHomeHoldProgressBar(0, 0.2f);
}

void LauncherHomeHold::BottomModeCenterHoldPointerDown()
{
    if (_menu.IsAlwaysVisibleModeEnabled() && CanUseBottomModeHomeHold())
        StartBottomModeHomeHold(BottomHomeHoldSource::Center);
}

void LauncherHomeHold::BottomModeCenterHoldPointerUp()
{
    // Only the centre's own hold ends here, so letting go of the centre leaves an escape hold
    // running. EscapeReleased mirrors this.
    if (_menu.IsAlwaysVisibleModeEnabled() && _bottomHomeHoldSource == BottomHomeHoldSource::Center)
        StopBottomModeHomeHold();
}

void LauncherHomeHold::EscapePressed()
{
    if (!_menu.IsAlwaysVisibleModeEnabled())
        return;
    // Closing a submenu uses up the press; a hold needs a new one.
    if (_menu.SubmenuOpened() || _menu.SubmenuShown()) {
        _menu.CloseSubmenu();
        return;
    }
    if (CanUseBottomModeHomeHold())
        StartBottomModeHomeHold(BottomHomeHoldSource::Escape);
}

void LauncherHomeHold::EscapeReleased()
{
    if (_menu.IsAlwaysVisibleModeEnabled() && _bottomHomeHoldSource == BottomHomeHoldSource::Escape)
        StopBottomModeHomeHold();
}

} // namespace brannoch
