#pragma once

#include "core/saves/SaveInfo.h"
#include "menu/MenuPage.h"
#include "menu/slots/SaveSlotRow.h"

#include <sigc++/signal.h>
#include <vector>

namespace brannoch {

class CloudSaves;

/// The save list of the main menu: every slot with its company's summary. Selecting a slot loads it, so that "Play"
/// continues it; a slot can be copied, deleted, or set back to one of its backups. The rows follow the save
/// service's numbering after every operation, and the selected row is always the loaded slot. One per menu scene.
class SaveSelectorController {
public:
    using BackupData = SaveInfo::BackupData;

    /// How a slot action ended, for the player's feedback.
    enum class Outcome { Done, Refused };

    SaveSelectorController();
    ~SaveSelectorController();
    SaveSelectorController(const SaveSelectorController&) = delete;
    SaveSelectorController& operator=(const SaveSelectorController&) = delete;

    static SaveSelectorController& Instance();
    static bool Exists();

    /// The menu's saves button: the rows are built at the first opening, then the page fades in.
    void OpenSavesSelection();
    /// The back button: from the backups to the slot list, otherwise the page closes.
    void CloseButtonClick();
    /// Closes the page for another page of the menu, which opens behind the same overlay.
    void HandOver();

    /// Loads slot `id`. A slot that cannot be read is refused: the slot loaded before stays loaded and selected.
    Outcome LoadSave(int id);
    /// Copies slot `id` into a new last slot, with a row of its own.
    void DuplicateSave(int id);
    /// Deletes slot `id`; the later rows move up, and a loaded company stays loaded under its new number.
    void DeleteSave(int id);
    /// Shows the backups of slot `id` whose folders are there.
    void OpenBackups(int id);
    /// Sets the shown slot back to its backup `index`, then returns to the slot list. Refused when the backup's
    /// folder went meanwhile: the list then shows the backups that are left.
    Outcome RestoreBackup(int index);

    const std::vector<SaveSlotRow>& Rows() const { return _rows; }
    /// The backups shown, of slot BackupsSlot().
    const std::vector<BackupData>& ShownBackups() const { return _backups; }
    int BackupsSlot() const { return _backupsSlot; }
    bool BackupsShown() const { return _backupsShown; }

    MenuPage& Page() { return _page; }
    const MenuPage& SlotList() const { return _slotList; }
    MenuPage& SlotList() { return _slotList; }
    const MenuPage& BackupsPage() const { return _backupsPage; }
    MenuPage& BackupsPage() { return _backupsPage; }

    /// The phones' cloud copies, once the game has them; the page shows no cloud block without.
    void SetCloudSaves(CloudSaves* cloud) { _cloud = cloud; }
    bool CloudBlockShown() const;

    /// Rows were added, removed or changed, or the backups list changed.
    sigc::signal<void()> onChanged;

private:
    void BuildRows();
    /// Loads `id` (or no slot for -1) and selects only its row; false when the load failed.
    bool LoadAndSelect(int id);
    void SelectLoaded();
    bool ValidRow(int id) const { return id >= 0 && id < static_cast<int>(_rows.size()); }
    SaveSlotRow& Row(int id);
    void ShowBackups(bool shown);

    MenuPage _page;
    MenuPage _slotList;
    MenuPage _backupsPage;
    std::vector<SaveSlotRow> _rows;
    bool _initialized = false;
    std::vector<BackupData> _backups;
    int _backupsSlot = -1;
    bool _backupsShown = false;
    CloudSaves* _cloud = nullptr;
};

} // namespace brannoch
