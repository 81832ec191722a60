#pragma once

namespace brannoch {

/// The frame-rate settings: the target rate, vertical sync and whether the frame counter shows.
class FrameRateSettings {
public:
    static constexpr const char* KeyTargetFps = "target_fps";
    static constexpr const char* KeyVSync = "vsync";
    static constexpr const char* KeyShowFps = "show_fps";
    static constexpr int DefaultTargetFps = 60;

    static int TargetFps();
    static bool VSync();
    static bool ShowFps();
    /// Sync intervals per frame: one with vertical sync, none without.
    static int SwapInterval() { return VSync() ? 1 : 0; }

    static void SetTargetFps(int fps);
    static void SetVSync(bool enabled);
    static void SetShowFps(bool shown);
};

} // namespace brannoch
