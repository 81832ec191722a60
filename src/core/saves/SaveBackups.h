#pragma once

#include "core/saves/SaveInfo.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The monthly backups of a slot: copies of its whole folder beside the slots, listed in its summary, newest game
/// date first, and kept to the number the player chose. Paths read from a summary are checked before any use.
class SaveBackups {
public:
    using BackupData = SaveInfo::BackupData;

    /// The backups of slot `saveId` as its load lists them: the summary's entries whose folder is there, or, when
    /// none is, the backups of the older layout; newest game date first.
    static std::vector<BackupData> BuildList(int saveId, const SaveInfo& summary, const std::tm& now);
    /// Newest game date first; entries of the same date keep their order.
    static void SortNewestFirst(std::vector<BackupData>& backups);
    /// Copies the slot's folder into a backup folder of its own, named by the real clock. A copy that fails is
    /// cleared away and its error passes on.
    static BackupData CopySlot(int saveId, const std::string& gameDate, std::int64_t balance, const std::tm& now);
    /// Keeps the first `maximum` entries and returns the others.
    static std::vector<BackupData> Trim(std::vector<BackupData>& backups, int maximum);
    /// Deletes the backups' folders; a folder that is missing, or a path that names no backup folder, is logged.
    static void Delete(const std::vector<BackupData>& backups);

    /// Backs up slot `saveId`, whose summary lists `backups`: copies its folder, lists the copy in the summary and
    /// keeps the `maximum` newest, deleting the others once the summary is written. Returns the new list. A summary
    /// that cannot be written clears the new copy away, and its error passes on.
    static std::vector<BackupData> Add(int saveId, std::vector<BackupData> backups, SaveInfo summary,
        const std::string& gameDate, std::int64_t balance, int maximum, const std::tm& now);
    /// The folder a backup is restored from, when its stored path names a backup folder that is there; logged
    /// otherwise.
    static std::optional<std::filesystem::path> RestorableFolder(const BackupData& data);
    /// Copies the backup's folder over slot `target` and deletes the backups in `listed` as new as it or newer.
    static void RestoreInto(const std::filesystem::path& folder, int target, const std::string& gameDate,
        const std::vector<BackupData>& listed);
};

} // namespace brannoch
