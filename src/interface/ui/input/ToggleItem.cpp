/*
 * Copies QML's settings into a ButtonToggle and passes its change event on as selectedChanged and
 * then toggled. Before componentComplete a selection is only stored; afterwards it goes through
 * the toggle's own methods.
 */
#include "interface/ui/input/ToggleItem.h"

#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

namespace brannoch {

namespace {

AnimatedElement* ElementOf(QQuickItem* item)
{
    return item ? QuickElement::For(item) : nullptr;
}

} // namespace

ToggleItem::ToggleItem(QObject* parent)
    : QObject(parent)
    , _toggle(std::make_unique<ButtonToggle>(Tweener::Instance()))
{
    _toggle->onValueChangedEvent.connect([this](bool on) {
        Q_EMIT selectedChanged();
        Q_EMIT toggled(on);
    });
    connect(this, &ToggleItem::settingsChanged, this, &ToggleItem::Apply);
}

void ToggleItem::Apply()
{
    _toggle->targetImage = ElementOf(_image);
    // Each use flag follows its item, so an effect without an item is switched off.
    _toggle->useImage = _toggle->targetImage != nullptr;
    _toggle->enabledColor = FromQColor<Rgba>(_enabledColor);
    _toggle->disabledColor = FromQColor<Rgba>(_disabledColor);
    _toggle->cg = ElementOf(_group);
    _toggle->useCg = _toggle->cg != nullptr;
    _toggle->checkmarkImage = ElementOf(_checkmark);
    _toggle->useCheckmark = _toggle->checkmarkImage != nullptr;
    _toggle->transitionDuration = static_cast<float>(_duration);
    _toggle->sound = _sound;
}

void ToggleItem::componentComplete()
{
    _complete = true;
    // The targets and colours must be in place before the stored selection is applied to them.
    Apply();
    Guarded("Toggle.start", [this] { _toggle->SetValueInstantly(_toggle->selected); });
}

void ToggleItem::setSelectedInstantly(bool selected)
{
    if (!_complete) {
        _toggle->selected = selected;
        return;
    }
    // Passing false means a selection set this way raises selectedChanged but not toggled.
    setValueInstantly(selected, false);
}

void ToggleItem::click()
{
    Guarded("Toggle.click", [this] { _toggle->OnClick(); });
}

void ToggleItem::setValue(bool value)
{
    Guarded("Toggle.setValue", [&] { _toggle->SetValue(value); });
}

void ToggleItem::setValueInstantly(bool value, bool callOnValueChanged)
{
    const bool before = _toggle->selected;
    Guarded("Toggle.setValueInstantly", [&] { _toggle->SetValueInstantly(value, callOnValueChanged); });
    // With the callback on, the toggle's event already raises selectedChanged; raising it here as
    // well would announce one change twice.
    if (!callOnValueChanged && before != _toggle->selected)
        Q_EMIT selectedChanged();
}

} // namespace brannoch
