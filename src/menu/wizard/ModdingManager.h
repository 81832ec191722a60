#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brannoch {

/// The mods the player installed in the data folder's "Mods": each subfolder that holds a "mod_config.json". A new
/// company takes a copy of the ones ticked in the new company wizard.
class ModdingManager {
public:
    static constexpr const char* Folder = "Mods";
    static constexpr const char* ConfigFile = "mod_config.json";

    /// What a mod says of itself.
    struct ModConfig {
        std::string title;
        std::string creator;
        bool operator==(const ModConfig&) const = default;
    };

    /// An installed mod and the folder it lies in.
    struct InstalledMod {
        ModConfig config;
        std::filesystem::path folder;
        bool operator==(const InstalledMod&) const = default;
    };

    /// The installed mods, in the order of their folder names. A folder whose config cannot be read is left out and
    /// logged: a broken mod must not stop a company from being founded.
    static std::vector<InstalledMod> GetAvailableMods();
};

} // namespace brannoch
