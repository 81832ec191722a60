/*
 * Passes the frame-rate settings straight through to SavesController and caches nothing, so a
 * getter answers with what is stored at that moment, or else with 60 frames, sync on and the
 * counter hidden.
 */
#include "interface/graphics/FrameRateSettings.h"

#include "core/saves/SavesController.h"

namespace brannoch {

int FrameRateSettings::TargetFps()
{
    return SavesController::GetIntSetting(KeyTargetFps, DefaultTargetFps);
}

bool FrameRateSettings::VSync()
{
    return SavesController::GetBoolSetting(KeyVSync, true);
}

bool FrameRateSettings::ShowFps()
{
    return SavesController::GetBoolSetting(KeyShowFps, false);
}

void FrameRateSettings::SetTargetFps(int fps)
{
    SavesController::SetIntSetting(KeyTargetFps, fps);
}

void FrameRateSettings::SetVSync(bool enabled)
{
    SavesController::SetBoolSetting(KeyVSync, enabled);
}

void FrameRateSettings::SetShowFps(bool shown)
{
    SavesController::SetBoolSetting(KeyShowFps, shown);
}

} // namespace brannoch
