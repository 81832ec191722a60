#pragma once

#include "interface/input/Tooltip.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

class TooltipGroup;

/// Says what an element does in a small panel (a `TooltipBubble`, or any item with a `text`): bind `hovered` and
/// `pressed` to the element's pointer area. Several elements may name one panel; it shows for the last one reached.
/// With a `text` the panel's `text` is set to it at each show.
class TooltipItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(Tooltip)
    Q_PROPERTY(QQuickItem* panel READ panel WRITE setPanel NOTIFY panelChanged)
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(qreal animationDuration READ animationDuration WRITE setAnimationDuration NOTIFY settingsChanged)
    Q_PROPERTY(qreal showDelay READ showDelay WRITE setShowDelay NOTIFY settingsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit TooltipItem(QObject* parent = nullptr);
    ~TooltipItem() override;

    QQuickItem* panel() const { return _panel; }
    void setPanel(QQuickItem* panel);
    bool hovered() const { return _hovered; }
    void setHovered(bool hovered);
    bool pressed() const { return _pressed; }
    void setPressed(bool pressed);
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    qreal animationDuration() const { return _duration; }
    void setAnimationDuration(qreal seconds);
    qreal showDelay() const { return _delay; }
    void setShowDelay(qreal seconds);
    bool shown() const { return _tooltip && _tooltip->Owns(); }

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void showTooltip();
    Q_INVOKABLE void hideTooltip();

Q_SIGNALS:
    void panelChanged();
    void textChanged();
    void hoveredChanged();
    void pressedChanged();
    void enabledChanged();
    void settingsChanged();
    void shownChanged();
    /// Before each show, for owners that fill in the panel themselves.
    void textUpdate();

private:
    void Make();
    static std::shared_ptr<TooltipGroup> GroupOf(QQuickItem* panel);

    QPointer<QQuickItem> _panel;
    QString _text;
    bool _hovered = false;
    bool _pressed = false;
    bool _enabled = true;
    qreal _duration = 0.2;
    qreal _delay = 0.05;
    bool _complete = false;
    std::shared_ptr<TooltipGroup> _group;
    std::unique_ptr<Tooltip> _tooltip;
    QMetaObject::Connection _panelGone;
};

} // namespace brannoch
