/*
 * Works out the game's folders from overrides, environment variables and the program's own place.
 * The mutex guards both overrides, and the getters return copies, so a caller's path does not
 * change when an override does. `Resources` is settled once, on its first call.
 */
#include "platform/files/Paths.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>

namespace brannoch {

namespace {
std::mutex pathsMutex;
std::filesystem::path dataOverride;
std::filesystem::path configOverride;

// An empty or relative variable is ignored. With HOME as /home/player and no XDG_DATA_HOME, the
// data folder is /home/player/.local/share/brannoch.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome)
{
    if (const char* value = std::getenv(variable); value && *value && std::filesystem::path(value).is_absolute())
        return std::filesystem::path(value) / "brannoch";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : "/tmp") / fallbackBelowHome / "brannoch";
}

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}
} // namespace

std::filesystem::path Paths::DataFolder()
{
    const std::lock_guard lock(pathsMutex);
    return dataOverride.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : dataOverride;
}

std::filesystem::path Paths::ConfigFolder()
{
    const std::lock_guard lock(pathsMutex);
    return configOverride.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : configOverride;
}

std::filesystem::path Paths::CacheFolder()
{
    // Follows the data override, so a test's cache stays inside its own folder: /tmp/t gives
    // /tmp/t/Cache.
    const std::lock_guard lock(pathsMutex);
    return dataOverride.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : dataOverride / "Cache";
}

std::filesystem::path Paths::Resources()
{
    static const std::filesystem::path resources = [] {
        std::error_code error;
        // The first existing folder wins, "resources" beside the program before the shared one;
        // the fallback below is returned without a check.
        for (const auto& candidate : { ExecutableFolder() / "resources", ExecutableFolder() / "../share/brannoch" }) {
            if (std::filesystem::is_directory(candidate, error))
                return candidate;
        }
        return std::filesystem::path(BRANNOCH_SOURCE_RESOURCES);
    }();
    return resources;
}

void Paths::SetDataFolder(const std::filesystem::path& folder)
{
    const std::lock_guard lock(pathsMutex);
    dataOverride = folder;
}

void Paths::SetConfigFolder(const std::filesystem::path& folder)
{
    const std::lock_guard lock(pathsMutex);
    configOverride = folder;
}

} // namespace brannoch
