#pragma once

#include "interface/animation/AnimatedElement.h"

#include <functional>
#include <string>

namespace brannoch {

/// What the launcher asks of the game around it. A missing answer means: nothing of the kind is running.
struct LauncherServices {
    /// An app is open or the overlay queue holds a panel.
    std::function<bool()> screenBlocked;
    std::function<bool()> hasProject;
    std::function<void()> cancelGameProject;
    std::function<bool()> highlightResearches;
    /// The tutorial page that runs, 0 when none.
    std::function<int()> tutorialPage;
    std::function<bool(int page)> tutorialPageOnScreen;
    std::function<void()> tutorialMoveToNextPage;
    std::function<void(int page)> tutorialTryMoveNextPage;
    std::function<void()> tutorialClosePage;
    std::function<void()> loadMainMenu;
    /// The HUD's own change of layout, run before the launcher's.
    std::function<void()> refreshMainUILayoutMode;
    /// Moves a rectangle (top left, size) into the safe area of the screen.
    std::function<Vec2(Vec2 topLeft, Vec2 size)> clampToSafeArea;
    /// The player's text for a key, capitalised.
    std::function<std::string(const std::string& key)> capText;
};

} // namespace brannoch
