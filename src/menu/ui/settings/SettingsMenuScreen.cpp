/*
 * Passes the settings of the main menu between QML and SettingsMenu. Reads fetch the current value
 * on demand and fall back to a neutral one, and writes and actions are forwarded inside Guarded.
 * Four connections, to the menu, its language picker, the saved settings and the language event,
 * all raise the single signal changed. Some calls are static on SettingsMenu and work without an
 * instance; the others need _menu and check it first.
 */
#include "menu/ui/settings/SettingsMenuScreen.h"

#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "interface/ui/ScreenGuard.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace brannoch {

SettingsMenuScreen::SettingsMenuScreen(QObject* parent)
    : QObject(parent)
{
    Guarded("SettingsMenuScreen", [this] {
        // The menu must exist before its signals and its picker can be connected. It gets quitting
        // as a callback, so this is the only place in the class that names the application's exit.
        _menu = std::make_unique<SettingsMenu>([] { QCoreApplication::quit(); });
        _menuChanged = _menu->onChanged.connect([this] { Q_EMIT changed(); });
        // The picker has a signal of its own; without this connection languagesOpen would not be
        // read again when only the picker changes.
        _pickerChanged = _menu->Languages().onChanged.connect([this] { Q_EMIT changed(); });
        // The name of the setting is ignored: whichever one changes, QML reads all notifying
        // properties again.
        _settings = SavesController::OnSettingChanged().connect([this](const std::string&) { Q_EMIT changed(); });
        _language = LanguageController::LANGUAGE_CHANGED_EVENT().connect([this] { Q_EMIT changed(); });
        // Start runs after the four connections, so what it changes, such as an opened picker, is
        // announced to QML.
        _menu->Start();
    });
}

SettingsMenuScreen::~SettingsMenuScreen()
{
    // The last two sources are reached through static calls and do not end with _menu, so their
    // handlers would keep pointing at this screen. Disconnecting an empty connection does nothing,
    // so this also holds if the constructor did not get to all four.
    _menuChanged.disconnect();
    _pickerChanged.disconnect();
    _settings.disconnect();
    _language.disconnect();
}

bool SettingsMenuScreen::bottomLayoutShown() const
{
    // The value set beforehand is the answer when the guarded call ends without assigning one. The
    // other guarded getters follow the same pattern, with false or 0.
    bool shown = false;
    Guarded("SettingsMenuScreen.bottomLayoutShown", [&] { shown = SettingsMenu::BottomLayoutShown(); });
    return shown;
}

bool SettingsMenuScreen::bottomLayout() const
{
    bool enabled = false;
    Guarded("SettingsMenuScreen.bottomLayout", [&] { enabled = SettingsMenu::BottomLayout(); });
    return enabled;
}

QStringList SettingsMenuScreen::backupOptions() const
{
    QStringList options;
    // The numbers become texts in the order of MaxBackupValues, ready to serve as the labels of a
    // selector.
    for (const int value : SettingsMenu::MaxBackupValues)
        options.append(QString::number(value));
    return options;
}

int SettingsMenuScreen::backupsPosition() const
{
    int position = 0;
    Guarded("SettingsMenuScreen.backupsPosition", [&] { position = SettingsMenu::BackupsPosition(); });
    return position;
}

QVariantList SettingsMenuScreen::cloudModeKeys() const
{
    QVariantList keys;
    // These are keys, not finished labels, so the list can be CONSTANT even though the language
    // may change.
    for (const char* key : SettingsMenu::CloudSaveModes)
        keys.append(QString::fromUtf8(key));
    return keys;
}

int SettingsMenuScreen::cloudMode() const
{
    int mode = 0;
    Guarded("SettingsMenuScreen.cloudMode", [&] { mode = SettingsMenu::CloudSavesMode(); });
    return mode;
}

bool SettingsMenuScreen::customDataFiles() const
{
    bool enabled = false;
    Guarded("SettingsMenuScreen.customDataFiles", [&] { enabled = SettingsMenu::CustomDataFiles(); });
    return enabled;
}

QVariantList SettingsMenuScreen::languages() const
{
    QVariantList list;
    // The list itself does not depend on the chosen language; the current one is reported by
    // languageIcon and languageName.
    for (const LanguageSelectionPanel::Language& language : LanguageSelectionPanel::Languages()) {
        QVariantMap entry;
        entry.insert("key", QString::fromStdString(language.key));
        entry.insert("icon", QString::fromStdString(language.icon));
        entry.insert("name", QString::fromStdString(language.previewText));
        entry.insert("isAi", language.isAi);
        list.append(entry);
    }
    return list;
}

