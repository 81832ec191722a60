/*
 * Drives the save list page: QML calls go to a SaveSelectorController, and its results come back
 * as signals and as rows of a SaveSlotsModel. After most slot and backup operations Follow brings
 * the model, the cached backup rows and the page properties in line with the controller. The cloud
 * buttons and handOver skip that step and rely on the controller's own signals. The model is built
 * on a reference to the controller, so _selector must be declared before _model and outlive it.
 */
#include "SaveSelectorScreen.h"

#include "core/saves/SavesController.h"
#include "core/text/StringUtility.h"
#include "interface/ui/ScreenGuard.h"

#include <QVariantMap>

namespace brannoch {

SaveSelectorScreen::SaveSelectorScreen(QObject* parent)
    : QObject(parent)
    , _selector(std::make_unique<SaveSelectorController>())
    , _model(*_selector)
{
    // The four pages share one handler, because the opacity and active properties all listen to
    // pagesChanged.
    for (MenuPage* page :
        { &_selector->Page(), &_selector->SlotList(), &_selector->BackupsPage(), &_selector->DeprecationPanel() })
        _connections.push_back(page->onChanged.connect([this] { Q_EMIT pagesChanged(); }));
    _connections.push_back(_selector->onChanged.connect([this] { Q_EMIT changed(); }));
    _connections.push_back(
        _selector->onCloudFlash.connect([this](SaveSelectorController::CloudButton button, bool success) {
            using Button = SaveSelectorController::CloudButton;
            // The enum is turned into the names QML compares with; a button that is neither SignIn
            // nor Upload is reported as "download".
            const QString name = button == Button::SignIn ? QStringLiteral("signIn")
                : button == Button::Upload                ? QStringLiteral("upload")
                                                          : QStringLiteral("download");
            Q_EMIT cloudFlash(name, success);
        }));
}

void SaveSelectorScreen::signIn()
{
    Guarded("Signing in", [this] { _selector->SignInClick(); });
}

void SaveSelectorScreen::saveToCloud()
{
    Guarded("Copying the saves to the cloud", [this] { _selector->SaveToCloudClick(); });
}

void SaveSelectorScreen::loadFromCloud()
{
    Guarded("Loading the saves from the cloud", [this] { _selector->LoadFromCloudClick(); });
}

void SaveSelectorScreen::confirmCloudLoad()
{
    Guarded("Replacing the saves with the cloud copy", [this] { _selector->ConfirmSaveLoad(); });
}

void SaveSelectorScreen::cancelCloudLoad()
{
    Guarded("Keeping the saves", [this] { _selector->CancelSaveLoad(); });
}

SaveSelectorScreen::~SaveSelectorScreen()
{
    // The handlers capture this, so they are cut before the members they lead to are destroyed.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

bool SaveSelectorScreen::hasSelection() const
{
    // Exists is tested first, so the id is not asked for without a controller. Id 0 is a valid
    // selection; a negative one means none.
    return SavesController::Exists() && SavesController::GetSaveId() >= 0;
}

void SaveSelectorScreen::Follow(int removed)
{
    // The model goes first, so that its rows already match the controller when the signals below
    // make QML read slotCount again.
    _model.Follow(removed);
    QVariantList backups;
    for (const SaveInfo::BackupData& backup : _selector->ShownBackups()) {
        backups.append(QVariantMap {
            { "date", QString::fromStdString(backup.gameDate) },
            { "balance", QString::fromStdString(StringUtility::ToFormattedString(backup.balance)) },
        });
    }
    QString company;
    const int slot = _selector->BackupsSlot();
    // A slot outside the rows, such as -1, leaves the company name empty instead of reading past
    // the list.
    if (slot >= 0 && slot < slotCount())
        company = QString::fromStdString(_selector->Rows()[static_cast<std::size_t>(slot)].CompanyName());
    // The backup rows are made anew only when they changed, so that an armed restore stays armed.
    if (backups != _backups || company != _backupsCompany) {
        // Both values are stored before the signal, since its handlers read them back through the
        // getters.
        _backups = backups;
        _backupsCompany = company;
        Q_EMIT backupsChanged();
    }
    Q_EMIT changed();
    Q_EMIT pagesChanged();
}

void SaveSelectorScreen::open()
{
    Guarded("Opening the saves", [this] {
        _selector->OpenSavesSelection();
        Follow();
    });
}

void SaveSelectorScreen::close()
{
    Guarded("Closing the saves", [this] {
        _selector->CloseButtonClick();
        Follow();
    });
}

void SaveSelectorScreen::handOver()
{
    Guarded("Leaving the saves", [this] { _selector->HandOver(); });
}

bool SaveSelectorScreen::select(int slot)
{
    bool loaded = false;
    // Only the outcome Done counts as loaded; any other outcome, or a call that ends early, leaves
    // false.
    Guarded("Selecting a slot", [&] { loaded = _selector->LoadSave(slot) == SaveSelectorController::Outcome::Done; });
    // Stands outside the guarded call, so the list is brought in line even after a refused load.
    Follow();
    return loaded;
}

bool SaveSelectorScreen::duplicate(int slot)
{
    // The answer is Guarded's own result, whereas select and restore judge by the controller's
    // outcome.
    const bool done = Guarded("Duplicating a slot", [&] { _selector->DuplicateSave(slot); });
    Follow();
    return done;
}

bool SaveSelectorScreen::remove(int slot)
{
    const bool done = Guarded("Deleting a slot", [&] { _selector->DeleteSave(slot); });
    // The slot is passed on only after a deletion that went through, so the model can take out
    // exactly that row; -1 leaves it to compare the counts.
    Follow(done ? slot : -1);
    return done;
}

void SaveSelectorScreen::openBackups(int slot)
{
    Guarded("Opening the backups", [&] { _selector->OpenBackups(slot); });
    Follow();
}

bool SaveSelectorScreen::restore(int index)
{
    bool restored = false;
    Guarded("Restoring a backup",
        [&] { restored = _selector->RestoreBackup(index) == SaveSelectorController::Outcome::Done; });
    Follow();
    return restored;
}

} // namespace brannoch
