/*
 * Builds an OverlayPanel from the items set on the handle each time one is needed, and passes it
 * to the UIController inside Guarded. Closing passes no panel, so it acts on the controller's own
 * state and not on this handle's items.
 */
#include "OverlayPanelHandle.h"

#include "interface/hud/UIController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"

namespace brannoch {

namespace {
ElementRef RefOf(QQuickItem* item)
{
    return item ? ElementRef(QuickElement::For(item)) : ElementRef();
}
} // namespace

OverlayPanelHandle::OverlayPanelHandle(QObject* parent)
    : QObject(parent)
{ }

OverlayPanel OverlayPanelHandle::Panel()
{
    OverlayPanel panel;
    panel.bgCanvas = RefOf(_background);
    panel.fgCanvas = RefOf(_foreground);
    panel.animImage = RefOf(_transitionImage);
    panel.animDisableObject = RefOf(_hiddenDuringTransition);
    // Entries that do not hold a QQuickItem are skipped, so the panel list can be shorter than the
    // card list.
    for (const QVariant& card : _cards)
        if (auto* item = qobject_cast<QQuickItem*>(card.value<QObject*>()))
            panel.panels.push_back(RefOf(item));
    // The panel can outlive this object, so the action holds a QPointer, which turns null on
    // destruction, instead of a bare this.
    panel.openAction = [self = QPointer<OverlayPanelHandle>(this)] {
        if (self)
            Q_EMIT self->opened();
    };
    return panel;
}

void OverlayPanelHandle::show()
{
    Guarded("Queueing a full-screen screen", [this] { UIController::Instance().ShowOverlayPanel(Panel()); });
}

void OverlayPanelHandle::close()
{
    Guarded("Closing a full-screen screen", [] { UIController::Instance().CloseOverlayPanel(); });
}

void OverlayPanelHandle::handOver(qreal outgoingSeconds)
{
    Guarded("Handing over a full-screen screen", [this, outgoingSeconds] {
        UIController::Instance().HandOverOverlayPanel(Panel(), static_cast<float>(outgoingSeconds));
    });
}

} // namespace brannoch
