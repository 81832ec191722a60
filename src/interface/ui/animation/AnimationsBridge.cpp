/*
 * Lets QML start the animations of Animations on its own items. The calls turn the item into its
 * QuickElement, narrow the times to float and pass them on inside Guarded; an item without an
 * element is skipped silently. Two methods do more than forward: pageSwitch also schedules a
 * signal for the moment both pages have come to rest, and to builds its own tween for a single
 * property, with EaseNamed and ChannelOf translating the names it gets from QML.
 */
#include "interface/ui/animation/AnimationsBridge.h"

#include "interface/animation/Animations.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

#include <QPointer>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

// Names are compared exactly, including case. Anything unknown falls back to InOutQuad without an
// error, so a misspelt "OutQuad" still animates, only with another curve.
Ease EaseNamed(const QString& name)
{
    static const std::array<std::pair<const char*, Ease>, 8> names { { { "linear", Ease::Linear },
        { "inQuad", Ease::InQuad }, { "outQuad", Ease::OutQuad }, { "inOutQuad", Ease::InOutQuad },
        { "inCubic", Ease::InCubic }, { "outCubic", Ease::OutCubic }, { "inBack", Ease::InBack },
        { "outBack", Ease::OutBack } } };
    for (const auto& [text, ease] : names) {
        if (name == QLatin1String(text))
            return ease;
    }
    return Ease::InOutQuad;
}

// The channel is part of the tween's key, so it decides which animations replace each other: x and
// y have their own and can run side by side. Whatever is not listed counts as a colour, so a
// further numeric property needs a line here before the method to can animate it. Two colour
// properties of one item share the channel, and starting the second ends the first.
Channel ChannelOf(const QString& property)
{
    if (property == "opacity")
        return Channel::Alpha;
    if (property == "scale")
        return Channel::Scale;
    if (property == "x")
        return Channel::Position;
    if (property == "y")
        return Channel::PositionY;
    if (property == "width")
        return Channel::Size;
    if (property == "height")
        return Channel::Height;
    if (property == "rotation")
        return Channel::Rotation;
    return Channel::Color;
}

/// Runs `operation` on the element of `item`, when there is one, inside the screen guard.
template <typename Operation> void On(const char* where, QQuickItem* item, Operation&& operation)
{
    Guarded(where, [&] {
        if (QuickElement* element = QuickElement::For(item))
            operation(*element);
    });
}
} // namespace

AnimationsBridge::AnimationsBridge(QObject* parent)
    : QObject(parent)
{ }

void AnimationsBridge::setInterfaceScale(qreal scale)
{
    // Zero and negative scales are ignored and the last valid one stays. An unchanged scale
    // returns early too, so QML gets no needless change signal.
    if (scale <= 0 || qFuzzyCompare(scale, _interfaceScale))
        return;
    _interfaceScale = scale;
    const auto factor = static_cast<float>(scale);
    // The factor is captured by value, so the function does not depend on this bridge still
    // existing.
    Animations::Instance().interfaceScale = [factor] { return factor; };
    Q_EMIT interfaceScaleChanged();
}

void AnimationsBridge::openCG(QQuickItem* target, qreal time, qreal delay, qreal alpha)
{
    On("Animations.openCG", target, [&](QuickElement& e) {
        Animations::Instance().OpenCG(
            e, static_cast<float>(time), static_cast<float>(delay), static_cast<float>(alpha));
    });
}

void AnimationsBridge::closeCG(QQuickItem* target, qreal time, qreal delay)
{
    On("Animations.closeCG", target, [&](QuickElement& e) {
        Animations::Instance().CloseCG(e, static_cast<float>(time), static_cast<float>(delay));
    });
}

void AnimationsBridge::switchCGs(QQuickItem* hide, QQuickItem* show, qreal time, qreal delay)
{
    Guarded("Animations.switchCGs", [&] {
        QuickElement* a = QuickElement::For(hide);
        QuickElement* b = QuickElement::For(show);
        // Both elements are needed: with only one of them nothing starts, so the screen is not
        // left with one side faded and no counterpart.
        if (a && b)
            Animations::Instance().SwitchCGs(*a, *b, static_cast<float>(time), static_cast<float>(delay));
    });
}

void AnimationsBridge::scaleIn(QQuickItem* target, qreal time, qreal delay)
{
    On("Animations.scaleIn", target, [&](QuickElement& e) {
        Animations::Instance().ScaleIn(e, static_cast<float>(time), static_cast<float>(delay));
    });
}

void AnimationsBridge::scaleOut(QQuickItem* target, qreal time, qreal delay)
{
    On("Animations.scaleOut", target, [&](QuickElement& e) {
        Animations::Instance().ScaleOut(e, static_cast<float>(time), static_cast<float>(delay));
    });
}

void AnimationsBridge::scaleAndFadeIn(QQuickItem* target, qreal time, qreal delay)
{
    On("Animations.scaleAndFadeIn", target, [&](QuickElement& e) {
        // The method takes the element to scale and the element to fade separately; here one item
        // plays both parts.
        Animations::Instance().ScaleAndFadeIn(e, e, static_cast<float>(time), static_cast<float>(delay));
    });
}

void AnimationsBridge::scaleAndFadeOut(QQuickItem* target, qreal time, qreal delay)
{
    On("Animations.scaleAndFadeOut", target, [&](QuickElement& e) {
        Animations::Instance().ScaleAndFadeOut(e, e, static_cast<float>(time), static_cast<float>(delay));
    });
}

