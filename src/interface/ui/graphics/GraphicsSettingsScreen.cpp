/*
 * Backs the graphics settings page with values read from the stored settings each time, keeping no
 * copy of its own. Graphics setters store one key and have the running controller apply
 * everything; scaling, full screen and frame rate go through their own classes. The setters emit
 * nothing themselves: the page hears of a change through changed, which follows the save system's
 * signal. Reads and writes run inside Guarded, and the reads start from a default that stands if
 * the read does not complete.
 */
#include "GraphicsSettingsScreen.h"

#include "core/saves/SavesController.h"
#include "interface/graphics/FrameRateSettings.h"
#include "interface/graphics/GraphicsPerformanceController.h"
#include "interface/screen/CanvasScaleController.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/services/GameService.h"

#include <algorithm>
#include <array>

namespace brannoch {

namespace {
using Graphics = GraphicsPerformanceController;
using Scale = CanvasScaleController;

// Reads the whole set for a single field, so each getter sees the latest stored values. If Read
// throws, the assignment never happens and the default settings are what remains to return.
GraphicsSettings Stored()
{
    GraphicsSettings settings;
    Guarded("GraphicsSettingsScreen", [&] { settings = Graphics::Read(); });
    return settings;
}

// Does nothing while no controller exists; the stored value is then left for a later read.
void ApplyGraphics()
{
    if (Graphics* controller = Graphics::Instance())
        controller->ApplyAll();
}

// The steppers work with places in these lists, so changing the order or the entries also shifts
// the fallback places used below.
constexpr std::array<int, 6> BlurRateOptions { 20, 30, 60, 90, 120, 144 };
constexpr std::array<int, 5> TargetFpsOptions { 30, 60, 90, 120, 144 };
/// The blur rate stepper's place for a stored rate it does not offer: 60.
constexpr int DefaultBlurRateIndex = 2;

template <std::size_t N> QVariantList Ints(const std::array<int, N>& values)
{
    QVariantList list;
    for (const int value : values)
        list.append(value);
    return list;
}

// In the blur rates 90 is found at place 3, while 75 is not offered and gives the fallback. The
// fallback must itself be a valid place in the list.
template <std::size_t N> int IndexOf(const std::array<int, N>& values, int value, int fallback)
{
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? fallback : static_cast<int>(it - values.begin());
}
} // namespace

GraphicsSettingsScreen::GraphicsSettingsScreen(QObject* parent)
    : QObject(parent)
{
    Guarded("GraphicsSettingsScreen", [this] {
        // Any key triggers the signal, not only the graphics ones, so a change made elsewhere also
        // refreshes the page.
        _settings = SavesController::OnSettingChanged().connect([this](const std::string&) { Q_EMIT changed(); });
    });
}

GraphicsSettingsScreen::~GraphicsSettingsScreen()
{
    _settings.disconnect();
}

int GraphicsSettingsScreen::preset() const
{
    // The preset is worked out from the stored values rather than remembered here, so changing a
    // single option can change the answer.
    return Stored().PresetIndex();
}

int GraphicsSettingsScreen::blurMode() const
{
    return Stored().blurMode;
}

int GraphicsSettingsScreen::refraction() const
{
    return Stored().refraction;
}

bool GraphicsSettingsScreen::animatedBackgrounds() const
{
    return Stored().animatedBackgrounds;
}

int GraphicsSettingsScreen::downsample() const
{
    return Stored().downsample;
}

int GraphicsSettingsScreen::blurUpdateRate() const
{
    return Stored().blurUpdateRate;
}

bool GraphicsSettingsScreen::edgeGlint() const
{
    return Stored().edgeGlint;
}

int GraphicsSettingsScreen::uiScaling() const
{
    int percent = Scale::DefaultUiScaling;
    Guarded("GraphicsSettingsScreen", [&] { percent = Scale::UiScaling(); });
    // Clamped on reading, so a stored percentage outside the limits still shows as the nearest
    // limit, and canScaleDown and canScaleUp agree with what is shown.
    return std::clamp(percent, Scale::LowestUiScaling, Scale::HighestUiScaling);
}

bool GraphicsSettingsScreen::canScaleDown() const
{
    return uiScaling() > Scale::LowestUiScaling;
}

bool GraphicsSettingsScreen::canScaleUp() const
{
    return uiScaling() < Scale::HighestUiScaling;
}

bool GraphicsSettingsScreen::scalingOffered() const
{
    return !PlatformIdentity::IsPhone();
}

bool GraphicsSettingsScreen::fullScreen() const
{
    // Full screen and vsync count as on if they can't be read, the frame counter as off.
    bool full = true;
    Guarded("GraphicsSettingsScreen", [&] { full = Scale::FullScreen(); });
    return full;
}

int GraphicsSettingsScreen::targetFps() const
{
    int fps = FrameRateSettings::DefaultTargetFps;
    Guarded("GraphicsSettingsScreen", [&] { fps = FrameRateSettings::TargetFps(); });
    return fps;
}

bool GraphicsSettingsScreen::vsync() const
{
    bool on = true;
    Guarded("GraphicsSettingsScreen", [&] { on = FrameRateSettings::VSync(); });
    return on;
}

bool GraphicsSettingsScreen::showFps() const
{
    bool shown = false;
    Guarded("GraphicsSettingsScreen", [&] { shown = FrameRateSettings::ShowFps(); });
    return shown;
}

int GraphicsSettingsScreen::downsampleIndex() const
{
    // The options are 0 to 3 in order, so a level is its own place in the list. This takes the
    // applied level, whereas downsample gives the stored one.
    return Stored().AppliedDownsample();
}

int GraphicsSettingsScreen::blurUpdateRateIndex() const
{
    return IndexOf(BlurRateOptions, blurUpdateRate(), DefaultBlurRateIndex);
}

int GraphicsSettingsScreen::targetFpsIndex() const
{
    // A stored rate that is not offered shows as the first entry, 30, unlike the blur rate, which
    // falls back to 60.
    return IndexOf(TargetFpsOptions, targetFps(), 0);
}

QVariantList GraphicsSettingsScreen::downsampleOptions() const
{
    return Ints(std::array<int, 4> { 0, 1, 2, 3 });
}

QVariantList GraphicsSettingsScreen::blurUpdateRateOptions() const
{
    return Ints(BlurRateOptions);
}

QVariantList GraphicsSettingsScreen::targetFpsOptions() const
{
    return Ints(TargetFpsOptions);
}

void GraphicsSettingsScreen::applyPreset(int index)
{
    // Takes no separate ApplyGraphics step, unlike the single options, which go through Write.
    Guarded("GraphicsSettingsScreen.applyPreset", [&] { Graphics::ApplyPreset(index); });
}

void GraphicsSettingsScreen::Write(const char* key, int value)
{
    // ApplyAll is handed no value, so the new one has to be stored first. If storing throws, the
    // apply step is skipped.
    Guarded("GraphicsSettingsScreen", [&] {
        SavesController::SetIntSetting(key, value);
        ApplyGraphics();
    });
}

// A separate overload keeps switches stored as bools; the argument's type alone picks it, so
// passing an int for a switch would store it as an int.
void GraphicsSettingsScreen::Write(const char* key, bool value)
{
    Guarded("GraphicsSettingsScreen", [&] {
        SavesController::SetBoolSetting(key, value);
        ApplyGraphics();
    });
}

void GraphicsSettingsScreen::setBlurMode(int mode)
{
    Write(Graphics::KeyBlurMode, mode);
}

void GraphicsSettingsScreen::setRefraction(int refraction)
{
    Write(Graphics::KeyRefraction, refraction);
}

void GraphicsSettingsScreen::setAnimatedBackgrounds(bool animated)
{
    Write(Graphics::KeyAnimatedBackgrounds, animated);
}

void GraphicsSettingsScreen::setDownsample(int level)
{
    Write(Graphics::KeyDownsample, level);
}

void GraphicsSettingsScreen::setBlurUpdateRate(int rate)
{
    Write(Graphics::KeyBlurUpdateRate, rate);
}

void GraphicsSettingsScreen::setEdgeGlint(bool glint)
{
    Write(Graphics::KeyEdgeGlint, glint);
}

void GraphicsSettingsScreen::stepUiScaling(int direction)
{
    Guarded("GraphicsSettingsScreen.stepUiScaling", [&] {
        // Only the sign of direction counts: -5 moves one step down, and 0 moves one step up.
        // Starting from the clamped percentage, a step at either limit stays there.
        const int next = std::clamp(uiScaling() + (direction < 0 ? -1 : 1) * Scale::UiScalingStep,
            Scale::LowestUiScaling, Scale::HighestUiScaling);
        // A running controller takes the new scale itself; without one, only the setting is
        // stored.
        if (Scale* controller = Scale::Instance())
            controller->SetUiScaling(next);
        else
            SavesController::SetIntSetting(Scale::KeyUiScaling, next);
    });
}

void GraphicsSettingsScreen::setFullScreen(bool fullScreen)
{
    Guarded("GraphicsSettingsScreen.setFullScreen", [&] { Scale::SetFullScreen(fullScreen); });
}

void GraphicsSettingsScreen::setTargetFps(int fps)
{
    // Frame rate settings have their own setters and don't pass through Write, so the graphics
    // controller is not asked to apply anything here.
    Guarded("GraphicsSettingsScreen.setTargetFps", [&] { FrameRateSettings::SetTargetFps(fps); });
}

void GraphicsSettingsScreen::setVSync(bool vsync)
{
    Guarded("GraphicsSettingsScreen.setVSync", [&] { FrameRateSettings::SetVSync(vsync); });
}

void GraphicsSettingsScreen::setShowFps(bool shown)
{
    Guarded("GraphicsSettingsScreen.setShowFps", [&] { FrameRateSettings::SetShowFps(shown); });
}

} // namespace brannoch
