#pragma once

#include <functional>

namespace brannoch {

class CircularMenu;
struct LauncherServices;

/// What stands out in the launcher: the research app's button glows while the game points the player there, as
/// when the first own engine waits to be researched, in the ring or in the bar, whichever layout is in use.
class LauncherHighlights {
public:
    LauncherHighlights(CircularMenu& menu, const LauncherServices& services);

    /// The game's own answer whether the research app's button stands out, for launchers made without one; the
    /// game scene's world sets it for as long as it lives.
    static void SetResearchesSource(std::function<bool()> source);

    /// Shows the highlight of the layout in use when it is due, and never that of the other layout.
    void Refresh() const;

private:
    CircularMenu& _menu;
    const LauncherServices& _services;
};

} // namespace brannoch
