/*
 * Passes pointer and wheel input from QML to a CustomSmallSlider, which holds the value, the
 * sensitivities and the drag state. A changed value comes back as valueChanged, whatever caused
 * it, while moved is raised here for drags and the wheel only.
 */
#include "interface/ui/input/SmallSliderItem.h"

#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"

namespace brannoch {

namespace {

// One notch of a mouse wheel, in Qt's eighths of a degree.
constexpr qreal Notch = 120;

Vec2 ToVec(QPointF p)
{
    return { static_cast<float>(p.x()), static_cast<float>(p.y()) };
}

} // namespace

SmallSliderItem::SmallSliderItem(QObject* parent)
    : QObject(parent)
    , _slider(std::make_unique<CustomSmallSlider>())
{
    _slider->onValueChanged.connect([this](float) { Q_EMIT valueChanged(); });
    connect(this, &SmallSliderItem::settingsChanged, this,
        [this] { _slider->scrollTipCg = _tip ? QuickElement::For(_tip) : nullptr; });
}

void SmallSliderItem::componentComplete()
{
    _slider->scrollTipCg = _tip ? QuickElement::For(_tip) : nullptr;
    if (_tip) {
        // The tip starts hidden, whatever opacity QML gave it.
        _tip->setOpacity(0);
        _tip->setVisible(false);
    }
}

void SmallSliderItem::setValue(qreal value)
{
    // Narrowed before comparing: 0.1 as a qreal differs from 0.1 as a float, so the same value
    // would otherwise pass for a new one.
    if (static_cast<float>(value) == _slider->value)
        return;
    Guarded("SmallSlider.setValue", [&] { _slider->SetValue(static_cast<float>(value)); });
}

void SmallSliderItem::setTouchSensitivity(qreal s)
{
    _slider->touchSensitivity = static_cast<float>(s);
    Q_EMIT settingsChanged();
}

void SmallSliderItem::setScrollSensitivity(qreal s)
{
    _slider->scrollSensitivity = static_cast<float>(s);
    Q_EMIT settingsChanged();
}

void SmallSliderItem::setPlaySound(bool on)
{
    _slider->playSound = on;
    Q_EMIT settingsChanged();
}

void SmallSliderItem::press(QPointF windowPosition)
{
    _slider->PointerDown(ToVec(windowPosition));
    Q_EMIT draggingChanged();
}

void SmallSliderItem::drag(QPointF windowPosition)
{
    // Pointer moves without a press are dropped and raise no moved.
    if (!_slider->IsDragging())
        return;
    Guarded("SmallSlider.drag", [&] { _slider->Drag(ToVec(windowPosition)); });
    Q_EMIT moved(value());
}

void SmallSliderItem::release()
{
    _slider->PointerUp();
    Q_EMIT draggingChanged();
}

void SmallSliderItem::enter()
{
    Guarded("SmallSlider.enter", [this] { _slider->PointerEnter(); });
}

void SmallSliderItem::exit()
{
    Guarded("SmallSlider.exit", [this] { _slider->PointerExit(); });
}

void SmallSliderItem::wheel(qreal angleY)
{
    // An angle of 120 scrolls by 1, -120 by -1, and a fine wheel's 60 by 0.5.
    Guarded("SmallSlider.wheel", [&] { _slider->Scroll(static_cast<float>(angleY / Notch)); });
    Q_EMIT moved(value());
}

} // namespace brannoch
