#pragma once

#include "interface/input/KeyboardListener.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace brannoch {

/// Makes a button answer a shortcut while it is shown: put it inside the button (or name the `button`). The key
/// clicks the button as the pointer would; a hidden or disabled button ignores it. With `inputFields` the confirm
/// key of a field being edited stays the field's.
class KeyboardListenerItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyboardListener)
    Q_PROPERTY(EventType eventType READ eventType WRITE setEventType NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* button READ button WRITE setButton NOTIFY settingsChanged)
    Q_PROPERTY(QQmlListProperty<QQuickItem> inputFields READ inputFields NOTIFY settingsChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)

public:
    enum class EventType {
        Submit = 0,
        Cancel = 1,
        Prev = 2,
        Next = 3,
        Space = 4,
        SubmitOrCancel = 5,
        SubmitCancelOrSpace = 6
    };
    Q_ENUM(EventType)

    explicit KeyboardListenerItem(QQuickItem* parent = nullptr);
    ~KeyboardListenerItem() override;

    EventType eventType() const { return _type; }
    void setEventType(EventType type);
    QQuickItem* button() const { return _button ? _button.data() : parentItem(); }
    void setButton(QQuickItem* button);
    QQmlListProperty<QQuickItem> inputFields();
    bool listening() const { return _listener->Active(); }

Q_SIGNALS:
    void settingsChanged();
    void listeningChanged();
    /// The key pressed the button (raised besides its click, for buttons without one).
    void activated();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private Q_SLOTS:
    void fieldSubmitted();

private:
    void Sync();
    void Press();
    bool Editing() const;
    void WatchFields();

    std::shared_ptr<KeyboardListener> _listener;
    EventType _type = EventType::Submit;
    QPointer<QQuickItem> _button;
    QList<QQuickItem*> _fields;
    std::vector<QMetaObject::Connection> _fieldConnections;
    bool _complete = false;
};

} // namespace brannoch
