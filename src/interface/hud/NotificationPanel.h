#pragma once

#include "interface/hud/ElementRef.h"

namespace brannoch {

/// The bubble in which the HUD shows a notification, one for each layout: its rectangle, its alpha group and its
/// label. The icon and the click go through the HUD's own state, which the bubble draws.
struct NotificationPanel {
    ElementRef rt;
    ElementRef cg;
    ElementRef text;

    bool Complete() const { return rt && cg && text; }
};

} // namespace brannoch