// Slides one page out and the other in, and emits pageSwitched when both are done. If either page
// has no element, nothing moves and no signal follows, so a caller must not wait for it in that
// case.
void AnimationsBridge::pageSwitch(
    QQuickItem* going, QQuickItem* coming, bool back, qreal time, qreal delay, qreal appearTime)
{
    Guarded("Animations.pageSwitch", [&] {
        QuickElement* a = QuickElement::For(going);
        QuickElement* b = QuickElement::For(coming);
        if (!a || !b)
            return;
        const auto out = static_cast<float>(time);
        const auto wait = static_cast<float>(delay);
        const auto in = static_cast<float>(appearTime);
        if (back)
            Animations::Instance().PageSwitchAnimationHorizontalBack(*a, *a, *b, *b, out, wait, in);
        else
            Animations::Instance().PageSwitchAnimationHorizontal(*a, *a, *b, *b, out, wait, in);
        // The lambdas run long after this call, when the bridge or a page may be gone, so they
        // hold QPointers, which turn null on destruction.
        const QPointer<AnimationsBridge> self(this);
        const QPointer<QQuickItem> left(going);
        const QPointer<QQuickItem> arrived(coming);
        // The switch ends with the later of the two movements. With time 0.3, delay 0.2 and
        // appearTime 0.4 the coming page finishes last, at 0.6 s; with 0.5, 0.1 and 0.2 the going
        // page does, at 0.5 s.
        Tweener::Instance().Delay(
            this, std::max(out, wait + in),
            [self, left, arrived] {
                // The signal hands over both pages, so it is left out when one of them was
                // destroyed in the meantime.
                if (self && left && arrived)
                    Q_EMIT self->pageSwitched(left, arrived);
            },
            [self, arrived] { return self && arrived; });
    });
}

void AnimationsBridge::pulse(QQuickItem* target, const QColor& color)
{
    On("Animations.pulse", target,
        [&](QuickElement& e) { Animations::Instance().PulseColorAnimation(e, FromQColor<Rgba>(color)); });
}

// The bounds stay 64-bit integers on the way, whereas countReal narrows its own to float, which
// holds about seven significant digits.
void AnimationsBridge::countNumber(
    QQuickItem* label, const QString& format, qint64 from, qint64 to, qreal time, qreal delay)
{
    On("Animations.countNumber", label, [&](QuickElement& e) {
        Animations::Instance().TextFormattedValueAnimation(
            e, format.toStdString(), from, to, static_cast<float>(time), static_cast<float>(delay));
    });
}

void AnimationsBridge::countReal(
    QQuickItem* label, const QString& format, qreal from, qreal to, qreal time, qreal delay, const QString& finalText)
{
    On("Animations.countReal", label, [&](QuickElement& e) {
        // The ease has to be written out because finalText comes after it in the parameter list.
        Animations::Instance().TextDecimalValueAnimation(e, format.toStdString(), static_cast<float>(from),
            static_cast<float>(to), static_cast<float>(time), static_cast<float>(delay), Ease::Linear,
            finalText.toStdString());
    });
}

void AnimationsBridge::typeText(QQuickItem* label, const QString& text, qreal time, qreal delay)
{
    On("Animations.typeText", label, [&](QuickElement& e) {
        Animations::Instance().TextPrintSmoothAnimation(
            e, text.toStdString(), static_cast<float>(time), static_cast<float>(delay));
    });
}

// Animates one property from its current value to the given one. The value is read as a colour or
// as a number depending on the channel, and a value that cannot be read as a number counts as 0.
void AnimationsBridge::to(
    QQuickItem* target, const QString& property, const QVariant& value, qreal time, const QString& ease, qreal delay)
{
    On("Animations.to", target, [&](QuickElement& e) {
        Tweener& tweens = Animations::Instance().Tweens();
        const Channel channel = ChannelOf(property);
        // Ends an earlier tween on the same channel; otherwise two of them would write the
        // property in turn and it would flicker between their values.
        tweens.Kill(e.Key(channel));
        Tweener::Options options;
        options.ease = EaseNamed(ease);
        options.delay = static_cast<float>(delay);
        options.alive = e.AliveGuard();
        QPointer<QQuickItem> item = target;
        const QByteArray name = property.toLatin1();
        // The starting value is read at the first step and not here, so after a delay the movement
        // begins from what the property holds by then. It sits behind a shared pointer because the
        // lambda is not mutable and could not change a plain captured copy.
        auto from = std::make_shared<std::optional<QVariant>>();
        const bool colour = channel == Channel::Color;
        const QColor toColour = colour ? value.value<QColor>() : QColor();
        const double toNumber = colour ? 0.0 : value.toDouble();
        tweens.Run(
            e.Key(channel), static_cast<float>(time),
            [item, name, from, colour, toColour, toNumber](float t) {
                // The item can be destroyed while the tween is still listed.
                if (!item)
                    return;
                if (!*from)
                    *from = item->property(name.constData());
                if (colour) {
                    const QColor a = (*from)->value<QColor>();
                    // The four channels are blended separately, alpha included: red going from 1.0
                    // to 0.2 stands at 0.8 when t is 0.25.
                    item->setProperty(name.constData(),
                        QColor::fromRgbF(a.redF() + (toColour.redF() - a.redF()) * t,
                            a.greenF() + (toColour.greenF() - a.greenF()) * t,
                            a.blueF() + (toColour.blueF() - a.blueF()) * t,
                            a.alphaF() + (toColour.alphaF() - a.alphaF()) * t));
                    return;
                }
                const double a = (*from)->toDouble();
                // Plain interpolation from the stored start: opacity from 0.2 to 1 stands at 0.6
                // when t is 0.5. Working from the start, and not from the last value written,
                // keeps rounding errors from adding up.
                item->setProperty(name.constData(), a + (toNumber - a) * t);
            },
            options);
    });
}

void AnimationsBridge::stop(QQuickItem* target)
{
    On("Animations.stop", target, [](QuickElement& e) { Animations::Instance().Stop(e); });
}

} // namespace brannoch
