#include "core/saves/SlotReader.h"

#include "core/saves/BlankText.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SaveBackups.h"
#include "core/saves/SaveCipher.h"
#include "core/saves/SlotFileNames.h"
#include "core/saves/SlotFiles.h"
#include "core/saves/SlotFolders.h"
#include "core/saves/SlotLoadError.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

namespace brannoch {

namespace {
const char* const SaveDataFile = SlotFileNames::SaveData;
const char* const SaveInfoFile = SlotFileNames::SaveInfo;

std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

/// Throws RecordError, as reading the record would, unless the text is JSON; it builds no document on the way.
void CheckJson(std::string_view text)
{
    if (!RecordJson::Json::accept(text.begin(), text.end()))
        RecordJson::Parse(text);
}
} // namespace

SlotReader::Slot SlotReader::Read(int saveId, const Context& context)
{
    FileSystem& files = FileSystem::Current();
    const auto folder = SlotFolders::Slot(saveId);
    const auto read = [&files](const std::filesystem::path& path) {
        return FileUtility::RetryIO([&] { return files.ReadFile(path); });
    };
    // Every failure names the file, so that the load-failure notice and the error report say what is damaged.
    const auto failure = [saveId](const std::string& file, const std::string& why) {
        return SlotLoadError("The file " + file + " of slot " + std::to_string(saveId) + " cannot be read: " + why);
    };
    const auto decipher = [&](const std::filesystem::path& path) {
        try {
            return SaveCipher::Decrypt(read(path));
        } catch (const std::exception& error) {
            throw failure(path.filename().string(), error.what());
        }
    };
    Slot loaded;
    const auto documentPath = folder / SaveDataFile;
    std::string document;
    try {
        if (files.Exists(documentPath))
            document = read(documentPath);
    } catch (const std::exception& error) {
        throw failure(SaveDataFile, error.what());
    }
    if (BlankText::IsBlank(document)) {
        // A slot with records but no document is a damaged company, not a new one: starting afresh would write a
        // new company over its records with the first save.
        for (const auto& file : files.ListFiles(folder)) {
            const std::string name = file.filename().string();
            if (file.extension() == ".json" && name != SaveInfoFile && name != "themes.json")
                throw failure(SaveDataFile, "it is missing or empty, but the slot holds the records " + name);
        }
        loaded.save = SaveObject {};
        loaded.slot.saveVersion = context.runningVersion;
        loaded.slot.customDataFiles = context.customDataFilesSetting;
        Log::Info("Save created:\n\n" + RecordJson::ToText(loaded.save));
        return loaded;
    }

    try {
        loaded.save = RecordJson::FromText<SaveObject>(SaveCipher::Decrypt(document));
    } catch (const std::exception& error) {
        throw failure(SaveDataFile, error.what());
    }
    for (const std::string& key : loaded.save.files) {
        if (!SlotFolders::IsFileKey(key)) {
            Log::Warning("A file key that names no file in the slot is skipped: " + key);
            continue;
        }
        const auto path = folder / (key + ".json");
        if (!files.Exists(path))
            continue;
        std::string record = decipher(path);
        // A record that is not JSON would only fail later, in its component, after other records were taken.
        try {
            CheckJson(record);
        } catch (const std::exception& error) {
            throw failure(path.filename().string(), error.what());
        }
        loaded.files.Set(key, std::move(record));
    }

    const auto infoPath = folder / SaveInfoFile;
    if (!files.Exists(infoPath))
        throw failure(SaveInfoFile, "it is missing");
    SaveInfo info;
    try {
        info = RecordJson::FromText<SaveInfo>(decipher(infoPath));
    } catch (const SlotLoadError&) {
        throw;
    } catch (const std::exception& error) {
        throw failure(SaveInfoFile, error.what());
    }
    loaded.slot.difficulty = info.difficulty;
    loaded.slot.sandboxEnabled = info.sandboxEnabled;
    loaded.slot.customDataFiles = info.customDataFiles;
    loaded.slot.saveVersion = info.saveVersion;
    RepairOldGameData(saveId, info, loaded.slot);
    loaded.slot.backups = SaveBackups::BuildList(saveId, info, context.now);

    loaded.migrations = context.registered;
    loaded.migrations.RegisterMigration("1.0.5", "engine_technologies");
    loaded.migrations.PerformMigrations(info.lastSaveVersion, context.runningVersion);
    Log::Info("Save loaded\nSave version: " + loaded.slot.saveVersion + "\nCustom data files: "
        + TrueOrFalse(loaded.slot.customDataFiles) + "\nLast save version: " + info.lastSaveVersion);
    return loaded;
}

void SlotReader::RepairOldGameData(int saveId, SaveInfo& info, SlotState& slot)
{
    // Slots of one release were marked "1.1" while still holding the older research table; their conversion would
    // never run. The repair never fails a load.
    try {
        if (slot.saveVersion != "1.1")
            return;
        FileSystem& files = FileSystem::Current();
        const auto gameData = SlotFolders::Slot(saveId) / "GameData";
        const auto table = gameData / "research_technologies.json";
        if (!files.Exists(table))
            return;
        if (FileUtility::RetryIO([&] { return files.ReadFile(table); }).find("engine_coding_level_2")
            == std::string::npos)
            return;
        slot.saveVersion = "1.0.4";
        info.saveVersion = "1.0.4";
        SlotFiles::WriteSummary(saveId, info);
        SlotFolders::DeleteFolder(gameData);
        Log::Info("Corrected corrupted save (1.1 with old GameData): set version to 1.0.4 and removed GameData folder");
    } catch (const std::exception& error) {
        Log::Warning(std::string("The old game data of the slot could not be corrected: ") + error.what());
    }
}

} // namespace brannoch
