#pragma once

#include "tools/data/GameDataEditingController.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The data editor scene's start page and its shell: the menu of editors, the send-data panel, the reset, the
/// shared save-error panel and the way back to the main menu. It owns the scene's shell of rules.
class DataManagementScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    Q_PROPERTY(QStringList fileNames READ fileNames CONSTANT)
    Q_PROPERTY(QVariantList chosen READ chosen NOTIFY chosenChanged)
    Q_PROPERTY(QString sendCaption READ sendCaption NOTIFY sendChanged)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY sendChanged)
    Q_PROPERTY(bool saveErrorShown READ saveErrorShown NOTIFY saveErrorChanged)

public:
    explicit DataManagementScreen(QObject* parent = nullptr);
    ~DataManagementScreen() override;

    /// "start", "editors" or "send".
    QString page() const { return _page; }
    QStringList fileNames() const;
    QVariantList chosen() const;
    QString sendCaption() const;
    bool sendEnabled() const;
    bool saveErrorShown() const { return _saveErrorShown; }

    /// Fills in the missing custom files and opens the menu of editors; a failed file step shows the save-error
    /// panel instead.
    Q_INVOKABLE void openEditors();
    Q_INVOKABLE void closeEditors();
    Q_INVOKABLE void openSendPanel();
    Q_INVOKABLE void closeSendPanel();
    Q_INVOKABLE void setChosen(int index, bool on);
    Q_INVOKABLE void sendData(const QString& contact, const QString& notes);
    /// Puts every custom file back to the built-in table; a failure shows the save-error panel.
    Q_INVOKABLE void resetToDefault();
    Q_INVOKABLE void closeSaveError();
    Q_INVOKABLE void goToMenu();

Q_SIGNALS:
    void pageChanged();
    void chosenChanged();
    void sendChanged();
    void saveErrorChanged();

private:
    void SetPage(const QString& page);
    void ShowSaveError();

    GameDataEditingController _shell;
    QString _page = QStringLiteral("start");
    std::vector<bool> _chosen;
    bool _saveErrorShown = false;
    sigc::connection _sendState;
    sigc::connection _saveError;
};

} // namespace brannoch
