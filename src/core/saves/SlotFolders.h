#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The names and folders of the save folder: slots, backups of both layouts, and the checks that keep every path
/// read from a stored file inside it. Names that come from stored files are never joined to a path unchecked.
class SlotFolders {
public:
    /// The suffixes of the older backup layout, "Save{n}Backup", "Save{n}Backup2" and "Save{n}Backup3".
    static const std::vector<std::string>& OlderBackupSuffixes();

    /// The folder of slot `saveId`, without the trailing separator.
    static std::filesystem::path Slot(int saveId);
    static std::filesystem::path OlderBackup(int saveId, const std::string& suffix);

    /// A key of the file table that can name a file in the slot folder: not empty, no separator, no "..".
    static bool IsFileKey(const std::string& key);
    /// The folder a stored backup path names, when it is a single folder name of one of the two backup forms
    /// ("Backup …" or "Save{n}Backup", "…2", "…3"), with or without its trailing "/"; nothing otherwise.
    static std::optional<std::filesystem::path> BackupFolder(const std::string& storedPath);

    /// "Backup {day}.{month}.{year}, {hour}.{minute}", with " (2)", " (3)" … when a folder of that name exists.
    static std::string NewBackupName(const std::tm& now);
    /// The real clock's short date and time, as a backup records it.
    static std::string RealTimeText(const std::tm& now);

    /// A game date "dd.mm.yyyy" as a number that orders dates; -1 when it is not such a date.
    static long long DateOrder(const std::string& date);

    /// Deletes the folder and everything in it, never through a link: a link in its place is only logged.
    static void DeleteFolder(const std::filesystem::path& folder);
    /// The same, logging a failure instead of passing it on, for clearing up after the real work is done.
    static void DeleteFolderQuietly(const std::filesystem::path& folder);
    /// A place under the save folder, unused, to move a folder into before deleting it.
    static std::filesystem::path NewTrash(const std::string& name);
    static std::filesystem::path TrashFolder();

    /// Copies slot `saveId` into the folder of slot `target`, first clearing away a folder left there by a copy that
    /// never finished. A copy that fails is cleared away too, and its error passes on.
    static void CopySlot(int saveId, int target);
    /// Takes slot `saveId` and its backups of the older layout out of the numbering and moves the later slots of
    /// `count`, with theirs, down by one. Each folder moves in one step, so that a number never names half a company;
    /// returns where the removed folders went, for deleting once the new count is stored.
    static std::vector<std::filesystem::path> RemoveSlot(int saveId, int count);

    /// The number of slots that the "Save{n}" folders holding a save document show: the highest such n plus 1.
    static int CountSlotFolders();
};

} // namespace brannoch
