#include "core/saves/LoadedSlotBackups.h"

#include "core/saves/SaveBackups.h"
#include "core/saves/SavesController.h"
#include "core/saves/SlotHousekeeping.h"
#include "platform/log/Log.h"

namespace brannoch {

void LoadedSlotBackups::BackUp(SavesController& saves) noexcept
{
    try {
        if (saves._saveId < 0 || !saves._scene.HasSummarySource() || saves._scene.WritesHeld()) {
            Log::Info("Backup skipped: no game is loaded");
            return;
        }
        if (!saves.SaveNow(true)) {
            Log::Info("Backup skipped: the save did not go ahead");
            return;
        }
        const SaveSummaryFields fields = saves._scene.Fields();
        saves._slot.backups = SaveBackups::Add(saves._saveId, saves._slot.backups, saves.CurrentSummary(), fields.date,
            fields.balance, SavesController::GetIntSetting("max_backups_number", 5), saves.Now());
        if (SavesController::GetIntSetting("cloud_saves_mode", 0) == 2)
            saves._cloudUploadRequested.emit();
    } catch (const std::exception& error) {
        SavesController::ReportSaveFailure("Backing up the slot", error.what());
    }
}

bool LoadedSlotBackups::Restore(SavesController& saves, const SaveInfo::BackupData& data, int saveId)
{
    const auto folder = SaveBackups::RestorableFolder(data);
    if (!folder)
        return false;
    const int target = saveId < 0 ? saves._saveId : saveId;
    if (target < 0) {
        Log::Warning("No slot is loaded to restore the backup into");
        return false;
    }
    const bool loaded = target == saves._saveId;
    const auto listed = SlotHousekeeping::ListedBackups(target, saves.Now());

    // The game on screen is the one being replaced: from here nothing of it may be written again, and its clock
    // stops before the restored files are read, for the scene change that follows takes a few frames.
    if (loaded && saves._scene.InScene()) {
        saves._scene.Detach();
        saves._sceneStop.emit();
    }
    SaveBackups::RestoreInto(*folder, target, data.gameDate, listed);
    if (!loaded)
        return true;
    try {
        saves.LoadSave(target);
    } catch (...) {
        // The old game stays in memory; it must not be written over the restored files.
        saves._saveId = -1;
        throw;
    }
    if (saves._scene.InScene())
        saves._sceneReload.emit();
    return true;
}

} // namespace brannoch
