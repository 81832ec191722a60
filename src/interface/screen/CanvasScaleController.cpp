/*
 * Turns the stored percentage into a factor and announces it from a frame callback, not from the
 * setter, so several changes within one frame raise one signal. `Start` must run to connect that
 * callback. The display mode takes the other path: it is announced as soon as it is set.
 */
#include "interface/screen/CanvasScaleController.h"

#include "core/saves/SavesController.h"
#include "platform/services/GameService.h"
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
CanvasScaleController* instance = nullptr;

bool ApproximatelyEqual(float a, float b)
{
    return std::fabs(a - b) < 1e-6f * std::max({ 1.0f, std::fabs(a), std::fabs(b) });
}
} // namespace

CanvasScaleController::CanvasScaleController()
{
    // Throwing before the assignment leaves the first instance registered.
    if (instance)
        throw std::logic_error("A second canvas scale controller was created");
    instance = this;
}

CanvasScaleController::~CanvasScaleController()
{
    // The frame callback captures `this`, so it must not outlive the object.
    _frames.disconnect();
    if (instance == this)
        instance = nullptr;
}

CanvasScaleController* CanvasScaleController::Instance()
{
    return instance;
}

void CanvasScaleController::Start()
{
    scaleFactor = PlatformIdentity::IsPhone() ? 1.0f : ScaleFactorFor(UiScaling());
    UpdateDisplayMode();
    // Dropping the old connection keeps a repeated `Start` from running `Update` twice a frame.
    _frames.disconnect();
    _frames = FrameClock::Instance().onFrame.connect([this](double) { Update(); });
}

void CanvasScaleController::Update()
{
    // The previous factor begins at 1, so a start at 1 announces nothing, while 85 per cent gives
    // 0.85 and is announced.
    if (ApproximatelyEqual(scaleFactor, _prevScaleFactor))
        return;
    _prevScaleFactor = scaleFactor;
    onScaleFactorChanged.emit(scaleFactor);
}

void CanvasScaleController::SetUiScaling(int percent)
{
    SavesController::SetIntSetting(KeyUiScaling, percent);
    // A phone stores the choice but keeps its factor.
    if (!PlatformIdentity::IsPhone())
        scaleFactor = ScaleFactorFor(percent);
}

int CanvasScaleController::UiScaling()
{
    return SavesController::GetIntSetting(KeyUiScaling, DefaultUiScaling);
}

void CanvasScaleController::UpdateDisplayMode()
{
    if (instance)
        instance->onDisplayModeChanged.emit(FullScreen());
}

bool CanvasScaleController::FullScreen()
{
    return SavesController::GetBoolSetting(KeyFullScreen, true);
}

void CanvasScaleController::SetFullScreen(bool fullScreen)
{
    SavesController::SetBoolSetting(KeyFullScreen, fullScreen);
    UpdateDisplayMode();
}

float CanvasScaleController::ScaleFactorFor(int percent)
{
    // A stored 30 becomes 0.5, for which `ReferenceResolution` returns 3840 x 2160.
    return static_cast<float>(std::clamp(percent, LowestUiScaling, HighestUiScaling)) / 100.0f;
}

CanvasScaleController::Resolution CanvasScaleController::ReferenceResolution(float factor)
{
    return { CanvasWidth / factor, CanvasHeight / factor };
}

} // namespace brannoch
