/*
 * Turns the item's effective visibility into calls on the shared keyboard controller, sent only
 * when the wanted state differs from the last one sent.
 */
#include "interface/ui/input/KeyboardInputDisablerItem.h"

#include "interface/input/KeyboardInputController.h"
#include "interface/ui/input/KeyboardKeys.h"

namespace brannoch {

KeyboardInputDisablerItem::KeyboardInputDisablerItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    KeyboardKeys::Install();
}

KeyboardInputDisablerItem::~KeyboardInputDisablerItem()
{
    // Only an item that still holds the shortcuts off switches them on again, so destroying a
    // hidden one changes nothing.
    if (_disabling)
        KeyboardInputController::Instance().SetInputEnabled(true);
}

void KeyboardInputDisablerItem::componentComplete()
{
    QQuickItem::componentComplete();
    _complete = true;
    Sync();
}

void KeyboardInputDisablerItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        Sync();
}

void KeyboardInputDisablerItem::Sync()
{
    // Visibility changes during QML's setup wait here until componentComplete.
    if (!_complete || isVisible() == _disabling)
        return;
    _disabling = isVisible();
    KeyboardInputController::Instance().SetInputEnabled(!_disabling);
}

} // namespace brannoch
