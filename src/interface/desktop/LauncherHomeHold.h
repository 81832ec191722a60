#pragma once

#include "interface/animation/AnimationTarget.h"

namespace brannoch {

class Animations;
class CircularMenu;
struct LauncherServices;

/// What holds the launcher's way back to the main menu in the bottom-bar layout.
enum class BottomHomeHoldSource { None = 0, Escape = 1, Center = 2 };

/// The launcher's way back to the main menu: a long press on the ring's home button, or in the bottom-bar layout on
/// the bar's centre or the escape key, fills a bar and then leaves the game. Letting go before the end, or an app
/// that opens meanwhile, stops it. It keeps its own timers and ends them when it goes.
class LauncherHomeHold {
public:
    LauncherHomeHold(CircularMenu& menu, Animations& animations, const LauncherServices& services);
    ~LauncherHomeHold();
    LauncherHomeHold(const LauncherHomeHold&) = delete;
    LauncherHomeHold& operator=(const LauncherHomeHold&) = delete;

    // The ring layout.
    void HomeButtonPointerDown();
    void HomeButtonPointerUp();
    void HomeButtonPointerClick();
    bool HomeButtonHolding() const { return _homeButtonHolding; }

    // The bottom-bar layout.
    bool CanUseBottomModeHomeHold() const;
    void StartBottomModeHomeHold(BottomHomeHoldSource source);
    void StopBottomModeHomeHold();
    void BottomModeCenterHoldPointerDown();
    void BottomModeCenterHoldPointerUp();
    void EscapePressed();
    void EscapeReleased();
    BottomHomeHoldSource HoldSource() const { return _bottomHomeHoldSource; }

    void LoadMainMenu();

private:
    void WatchBottomHold();

    CircularMenu& _menu;
    Animations& _animations;
    const LauncherServices& _services;
    AnimationTarget _timers;
    AnimationTarget _holdWatch;
    bool _homeButtonHolding = false;
    BottomHomeHoldSource _bottomHomeHoldSource = BottomHomeHoldSource::None;
};

} // namespace brannoch
