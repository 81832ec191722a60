/*
 * Finds the text of a data table by trying its sources in order: the slot's copy, the player's
 * custom file, the built-in table. The context and the settings decide which of them take part,
 * and they are asked again on each load.
 */
#include "core/data/DataLoader.h"

#include "core/data/DataContext.h"
#include "core/saves/SavesController.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

namespace brannoch {

namespace {
std::optional<std::string> ReadIfThere(const std::filesystem::path& path)
{
    FileSystem& files = FileSystem::Current();
    // Absence lets the caller try its next source; a failed read throws instead, so a damaged copy
    // is not silently replaced by another source.
    if (!files.Exists(path))
        return std::nullopt;
    return FileUtility::RetryIO([&] { return files.ReadFile(path); });
}

std::string FileName(const std::string& key)
{
    return key + ".json";
}
} // namespace

std::filesystem::path DataLoader::BuiltInPath(const std::string& key)
{
    return Paths::Resources() / "GameData" / FileName(key);
}

std::filesystem::path DataLoader::CustomPath(const std::string& key)
{
    return Paths::DataFolder() / "GameData" / FileName(key);
}

std::optional<std::string> DataLoader::LoadJson(const std::string& key)
{
    const DataContext& context = DataContext::Current();
    if (context.InGameScene()) {
        // Returns at once, so the player's current custom files cannot change a slot made without
        // them.
        if (!context.SlotUsesCustomData())
            return ReadIfThere(BuiltInPath(key));
        if (const auto slot = context.SlotFolder()) {
            if (auto text = ReadIfThere(*slot / "GameData" / FileName(key)))
                return text;
        }
    }
    // Without a save service the setting counts as off.
    const bool customFiles = SavesController::Exists() && SavesController::GetBoolSetting("custom_data_files", false);
    if (customFiles) {
        if (auto text = ReadIfThere(CustomPath(key)))
            return text;
    }
    return ReadIfThere(BuiltInPath(key));
}

} // namespace brannoch
