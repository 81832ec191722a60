#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The assistant's greeting when the player comes back to a save: the studio's five newest deeds, newest first,
/// each with its icon, date and line, and the buttons to close it or never see it again.
class WelcomeBackScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit WelcomeBackScreen(QObject* parent = nullptr);
    ~WelcomeBackScreen() override;

    QString greeting() const { return _greeting; }
    QVariantList rows() const { return _rows; }

    /// The greeting came to the front: fills it from the deeds as they are now.
    Q_INVOKABLE void opened();
    Q_INVOKABLE void close();
    Q_INVOKABLE void dontShowAgain();

Q_SIGNALS:
    void changed();
    /// The greeting is to be queued among the full-screen screens.
    void showRequested();

private:
    QString _greeting;
    QVariantList _rows;
    sigc::connection _show;
};

} // namespace brannoch
