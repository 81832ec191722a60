#pragma once

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The animation helper for QML: every screen shows, hides, pops, slides, pulses, counts and types its items
/// through it, on the one tweener of the frame clock, with the helper's rules (a hide stops input at once and
/// deactivates at its end; each operation first stops what runs on the same property).
class AnimationsBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Animations)
    QML_SINGLETON
    Q_PROPERTY(qreal interfaceScale READ interfaceScale WRITE setInterfaceScale NOTIFY interfaceScaleChanged)

public:
    explicit AnimationsBridge(QObject* parent = nullptr);

    qreal interfaceScale() const { return _interfaceScale; }
    void setInterfaceScale(qreal scale);

    Q_INVOKABLE void openCG(QQuickItem* target, qreal time = 0.25, qreal delay = 0, qreal alpha = 1);
    Q_INVOKABLE void closeCG(QQuickItem* target, qreal time = 0.25, qreal delay = 0);
    Q_INVOKABLE void switchCGs(QQuickItem* hide, QQuickItem* show, qreal time = 0.25, qreal delay = 0.1);
    Q_INVOKABLE void scaleIn(QQuickItem* target, qreal time = 0.25, qreal delay = 0);
    Q_INVOKABLE void scaleOut(QQuickItem* target, qreal time = 0.25, qreal delay = 0);
    Q_INVOKABLE void scaleAndFadeIn(QQuickItem* target, qreal time = 0.25, qreal delay = 0);
    Q_INVOKABLE void scaleAndFadeOut(QQuickItem* target, qreal time = 0.25, qreal delay = 0);
    /// The page `going` fades out as it leaves to the left over `time`; after `delay` the page `coming` fades in
    /// from the right over `appearTime`; `back` mirrors it. `pageSwitched` follows once both have arrived, so that a
    /// screen knows how long its pages are on the move.
    Q_INVOKABLE void pageSwitch(QQuickItem* going, QQuickItem* coming, bool back = false, qreal time = 0.25,
        qreal delay = 0.1, qreal appearTime = 0.1);
    /// Flashes the item's colour, pure red by default: the sign of a refused action.
    Q_INVOKABLE void pulse(QQuickItem* target, const QColor& color = QColor::fromRgbF(1, 0, 0, 1));
    /// Counts a whole number (money and the like, in digit groups) inside a format text such as "{0}$".
    Q_INVOKABLE void countNumber(
        QQuickItem* label, const QString& format, qint64 from, qint64 to, qreal time = 0.25, qreal delay = 0);
    /// Counts a real number inside a format text such as "+{0:F1}%"; a final text, where given, stands at the end.
    Q_INVOKABLE void countReal(QQuickItem* label, const QString& format, qreal from, qreal to, qreal time = 0.25,
        qreal delay = 0, const QString& finalText = QString());
    /// Types a rich text onto a label, each character fading in, the rest already laid out but invisible.
    Q_INVOKABLE void typeText(QQuickItem* label, const QString& text, qreal time = 0.5, qreal delay = 0);
    /// Animates one property ("opacity", "scale", "x", "y", "width", "height", "rotation" or "color") to `value`.
    /// `ease` names a curve: "linear", "inQuad", "outQuad", "inOutQuad" (the default), "inCubic", "outCubic",
    /// "inBack", "outBack".
    Q_INVOKABLE void to(QQuickItem* target, const QString& property, const QVariant& value, qreal time = 0.25,
        const QString& ease = QStringLiteral("inOutQuad"), qreal delay = 0);
    /// Stops every animation of the item without completing it.
    Q_INVOKABLE void stop(QQuickItem* target);

Q_SIGNALS:
    void interfaceScaleChanged();
    void pageSwitched(QQuickItem* going, QQuickItem* coming);

private:
    qreal _interfaceScale = 1;
};

} // namespace brannoch
