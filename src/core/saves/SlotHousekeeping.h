#pragma once

#include "core/saves/SaveInfo.h"

#include <ctime>
#include <filesystem>
#include <vector>

namespace brannoch {

/// The slot folders' side of deleting a slot and restoring a backup: what is read before anything is touched and
/// what is cleared away after. The save service does the steps in between, which change its settings and the loaded
/// slot.
class SlotHousekeeping {
public:
    /// What deleting a slot moved aside, to be cleared once the settings count the slot gone.
    struct Removal {
        std::vector<std::filesystem::path> trash;
        std::vector<SaveInfo::BackupData> backups;
    };

    /// Reads the slot's summary for its backups, then takes the slot out and moves every later one down. Throws
    /// std::out_of_range for a slot that is not there; a summary that cannot be read stops it before anything is
    /// touched.
    static Removal RemoveSlot(int saveId, int count);
    /// Deletes the slot's backups and what its removal moved aside.
    static void ClearAway(const Removal& removal);
    /// The backups of a slot as its summary and its folders list them, before a restore replaces them.
    static std::vector<SaveInfo::BackupData> ListedBackups(int saveId, const std::tm& now);

private:
    /// The slot's summary; a slot without one (never started, or a copy cut short) lists no backups.
    static SaveInfo SummaryOrBlank(int saveId);
};

} // namespace brannoch
