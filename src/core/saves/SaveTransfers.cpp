/*
 * Decides what becomes of a whole set of saves that arrives as a copy. The settings file is the
 * mark used throughout: its presence tells a finished replacement from a broken one and a usable
 * copy from an empty folder. RestoreSetAsideSaves has to run before the settings are loaded, since
 * it may exchange the save folder.
 */
#include "core/saves/SaveTransfers.h"

#include "core/saves/SaveObject.h"
#include "core/saves/SettingsStore.h"
#include "core/saves/SlotFileNames.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <exception>
#include <string>

namespace brannoch {

std::filesystem::path SaveTransfers::TransferFolder()
{
    return Paths::DataFolder() / "CloudSaveData";
}

std::filesystem::path SaveTransfers::SetAsideFolder()
{
    return Paths::DataFolder() / "SaveData.replaced";
}

void SaveTransfers::RestoreSetAsideSaves()
{
    FileSystem& files = FileSystem::Current();
    const auto aside = SetAsideFolder();
    const auto saves = FileUtility::SaveFolder();
    // Failures end in the log, so the caller can go on to load whatever saves are there.
    try {
        if (!FileUtility::RetryIO([&] { return files.IsDirectory(aside); }))
            return;
        if (FileUtility::RetryIO([&] { return files.Exists(SettingsStore::Path()); })) {
            // The copy took the saves' place whole; only the old saves' deletion was cut off.
            FileUtility::DeleteDirectory(aside);
            return;
        }
        // A save folder without settings is an unfinished replacement; it is removed to free the
        // name for the move.
        if (FileUtility::RetryIO([&] { return files.IsDirectory(saves); }))
            FileUtility::DeleteDirectory(saves);
        FileUtility::RetryIO([&] { files.MoveFile(aside, saves); });
        Log::Warning("The saves set aside by a copy that was cut off are back in place");
    } catch (const std::exception& error) {
        Log::Error(std::string("The saves set aside by a copy cannot be put back: ") + error.what());
    }
}

bool SaveTransfers::TransferHoldsSettings()
{
    return FileUtility::RetryIO(
        [] { return FileSystem::Current().Exists(TransferFolder() / SlotFileNames::Settings); });
}

void SaveTransfers::EmptyTransferFolder()
{
    try {
        const auto folder = TransferFolder();
        if (FileUtility::RetryIO([&] { return FileSystem::Current().IsDirectory(folder); }))
            FileUtility::ClearDirectory(folder);
    } catch (const std::exception& error) {
        Log::Error(std::string("The transfer folder cannot be emptied: ") + error.what());
    }
}

SaveTransfers::CloudSaveCheck SaveTransfers::CheckCloudSave()
{
    FileSystem& files = FileSystem::Current();
    const auto cloudSettings = TransferFolder() / SlotFileNames::Settings;
    const auto localSettings = SettingsStore::Path();
    if (!TransferHoldsSettings())
        return { false, 0, 0 };
    // The copy's settings are read in any case: a copy whose settings cannot be read never replaces the saves.
    const SaveObject cloud = SettingsStore::ReadFrom(cloudSettings);
    const int cloudMinutes = cloud.ints.Get("minutes_in_game", 0);
    // With no settings on disk there is no played time to compare, so a readable copy applies
    // whatever its minutes.
    if (!FileUtility::RetryIO([&] { return files.Exists(localSettings); }))
        return { true, 0, cloudMinutes };
    const int localMinutes = SettingsStore::ReadFrom(localSettings).ints.Get("minutes_in_game", 0);
    // Equal counts favour the copy: 120 cloud minutes replace 120 local ones, 119 do not. A
    // missing count reads as 0.
    return { cloudMinutes >= localMinutes, localMinutes, cloudMinutes };
}

} // namespace brannoch
