/*
 * Declares the settings screen for QML around a SettingsMenu that may be null. All properties that
 * can change share the one signal changed, so getters should stay cheap: one event makes QML read
 * each bound property again. Values fixed for the run are CONSTANT and are not refreshed.
 */
#pragma once

#include "menu/settings/SettingsMenu.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

/// The settings screen of the main menu for QML: the general settings, the removal of data, the language picker
/// with its first-start flow and the notice of a newer version. It starts with the menu scene, so the picker and
/// the notice show by themselves.
class SettingsMenuScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool phoneRows READ phoneRows CONSTANT)
    Q_PROPERTY(bool bottomLayoutShown READ bottomLayoutShown NOTIFY changed)
    Q_PROPERTY(bool bottomLayout READ bottomLayout WRITE setBottomLayout NOTIFY changed)
    Q_PROPERTY(QStringList backupOptions READ backupOptions CONSTANT)
    Q_PROPERTY(int backupsPosition READ backupsPosition WRITE setBackupsPosition NOTIFY changed)
    Q_PROPERTY(QVariantList cloudModeKeys READ cloudModeKeys CONSTANT)
    Q_PROPERTY(int cloudMode READ cloudMode WRITE setCloudMode NOTIFY changed)
    Q_PROPERTY(bool customDataFiles READ customDataFiles WRITE setCustomDataFiles NOTIFY changed)
    Q_PROPERTY(bool quitting READ quitting NOTIFY changed)
    Q_PROPERTY(bool languagesOpen READ languagesOpen NOTIFY changed)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QString languageIcon READ languageIcon NOTIFY changed)
    Q_PROPERTY(QString languageName READ languageName NOTIFY changed)
    Q_PROPERTY(int importInfo READ importInfo NOTIFY changed)
    Q_PROPERTY(bool updateNotice READ updateNotice NOTIFY changed)
    Q_PROPERTY(QString updateVersion READ updateVersion NOTIFY changed)
    Q_PROPERTY(bool storePageShown READ storePageShown NOTIFY changed)

public:
    explicit SettingsMenuScreen(QObject* parent = nullptr);
    ~SettingsMenuScreen() override;

    // Being CONSTANT, the answer must not change while the screen lives.
    bool phoneRows() const { return SettingsMenu::PhoneRowsShown(); }
    bool bottomLayoutShown() const;
    bool bottomLayout() const;
    QStringList backupOptions() const;
    int backupsPosition() const;
    QVariantList cloudModeKeys() const;
    int cloudMode() const;
    bool customDataFiles() const;
    // Here and in the two similar getters below, the null test comes first, so a screen without a
    // menu reports false instead of failing.
    bool quitting() const { return _menu && _menu->QuitPending(); }
    bool languagesOpen() const { return _menu && _menu->Languages().IsOpen(); }
    QVariantList languages() const;
    QString languageIcon() const;
    QString languageName() const;
    /// 0 closed, 1 the offer, 2 the instructions.
    int importInfo() const;
    // Tells whether a notice exists, whatever its text. An empty updateVersion alone would not
    // tell a missing notice from one with an empty text.
    bool updateNotice() const { return _menu && _menu->UpdateNotice().has_value(); }
    QString updateVersion() const;
    bool storePageShown() const;

    void setBottomLayout(bool enabled);
    void setBackupsPosition(int position);
    void setCloudMode(int mode);
    void setCustomDataFiles(bool enabled);

    Q_INVOKABLE void openLanguages();
    Q_INVOKABLE void closeLanguages();
    Q_INVOKABLE void selectLanguage(int id);
    Q_INVOKABLE void switchToImportInfo();
    Q_INVOKABLE void openImportInfo();
    Q_INVOKABLE void closeImportInfo();
    Q_INVOKABLE void openAppPage();
    Q_INVOKABLE void removeSaveData();
    Q_INVOKABLE void removeAllData();
    Q_INVOKABLE void closeGame();

Q_SIGNALS:
    // Carries no detail on what changed; a handler has to read the property it is interested in.
    void changed();

private:
    // Null until the constructor's guarded block creates it, which is why the methods that use the
    // instance test it.
    std::unique_ptr<SettingsMenu> _menu;
    // A default-made connection is empty, so these four members are valid before anything is
    // connected. A fifth source needs its own member and its own disconnect in the destructor.
    sigc::connection _menuChanged;
    sigc::connection _pickerChanged;
    sigc::connection _settings;
    sigc::connection _language;
};

} // namespace brannoch
