#pragma once

#include "interface/hud/BackgroundWork.h"

#include <string>

namespace brannoch {

/// What the HUD needs of the game around it: whether an app of the desktop is open, the studio's research points,
/// the sales that a sold-out console can stop, the launcher and music panel that follow the layout, and the work
/// that its rings follow. The game scene answers it from those components as they join the game.
class HudServices : public BackgroundWork {
public:
    virtual ~HudServices() = default;

    /// True while an app of the desktop is open.
    virtual bool AppOpened() const = 0;
    virtual int ResearchPoints() const = 0;
    /// Takes the player's console of this title off sale.
    virtual void StopConsoleSales(const std::string& title) = 0;
    /// Closes the launcher fully, in either layout: an open submenu or dialog first, then the ring.
    virtual void HideLauncher() = 0;
    /// The HUD's layout was chosen: the launcher and the music panel follow it.
    virtual void ApplyLayout(bool bottomLayout) = 0;
};

} // namespace brannoch
