#pragma once

#include "interface/hud/OverlayPanel.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// A full-screen screen's place in the HUD's overlay queue: its background and foreground layers, its transition
/// image, what hides during the transition, and its cards. `show` queues the screen; `close` closes the screen in
/// front (the one that shows); `handOver` puts the screen in the front one's place with no transition. `opened` is
/// raised when the screen comes to the front.
class OverlayPanelHandle : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HudOverlayPanel)
    Q_PROPERTY(QQuickItem* background MEMBER _background NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* foreground MEMBER _foreground NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* transitionImage MEMBER _transitionImage NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* hiddenDuringTransition MEMBER _hiddenDuringTransition NOTIFY partsChanged)
    Q_PROPERTY(QVariantList cards MEMBER _cards NOTIFY partsChanged)

public:
    explicit OverlayPanelHandle(QObject* parent = nullptr);

    Q_INVOKABLE void show();
    Q_INVOKABLE void close();
    /// Takes the front screen's place at once, the leaving screen keeping its layers for `outgoingSeconds`.
    Q_INVOKABLE void handOver(qreal outgoingSeconds);

Q_SIGNALS:
    void partsChanged();
    void opened();

private:
    OverlayPanel Panel();

    QPointer<QQuickItem> _background;
    QPointer<QQuickItem> _foreground;
    QPointer<QQuickItem> _transitionImage;
    QPointer<QQuickItem> _hiddenDuringTransition;
    QVariantList _cards;
};

} // namespace brannoch
