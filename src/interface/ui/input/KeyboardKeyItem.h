#pragma once

#include "interface/input/KeyboardInputController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// A key of the shortcuts for an element that handles it itself, whatever screen is open: the clock's space key.
/// It is quiet while the shortcuts are switched off.
class KeyboardKeyItem : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyboardKey)
    Q_PROPERTY(Trigger key READ key WRITE setKey NOTIFY keyChanged)

public:
    enum class Trigger { Submit, Cancel, Next, Prev, Space };
    Q_ENUM(Trigger)

    explicit KeyboardKeyItem(QObject* parent = nullptr);
    ~KeyboardKeyItem() override;

    Trigger key() const { return _key; }
    void setKey(Trigger key);

Q_SIGNALS:
    void keyChanged();
    void pressed();

private:
    Trigger _key = Trigger::Space;
    sigc::connection _keys;
};

} // namespace brannoch
