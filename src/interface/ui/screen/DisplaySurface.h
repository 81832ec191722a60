#pragma once

namespace brannoch {

/// What must be settled before the window opens: vertical sync is part of the window's surface.
class DisplaySurface {
public:
    /// Sets the default surface's sync interval from "vsync"; called once before the window is created.
    static void Prepare();
};

} // namespace brannoch
