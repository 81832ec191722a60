/*
 * Listens to the controller's key signal for its whole life and compares at each press, so a
 * changed key needs no reconnect.
 */
#include "interface/ui/input/KeyboardKeyItem.h"

#include "interface/ui/input/KeyboardKeys.h"

namespace brannoch {

KeyboardKeyItem::KeyboardKeyItem(QObject* parent)
    : QObject(parent)
{
    KeyboardKeys::Install();
    _keys = KeyboardInputController::Instance().onKey.connect([this](KeyboardInputController::Key key) {
        // The enums are matched by number, so Trigger must keep the values of the controller's
        // Key.
        if (static_cast<int>(key) == static_cast<int>(_key))
            Q_EMIT pressed();
    });
}

KeyboardKeyItem::~KeyboardKeyItem()
{
    _keys.disconnect();
}

void KeyboardKeyItem::setKey(Trigger key)
{
    if (key == _key)
        return;
    _key = key;
    Q_EMIT keyChanged();
}

} // namespace brannoch
