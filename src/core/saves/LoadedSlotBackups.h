#pragma once

#include "core/saves/SaveInfo.h"

namespace brannoch {

class SavesController;

/// The backups of the slot that is loaded: making one once a save went ahead, and restoring one, which loads the
/// slot again. It works on the save service's loaded slot, whose summary lists the backups.
class LoadedSlotBackups {
public:
    /// Backs up the loaded slot now: a save, then a copy of the slot folder, recorded in its summary. Only a save that
    /// went ahead is backed up; a failure is reported, never passed on.
    static void BackUp(SavesController& saves) noexcept;
    /// Restores a backup into slot `saveId`, or into the loaded slot for -1; see SavesController::LoadBackup.
    static bool Restore(SavesController& saves, const SaveInfo::BackupData& data, int saveId);
};

} // namespace brannoch
