#pragma once

#include "interface/graphics/GraphicsSettings.h"

#include <sigc++/connection.h>
#include <sigc++/signal.h>

namespace brannoch {

/// Keeps the interface's costly effects in step with the graphics settings: it gives a desktop the high preset on
/// its first start, writes presets, and applies the six settings to the glass and the backgrounds. One instance
/// lives for the whole program; the static operations reach it.
class GraphicsPerformanceController {
public:
    static constexpr const char* KeyBlurMode = "graphics_blur_mode";
    static constexpr const char* KeyRefraction = "graphics_refraction";
    static constexpr const char* KeyAnimatedBackgrounds = "graphics_animated_backgrounds";
    static constexpr const char* KeyDownsample = "graphics_downsample";
    static constexpr const char* KeyBlurUpdateRate = "graphics_blur_update_rate";
    static constexpr const char* KeyEdgeGlint = "graphics_edge_glint";
    static constexpr const char* KeyDefaultPresetApplied = "graphics_preset_default_applied";

    GraphicsPerformanceController();
    ~GraphicsPerformanceController();
    GraphicsPerformanceController(const GraphicsPerformanceController&) = delete;
    GraphicsPerformanceController& operator=(const GraphicsPerformanceController&) = delete;

    /// The live instance, or null when there is none.
    static GraphicsPerformanceController* Instance();

    /// Runs once before the first frame: as soon as the settings are loaded (now, or on a later frame), a desktop's
    /// first start gets the high preset and everything is applied.
    void Start();
    /// A scene finished loading: its glass and backgrounds get the settings too.
    void OnSceneLoaded();

    /// Writes the preset's six settings (index 0 low, 1 medium, 2 high; others change nothing) and applies them.
    static void ApplyPreset(int presetIndex);
    /// Reads the six settings and applies them to everything live.
    void ApplyAll();

    /// The six settings as stored, each with its default.
    static GraphicsSettings Read();
    static void Write(const GraphicsSettings& settings);
    /// True on the desktop platforms.
    static bool IsStandalone();

    /// What was last applied.
    const GraphicsSettings& Applied() const { return _applied; }
    /// Raised by `ApplyAll` with the settings; the glass look follows it.
    sigc::signal<void(const GraphicsSettings&)> onApplied;

private:
    void StartWhenLoaded();
    void EnsureDesktopDefault();

    GraphicsSettings _applied;
    sigc::connection _waiting;
};

} // namespace brannoch
