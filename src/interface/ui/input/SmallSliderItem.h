#pragma once

#include "interface/input/CustomSmallSlider.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// The compact slider for QML: feed it the pointer (`press`, `drag` and `release` with positions in the window,
/// `enter`, `exit`, `wheel` with the wheel's angle) and draw `visual`, from 0 to 1.
class SmallSliderItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(SmallSliderControl)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(qreal visual READ visual NOTIFY valueChanged)
    Q_PROPERTY(qreal touchSensitivity READ touchSensitivity WRITE setTouchSensitivity NOTIFY settingsChanged)
    Q_PROPERTY(qreal scrollSensitivity READ scrollSensitivity WRITE setScrollSensitivity NOTIFY settingsChanged)
    Q_PROPERTY(bool playSound READ playSound WRITE setPlaySound NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* scrollTip MEMBER _tip NOTIFY settingsChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)

public:
    explicit SmallSliderItem(QObject* parent = nullptr);

    qreal value() const { return _slider->GetValue(); }
    void setValue(qreal value);
    qreal visual() const { return CustomSmallSlider::VisualValue(_slider->value); }
    qreal touchSensitivity() const { return _slider->touchSensitivity; }
    void setTouchSensitivity(qreal s);
    qreal scrollSensitivity() const { return _slider->scrollSensitivity; }
    void setScrollSensitivity(qreal s);
    bool playSound() const { return _slider->playSound; }
    void setPlaySound(bool on);
    bool dragging() const { return _slider->IsDragging(); }

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void press(QPointF windowPosition);
    Q_INVOKABLE void drag(QPointF windowPosition);
    Q_INVOKABLE void release();
    Q_INVOKABLE void enter();
    Q_INVOKABLE void exit();
    /// The wheel turned by `angleY` eighths of a degree, as Qt reports it.
    Q_INVOKABLE void wheel(qreal angleY);

Q_SIGNALS:
    void valueChanged();
    void settingsChanged();
    void draggingChanged();
    /// The player moved the slider (also against an end).
    void moved(qreal value);

private:
    QPointer<QQuickItem> _tip;
    std::unique_ptr<CustomSmallSlider> _slider;
};

} // namespace brannoch
