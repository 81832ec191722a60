#pragma once

#include "interface/input/ButtonNoDoubleClick.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// Locks a button for `delay` seconds after each click: bind the button's `enabled` to `!locked` and call `click()`
/// from its click handler.
class ClickLockItem : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClickLock)
    Q_PROPERTY(qreal delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)

public:
    explicit ClickLockItem(QObject* parent = nullptr);

    qreal delay() const { return _lock->delay; }
    void setDelay(qreal delay);
    bool locked() const { return _locked; }

    Q_INVOKABLE void click();

Q_SIGNALS:
    void delayChanged();
    void lockedChanged();

private:
    bool _locked = false;
    std::unique_ptr<ButtonNoDoubleClick> _lock;
};

} // namespace brannoch
