/*
 * Owns the graphics controller and passes on what it has applied, falling back to default values
 * when guarded setup leaves no controller. Setting changes and scene changes reach it through
 * signals: the first can switch the frame counter, the second makes the controller handle the new
 * scene. Apart from that it keeps a stack of claims that decides which blurred ground is the
 * backdrop.
 */
#include "GraphicsLook.h"

#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "interface/graphics/FrameRateSettings.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/time/FrameClock.h"

namespace brannoch {

GraphicsLook::GraphicsLook(QObject* parent)
    : QObject(parent)
{
    Guarded("GraphicsLook", [this] {
        _controller = std::make_unique<GraphicsPerformanceController>();
        // Connected before Start, so that settings applied during the start are announced as well.
        _applied = _controller->onApplied.connect([this](const GraphicsSettings&) { Q_EMIT appliedChanged(); });
        _controller->Start();
        _settings = SavesController::OnSettingChanged().connect([this](const std::string& key) {
            if (key == FrameRateSettings::KeyShowFps)
                RefreshFrameCounter();
        });
        // Each scene starts with the look of the current settings.
        _scenes = ScenesController::ON_SCENE_CHANGED().connect(
            [this](const std::string&) { Guarded("GraphicsLook", [this] { _controller->OnSceneLoaded(); }); });
        // The signal above tells only of later changes, so the stored value is read once here.
        RefreshFrameCounter();
    });
}

GraphicsLook::~GraphicsLook()
{
    // The slots capture this and use the controller, so they are cut before any member is
    // destroyed.
    _frames.disconnect();
    _scenes.disconnect();
    _settings.disconnect();
    _applied.disconnect();
}

bool GraphicsLook::balancedBlur() const
{
    return _controller && _controller->Applied().blurMode == GraphicsSettings::BlurBalanced;
}

int GraphicsLook::refraction() const
{
    return _controller ? _controller->Applied().refraction : GraphicsSettings().refraction;
}

bool GraphicsLook::edgeGlint() const
{
    // Without a controller the glint counts as on, while balancedBlur counts as off.
    return !_controller || _controller->Applied().edgeGlint;
}

int GraphicsLook::downsample() const
{
    return (_controller ? _controller->Applied() : GraphicsSettings()).AppliedDownsample();
}

int GraphicsLook::blurUpdateRate() const
{
    return (_controller ? _controller->Applied() : GraphicsSettings()).AppliedBlurUpdateRate();
}

double GraphicsLook::now() const
{
    return FrameClock::Instance().Now();
}

void GraphicsLook::setBackdrop(QObject* backdrop)
{
    if (_backdrop == backdrop)
        return;
    _backdrop = backdrop;
    Q_EMIT backdropChanged();
}

void GraphicsLook::claimBackdrop(QObject* backdrop)
{
    if (!backdrop)
        return;
    // Drops destroyed grounds and any earlier claim of this one, so a repeated claim moves it to
    // the top and never lists it twice.
    std::erase_if(_claims, [backdrop](const QPointer<QObject>& claim) { return !claim || claim == backdrop; });
    _claims.emplace_back(backdrop);
    setBackdrop(backdrop);
}

void GraphicsLook::releaseBackdrop(QObject* backdrop)
{
    std::erase_if(_claims, [backdrop](const QPointer<QObject>& claim) { return !claim || claim == backdrop; });
    // If a first and then a second ground claim, the second is shown, and its release brings back
    // the first. Releasing the first instead leaves the second in place. A backdrop set directly
    // through setBackdrop has no claim, so the next release replaces it.
    setBackdrop(_claims.empty() ? nullptr : _claims.back().data());
}

void GraphicsLook::RefreshFrameCounter()
{
    const bool shown = FrameRateSettings::ShowFps();
    // The connection is compared too, so that an unchanged setting returns early only if frames
    // are being counted exactly when the figure is shown.
    if (shown == _showFps && (_frames.connected() == shown))
        return;
    _showFps = shown;
    _frames.disconnect();
    _counter.Reset();
    // While hidden nothing is measured.
    if (shown) {
        _frames = FrameClock::Instance().onFrame.connect([this](double seconds) {
            // AddFrame does not give a figure for every call, and an unchanged one is not
            // announced.
            if (const auto fps = _counter.AddFrame(seconds); fps && *fps != _fps) {
                _fps = *fps;
                Q_EMIT fpsChanged();
            }
        });
    }
    Q_EMIT showFpsChanged();
}

} // namespace brannoch
