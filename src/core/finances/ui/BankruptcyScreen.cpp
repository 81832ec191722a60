/*
 * Mirrors the bankruptcy state of FinancesController into Qt properties and hands the player's
 * choices back to it. Each onPanelsChanged signal leads to Refresh, which copies the state anew,
 * so the invokable methods set no field here themselves.
 */
#include "BankruptcyScreen.h"

#include "core/finances/FinancesController.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

BankruptcyScreen::BankruptcyScreen(QObject* parent)
    : QObject(parent)
{
    if (!FinancesController::Exists())
        return;
    _panels = FinancesController::Instance().onPanelsChanged.connect([this] { Refresh(); });
    // The signal reports only later changes, so the current state is read right after connecting.
    Refresh();
}

BankruptcyScreen::~BankruptcyScreen()
{
    // The handler holds a bare `this`, so it must not outlive the screen.
    _panels.disconnect();
}

void BankruptcyScreen::openBackups()
{
    Guarded("Opening the backups", [] {
        if (FinancesController::Exists())
            FinancesController::Instance().OpenBackups();
    });
}

void BankruptcyScreen::restore(int index)
{
    Guarded("Restoring a backup", [index] {
        if (FinancesController::Exists())
            FinancesController::Instance().RestoreBackup(index);
    });
}

void BankruptcyScreen::finishGame()
{
    Guarded("Leaving a bankrupt company", [] {
        if (FinancesController::Exists())
            FinancesController::Instance().FinishGame();
    });
}

void BankruptcyScreen::Refresh()
{
    Guarded("Showing the bankruptcy screen", [this] {
        const FinancesController& finances = FinancesController::Instance();
        _shown = finances.BankruptcyShown();
        _backupsAvailable = finances.BackupButtonEnabled();
        _backupsPage = finances.BackupsPageShown();
        _restoreFailed = finances.RestoreFailed();
        _backups.clear();
        for (const std::string& name : finances.BackupNames())
            _backups << QString::fromStdString(name);
        // Sent last, once all the fields are copied, because the five properties share this one
        // signal.
        Q_EMIT changed();
    });
}

} // namespace brannoch
