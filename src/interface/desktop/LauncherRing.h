#pragma once

#include "interface/animation/AnimatedElement.h"

namespace brannoch {

class Animations;
class CircularMenu;
class LauncherTutorialGates;
struct LauncherServices;

/// The launcher's ring layout: the ring that pops up around a tap on the desktop, sized for the apps unlocked so
/// far, its app buttons flying out one after another to their places with a lock on those that cannot open now, and
/// the home button rising below it.
class LauncherRing {
public:
    LauncherRing(CircularMenu& menu, Animations& animations, const LauncherServices& services,
        const LauncherTutorialGates& tutorial);

    /// Shows the ring with a button for every unlocked app; `animate` lets the buttons fly out as the ring opens.
    void Refresh(bool animate);
    /// Centres the ring on a point of the desktop, within the safe area.
    void Place(Vec2 centre);

private:
    CircularMenu& _menu;
    Animations& _animations;
    const LauncherServices& _services;
    const LauncherTutorialGates& _tutorial;
};

} // namespace brannoch
