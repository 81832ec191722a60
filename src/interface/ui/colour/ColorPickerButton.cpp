/*
 * Keeps a colour button's colour and fades its icon between a dark and a white tint to suit it. A
 * click hands the scene's dialog a callback that leads back to `UpdateColor`, which stores the
 * colour through `setColor` and then announces it. The icon's fade is a tween registered under the
 * button's address.
 */
#include "interface/ui/colour/ColorPickerButton.h"

#include "interface/ui/colour/ColorPickerController.h"
#include "platform/log/Log.h"
#include "platform/time/Tweener.h"

#include <QPointer>

namespace brannoch {

namespace {
constexpr float IconTime = 0.1f;
constexpr float LightChannel = 0.8f;

QColor Mix(const QColor& from, const QColor& to, float t)
{
    const auto channel = [t](float a, float b) { return a + (b - a) * t; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
        channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}
} // namespace

ColorPickerButton::ColorPickerButton(QObject* parent)
    : QObject(parent)
{ }

ColorPickerButton::~ColorPickerButton()
{
    // The fade's step writes through a plain `this`, so it must not outlive the button.
    Tweener::Instance().Kill(this);
}

QColor ColorPickerButton::IconColorOver(const QColor& color)
{
    // All three channels must exceed the limit: a pale grey of 230 gets the dark icon, while pure
    // yellow, with a blue of 0, keeps the white one. Opacity plays no part.
    if (color.redF() > LightChannel && color.greenF() > LightChannel && color.blueF() > LightChannel)
        return QColor(50, 50, 50);
    return Qt::white;
}

void ColorPickerButton::setColor(const QColor& color)
{
    if (_color == color)
        return;
    _color = color;
    Q_EMIT colorChanged();
    AnimateIcon();
}

void ColorPickerButton::UpdateColor(const QColor& color)
{
    setColor(color);
    // Announced even if `setColor` found nothing new, so confirming a colour already shown during
    // the choice still reaches the owner.
    Q_EMIT colorChangedEvent(color);
}

bool ColorPickerButton::Click()
{
    ColorPickerController* picker = ColorPickerController::Instance();
    if (!picker) {
        Log::Error("A colour button was clicked in a scene without a colour dialog");
        return false;
    }
    // The button may be gone before the dialog closes (its screen was closed behind the dialog).
    const QPointer<ColorPickerButton> self(this);
    const auto update = [self](const QColor& color) {
        if (self)
            self->UpdateColor(color);
    };
    // The same callback serves both the running choice and the final one.
    return picker->ShowColorPicker(update, update, _color, _allowAlpha);
}

void ColorPickerButton::AnimateIcon()
{
    Tweener& tweener = Tweener::Instance();
    // Ends a fade still under way, as two would write the icon's colour in turn. The new one
    // starts from the tint reached so far, so there is no jump.
    tweener.Kill(this);
    const QColor from = _iconColor;
    const QColor to = IconColorOver(_color);
    Tweener::Options options;
    options.ease = Ease::OutQuad;
    tweener.Run(
        this, IconTime,
        [this, from, to](float t) {
            _iconColor = Mix(from, to, t);
            Q_EMIT iconColorChanged();
        },
        options);
}

} // namespace brannoch