QString SettingsMenuScreen::languageIcon() const
{
    return QString::fromStdString(LanguageSelectionPanel::CurrentLanguage().icon);
}

QString SettingsMenuScreen::languageName() const
{
    return QString::fromStdString(LanguageSelectionPanel::CurrentLanguage().previewText);
}

int SettingsMenuScreen::importInfo() const
{
    // The number is the enum's own value, so the order of its entries is part of the contract with
    // QML. Without a menu the answer is 0, closed.
    return _menu ? static_cast<int>(_menu->ImportInfoPage()) : 0;
}

QString SettingsMenuScreen::updateVersion() const
{
    // The notice is dereferenced only after both tests pass; without a menu or a notice the result
    // is an empty text.
    return _menu && _menu->UpdateNotice() ? QString::fromStdString(*_menu->UpdateNotice()) : QString();
}

bool SettingsMenuScreen::storePageShown() const
{
    bool shown = false;
    // Whether there is a store page follows from its text: an empty one hides the entry.
    Guarded("SettingsMenuScreen.storePageShown", [&] { shown = !SettingsMenu::StorePage().empty(); });
    return shown;
}

void SettingsMenuScreen::setBottomLayout(bool enabled)
{
    // Nothing is emitted here. This class raises changed only from the connections of the
    // constructor, so QML refreshes when one of those sources reports the write. The next two
    // setters work the same way.
    Guarded("SettingsMenuScreen.setBottomLayout", [&] { SettingsMenu::SetBottomLayout(enabled); });
}

void SettingsMenuScreen::setBackupsPosition(int position)
{
    Guarded("SettingsMenuScreen.setBackupsPosition", [&] { SettingsMenu::SetBackupsPosition(position); });
}

void SettingsMenuScreen::setCloudMode(int mode)
{
    Guarded("SettingsMenuScreen.setCloudMode", [&] { SettingsMenu::SetCloudSavesMode(mode); });
}

void SettingsMenuScreen::setCustomDataFiles(bool enabled)
{
    Guarded("SettingsMenuScreen.setCustomDataFiles", [&] {
        // Unlike the three setters above, this one needs the instance; without a menu the write is
        // dropped.
        if (_menu)
            _menu->SetCustomDataFiles(enabled);
    });
}

void SettingsMenuScreen::openLanguages()
{
    Guarded("SettingsMenuScreen.openLanguages", [&] {
        if (_menu)
            _menu->Languages().OpenLanguageSelection();
    });
}

void SettingsMenuScreen::closeLanguages()
{
    Guarded("SettingsMenuScreen.closeLanguages", [&] {
        if (_menu)
            _menu->Languages().Close();
    });
}

void SettingsMenuScreen::selectLanguage(int id)
{
    Guarded("SettingsMenuScreen.selectLanguage", [&] {
        // The id is handed on as it came from QML, with no range check at this level.
        if (_menu)
            _menu->Languages().SelectLanguage(id);
    });
}

void SettingsMenuScreen::switchToImportInfo()
{
    Guarded("SettingsMenuScreen.switchToImportInfo", [&] {
        if (_menu)
            _menu->SwitchToImportInfo();
    });
}

void SettingsMenuScreen::openImportInfo()
{
    Guarded("SettingsMenuScreen.openImportInfo", [&] {
        if (_menu)
            _menu->OpenImportInfo();
    });
}

void SettingsMenuScreen::closeImportInfo()
{
    Guarded("SettingsMenuScreen.closeImportInfo", [&] {
        if (_menu)
            _menu->CloseImportInfo();
    });
}

void SettingsMenuScreen::openAppPage()
{
    // A static call, so it needs no menu and works even if _menu is null.
    Guarded("SettingsMenuScreen.openAppPage", [] { SettingsMenu::OpenAppPage(); });
}

void SettingsMenuScreen::removeSaveData()
{
    Guarded("SettingsMenuScreen.removeSaveData", [&] {
        // This screen adds no confirmation of its own, here or in removeAllData; the call goes
        // straight to the menu.
        if (_menu)
            _menu->RemoveSaveData();
    });
}

void SettingsMenuScreen::removeAllData()
{
    Guarded("SettingsMenuScreen.removeAllData", [&] {
        if (_menu)
            _menu->RemoveAllData();
    });
}

void SettingsMenuScreen::closeGame()
{
    Guarded("SettingsMenuScreen.closeGame", [&] {
        // The request goes to the menu rather than directly to Qt, so that the menu's QuitPending,
        // shown to QML as quitting, stays the one source for that state.
        if (_menu)
            _menu->CloseGame();
    });
}

} // namespace brannoch
