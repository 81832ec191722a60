#include "menu/CompanyCreationController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyData.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataLoader.h"
#include "core/random/GameRandom.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"
#include "studio/employees/EmployeesController.h"

namespace brannoch {

namespace {
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
} // namespace

void CompanyCreationController::Play()
{
    if (SavesController::GetSaveId() >= 0) {
        ScenesController::LoadMainScene();
        return;
    }
    NewCompany company;
    company.name = CompanyDataController::DefaultName;
    CreateSave(company);
}

bool CompanyCreationController::CreateSave(const NewCompany& company)
{
    SavesController& saves = SavesController::Instance();
    const int count = SavesController::GetIntSetting("saves_number", 0);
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
    info.balance = BalanceValuesController::GetInt("start_balance", 1000000);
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
        if (const auto text = DataLoader::LoadJson(std::string(key)))
            files.ReplaceFile(tables / (std::string(key) + ".json"), *text);
    }

    GameRandom::InitializeNewGame();
    SavesController::SetLastLoadWasNewGame(true);
    SavesController::SetIntSetting("saves_number", count + 1);
    ScenesController::LoadMainScene();
    return true;
}

} // namespace brannoch
