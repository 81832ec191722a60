/*
 * Lists the mods by trying each subfolder's config in turn. A failure while reading, parsing or
 * checking one config is logged and skips just that folder.
 */
#include "menu/wizard/ModdingManager.h"

#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace brannoch {

namespace {
// A missing key or a value that isn't a string gives an empty text, so {"title": 5} still lists
// the mod, untitled.
std::string TextField(const nlohmann::ordered_json& config, const char* key)
{
    const auto it = config.find(key);
    return it != config.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

std::vector<ModdingManager::InstalledMod> ModdingManager::GetAvailableMods()
{
    std::vector<InstalledMod> mods;
    FileSystem& files = FileSystem::Current();
    const std::filesystem::path root = Paths::DataFolder() / Folder;
    if (!files.IsDirectory(root))
        return mods;
    for (const std::filesystem::path& folder : files.ListDirectories(root)) {
        const std::filesystem::path file = folder / ConfigFile;
        if (!files.Exists(file))
            continue;
        try {
            const auto config = nlohmann::ordered_json::parse(files.ReadFile(file));
            // A list such as [] parses too, and find on it comes back empty; without this check it
            // would count as a mod.
            if (!config.is_object())
                throw std::runtime_error("not an object");
            mods.push_back({ { TextField(config, "title"), TextField(config, "creator") }, folder });
        } catch (const std::exception& error) {
            Log::Warning("The mod in " + folder.string() + " cannot be read: " + error.what());
        }
    }
    return mods;
}

} // namespace brannoch
