#include "interface/ui/panels/PanelItem.h"

#include "interface/animation/Animations.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"

#include <QQuickWindow>

namespace brannoch {

PanelItem::PanelItem(QQuickItem* parent)
    : QQuickItem(parent)
    , _element(QuickElement::For(this))
    , _panel(std::make_unique<UIPanel>(*_element, Animations::Instance()))
{
    setFlag(ItemIsFocusScope);
}

PanelItem::~PanelItem()
{
    Animations::Instance().Stop(*_element);
}

void PanelItem::componentComplete()
{
    QQuickItem::componentComplete();
    // The scene decides the first state: a panel declared hidden counts as hidden.
    _panel->Init();
    Q_EMIT shownChanged();
}

void PanelItem::setAlphaAnimation(bool on)
{
    _panel->alphaAnimation = on;
    Q_EMIT switchesChanged();
}

void PanelItem::setScaleAnimation(bool on)
{
    _panel->scaleAnimation = on;
    Q_EMIT switchesChanged();
}

bool PanelItem::shown() const
{
    return _panel->IsEnabled();
}

int PanelItem::showing() const
{
    return _panel->Showing();
}

void PanelItem::setInteractive(bool interactive)
{
    if (interactive == _interactive)
        return;
    _interactive = interactive;
    // Keys stop with the pointer: a field or button of a closing panel gives up the keyboard.
    if (!interactive && window()) {
        QQuickItem* focused = window()->activeFocusItem();
        if (focused && (focused == this || isAncestorOf(focused))) {
            // The panel is a focus scope: taking the focus from it takes it from everything inside.
            setFocus(false);
            if (window()->activeFocusItem() == focused)
                focused->setFocus(false);
        }
    }
    Q_EMIT interactiveChanged();
}

void PanelItem::show()
{
    Guarded("Panel.show", [this] { _panel->EnablePanel(); });
    Q_EMIT shownChanged();
}

void PanelItem::hide()
{
    Guarded("Panel.hide", [this] { _panel->DisablePanel(); });
    Q_EMIT shownChanged();
}

void PanelItem::setShown(bool shown)
{
    if (shown)
        show();
    else
        hide();
}

void PanelItem::showInstantly()
{
    Guarded("Panel.showInstantly", [this] { _panel->EnableInstantly(); });
    Q_EMIT shownChanged();
}

void PanelItem::hideInstantly()
{
    Guarded("Panel.hideInstantly", [this] { _panel->DisableInstantly(); });
    Q_EMIT shownChanged();
}

} // namespace brannoch
