/*
 * Exposes DoubleClickButton to QML: copies the item's settings into the button, forwards its
 * double click as a signal and reports when its armed state may have changed.
 */
#include "interface/ui/input/DoubleClickItem.h"

#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

namespace brannoch {

DoubleClickItem::DoubleClickItem(QObject* parent)
    : QObject(parent)
    , _button(std::make_unique<DoubleClickButton>(Tweener::Instance()))
{
    _button->onDoubleClick.connect([this] { Q_EMIT doubleClicked(); });
    connect(this, &DoubleClickItem::settingsChanged, this, &DoubleClickItem::Apply);
}

DoubleClickItem::~DoubleClickItem()
{
    Tweener::Instance().Kill(this);
}

void DoubleClickItem::componentComplete()
{
    // Gives the button the values set in QML before Start runs.
    Apply();
    Guarded("DoubleClick.start", [this] { _button->Start(); });
}

void DoubleClickItem::Apply()
{
    _button->colorAnimation = _cue;
    _button->colorAnimationTarget = _target ? QuickElement::For(_target) : nullptr;
    _button->colorAnimationTargetColor = FromQColor<Rgba>(_armedColor);
    _button->disableDelay = static_cast<float>(_delay);
}

void DoubleClickItem::click()
{
    Guarded("DoubleClick.click", [this] {
        _button->Click();
        // The button disarms inside the tweener; QML hears of it when it has.
        Tweener::Instance().Kill(this);
        // Polls while the button is armed; returning false ends the poll after its one signal. The
        // Kill above keeps repeated clicks from stacking polls.
        Tweener::Instance().Every(this, [this](float) {
            if (armed())
                return true;
            Q_EMIT armedChanged();
            return false;
        });
    });
    // Reports the state right after the click, without waiting for the poll.
    Q_EMIT armedChanged();
}

} // namespace brannoch
