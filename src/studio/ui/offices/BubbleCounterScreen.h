#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// A card's points counter that the office's bubbles fly into: the figure counting toward its target, and the
/// swell while bubbles land. The card names which counter it is and the item the bubbles aim at.
class BubbleCounterScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int counter READ counter WRITE setCounter NOTIFY counterChanged)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY counterChanged)
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    Q_PROPERTY(qreal swell READ swell NOTIFY valueChanged)
    Q_PROPERTY(qreal imageOpacity READ imageOpacity NOTIFY valueChanged)

public:
    explicit BubbleCounterScreen(QObject* parent = nullptr);
    ~BubbleCounterScreen() override;

    int counter() const { return _counter; }
    void setCounter(int counter);
    QQuickItem* target() const { return _target; }
    void setTarget(QQuickItem* target);
    int value() const { return _value; }
    qreal swell() const { return _swell; }
    qreal imageOpacity() const { return _imageOpacity; }

    /// The item that bubbles bound for `counter` fly to; none while no card shows that counter.
    static QQuickItem* TargetOf(int counter);

    /// The card sets its figure outright; bubbles still on their way to it are void.
    Q_INVOKABLE void setValue(int value);

Q_SIGNALS:
    void counterChanged();
    void valueChanged();
    /// A bubble landed: the card may play its sound.
    void landed();
    /// The counter lost points at once: the card shows them leaving as a bubble with `text` ("-12"), as soon as
    /// the counter is on screen.
    void lost(const QString& text);

private:
    void Register();
    void Frame();
    /// The counter is on screen: it and every item it stands in show, none faded out.
    bool Seen() const;

    int _counter = -1;
    QPointer<QQuickItem> _target;
    int _value = 0;
    int _recent = 0;
    int _losses = 0;
    qreal _swell = 1;
    qreal _imageOpacity = 200.0 / 255;
    sigc::connection _frame;
};

} // namespace brannoch
