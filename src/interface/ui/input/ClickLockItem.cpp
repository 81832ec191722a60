/*
 * Connects ButtonNoDoubleClick to QML: click() drives the lock, whose setInteractable callback
 * updates `locked`.
 */
#include "interface/ui/input/ClickLockItem.h"

#include "interface/ui/ScreenGuard.h"
#include "platform/time/Tweener.h"

namespace brannoch {

ClickLockItem::ClickLockItem(QObject* parent)
    : QObject(parent)
    , _lock(std::make_unique<ButtonNoDoubleClick>(Tweener::Instance()))
{
    _lock->setInteractable = [this](bool interactable) {
        // `_locked` is the inverse of `interactable`; when the state is already right, no signal
        // goes out.
        if (_locked == !interactable)
            return;
        _locked = !interactable;
        Q_EMIT lockedChanged();
    };
}

void ClickLockItem::setDelay(qreal delay)
{
    _lock->delay = static_cast<float>(delay);
    Q_EMIT delayChanged();
}

void ClickLockItem::click()
{
    Guarded("ClickLock.click", [this] { _lock->OnClick(); });
}

} // namespace brannoch
