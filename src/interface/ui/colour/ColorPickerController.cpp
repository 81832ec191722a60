/*
 * Runs the scene's colour dialog from request to answer. `ShowColorPicker` stores the requester's
 * two actions and the starting colour; wheel and slider moves update the preview and call the
 * first action; confirm and revert both end in `Select`, which closes the dialog and calls the
 * second. `_enabled` marks the dialog as open: it turns further requests into a shake, and input
 * that arrives while closed is ignored. The view follows through signals.
 */
#include "interface/ui/colour/ColorPickerController.h"

#include "platform/log/Log.h"
#include "platform/time/Tweener.h"

#include <QJSEngine>
#include <cmath>
#include <numbers>

namespace brannoch {

namespace {
ColorPickerController* current = nullptr;

// The refusal's shake: fifteen swings across 75 units that die away over 0.3 s, then a short settle.
constexpr float ShakeTime = 0.3f;
constexpr float ShakeStrength = 75.0f;
constexpr float ShakeVibrato = 15.0f;
constexpr float SettleTime = 0.05f;

// Anything that is not a function yields an empty action, which callers test for before calling.
// The engine is held by plain pointer, so the action must not be called after the engine is gone.
// An error thrown in the script comes back as the call's result and is logged here.
ColorPickerController::ColorAction FromScript(QJSEngine* engine, const QJSValue& function)
{
    if (!engine || !function.isCallable())
        return {};
    return [engine, function](const QColor& color) mutable {
        const QJSValue result = function.call({ engine->toScriptValue(color) });
        if (result.isError())
            Log::Error("Colour picker: " + result.toString().toStdString());
    };
}
} // namespace

ColorPickerController::ColorPickerController(QObject* parent)
    : QObject(parent)
{
    // The newest dialog takes over as the scene's own.
    current = this;
}

ColorPickerController::~ColorPickerController()
{
    Tweener::Instance().Kill(this);
    // A newer dialog may already have registered itself before this one is destroyed; its entry
    // must stay.
    if (current == this)
        current = nullptr;
}

ColorPickerController* ColorPickerController::Instance()
{
    return current;
}

QString ColorPickerController::alphaText() const
{
    // Cut off rather than rounded: 99.9 reads 99%, so 100% appears only at full opacity.
    return QString::number(static_cast<int>(std::trunc(_alphaValue))) + QLatin1Char('%');
}

bool ColorPickerController::ShowColorPicker(
    ColorAction colorChangedAction, ColorAction colorSelectedAction, const QColor& defaultColor, bool allowAlpha)
{
    if (_enabled) {
        ShakeAnimation();
        return false;
    }
    // Set before `openedChanged`, since that signal also announces `allowAlpha` and `dialogWidth`.
    _allowAlpha = allowAlpha;
    _enabled = true;
    Q_EMIT openedChanged();
    Q_EMIT showRequested();
    _colorChangedAction = std::move(colorChangedAction);
    _colorSelectedAction = std::move(colorSelectedAction);
    _defaultColor = defaultColor;
    _wheelColor = defaultColor;
    Q_EMIT wheelColorChanged();
    SetPreview(defaultColor);
    if (allowAlpha)
        _alphaValue = defaultColor.alphaF() * 100;
    _alpha = defaultColor.alphaF();
    Q_EMIT alphaChanged();
    return true;
}

bool ColorPickerController::ShowColorPicker(const QJSValue& colorChangedAction, const QJSValue& colorSelectedAction,
    const QColor& defaultColor, bool allowAlpha)
{
    QJSEngine* engine = qjsEngine(this);
    return ShowColorPicker(
        FromScript(engine, colorChangedAction), FromScript(engine, colorSelectedAction), defaultColor, allowAlpha);
}

void ColorPickerController::OnWheelChanged(const QColor& color)
{
    if (!_enabled)
        return;
    QColor chosen = color;
    if (_allowAlpha)
        chosen.setAlphaF(static_cast<float>(_alpha));
    // The wheel keeps the colour as it was picked; the slider's opacity goes only into the
    // preview, which is what the requester receives.
    _wheelColor = color;
    Q_EMIT wheelColorChanged();
    SetPreview(chosen);
    if (_colorChangedAction)
        _colorChangedAction(_preview);
}

void ColorPickerController::OnAlphaChanged(qreal value)
{
    if (!_enabled)
        return;
    _alphaValue = value;
    _alpha = value / 100;
    Q_EMIT alphaChanged();
    // Starts from the preview, so hue and brightness stay and only the opacity changes: a slider
    // value of 25 gives an alpha of 0.25.
    QColor chosen = _preview;
    chosen.setAlphaF(static_cast<float>(_alpha));
    SetPreview(chosen);
    if (_colorChangedAction)
        _colorChangedAction(_preview);
}

void ColorPickerController::ConfirmColor()
{
    Select(_preview);
}

void ColorPickerController::RevertColor()
{
    // The starting colour goes to the selected action, like a confirmed one, which undoes what the
    // requester was shown in the meantime.
    Select(_defaultColor);
}

void ColorPickerController::Select(const QColor& color)
{
    if (!_enabled)
        return;
    // The action may open the dialog again for someone else, so it is closed and its actions let go first.
    const ColorAction selected = std::move(_colorSelectedAction);
    // A moved-from `std::function` has an unspecified content, so it is emptied explicitly.
    _colorSelectedAction = {};
    _colorChangedAction = {};
    _enabled = false;
    Q_EMIT openedChanged();
    Q_EMIT hideRequested();
    if (selected)
        selected(color);
}

void ColorPickerController::SetPreview(const QColor& color)
{
    if (_preview == color)
        return;
    _preview = color;
    Q_EMIT previewChanged();
}

void ColorPickerController::ShakeAnimation()
{
    Tweener& tweener = Tweener::Instance();
    // Repeated refusals restart the shake from the middle instead of running several at once.
    tweener.Kill(this);
    SetShakeOffset(0);
    Q_EMIT refused();
    Tweener::Options options;
    options.ease = Ease::OutQuad;
    options.onComplete = [this] {
        const qreal from = _shakeOffset;
        Tweener::Options settle;
        settle.ease = Ease::OutQuad;
        Tweener::Instance().Run(
            this, SettleTime, [this, from](float t) { SetShakeOffset(from * (1 - t)); }, settle);
    };
    tweener.Run(
        this, ShakeTime,
        [this](float t) {
            // The sine swings while the factor `1 - t` shrinks it: at t = 1/30 the offset is 75 *
            // 29/30 = 72.5, at t = 0.1 it is -67.5, and at t = 1 it has died away.
            SetShakeOffset(ShakeStrength * (1 - t) * std::sin(t * ShakeVibrato * std::numbers::pi_v<float>));
        },
        options);
}

void ColorPickerController::SetShakeOffset(qreal offset)
{
    if (_shakeOffset == offset)
        return;
    _shakeOffset = offset;
    Q_EMIT shakeOffsetChanged();
}

} // namespace brannoch
