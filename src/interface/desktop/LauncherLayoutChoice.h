#pragma once

namespace brannoch {

class Animations;
class CircularMenu;

/// The choice between the launcher's two layouts that the player is offered once after the tutorial. While it is
/// shown it holds a pause layer of the clock; the confirm button wakes once a layout is picked.
class LauncherLayoutChoice {
public:
    LauncherLayoutChoice(CircularMenu& menu, Animations& animations);

    void Show();
    void Pick(int option);
    /// A layout is picked and the choice is on screen.
    bool CanConfirm() const { return _option >= 0 && _holdsLayer; }
    /// Closes the choice once the picked layout was applied, and never offers it again.
    void Close();

    /// The picked layout: 0 the ring, 1 the bottom bar, -1 none yet.
    int Option() const { return _option; }
    bool HoldsLayer() const { return _holdsLayer; }

private:
    CircularMenu& _menu;
    Animations& _animations;
    int _option = -1;
    bool _holdsLayer = false;
};

} // namespace brannoch
