#pragma once

#include "interface/animation/ButtonAnimator.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// The hover and click reaction of a kit button: over the pointer its face grows to `hoverScale`; each click pushes
/// it towards `clickScale`, further with quick repeats, and it springs back a moment later. The rest look is what
/// the face shows when the button is made, and a deactivated button returns to it at once.
class ButtonAnimatorItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(ButtonAnimator)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY settingsChanged)
    Q_PROPERTY(qreal hoverScale MEMBER _hoverScale NOTIFY settingsChanged)
    Q_PROPERTY(qreal clickScale MEMBER _clickScale NOTIFY settingsChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

public:
    explicit ButtonAnimatorItem(QObject* parent = nullptr);
    ~ButtonAnimatorItem() override;

    QQuickItem* target() const { return _target; }
    void setTarget(QQuickItem* target);
    bool hovered() const { return _animator && _animator->IsPointerOver(); }

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void enter();
    Q_INVOKABLE void exit();
    Q_INVOKABLE void click();
    Q_INVOKABLE void deactivate();

Q_SIGNALS:
    void settingsChanged();
    void hoveredChanged();

private:
    void Make();

    QPointer<QQuickItem> _target;
    qreal _hoverScale = 1.03;
    qreal _clickScale = 0.95;
    std::unique_ptr<ButtonAnimator> _animator;
};

} // namespace brannoch
