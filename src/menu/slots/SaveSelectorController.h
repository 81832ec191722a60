#pragma once

#include "core/saves/SaveInfo.h"
#include "core/utility/SoleInstance.h"
#include "menu/MenuPage.h"
#include "menu/slots/GameCloudSaves.h"
#include "menu/slots/SaveSlotRow.h"

#include <memory>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The save list of the main menu: every slot with its company's summary. Selecting a slot loads it, so that "Play"
/// continues it; a slot can be copied, deleted, or set back to one of its backups. The rows follow the save
/// service's numbering after every operation, and the selected row is always the loaded slot. One per menu scene: a
/// new menu scene is made before the old one goes, so the newest list is the one shown.
class SaveSelectorController : public SoleInstance<SaveSelectorController, "a save list", SecondInstance::TakesOver> {
public:
    using BackupData = SaveInfo::BackupData;

    /// How a slot action ended, for the player's feedback.
    enum class Outcome { Done, Refused };

    SaveSelectorController();
    ~SaveSelectorController();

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

    /// The phones' cloud copies: the game's own unless a test sets others; the page shows no cloud block without.
    void SetCloudSaves(CloudSaves* cloud) { _cloud = cloud; }
    bool CloudBlockShown() const;

    // The cloud block of phones: the sign-in button until the player is signed in, then the upload and download
    // buttons. Each answer flashes its button and sounds.
    enum class CloudButton { SignIn, Upload, Download };
    bool CloudSignedIn() const { return _cloudSignedIn; }
    /// Signs in with the service's sign-in screen.
    void SignInClick();
    /// Saves without the automatic upload, then uploads every save.
    void SaveToCloudClick();
    /// Fetches the cloud copy; applied, the menu opens again on it; older than the local saves, the panel asks.
    void LoadFromCloudClick();
    /// The panel's confirmation: the older copy replaces the local saves after all, and the menu opens again.
    void ConfirmSaveLoad();
    void CancelSaveLoad();
    /// The panel that asks before an older cloud copy replaces the local saves, and its text.
    const MenuPage& DeprecationPanel() const { return _deprecationPanel; }
    MenuPage& DeprecationPanel() { return _deprecationPanel; }
    const std::string& DeprecationText() const { return _deprecationText; }
    /// A button's answer: the screen flashes it green or red.
    sigc::signal<void(CloudButton button, bool success)> onCloudFlash;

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
    void StartCloudBlock();
    void Flash(CloudButton button, bool success);
    /// Opens the menu again on the saves now on disk, with saving locked so that nothing in memory is written over
    /// them.
    static void ReloadMenu();

    MenuPage _page;
    MenuPage _slotList;
    MenuPage _backupsPage;
    std::vector<SaveSlotRow> _rows;
    bool _initialized = false;
    std::vector<BackupData> _backups;
    int _backupsSlot = -1;
    bool _backupsShown = false;
    GameCloudSaves _gameCloud;
    CloudSaves* _cloud = &_gameCloud;
    bool _cloudSignedIn = false;
    MenuPage _deprecationPanel;
    std::string _deprecationText;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
