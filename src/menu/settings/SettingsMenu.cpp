/*
 * Reads and stores the device-wide menu settings and keeps the screen's own state: the import
 * page, the update notice and a pending quit. Setters write straight through to SavesController or
 * FrameRateSettings, and the steppers translate between a position in a fixed table and the value
 * stored. Start opens the language picker if needed and requests the published version, whose
 * answer reaches ShowUpdateNotice. Switching custom data files and removing data both end in
 * CloseGame, after a delay or at once. onChanged announces changes of the screen's own state, not
 * of the plain stored settings.
 */
#include "menu/settings/SettingsMenu.h"

#include "core/saves/SavesController.h"
#include "core/services/RemoteConfigController.h"
#include "core/utility/FileUtility.h"
#include "interface/audio/AudioController.h"
#include "interface/graphics/FrameRateSettings.h"
#include "platform/config/Config.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "platform/services/GameService.h"
#include "platform/time/Tweener.h"
#include "platform/web/SystemBrowser.h"
#include "platform/web/WebClient.h"

#include <algorithm>
#include <charconv>

namespace brannoch {

SettingsMenu::SettingsMenu(std::function<void()> quit)
    : _quit(std::move(quit))
    , _languages(std::make_unique<LanguageSelectionPanel>([this] { LanguageFirstSelection(); }))
{ }

SettingsMenu::~SettingsMenu()
{
    *_alive = false;
    // Drops the delayed quit, whose callback holds this.
    Tweener::Instance().Kill(this);
}

void SettingsMenu::Start()
{
    // Runs at each start, so a layout switched on earlier is stored as off again while the
    // tutorial is unfinished.
    if (!BottomLayoutShown())
        SavesController::SetBoolSetting(BottomLayoutSettingKey, false);
    if (!SavesController::GetBoolSetting(LanguageSelectedKey, false))
        _languages->OpenLanguageSelection();
    // The answer may arrive after the menu is gone; the weak pointer expires with the menu and the
    // callback then touches nothing.
    std::weak_ptr<bool> alive = _alive;
    RemoteConfigController::GetStringSetting(RemoteConfigController::KeyVersion, [this, alive](const std::string& v) {
        if (!alive.expired())
            ShowUpdateNotice(v);
    });
}

bool SettingsMenu::PhoneRowsShown()
{
    return PlatformIdentity::IsPhone();
}

bool SettingsMenu::InterfaceScaleShown()
{
    return !PlatformIdentity::IsPhone();
}

bool SettingsMenu::ShouldShowFirstLaunchImportOffer()
{
    return PlatformIdentity::IsPhone();
}

bool SettingsMenu::BottomLayoutShown()
{
    return SavesController::GetBoolSetting(TutorialFinishedKey, false);
}

int SettingsMenu::StepperPosition(std::span<const int> table, int stored)
{
    // A stored 90 in FpsOptions gives 2, while 75 is not listed and gives 0, the position of 30.
    const auto it = std::find(table.begin(), table.end(), stored);
    return it == table.end() ? 0 : static_cast<int>(it - table.begin());
}

int SettingsMenu::FpsPosition()
{
    return StepperPosition(FpsOptions, FrameRateSettings::TargetFps());
}

int SettingsMenu::BackupsPosition()
{
    return StepperPosition(MaxBackupValues, SavesController::GetIntSetting(MaxBackupsKey, DefaultMaxBackups));
}

int SettingsMenu::CloudSavesMode()
{
    // A stored 7 is read as 2 and a stored -1 as 0, so the result can index CloudSaveModes.
    return std::clamp(
        SavesController::GetIntSetting(CloudSavesModeKey, 0), 0, static_cast<int>(CloudSaveModes.size()) - 1);
}

void SettingsMenu::SetFpsPosition(int position)
{
    position = std::clamp(position, 0, static_cast<int>(FpsOptions.size()) - 1);
    FrameRateSettings::SetTargetFps(FpsOptions[static_cast<std::size_t>(position)]);
}

void SettingsMenu::SetBackupsPosition(int position)
{
    position = std::clamp(position, 0, static_cast<int>(MaxBackupValues.size()) - 1);
    SavesController::SetIntSetting(MaxBackupsKey, MaxBackupValues[static_cast<std::size_t>(position)]);
}

void SettingsMenu::SetCloudSavesMode(int mode)
{
    SavesController::SetIntSetting(CloudSavesModeKey, std::clamp(mode, 0, static_cast<int>(CloudSaveModes.size()) - 1));
}

bool SettingsMenu::BottomLayout()
{
    return SavesController::GetBoolSetting(BottomLayoutSettingKey, false);
}

void SettingsMenu::SetBottomLayout(bool enabled)
{
    SavesController::SetBoolSetting(BottomLayoutSettingKey, enabled);
}

bool SettingsMenu::CustomDataFiles()
{
    return SavesController::GetBoolSetting(CustomDataFilesKey, false);
}

void SettingsMenu::SetCustomDataFiles(bool enabled)
{
    // The first switch already fixes the value and the quit; later calls, even with the other
    // value, change nothing.
    if (_quitPending)
        return;
    SavesController::SetBoolSetting(CustomDataFilesKey, enabled);
    SavesController::SaveGuarded("Saving before the custom data files apply");
    _quitPending = true;
    std::weak_ptr<bool> alive = _alive;
    Tweener::Instance().Delay(
        this, CustomDataQuitDelay, [this] { CloseGame(); }, [alive] { return !alive.expired(); });
    onChanged.emit();
}

void SettingsMenu::RemoveSaveData()
{
    RemoveAndQuit(false);
}

void SettingsMenu::RemoveAllData()
{
    RemoveAndQuit(true);
}

void SettingsMenu::RemoveAndQuit(bool everything)
{
    // Both locks: a locked save still writes the settings, a save locked for a copy of the saves writes nothing, so
    // the quit's own save cannot bring the removed settings back.
    SavesController::LockSave(false);
    SavesController::LockSaveForTransfer();
    const std::filesystem::path folder = everything ? Paths::DataFolder() : FileUtility::SaveFolder();
    try {
        if (FileSystem::Current().Exists(folder))
            FileUtility::ClearDirectory(folder);
        Log::Info(everything ? "All data removed" : "Save data removed");
    } catch (const std::exception& error) {
        Log::Error(std::string("Removing the data failed: ") + error.what());
    }
    // Reached after a failed removal as well, since a std::exception is only logged; saving stays
    // locked either way.
    CloseGame();
}

void SettingsMenu::CloseGame()
{
    if (_quit)
        _quit();
}

void SettingsMenu::LanguageFirstSelection()
{
    // Runs while the language choice is still being made, so the offer is set before the picker
    // closes.
    if (!ShouldShowFirstLaunchImportOffer())
        return;
    _importInfo = ImportInfo::Offer;
    onChanged.emit();
}

void SettingsMenu::SwitchToImportInfo()
{
    // Only an open offer moves on; from Closed or Instructions nothing happens, unlike
    // OpenImportInfo, which sets the page from any state.
    if (_importInfo == ImportInfo::Offer) {
        _importInfo = ImportInfo::Instructions;
        onChanged.emit();
    }
}

void SettingsMenu::OpenImportInfo()
{
    _importInfo = ImportInfo::Instructions;
    onChanged.emit();
}

void SettingsMenu::CloseImportInfo()
{
    if (_importInfo == ImportInfo::Closed)
        return;
    _importInfo = ImportInfo::Closed;
    onChanged.emit();
}

std::vector<long long> SettingsMenu::VersionParts(const std::string& version)
{
    std::vector<long long> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = version.find('.', start);
        const std::string_view part
            = std::string_view(version).substr(start, end == std::string::npos ? std::string::npos : end - start);
        long long value = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // "1.2b.3" gives 1, 0, 3: from_chars reads the 2, but rest stops at the b. An empty text
        // gives a single 0, and a number too large for long long counts 0 too.
        parts.push_back(error == std::errc() && rest == part.data() + part.size() ? value : 0);
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

int SettingsMenu::CompareVersions(const std::string& a, const std::string& b)
{
    const std::vector<long long> left = VersionParts(a);
    const std::vector<long long> right = VersionParts(b);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // Numbers are compared, not text, so 1.10 is newer than 1.9; padding with 0 makes 1.2 and
        // 1.2.0 equal.
        const long long x = i < left.size() ? left[i] : 0;
        const long long y = i < right.size() ? right[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

void SettingsMenu::ShowUpdateNotice(const std::string& version)
{
    // An unusable version such as an empty text parses to 0 and so raises no notice against a
    // running version 1.0.
    if (CompareVersions(SavesController::RunningVersion(), version) >= 0)
        return;
    _updateNotice = version;
    AudioController::SoundTransition("bubble", 0.3f, 0.2f, 2, 5, 0.6f, 0.6f, 0, true);
    onChanged.emit();
}

std::string SettingsMenu::StorePage()
{
    const std::string address = Config::Get().Link(StorePageLink);
    return IsWebAddress(address) ? address : std::string();
}

bool SettingsMenu::OpenAppPage()
{
    const std::string address = StorePage();
    // The empty test comes first, so the browser is never called without an address.
    return !address.empty() && SystemBrowser::Open(address);
}

} // namespace brannoch
