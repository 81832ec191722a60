#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

namespace brannoch {

/// The interface scale: how large the 1920 x 1080 reference canvas is drawn on the player's screen, and whether the
/// game fills the screen. One instance lives for the whole program; canvases follow `onScaleFactorChanged`.
class CanvasScaleController {
public:
    static constexpr const char* KeyUiScaling = "ui_scaling";
    static constexpr const char* KeyFullScreen = "full_screen";
    static constexpr int DefaultUiScaling = 85;
    /// The scales the settings offer, in per cent: 50, 55, ... 120 (beyond that the settings would not fit).
    static constexpr int LowestUiScaling = 50;
    static constexpr int HighestUiScaling = 120;
    static constexpr int UiScalingStep = 5;
    static constexpr float CanvasWidth = 1920;
    static constexpr float CanvasHeight = 1080;

    struct Resolution {
        float width;
        float height;
    };

    CanvasScaleController();
    ~CanvasScaleController();
    CanvasScaleController(const CanvasScaleController&) = delete;
    CanvasScaleController& operator=(const CanvasScaleController&) = delete;

    /// The live instance, or null when there is none.
    static CanvasScaleController* Instance();

    /// Runs once before the first frame: the scale from the setting (always 1 on phones), then the display mode.
    /// From then on a changed factor is announced on the next frame.
    void Start();
    /// Each frame: raises `onScaleFactorChanged` when `scaleFactor` moved since it was last announced.
    void Update();

    /// The setting and the factor together, as the settings screen changes them.
    void SetUiScaling(int percent);
    static int UiScaling();

    /// Applies "full_screen" through `onDisplayModeChanged`.
    static void UpdateDisplayMode();
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);

    /// The factor for a stored scale in per cent. Values outside the offered range are limited to it, so an
    /// edited settings file cannot make the canvas vanish or divide by zero.
    static float ScaleFactorFor(int percent);
    /// The reference resolution that a canvas takes at this factor: a factor below 1 gives more room.
    static Resolution ReferenceResolution(float factor);

    /// The interface scale, 1 for the reference size. Screens divide reference distances by it.
    float scaleFactor = 1;
    sigc::signal<void(float)> onScaleFactorChanged;
    /// Raised with true to fill the screen at the display's resolution, false for a window.
    sigc::signal<void(bool)> onDisplayModeChanged;

private:
    float _prevScaleFactor = 1;
    sigc::connection _frames;
};

} // namespace brannoch
