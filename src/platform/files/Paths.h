#pragma once

#include <filesystem>

namespace brannoch {

/// Where the game finds its folders: the player's data under the XDG data folder, the configuration override under
/// the XDG configuration folder, passing files under the XDG cache folder, and the read-only built-in resources beside
/// the program.
class Paths {
public:
    static std::filesystem::path DataFolder();
    static std::filesystem::path ConfigFolder();
    static std::filesystem::path Resources();
    /// Files the game may lose at any time (archives made only to be sent): the XDG cache folder, or "Cache" inside a
    /// data folder set by a test or tool.
    static std::filesystem::path CacheFolder();

    /// Tests and tools point the data folder somewhere else; an empty path restores the default.
    static void SetDataFolder(const std::filesystem::path& folder);
    static void SetConfigFolder(const std::filesystem::path& folder);
};

} // namespace brannoch
