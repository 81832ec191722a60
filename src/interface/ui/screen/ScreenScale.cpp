#include "ScreenScale.h"

#include "interface/animation/Animations.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

ScreenScale::ScreenScale(QObject* parent)
    : QObject(parent)
{
    Guarded("ScreenScale", [this] {
        _controller = std::make_unique<CanvasScaleController>();
        _scale = _controller->onScaleFactorChanged.connect([this](float factor) {
            _factor = factor;
            Q_EMIT factorChanged();
        });
        _display = _controller->onDisplayModeChanged.connect([this](bool full) {
            _fullScreen = full;
            Q_EMIT fullScreenChanged();
        });
        _controller->Start();
        // Pages slide across the canvas of the current scale.
        Animations::Instance().interfaceScale = [] {
            const CanvasScaleController* controller = CanvasScaleController::Instance();
            return controller ? controller->scaleFactor : 1.0f;
        };
        // The canvas is laid out before the first frame: take the starting factor now, not a frame late.
        _controller->Update();
    });
}

ScreenScale::~ScreenScale()
{
    Animations::Instance().interfaceScale = [] { return 1.0f; };
    _scale.disconnect();
    _display.disconnect();
}

double ScreenScale::referenceWidth() const
{
    return CanvasScaleController::ReferenceResolution(static_cast<float>(_factor)).width;
}

double ScreenScale::referenceHeight() const
{
    return CanvasScaleController::ReferenceResolution(static_cast<float>(_factor)).height;
}

} // namespace brannoch
