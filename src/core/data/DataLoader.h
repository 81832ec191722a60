#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brannoch {

/// Where the text of a game data table comes from. In the game scene a slot made with custom data reads its own
/// copies and any other slot the built-in tables; elsewhere, and for tables a slot has no copy of, the player's
/// custom data file wins when the setting "custom_data_files" is on, and the built-in table otherwise.
class DataLoader {
public:
    /// The JSON text of the table, or nothing when no source has it. A file that is there but cannot be read
    /// throws IoError once its retries are spent.
    static std::optional<std::string> LoadJson(const std::string& key);

    /// "GameData/{key}.json" among the built-in resources.
    static std::filesystem::path BuiltInPath(const std::string& key);
    /// "GameData/{key}.json" in the player's data folder, where the data editor writes.
    static std::filesystem::path CustomPath(const std::string& key);
};

} // namespace brannoch
