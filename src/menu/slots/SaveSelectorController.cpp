/*
 * Keeps the list of save slots in step with SavesController, which owns the numbering and the
 * loaded slot. Each row's id equals its index in _rows, so a copy is appended and a delete
 * renumbers the rows after it. Copying, deleting and restoring call the service first and then
 * update the rows, while LoadSave marks its row ahead and takes that back on failure. Two
 * sub-pages, slots and backups, swap inside one page. Cloud requests answer through callbacks that
 * check _alive, and a replaced set of saves leads to ReloadMenu.
 */
#include "menu/slots/SaveSelectorController.h"

#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "interface/audio/Feedback.h"
#include "menu/MainMenuAnimator.h"
#include "platform/log/Log.h"
#include "platform/services/GameService.h"

#include <algorithm>
#include <stdexcept>

namespace brannoch {

namespace {
constexpr float SubPageTime = 0.25f;
constexpr float SubPageDelay = 0.1f;
/// As long as the next page waits behind the overlay before it fades in.
constexpr float HandOverTime = 0.15f;
} // namespace

SaveSelectorController::SaveSelectorController() = default;

// Pending cloud callbacks hold weak pointers to this flag; clearing it makes them return even if
// one of them still holds a locked token.
SaveSelectorController::~SaveSelectorController()
{
    *_alive = false;
}

void SaveSelectorController::OpenSavesSelection()
{
    if (!_initialized) {
        BuildRows();
        _initialized = true;
        _slotList.Open(0);
        StartCloudBlock();
    }
    MainMenuAnimator::Instance().ShowPanel(_page);
}

void SaveSelectorController::BuildRows()
{
    _rows.clear();
    const int count = SavesController::GetIntSetting("saves_number", 0);
    for (int id = 0; id < count; ++id)
        _rows.emplace_back(id);
    onChanged.emit();
}

void SaveSelectorController::CloseButtonClick()
{
    if (_backupsShown) {
        ShowBackups(false);
        return;
    }
    MainMenuAnimator::Instance().ClosePanel(_page);
}

void SaveSelectorController::HandOver()
{
    _page.Close(HandOverTime);
}

SaveSlotRow& SaveSelectorController::Row(int id)
{
    if (!ValidRow(id))
        throw std::out_of_range("The save list has no row " + std::to_string(id));
    return _rows[static_cast<std::size_t>(id)];
}

SaveSelectorController::Outcome SaveSelectorController::LoadSave(int id)
{
    SaveSlotRow& row = Row(id);
    if (row.Selected())
        return Outcome::Done;
    // Read before the load, which changes the service's current id.
    const int previous = SavesController::GetSaveId();
    row.Select();
    bool loaded = false;
    try {
        loaded = SavesController::Instance().LoadSave(id);
    } catch (const std::exception& error) {
        // The service switches slots only once the whole slot was read, so the previous company is still the
        // loaded one, under its own number.
        Log::Warning("The slot " + std::to_string(id) + " cannot be loaded: " + error.what());
    }
    if (!loaded) {
        row.Deselect();
        onChanged.emit();
        return Outcome::Refused;
    }
    // The previous id may lie outside the list, and Row would throw for it.
    if (ValidRow(previous) && previous != id)
        Row(previous).Deselect();
    onChanged.emit();
    return Outcome::Done;
}

void SaveSelectorController::DuplicateSave(int id)
{
    if (!Row(id).OffersCopy())
        throw std::logic_error("A slot with backups is not copied: the copy would list the same backup folders");
    SavesController::Instance().DuplicateSave(id);
    // The count already includes the copy here: with three slots before, it reads 4 and the new
    // row gets id 3.
    _rows.emplace_back(SavesController::GetIntSetting("saves_number", 0) - 1);
    onChanged.emit();
}

void SaveSelectorController::DeleteSave(int id)
{
    // Called only for its range check: a bad id throws here, before anything is deleted.
    Row(id);
    // The id as numbered before the delete; the branches below compare it with the deleted id.
    const int loaded = SavesController::GetSaveId();
    // A delete that fails stops before the numbering changed; the rows stay as they are.
    SavesController::Instance().DeleteSave(id);
    _rows.erase(_rows.begin() + id);
    // Deleting 1 of rows 0 to 3 leaves ids 0, 2, 3, which become 0, 1, 2, so id and index match
    // again.
    for (int later = id; later < static_cast<int>(_rows.size()); ++later)
        _rows[static_cast<std::size_t>(later)].ChangeId(later);

    // With four slots: loaded 1, deleted 3 only refreshes the selection; loaded 3, deleted 1 loads
    // 2; loaded and deleted 1 loads 1, the former 2; loaded and deleted 3 loads 2. A loaded id of
    // -1 also takes the first branch.
    if (loaded < id) {
        SelectLoaded();
    } else if (_rows.empty()) {
        LoadAndSelect(-1);
    } else if (loaded == id && ValidRow(id)) {
        // The next slot moved into the deleted one's place and becomes the loaded one.
        LoadAndSelect(id);
    } else {
        // A later company keeps its data under its new number; after the last slot, the one before it is loaded.
        LoadAndSelect(std::max(loaded - 1, 0));
    }
    onChanged.emit();
}

bool SaveSelectorController::LoadAndSelect(int id)
{
    bool loaded = false;
    try {
        loaded = SavesController::Instance().LoadSave(id);
    } catch (const std::exception& error) {
        Log::Warning("The slot " + std::to_string(id) + " cannot be loaded: " + error.what());
    }
    // Selection follows the service's id rather than the requested one, so after a failed load the
    // row marked is still the one the service reports.
    SelectLoaded();
    return loaded;
}

void SaveSelectorController::SelectLoaded()
{
    const int loaded = SavesController::GetSaveId();
    for (SaveSlotRow& row : _rows) {
        if (row.Id() == loaded)
            row.Select();
        else
            row.Deselect();
    }
}

void SaveSelectorController::OpenBackups(int id)
{
    SaveSlotRow& row = Row(id);
    // Init runs before Backups() is read; with nothing to show, no page changes and only onChanged
    // is raised.
    row.Init(id);
    _backupsSlot = id;
    _backups = row.Backups();
    if (_backups.empty()) {
        onChanged.emit();
        return;
    }
    ShowBackups(true);
}

SaveSelectorController::Outcome SaveSelectorController::RestoreBackup(int index)
{
    if (index < 0 || index >= static_cast<int>(_backups.size()))
        throw std::out_of_range("The backups list has no row " + std::to_string(index));
    const BackupData backup = _backups[static_cast<std::size_t>(index)];
    const int slot = _backupsSlot;
    bool restored = false;
    try {
        restored = SavesController::LoadBackup(backup, slot);
    } catch (const std::exception& error) {
        Log::Warning("The backup " + backup.path + " cannot be restored: " + error.what());
    }
    SaveSlotRow& row = Row(slot);
    row.Init(slot);
    SelectLoaded();
    if (!restored) {
        _backups = row.Backups();
        if (_backups.empty())
            ShowBackups(false);
        onChanged.emit();
        return Outcome::Refused;
    }
    ShowBackups(false);
    return Outcome::Done;
}

void SaveSelectorController::ShowBackups(bool shown)
{
    _backupsShown = shown;
    MenuPage& from = shown ? _slotList : _backupsPage;
    MenuPage& to = shown ? _backupsPage : _slotList;
    from.Close(SubPageTime);
    to.Open(SubPageTime, SubPageDelay);
    onChanged.emit();
}

bool SaveSelectorController::CloudBlockShown() const
{
    return _cloud && PlatformIdentity::IsPhone();
}

void SaveSelectorController::StartCloudBlock()
{
    if (!CloudBlockShown())
        return;
    _cloudSignedIn = _cloud->IsAuthenticated();
    if (_cloudSignedIn)
        return;
    std::weak_ptr<bool> alive = _alive;
    _cloud->SignIn(false, [this, alive](bool success) {
        // A failed silent attempt shows nothing and leaves the sign-in button in place, unlike
        // SignInClick, which flashes it.
        if (const auto token = alive.lock(); !token || !*token || !success)
            return;
        _cloudSignedIn = true;
        onChanged.emit();
    });
}

void SaveSelectorController::Flash(CloudButton button, bool success)
{
    if (success)
        Feedback::Success();
    else
        Feedback::Error();
    onCloudFlash.emit(button, success);
}

void SaveSelectorController::SignInClick()
{
    if (!_cloud)
        return;
    std::weak_ptr<bool> alive = _alive;
    _cloud->SignIn(true, [this, alive](bool success) {
        if (const auto token = alive.lock(); !token || !*token)
            return;
        if (success) {
            _cloudSignedIn = true;
            Feedback::Success();
            onChanged.emit();
        } else {
            Flash(CloudButton::SignIn, false);
        }
    });
}

void SaveSelectorController::SaveToCloudClick()
{
    if (!_cloud)
        return;
    // Comes first so that the upload, which copies the saves, includes the current progress.
    SavesController::Save(true);
    std::weak_ptr<bool> alive = _alive;
    _cloud->SaveToCloud([this, alive](bool success) {
        if (const auto token = alive.lock(); token && *token)
            Flash(CloudButton::Upload, success);
    });
}

void SaveSelectorController::LoadFromCloudClick()
{
    if (!_cloud)
        return;
    std::weak_ptr<bool> alive = _alive;
    // Shared by both answers: true only while the controller's flag still exists and is set, so
    // neither touches a destroyed this.
    const auto live = [alive] {
        const auto token = alive.lock();
        return token && *token;
    };
    _cloud->LoadFromCloud(
        [this, live](bool success) {
            if (!live())
                return;
            // For an older copy, the interface reports failure first and the minutes after it, so
            // a failed flash can precede the panel.
            Flash(CloudButton::Download, success);
            // The copy is in place already: the menu opens again on it.
            if (success)
                ReloadMenu();
        },
        [this, live](int localMinutes, int cloudMinutes) {
            if (!live())
                return;
            _deprecationText = FormatText(LanguageController::GetCapString("save_deprecation_warning"),
                { std::to_string(localMinutes), std::to_string(cloudMinutes) });
            _deprecationPanel.Open(SubPageTime);
            onChanged.emit();
        });
}

void SaveSelectorController::ConfirmSaveLoad()
{
    if (!_cloud)
        return;
    // Locked while the copy goes in, so that no save writes memory over it.
    SavesController::LockSave(false);
    _cloud->ApplyCloudData();
    SavesController::UnlockSave(false);
    _deprecationPanel.Close(SubPageTime);
    ReloadMenu();
}

void SaveSelectorController::CancelSaveLoad()
{
    // The local saves stay as they are; the fetched copy is not applied.
    _deprecationPanel.Close(SubPageTime);
}

void SaveSelectorController::ReloadMenu()
{
    SavesController::LockSave(false);
    // Without a scenes controller nothing is reloaded, and the lock is simply released again.
    if (ScenesController::Exists())
        ScenesController::LoadMainMenu();
    SavesController::UnlockSave(false);
}

} // namespace brannoch
