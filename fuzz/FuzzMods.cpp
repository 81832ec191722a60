// A mod is a folder the player drops in: its config, a data file of themes or platforms and a text file. Whatever
// they hold, the mod is listed and loaded, or left out with a line in the log, and nothing outside it is read.
#include "FuzzInput.h"
#include "MemoryFileSystem.h"
#include "core/mods/ModdingManager.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <string>

using namespace brannoch;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::SetSink([](Log::Level, std::string_view) {});
    Paths::SetDataFolder("/fuzz-data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> parts = fuzz::SplitParts(data, size, 4);
    fuzz::MemoryFileSystem files;
    const std::filesystem::path mod = "/fuzz-data/Mods/fuzz";
    files.Put(mod / ModdingManager::ConfigFile, parts[0]);
    files.Put(mod / "data/theme.json", parts[1]);
    files.Put(mod / "data/platform.json", parts[2]);
    files.Put(mod / "texts/en.json", parts[3]);
    files.Put(mod / "sprites/gullwing.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
    // A file beside the mods that no mod may reach.
    files.Put("/fuzz-data/settings.json", "secret");
    files.readsOnlyBelow = "/fuzz-data/Mods";
    FileSystem::Install(&files);
    try {
        ModdingManager mods;
        ModdingManager::GetAvailableMods();
        ModdingManager::LoadModsIEnumerator(ModdingManager::Folder, [] {});
        ModdingManager::GetModsByType(ModdingManager::ThemeType);
        mods.ThemeMods();
        mods.PlatformMods();
    } catch (const std::exception&) { }
    FileSystem::Install(nullptr);
    return 0;
}
