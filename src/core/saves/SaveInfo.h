#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The summary of a slot, "save_info.json" beside its files: what the slot list shows without loading the company
/// (name, money, date), the program versions that made and last wrote it, how it was created, and its backups.
struct SaveInfo {
    enum class Difficulty : std::int32_t { Default = 0, Vantor = 1, Hard = 2 };

    /// One backup of the slot: a copy of its folder, directly under the save folder.
    struct BackupData {
        /// The backup's folder name under the save folder, ending in "/".
        std::string path;
        std::string gameDate;
        std::string realTime;
        std::int64_t balance = 0;

        bool operator==(const BackupData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("path", self.path);
            field("gameDate", self.gameDate);
            field("realTime", self.realTime);
            field("balance", self.balance);
        }
    };

    std::string companyName;
    std::int64_t balance = 0;
    std::string date;
    std::string saveVersion;
    Difficulty difficulty = Difficulty::Default;
    bool sandboxEnabled = false;
    bool customDataFiles = false;
    std::string lastSaveVersion;
    std::vector<BackupData> backups;

    bool operator==(const SaveInfo&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("companyName", self.companyName);
        field("balance", self.balance);
        field("date", self.date);
        field("saveVersion", self.saveVersion);
        field("difficulty", self.difficulty);
        field("sandboxEnabled", self.sandboxEnabled);
        field("customDataFiles", self.customDataFiles);
        field("lastSaveVersion", self.lastSaveVersion);
        field("backups", self.backups);
    }
};

} // namespace brannoch
