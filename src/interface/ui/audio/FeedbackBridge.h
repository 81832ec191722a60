#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The interface's standard answers for QML: `Feedback.click()` in a button's click handler, `Feedback.toggle()`
/// when a toggle changed, `Feedback.error()`, `Feedback.success()` and `Feedback.swipe()` for a refused action,
/// a completed one and a page change. Each plays its sound and, on phones, its haptic pulse.
class FeedbackBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Feedback)
    QML_SINGLETON

public:
    explicit FeedbackBridge(QObject* parent = nullptr);

    Q_INVOKABLE void click() const;
    Q_INVOKABLE void toggle() const;
    Q_INVOKABLE void error() const;
    Q_INVOKABLE void success() const;
    Q_INVOKABLE void swipe() const;
    /// Plays the sound `key` once, as a special element wants it.
    Q_INVOKABLE void play(const QString& key, double pitch = 1, double volume = 1) const;
};

} // namespace brannoch
