#pragma once

#include "interface/hud/ElementRef.h"

#include <functional>
#include <vector>

namespace brannoch {

/// A full-screen screen that waits its turn in the HUD's overlay queue: a development stage's decision, a release,
/// a random event, the awards. Its transition image covers the screen while it opens or closes, and its cards pop
/// in one after another once it is open.
struct OverlayPanel {
    /// The panel's background layer.
    ElementRef bgCanvas;
    /// The panel's foreground layer, on which the transition image lies.
    ElementRef fgCanvas;
    ElementRef animImage;
    /// Hidden while the transition runs.
    ElementRef animDisableObject;
    /// The cards, in the order they pop in.
    std::vector<ElementRef> panels;
    /// Run when the panel comes to the front.
    std::function<void()> openAction;
};

} // namespace brannoch
