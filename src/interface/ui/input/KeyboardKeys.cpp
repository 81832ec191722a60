#include "interface/ui/input/KeyboardKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace brannoch {

using Key = KeyboardInputController::Key;

void KeyboardKeys::Install()
{
    static KeyboardKeys* keys = nullptr;
    if (keys || !QGuiApplication::instance())
        return;
    keys = new KeyboardKeys(QGuiApplication::instance());
    QGuiApplication::instance()->installEventFilter(keys);
    KeyboardInputController::Instance();
}

std::optional<Key> KeyboardKeys::KeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Submit;
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return Key::Cancel;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        return Key::Next;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        return Key::Prev;
    case Qt::Key_Space:
        return Key::Space;
    default:
        return std::nullopt;
    }
}

namespace {

bool EditingText(const QQuickWindow& window)
{
    const QQuickItem* focus = window.activeFocusItem();
    // Text fields of Qt Quick are the items that know about input methods.
    return focus && (focus->flags() & QQuickItem::ItemAcceptsInputMethod);
}

} // namespace

bool KeyboardKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key is seen once on its way to the window, and again on its way to each item.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->isAutoRepeat())
        return false;
    const auto key = KeyOf(press->key());
    if (!key)
        return false;
    if ((*key != Key::Submit && *key != Key::Cancel) && EditingText(*window))
        return false;
    KeyboardInputController::Instance().Press(*key);
    return false;
}

} // namespace brannoch
