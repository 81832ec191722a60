/*
 * Ties a QML item to a KeyboardListener through three callbacks: whether the button can be
 * pressed, how to press it, and whether a field has the focus. Showing or hiding the item runs
 * Sync, which activates or deactivates the listener. A key it accepts comes back through Press,
 * and a submitted input field is reported to it through fieldSubmitted.
 */
#include "interface/ui/input/KeyboardListenerItem.h"

#include "interface/ui/ScreenGuard.h"
#include "interface/ui/input/KeyboardKeys.h"

namespace brannoch {

KeyboardListenerItem::KeyboardListenerItem(QQuickItem* parent)
    : QQuickItem(parent)
    , _listener(std::make_shared<KeyboardListener>(KeyboardInputController::Instance()))
{
    KeyboardKeys::Install();
    // The target is looked up at each call, so a new button or parent counts at once.
    _listener->interactable = [this] {
        const QQuickItem* target = button();
        return target && target->isEnabled() && target->isVisible();
    };
    _listener->click = [this] { Press(); };
    _listener->inputFieldEditing = [this] { return Editing(); };
}

KeyboardListenerItem::~KeyboardListenerItem()
{
    for (const auto& connection : _fieldConnections)
        disconnect(connection);
    // The callbacks capture this, so the listener must stop listening before the item is gone.
    _listener->Deactivate();
}

void KeyboardListenerItem::setEventType(EventType type)
{
    if (type == _type)
        return;
    _type = type;
    // A listener that is open moves to the stacks of its new type.
    const bool wasActive = _listener->Active();
    // Deactivation comes before the new type is written, while eventType still names the stacks
    // the listener is on.
    _listener->Deactivate();
    // Cast by number: both enums must keep the same values.
    _listener->eventType = static_cast<KeyboardListener::EventType>(type);
    if (wasActive)
        _listener->Activate();
    Q_EMIT settingsChanged();
}

// With null, or once the named item is destroyed, button() falls back to the parent item.
void KeyboardListenerItem::setButton(QQuickItem* target)
{
    if (target == _button)
        return;
    _button = target;
    Q_EMIT settingsChanged();
}

QQmlListProperty<QQuickItem> KeyboardListenerItem::inputFields()
{
    return { this, &_fields,
        [](QQmlListProperty<QQuickItem>* list, QQuickItem* field) {
            auto* self = static_cast<KeyboardListenerItem*>(list->object);
            self->_fields.append(field);
            self->_listener->useInputFields = true;
            self->WatchFields();
        },
        [](QQmlListProperty<QQuickItem>* list) {
            return static_cast<KeyboardListenerItem*>(list->object)->_fields.size();
        },
        [](QQmlListProperty<QQuickItem>* list, qsizetype i) {
            return static_cast<KeyboardListenerItem*>(list->object)->_fields.at(i);
        },
        [](QQmlListProperty<QQuickItem>* list) {
            auto* self = static_cast<KeyboardListenerItem*>(list->object);
            self->_fields.clear();
            self->WatchFields();
        } };
}

void KeyboardListenerItem::WatchFields()
{
    // Dropping every connection first keeps one per field. Otherwise, after three appends the
    // first field would be connected three times and one Return would submit three times.
    for (const auto& connection : _fieldConnections)
        disconnect(connection);
    _fieldConnections.clear();
    for (QQuickItem* field : std::as_const(_fields)) {
        // Missing entries and items that are no text fields are skipped.
        if (field && field->metaObject()->indexOfSignal("accepted()") >= 0)
            _fieldConnections.push_back(connect(field, SIGNAL(accepted()), this, SLOT(fieldSubmitted())));
    }
}

void KeyboardListenerItem::fieldSubmitted()
{
    _listener->OnInputFieldSubmitted();
}

bool KeyboardListenerItem::Editing() const
{
    for (const QQuickItem* field : _fields) {
        if (field && field->hasActiveFocus())
            return true;
    }
    return false;
}

void KeyboardListenerItem::componentComplete()
{
    QQuickItem::componentComplete();
    _complete = true;
    Sync();
}

void KeyboardListenerItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A new parent can change the effective visibility; Sync does nothing if it stayed the same.
    if (change == ItemVisibleHasChanged || change == ItemParentHasChanged)
        Sync();
}

void KeyboardListenerItem::Sync()
{
    if (!_complete)
        return;
    const bool active = isVisible();
    if (active == _listener->Active())
        return;
    if (active)
        _listener->Activate();
    else
        _listener->Deactivate();
    Q_EMIT listeningChanged();
}

void KeyboardListenerItem::Press()
{
    Q_EMIT activated();
    // The target is read after the signal, so a handler that swaps the button decides which one is
    // clicked. An item without click(), such as a MouseArea, gets only the signal.
    QQuickItem* target = button();
    if (target && target->metaObject()->indexOfMethod("click()") >= 0)
        QMetaObject::invokeMethod(target, "click");
}

} // namespace brannoch
