/*
 * Declares a QML-creatable view of the loading overlay whose seven read-only properties share one
 * notify signal, so any change makes QML read all the bound ones again.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The scene changer's loading overlay: progress bar, percentage and status while a scene loads.
class LoadingOverlayScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString percentage READ percentage NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(qreal titleScale READ titleScale NOTIFY changed)
    Q_PROPERTY(qreal black READ black NOTIFY changed)

public:
    explicit LoadingOverlayScreen(QObject* parent = nullptr);
    ~LoadingOverlayScreen() override;

    bool active() const;
    qreal opacity() const;
    qreal progress() const;
    QString percentage() const;
    QString status() const;
    qreal titleScale() const;
    qreal black() const;

Q_SIGNALS:
    void changed();

private:
    // A plain sigc::connection does not disconnect when it is destroyed, so the destructor has to
    // do it by hand.
    sigc::connection _connection;
};

} // namespace brannoch
