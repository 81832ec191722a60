#pragma once

#include "interface/input/DoubleClickButton.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// The confirm-by-second-click of a costly or destructive button: call `click()` from the button's click; the
/// second click while armed raises `doubleClicked`. With the colour cue `target`'s colour turns `armedColor` while
/// armed.
class DoubleClickItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(DoubleClick)
    Q_PROPERTY(bool colorAnimation MEMBER _cue NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* target MEMBER _target NOTIFY settingsChanged)
    Q_PROPERTY(QColor armedColor MEMBER _armedColor NOTIFY settingsChanged)
    Q_PROPERTY(qreal disableDelay MEMBER _delay NOTIFY settingsChanged)
    Q_PROPERTY(bool armed READ armed NOTIFY armedChanged)

public:
    explicit DoubleClickItem(QObject* parent = nullptr);
    ~DoubleClickItem() override;

    bool armed() const { return _button && _button->Armed(); }

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void click();

Q_SIGNALS:
    void settingsChanged();
    void armedChanged();
    void doubleClicked();

private:
    void Apply();

    bool _cue = false;
    QPointer<QQuickItem> _target;
    QColor _armedColor = QColor::fromRgbF(1, 0, 0, 1);
    qreal _delay = 1;
    bool _wasArmed = false;
    std::unique_ptr<DoubleClickButton> _button;
};

} // namespace brannoch
