#pragma once

#include "menu/settings/LanguageSelectionPanel.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <sigc++/signal.h>
#include <span>
#include <string>
#include <vector>

namespace brannoch {

/// The settings screen of the main menu: the device's settings that belong to no panel of their own (frame rate,
/// backups, custom data files, the bottom layout, the cloud mode on phones), the removal of the saves or of all
/// data, the language picker with its first-start flow and the notice of a newer version. Every change is stored at
/// once and reaches the component that owns it at once.
class SettingsMenu {
public:
    static constexpr std::array<int, 5> FpsOptions { 30, 60, 90, 120, 144 };
    static constexpr std::array<int, 5> MaxBackupValues { 0, 1, 3, 5, 10 };
    /// The localisation keys of the cloud modes 0 (manual), 1 (on closing the game) and 2 (automatic).
    static constexpr std::array<const char*, 3> CloudSaveModes { "manual", "on_app_close", "automatic" };

    static constexpr const char* BottomLayoutSettingKey = "ui_bottom_layout_enabled";
    static constexpr const char* TutorialFinishedKey = "tutorial_finished";
    static constexpr const char* MaxBackupsKey = "max_backups_number";
    static constexpr const char* CloudSavesModeKey = "cloud_saves_mode";
    static constexpr const char* LanguageSelectedKey = "language_selected";
    /// Whether new saves, and the game outside a save's own tables, read the player's custom data files.
    static constexpr const char* CustomDataFilesKey = "custom_data_files";
    static constexpr int DefaultMaxBackups = 5;
    /// The configured link of the game's store page.
    static constexpr const char* StorePageLink = "store_page";
    /// How long the game stays after custom data files were switched, so the save is written and the click heard.
    static constexpr float CustomDataQuitDelay = 0.5f;

    /// What the information about moving saves to this device shows: nothing, its offer, or how to do it.
    enum class ImportInfo { Closed, Offer, Instructions };

    /// `quit` ends the program.
    explicit SettingsMenu(std::function<void()> quit);
    ~SettingsMenu();
    SettingsMenu(const SettingsMenu&) = delete;
    SettingsMenu& operator=(const SettingsMenu&) = delete;

    /// The screen starts with the menu scene: the bottom layout is off until the tutorial has been finished once,
    /// the picker opens by itself until a language has been chosen, and the newest version is asked for.
    void Start();

    // Which rows the device shows.
    static bool PhoneRowsShown();
    static bool InterfaceScaleShown();
    static bool ShouldShowFirstLaunchImportOffer();
    static bool BottomLayoutShown();

    /// The position of a stored value in its table; the first position for a value the table does not offer.
    static int StepperPosition(std::span<const int> table, int stored);
    static int FpsPosition();
    static int BackupsPosition();
    static int CloudSavesMode();

    static void SetFpsPosition(int position);
    static void SetBackupsPosition(int position);
    static void SetCloudSavesMode(int mode);
    static bool BottomLayout();
    static void SetBottomLayout(bool enabled);

    /// The setting, not the loaded slot's own flag: a slot keeps the data it was made with.
    static bool CustomDataFiles();
    /// Stores the switch, saves and ends the program half a second later: the data tables are read at start.
    void SetCustomDataFiles(bool enabled);
    bool QuitPending() const { return _quitPending; }

    /// Empties the persistent data folder's "SaveData", or the whole data folder, and ends the program. Saving stays
    /// locked from then on, so that nothing of the old data is written back on the way out.
    void RemoveSaveData();
    void RemoveAllData();
    void CloseGame();

    // The language picker and the first-start offer to bring saves from another device (phones only).
    LanguageSelectionPanel& Languages() { return *_languages; }
    const LanguageSelectionPanel& Languages() const { return *_languages; }
    void LanguageFirstSelection();
    ImportInfo ImportInfoPage() const { return _importInfo; }
    void SwitchToImportInfo();
    void OpenImportInfo();
    void CloseImportInfo();

    /// The version parts of a text split at its points; a part that is no whole number counts 0.
    static std::vector<long long> VersionParts(const std::string& version);
    /// Negative, 0 or positive as `a` is older than, the same as or newer than `b`, part by part; a missing part
    /// counts 0, so "1" and "1.0" are the same version.
    static int CompareVersions(const std::string& a, const std::string& b);
    /// The newer version that the remote values publish, once they did.
    const std::optional<std::string>& UpdateNotice() const { return _updateNotice; }
    /// The store page's address, or empty when none is configured or it is no web address.
    static std::string StorePage();
    /// Opens the store page in the system browser; false when there is none.
    static bool OpenAppPage();

    /// Raised after any state of the screen changed that no setting holds (the notice, the import information).
    sigc::signal<void()> onChanged;

private:
    void ShowUpdateNotice(const std::string& version);
    void RemoveAndQuit(bool everything);

    std::function<void()> _quit;
    std::unique_ptr<LanguageSelectionPanel> _languages;
    ImportInfo _importInfo = ImportInfo::Closed;
    std::optional<std::string> _updateNotice;
    bool _quitPending = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
