#pragma once

#include <string>

namespace brannoch {

class Animations;
class CircularMenu;

/// The launcher's bottom-bar layout: the app buttons standing in a bar at the foot of the screen, each with its
/// lock, and where an app's submenu opens above the bar.
class LauncherBar {
public:
    LauncherBar(CircularMenu& menu, Animations& animations);

    /// Shows the bar with a button for every unlocked app and a lock on those that cannot open now.
    void Refresh();
    /// The centre of the submenu of an app, under its button but within the bar and its neighbours.
    float SubmenuX(const std::string& key) const;

private:
    CircularMenu& _menu;
    Animations& _animations;
};

} // namespace brannoch
