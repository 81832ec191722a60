/*
 * Takes a slot out in two phases and lists a slot's backups. The Removal that RemoveSlot returns
 * is what ClearAway later deletes, so nothing set aside is lost until the caller makes that second
 * call.
 */
#include "core/saves/SlotHousekeeping.h"

#include "core/saves/SaveBackups.h"
#include "core/saves/SlotFileNames.h"
#include "core/saves/SlotFiles.h"
#include "core/saves/SlotFolders.h"
#include "platform/files/FileSystem.h"

#include <stdexcept>
#include <string>

namespace brannoch {

SlotHousekeeping::Removal SlotHousekeeping::RemoveSlot(int saveId, int count)
{
    if (saveId < 0 || saveId >= count)
        throw std::out_of_range("There is no slot " + std::to_string(saveId) + " to delete");
    // Must be read before the slots move down: with a count of 3, removing slot 1 leaves the
    // former slot 2 at number 1, and its summary would name the wrong backups.
    const SaveInfo summary = SummaryOrBlank(saveId);
    Removal removal;
    removal.trash = SlotFolders::RemoveSlot(saveId, count);
    removal.backups = summary.backups;
    return removal;
}

void SlotHousekeeping::ClearAway(const Removal& removal)
{
    SaveBackups::Delete(removal.backups);
    for (const auto& folder : removal.trash)
        SlotFolders::DeleteFolderQuietly(folder);
    SlotFolders::DeleteFolderQuietly(SlotFolders::TrashFolder());
}

std::vector<SaveInfo::BackupData> SlotHousekeeping::ListedBackups(int saveId, const std::tm& now)
{
    return SaveBackups::BuildList(saveId, SummaryOrBlank(saveId), now);
}

SaveInfo SlotHousekeeping::SummaryOrBlank(int saveId)
{
    const auto summaryPath = SlotFolders::Slot(saveId) / SlotFileNames::SaveInfo;
    return FileSystem::Current().Exists(summaryPath) ? SlotFiles::ReadSummary(saveId) : SaveInfo {};
}

} // namespace brannoch
