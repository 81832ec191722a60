/*
 * Lists, makes, trims, deletes and restores the folder copies that serve as a slot's backups.
 * BuildList and Add both pass their lists through SortNewestFirst, and Trim relies on that order
 * to cut the oldest from the end. The class keeps no state: lists come in and go out by value or
 * reference, and only Add writes a summary. Stored paths are turned into folders through
 * SlotFolders::BackupFolder, whose empty answer means the entry is skipped. Deletions come last,
 * after the copy or the summary that makes the folders superfluous.
 */
#include "core/saves/SaveBackups.h"

#include "core/saves/RecordJson.h"
#include "core/saves/SaveCipher.h"
#include "core/saves/SlotFileNames.h"
#include "core/saves/SlotFiles.h"
#include "core/saves/SlotFolders.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace brannoch {

namespace {
// A link does not count as a backup folder, even one that leads to a directory.
bool FolderIsThere(const std::filesystem::path& folder)
{
    FileSystem& files = FileSystem::Current();
    return !files.IsLink(folder) && files.IsDirectory(folder);
}
} // namespace

std::vector<SaveBackups::BackupData> SaveBackups::BuildList(int saveId, const SaveInfo& summary, const std::tm& now)
{
    std::vector<BackupData> backups;
    // An entry whose folder is gone is dropped without a log line; a path that names no backup
    // folder is logged.
    for (const BackupData& backup : summary.backups) {
        const auto folder = SlotFolders::BackupFolder(backup.path);
        if (!folder)
            Log::Warning("A backup entry that names no backup folder is ignored: " + backup.path);
        else if (FolderIsThere(*folder))
            backups.push_back(backup);
    }
    // The older layout is searched only when no listed entry survived, so one present backup is
    // enough to leave the older ones out.
    if (backups.empty()) {
        for (const std::string& suffix : SlotFolders::OlderBackupSuffixes()) {
            const auto folder = SlotFolders::OlderBackup(saveId, suffix);
            if (!FolderIsThere(folder))
                continue;
            // Each folder has its own try, so one unreadable summary costs only its own entry.
            try {
                const std::string text = FileUtility::RetryIO(
                    [&] { return FileSystem::Current().ReadFile(folder / SlotFileNames::SaveInfo); });
                const auto info = RecordJson::FromText<SaveInfo>(SaveCipher::Decrypt(text));
                backups.push_back(
                    { folder.filename().string(), info.date, SlotFolders::RealTimeText(now), info.balance });
            } catch (const std::exception& error) {
                Log::Warning("The backup " + folder.filename().string() + " cannot be read: " + error.what());
            }
        }
    }
    SortNewestFirst(backups);
    return backups;
}

// The comparison must stay strict: with >= two equal dates would each come before the other, which
// std::stable_sort does not allow.
void SaveBackups::SortNewestFirst(std::vector<BackupData>& backups)
{
    std::stable_sort(backups.begin(), backups.end(), [](const BackupData& a, const BackupData& b) {
        return SlotFolders::DateOrder(a.gameDate) > SlotFolders::DateOrder(b.gameDate);
    });
}

// The caller gets an entry only for a completed copy; adding it to a list or a summary is left to
// Add.
SaveBackups::BackupData SaveBackups::CopySlot(
    int saveId, const std::string& gameDate, std::int64_t balance, const std::tm& now)
{
    const std::string name = SlotFolders::NewBackupName(now);
    const auto target = FileUtility::SaveFolder() / name;
    try {
        FileUtility::CopyDirectory(SlotFolders::Slot(saveId), target);
    } catch (...) {
        SlotFolders::DeleteFolderQuietly(target);
        throw;
    }
    return { name + "/", gameDate, SlotFolders::RealTimeText(now), balance };
}

std::vector<SaveBackups::BackupData> SaveBackups::Trim(std::vector<BackupData>& backups, int maximum)
{
    // A negative maximum counts as 0; cast directly to an unsigned size it would become huge and
    // keep everything. With 5 entries and a maximum of 3, entries 0 to 2 stay and 3 and 4 are
    // returned.
    const auto keep = static_cast<std::size_t>(std::max(0, maximum));
    std::vector<BackupData> removed;
    if (backups.size() > keep) {
        removed.assign(backups.begin() + static_cast<std::ptrdiff_t>(keep), backups.end());
        backups.resize(keep);
    }
    return removed;
}

void SaveBackups::Delete(const std::vector<BackupData>& backups)
{
    for (const BackupData& backup : backups) {
        const auto folder = SlotFolders::BackupFolder(backup.path);
        if (!folder) {
            Log::Warning("Not deleted, it names no backup folder: " + backup.path);
            continue;
        }
        SlotFolders::DeleteFolderQuietly(*folder);
    }
}

std::vector<SaveBackups::BackupData> SaveBackups::Add(int saveId, std::vector<BackupData> backups, SaveInfo summary,
    const std::string& gameDate, std::int64_t balance, int maximum, const std::tm& now)
{
    // The copy is made before the summary changes, so the summary never lists a folder whose copy
    // failed.
    const BackupData entry = CopySlot(saveId, gameDate, balance, now);
    backups.push_back(entry);
    SortNewestFirst(backups);
    const auto surplus = Trim(backups, maximum);
    summary.backups = backups;
    try {
        SlotFiles::WriteSummary(saveId, summary);
    } catch (...) {
        SlotFolders::DeleteFolderQuietly(*SlotFolders::BackupFolder(entry.path));
        throw;
    }
    // Only now does the summary on disk no longer name these folders; deleting earlier would leave
    // it listing missing backups if the write failed. With a maximum of 0 the new copy is among
    // them.
    Delete(surplus);
    return backups;
}

std::optional<std::filesystem::path> SaveBackups::RestorableFolder(const BackupData& data)
{
    const auto folder = SlotFolders::BackupFolder(data.path);
    if (!folder) {
        Log::Warning("Not restored, it names no backup folder: " + data.path);
        return std::nullopt;
    }
    if (!FolderIsThere(*folder)) {
        Log::Warning("Directory not found (skipping restore): " + folder->string());
        return std::nullopt;
    }
    return folder;
}

void SaveBackups::RestoreInto(
    const std::filesystem::path& folder, int target, const std::string& gameDate, const std::vector<BackupData>& listed)
{
    // The copy must precede the deletion: the restored backup has the restored date itself, so
    // when it is in `listed` its own folder is deleted below.
    FileUtility::CopyDirectory(folder, SlotFolders::Slot(target));
    const long long restored = SlotFolders::DateOrder(gameDate);
    std::vector<BackupData> newer;
    for (const auto& backup : listed) {
        if (SlotFolders::DateOrder(backup.gameDate) >= restored)
            newer.push_back(backup);
    }
    Delete(newer);
}

} // namespace brannoch
