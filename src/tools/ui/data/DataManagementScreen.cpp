/*
 * Steers the data editor between its start, editors and send pages and passes loading, sending and
 * resetting to _shell. Failures to load, save or reset all end in the same save error flag, which
 * stays up until QML closes it. Progress of a sending comes back through the shell's signal, which
 * makes QML read the caption and the button state again.
 */
#include "tools/ui/data/DataManagementScreen.h"

#include "core/scenes/ScenesController.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

// _chosen holds one flag per data file name in the same order, so one index from QML serves both
// lists.
DataManagementScreen::DataManagementScreen(QObject* parent)
    : QObject(parent)
    , _chosen(GameDataEditingController::DataFileNames.size(), false)
{
    _sendState = _shell.onSendStateChanged.connect([this] { Q_EMIT sendChanged(); });
    _saveError = _shell.onSaveError.connect([this] { ShowSaveError(); });
}

DataManagementScreen::~DataManagementScreen()
{
    // The handlers capture this and must not be called once the screen is gone.
    _sendState.disconnect();
    _saveError.disconnect();
}

QStringList DataManagementScreen::fileNames() const
{
    QStringList names;
    // A string_view need not end in a null, so its length is passed along.
    for (const std::string_view key : GameDataEditingController::DataFileNames)
        names.append(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    return names;
}

QVariantList DataManagementScreen::chosen() const
{
    QVariantList list;
    for (const bool on : _chosen)
        list.append(on);
    return list;
}

QString DataManagementScreen::sendCaption() const
{
    return QString::fromStdString(_shell.SendCaption());
}

bool DataManagementScreen::sendEnabled() const
{
    return _shell.GetSendState() == GameDataEditingController::SendState::Idle;
}

void DataManagementScreen::SetPage(const QString& page)
{
    if (_page == page)
        return;
    _page = page;
    Q_EMIT pageChanged();
}

void DataManagementScreen::ShowSaveError()
{
    _saveErrorShown = true;
    Q_EMIT saveErrorChanged();
}

void DataManagementScreen::openEditors()
{
    // Stays false when the load throws inside the guard, so an exception and a reported failure
    // both show the error and keep the current page.
    bool filled = false;
    Guarded("Opening the data editors", [&] { filled = _shell.LoadSavedData(); });
    if (filled)
        SetPage(QStringLiteral("editors"));
    else
        ShowSaveError();
}

void DataManagementScreen::closeEditors()
{
    SetPage(QStringLiteral("start"));
}

void DataManagementScreen::openSendPanel()
{
    SetPage(QStringLiteral("send"));
}

void DataManagementScreen::closeSendPanel()
{
    SetPage(QStringLiteral("start"));
}

void DataManagementScreen::setChosen(int index, bool on)
{
    // Setting a flag to the value it has sends no signal, so a checkbox that writes its state back
    // causes no loop.
    if (index < 0 || index >= static_cast<int>(_chosen.size()) || _chosen[static_cast<std::size_t>(index)] == on)
        return;
    _chosen[static_cast<std::size_t>(index)] = on;
    Q_EMIT chosenChanged();
}

void DataManagementScreen::sendData(const QString& contact, const QString& notes)
{
    Guarded("Sending the data files", [&] { _shell.SendData(_chosen, contact.toStdString(), notes.toStdString()); });
}

void DataManagementScreen::resetToDefault()
{
    // Starts as false so that a reset that throws counts as failed too.
    bool reset = false;
    Guarded("Resetting the data files", [&] { reset = _shell.ResetLocalDataToDefault(); });
    if (!reset)
        ShowSaveError();
}

void DataManagementScreen::closeSaveError()
{
    if (!_saveErrorShown)
        return;
    _saveErrorShown = false;
    Q_EMIT saveErrorChanged();
}

void DataManagementScreen::goToMenu()
{
    Guarded("Leaving the data editor", [] { ScenesController::LoadMainMenu(); });
}

} // namespace brannoch
