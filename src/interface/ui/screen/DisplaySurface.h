#pragma once

class QQuickWindow;

namespace brannoch {

/// What must be settled before the window opens: vertical sync is part of the window's surface, and the size of the
/// texture that the scene graph packs small pictures into is read once, as the first window starts drawing.
class DisplaySurface {
public:
    /// Sets the default surface's sync interval from "vsync", leaves it without depth and stencil buffers and sets
    /// the pictures' shared texture to 1024 x 1024 pixels;
    /// called once before the window is created.
    static void Prepare();
    /// Draws the window's scene without a depth buffer, in the order its items stand; called as the window is
    /// created, before it first shows.
    static void Configure(QQuickWindow& window);
};

} // namespace brannoch
