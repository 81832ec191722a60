/*
 * Turns the player's choices into a complete save slot on disk, then enters the main scene.
 * `CreateSave` clears the slot's folder and hands over to `CreateSaveInPreparedSlot`, which loads
 * the slot, sets its files, save info and game tables, and only then raises the stored count. That
 * count, "saves_number", ties the steps together: until it is raised, `NextSlot` keeps naming the
 * same slot.
 */
#include "menu/CompanyCreationController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyData.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataLoader.h"
#include "core/random/GameRandom.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/services/AnalyticsController.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"
#include "studio/employees/EmployeesController.h"

namespace brannoch {

std::string CompanyCreationController::Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // A text of blanks alone ends here, since `substr` would throw on a start of `npos`.
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // Blanks inside the text stay: for "  My Co " `first` is 2 and `last` is 6, so 5 characters
    // are kept.
    return text.substr(first, last - first + 1);
}

bool CompanyCreationController::Play()
{
    if (SavesController::GetSaveId() < 0)
        return false;
    ScenesController::LoadMainScene();
    return true;
}

int CompanyCreationController::NextSlot()
{
    // Slots count from 0, so the number of slots is also the next free number: with 3 counted, the
    // next folder is "Save3".
    return SavesController::GetIntSetting("saves_number", 0);
}

void CompanyCreationController::PrepareSlotFolder(int slot)
{
    FileSystem& files = FileSystem::Current();
    const std::filesystem::path folder = FileUtility::SaveFolder() / ("Save" + std::to_string(slot));
    if (!FileUtility::RetryIO([&] { return files.IsDirectory(folder); }))
        return;
    // "save_data.json" is the one mark of a played game looked for here; without it the whole
    // folder goes.
    if (!FileUtility::RetryIO([&] { return files.Exists(folder / "save_data.json"); })) {
        FileUtility::DeleteDirectory(folder);
        return;
    }
    std::filesystem::path aside = folder;
    // `+=` extends the folder's own name, where `/` would put the target inside the folder being
    // moved.
    aside += " set aside";
    // For slot 3 the names tried are "Save3 set aside", "Save3 set aside 2", "Save3 set aside 3"
    // and so on until one is free, so a save kept earlier is not overwritten.
    for (int n = 2; FileUtility::RetryIO([&] { return files.Exists(aside); }); ++n) {
        aside = folder;
        aside += " set aside " + std::to_string(n);
    }
    FileUtility::RetryIO([&] { files.MoveFile(folder, aside); });
    Log::Warning("A save was found where the new slot goes; it was kept as " + aside.filename().string());
}

bool CompanyCreationController::CreateSave(const NewCompany& company)
{
    PrepareSlotFolder(NextSlot());
    return CreateSaveInPreparedSlot(company);
}

bool CompanyCreationController::CreateSaveInPreparedSlot(const NewCompany& company)
{
    SavesController& saves = SavesController::Instance();
    const int count = NextSlot();
    // The count grows only once the slot is whole, so a failure leaves no phantom slot behind.
    if (!saves.LoadSave(count)) {
        Log::Warning("A new slot could not be made");
        return false;
    }
    SavesController::SetDifficulty(company.difficulty);
    SavesController::SetSandboxEnabled(company.sandbox);
    SavesController::SetCustomDataFiles(SavesController::GetBoolSetting("custom_data_files", false));

    const std::string name = Trimmed(company.name);
    CompanyData record;
    record.name = name;
    record.logoKey = company.logoKey;
    record.logoGradientData = company.logoGradient;
    record.titleFont = company.titleFont;
    SavesController::SetFile(CompanyDataController::FileKey, RecordJson::ToText(record));
    SavesController::SetFile(EmployeesController::FileKey,
        EmployeesController::GenerateStartData(
            company.characterName, company.characterGender, company.characterPortrait, company.technologyPercentage));

    SaveInfo info;
    info.companyName = name;
    info.balance = BalanceValuesController::GetLong("start_balance", 1000000);
    info.date = BalanceValuesController::GetString("start_date", "01.01.1995");
    info.saveVersion = SavesController::RunningVersion();
    info.difficulty = company.difficulty;
    info.sandboxEnabled = company.sandbox;
    info.customDataFiles = SavesController::CustomDataFiles();
    info.lastSaveVersion = SavesController::RunningVersion();
    SavesController::WriteSaveInfo(count, info);

    FileSystem& files = FileSystem::Current();
    const auto tables = SavesController::GetSaveDirectory(count) / "GameData";
    files.CreateDirectories(tables);
    for (const std::string_view key : SlotTables) {
        // A table that yields no text is skipped, and the slot gets no file for it.
        if (const auto text = DataLoader::LoadJson(std::string(key)))
            files.ReplaceFile(tables / (std::string(key) + ".json"), *text);
    }

    GameRandom::InitializeNewGame();
    SavesController::SetLastLoadWasNewGame(true);
    AnalyticsController::LogCompanyCreated(AnalyticsController::DifficultyName(), company.sandbox);
    // An exception before this line leaves the count as it was, so the next attempt takes the same
    // number and `PrepareSlotFolder` deals with the leftover folder.
    SavesController::SetIntSetting("saves_number", count + 1);
    ScenesController::LoadMainScene();
    return true;
}

} // namespace brannoch
