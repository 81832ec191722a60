#pragma once

#include "interface/input/ButtonToggle.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// An on/off switch for QML: `click()` flips it. It recolours `image` between `enabledColor` and `disabledColor`,
/// fades `group` and `checkmark` in when on and out when off, and sounds.
class ToggleItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(Toggle)
    Q_PROPERTY(bool selected READ selected WRITE setSelectedInstantly NOTIFY selectedChanged)
    Q_PROPERTY(QQuickItem* image MEMBER _image NOTIFY settingsChanged)
    Q_PROPERTY(QColor enabledColor MEMBER _enabledColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor disabledColor MEMBER _disabledColor NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* group MEMBER _group NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* checkmark MEMBER _checkmark NOTIFY settingsChanged)
    Q_PROPERTY(qreal transitionDuration MEMBER _duration NOTIFY settingsChanged)
    Q_PROPERTY(bool sound MEMBER _sound NOTIFY settingsChanged)

public:
    explicit ToggleItem(QObject* parent = nullptr);

    bool selected() const { return _toggle->selected; }
    /// Sets the state and the look at once, quietly.
    void setSelectedInstantly(bool selected);

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void click();
    Q_INVOKABLE void setValue(bool value);
    Q_INVOKABLE void setValueInstantly(bool value, bool callOnValueChanged = false);

Q_SIGNALS:
    void settingsChanged();
    void selectedChanged();
    /// The player or code changed the state.
    void toggled(bool on);

private:
    void Apply();

    QPointer<QQuickItem> _image;
    QPointer<QQuickItem> _group;
    QPointer<QQuickItem> _checkmark;
    QColor _enabledColor = QColor::fromRgbF(1, 1, 1, 50.0 / 255);
    QColor _disabledColor = QColor::fromRgbF(1, 1, 1, 10.0 / 255);
    qreal _duration = 0.25;
    bool _sound = true;
    bool _complete = false;
    std::unique_ptr<ButtonToggle> _toggle;
};

} // namespace brannoch
