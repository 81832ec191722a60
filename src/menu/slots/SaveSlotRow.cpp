#include "menu/slots/SaveSlotRow.h"

#include "core/balance/BalanceValuesController.h"
#include "core/saves/SaveBackups.h"
#include "core/saves/SavesController.h"
#include "core/saves/SlotFolders.h"
#include "core/text/StringUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

namespace brannoch {

namespace {
std::optional<SaveInfo::Difficulty> KnownDifficulty(SaveInfo::Difficulty difficulty)
{
    switch (difficulty) {
    case SaveInfo::Difficulty::Default:
    case SaveInfo::Difficulty::Vantor:
    case SaveInfo::Difficulty::Hard:
        return difficulty;
    }
    return std::nullopt;
}
} // namespace

SaveSlotRow::SaveSlotRow(int id)
{
    Init(id);
}

void SaveSlotRow::Init(int id)
{
    _id = id;
    _selected = id == SavesController::GetSaveId();
    const auto summaryPath = SlotFolders::Slot(id) / "save_info.json";
    if (!FileSystem::Current().Exists(summaryPath)) {
        UsePlaceholder();
        return;
    }
    SaveInfo summary;
    try {
        summary = SavesController::ReadSaveInfo(id);
    } catch (const std::exception& error) {
        // One damaged summary must not take the whole list with it.
        Log::Warning("The summary of slot " + std::to_string(id) + " cannot be read: " + error.what());
        UsePlaceholder();
        return;
    }
    _placeholder = false;
    _companyName = summary.companyName;
    _balance = summary.balance;
    _date = summary.date;
    _difficulty = KnownDifficulty(summary.difficulty);
    // A summary restored from a backup can still list backups that were deleted since: only those that are there
    // count, as when the slot is loaded.
    _backups = SaveBackups::BuildList(id, summary, SavesController::WallTime());
}

void SaveSlotRow::UsePlaceholder()
{
    _placeholder = true;
    _companyName.clear();
    _balance = BalanceValuesController::GetLong("start_balance", 1000000);
    _date = BalanceValuesController::GetString("start_date", "01.01.1995");
    _difficulty = SaveInfo::Difficulty::Default;
    _backups.clear();
}

std::string SaveSlotRow::BalanceText() const
{
    return StringUtility::FormatInt(_balance) + "$";
}

} // namespace brannoch
