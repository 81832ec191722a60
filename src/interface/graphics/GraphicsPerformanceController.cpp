/*
 * Reads the graphics settings from the saves, remembers them as applied and passes them on through
 * a signal and the animated-backgrounds switch. Start waits for the settings to load, writes the
 * high preset on a desktop that has not had it yet, then applies. Presets take the same road: they
 * are written to the saves first and read back by ApplyAll, so the saves remain the one source of
 * what is applied.
 */
#include "interface/graphics/GraphicsPerformanceController.h"

#include "core/saves/SavesController.h"
#include "interface/graphics/AnimatedBackgroundsController.h"
#include "platform/services/GameService.h"
#include "platform/time/FrameClock.h"

#include <stdexcept>

namespace brannoch {

namespace {
// Not owned: the constructor sets it and the destructor clears it.
GraphicsPerformanceController* instance = nullptr;
}

GraphicsPerformanceController::GraphicsPerformanceController()
{
    // Checked before anything changes. A constructor that throws runs no destructor, so the first
    // controller stays registered.
    if (instance)
        throw std::logic_error("A second graphics controller was created");
    instance = this;
    // Until the settings are loaded the stored values are the defaults; the switch of a previous run must not stay.
    if (SavesController::Exists())
        _applied = Read();
    AnimatedBackgroundsController::SetEnabled(_applied.animatedBackgrounds);
}

GraphicsPerformanceController::~GraphicsPerformanceController()
{
    // The frame handler captures `this`, so it must not outlive the controller.
    _waiting.disconnect();
    if (instance == this)
        instance = nullptr;
}

GraphicsPerformanceController* GraphicsPerformanceController::Instance()
{
    return instance;
}

void GraphicsPerformanceController::Start()
{
    if (SavesController::SettingsLoaded()) {
        StartWhenLoaded();
        return;
    }
    // A repeated Start while waiting replaces the earlier handler, so the start does not run
    // twice.
    _waiting.disconnect();
    _waiting = FrameClock::Instance().onFrame.connect([this](double) {
        if (!SavesController::SettingsLoaded())
            return;
        // Disconnected before the work, so the next frame does not start again.
        _waiting.disconnect();
        StartWhenLoaded();
    });
}

void GraphicsPerformanceController::StartWhenLoaded()
{
    // The default has to be written first, because ApplyAll reads the saves.
    EnsureDesktopDefault();
    ApplyAll();
}

void GraphicsPerformanceController::OnSceneLoaded()
{
    // A scene that loads before the settings is passed over; a waiting start applies everything
    // once they arrive.
    if (SavesController::SettingsLoaded())
        ApplyAll();
}

void GraphicsPerformanceController::EnsureDesktopDefault()
{
    // The stored marker keeps this to one time: later starts find 1 and leave the player's own
    // choice alone. Phones stay on the field defaults.
    if (!IsStandalone() || SavesController::GetIntSetting(KeyDefaultPresetApplied, 0) != 0)
        return;
    // High lies inside the preset range, so the optional holds a value.
    Write(*GraphicsSettings::Preset(GraphicsSettings::High));
    SavesController::SetIntSetting(KeyDefaultPresetApplied, 1);
}

void GraphicsPerformanceController::ApplyPreset(int presetIndex)
{
    const auto preset = GraphicsSettings::Preset(presetIndex);
    if (!preset)
        return;
    Write(*preset);
    // Without a live controller the preset is still stored, and takes effect when a later one
    // reads it.
    if (instance)
        instance->ApplyAll();
}

void GraphicsPerformanceController::ApplyAll()
{
    // Updated before the signal, so a listener that asks Applied() sees the new values.
    _applied = Read();
    onApplied.emit(_applied);
    AnimatedBackgroundsController::SetEnabled(_applied.animatedBackgrounds);
}

GraphicsSettings GraphicsPerformanceController::Read()
{
    // The field initializers serve as fallbacks, so empty saves read as the medium preset. Values
    // are returned as stored; GraphicsSettings limits the downsampling and refresh rate when they
    // are used.
    const GraphicsSettings defaults;
    GraphicsSettings settings;
    settings.blurMode = SavesController::GetIntSetting(KeyBlurMode, defaults.blurMode);
    settings.refraction = SavesController::GetIntSetting(KeyRefraction, defaults.refraction);
    settings.animatedBackgrounds
        = SavesController::GetBoolSetting(KeyAnimatedBackgrounds, defaults.animatedBackgrounds);
    settings.downsample = SavesController::GetIntSetting(KeyDownsample, defaults.downsample);
    settings.blurUpdateRate = SavesController::GetIntSetting(KeyBlurUpdateRate, defaults.blurUpdateRate);
    settings.edgeGlint = SavesController::GetBoolSetting(KeyEdgeGlint, defaults.edgeGlint);
    return settings;
}

void GraphicsPerformanceController::Write(const GraphicsSettings& settings)
{
    SavesController::SetIntSetting(KeyBlurMode, settings.blurMode);
    SavesController::SetIntSetting(KeyRefraction, settings.refraction);
    SavesController::SetBoolSetting(KeyAnimatedBackgrounds, settings.animatedBackgrounds);
    SavesController::SetIntSetting(KeyDownsample, settings.downsample);
    SavesController::SetIntSetting(KeyBlurUpdateRate, settings.blurUpdateRate);
    SavesController::SetBoolSetting(KeyEdgeGlint, settings.edgeGlint);
}

bool GraphicsPerformanceController::IsStandalone()
{
    return !PlatformIdentity::IsPhone();
}

} // namespace brannoch
