#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The end of a company that cannot pay its month: go back to one of the slot's backups, or leave for the menu.
class BankruptcyScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool backupsAvailable READ backupsAvailable NOTIFY changed)
    Q_PROPERTY(bool backupsPage READ backupsPage NOTIFY changed)
    Q_PROPERTY(QStringList backups READ backups NOTIFY changed)
    Q_PROPERTY(bool restoreFailed READ restoreFailed NOTIFY changed)

public:
    explicit BankruptcyScreen(QObject* parent = nullptr);
    ~BankruptcyScreen() override;

    bool shown() const { return _shown; }
    bool backupsAvailable() const { return _backupsAvailable; }
    bool backupsPage() const { return _backupsPage; }
    QStringList backups() const { return _backups; }
    bool restoreFailed() const { return _restoreFailed; }

    Q_INVOKABLE void openBackups();
    Q_INVOKABLE void restore(int index);
    Q_INVOKABLE void finishGame();

Q_SIGNALS:
    void changed();

private:
    void Refresh();

    bool _shown = false;
    bool _backupsAvailable = false;
    bool _backupsPage = false;
    bool _restoreFailed = false;
    QStringList _backups;
    sigc::connection _panels;
};

} // namespace brannoch
