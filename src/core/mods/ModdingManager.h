#pragma once

#include "core/data/GameTheme.h"
#include "core/data/GamingPlatform.h"
#include "core/data/ModRecordSource.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brannoch {

/// The player's mods: folders with a "mod_config.json" that add themes, platforms, pictures and texts. The ones in
/// the data folder's "Mods" are listed once when the program starts, for the new company wizard to offer; a new
/// company takes copies of the ticked ones into its slot, and each time the game scene loads, the slot's copies are
/// loaded for the catalogue to merge. No failure of a mod stops the game: what cannot be read is logged and left
/// out. One lives for the whole program; its static operations reach it.
class ModdingManager final : public ModRecordSource, public SoleInstance<ModdingManager, "a mods manager"> {
public:
    static constexpr const char* Folder = "Mods";
    static constexpr const char* ConfigFile = "mod_config.json";
    /// The record types a mod's data file may hold.
    static constexpr const char* ThemeType = "game_theme";
    static constexpr const char* PlatformType = "gaming_platform";

    /// What "mod_config.json" says: the mod's name, and where its data files, pictures and texts are. Paths are
    /// relative to the mod's folder.
    struct ModConfig {
        std::string key;
        std::string title;
        std::string description;
        std::string creator;
        /// Record type to data file.
        StringDictionary dataPaths;
        /// Sprite key to picture file.
        StringDictionary spritePaths;
        /// Language code to text file.
        StringDictionary localizationPaths;

        bool operator==(const ModConfig&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("key", self.key);
            field("title", self.title);
            field("description", self.description);
            field("creator", self.creator);
            field("dataPaths", self.dataPaths);
            field("spritePaths", self.spritePaths);
            field("localizationPaths", self.localizationPaths);
        }
    };

    /// An installed mod and the folder it lies in.
    struct InstalledMod {
        ModConfig config;
        std::filesystem::path folder;
        bool operator==(const InstalledMod&) const = default;
    };

    using ModRecord = std::variant<GameTheme, GamingPlatform>;
    /// A record a loaded mod added, with its type.
    struct LoadedRecord {
        std::string type;
        ModRecord record;
    };

    /// Lists the installed mods.
    ModdingManager();
    ~ModdingManager() override;

    /// The installed mods as the program found them at its start, in the order of their folder names; nothing
    /// without a manager.
    static std::vector<InstalledMod> GetAvailableMods();
    /// The mods in `root`'s subfolders that hold a config, in folder order; a config that cannot be read is logged
    /// and left out.
    static std::vector<InstalledMod> ListMods(const std::filesystem::path& root);

    /// The records the last loaded slot's mods added of `type`, in load order; nothing without a manager.
    static std::vector<ModRecord> GetModsByType(const std::string& type);

    /// Loads every mod in the subfolders of `folder` (below the data folder, made when missing) in folder order, and
    /// calls `done` when they are in place: their records replace those of the slot loaded before, their texts and
    /// pictures join the game's for the rest of the run.
    static void LoadModsIEnumerator(const std::filesystem::path& folder, const std::function<void()>& done);
    /// Forgets the records of the slot loaded before (a scene without a slot).
    void UnloadMods() { _loadedMods.clear(); }
    /// The loaded slot's mods: "SaveData/Save{n}/Mods".
    static std::filesystem::path SlotModsFolder(int saveId);

    /// Where a path that a mod's config names leads: relative to the mod's folder, and only ever a file inside that
    /// folder or the data folder's "Mods"; nothing (logged) for anything else, an address among them.
    static std::optional<std::filesystem::path> ResolvePath(
        const std::filesystem::path& modFolder, const std::string& path);

    std::vector<GameTheme> ThemeMods() const override;
    std::vector<GamingPlatform> PlatformMods() const override;

private:
    void LoadMod(const std::filesystem::path& modFolder);
    void LoadRecords(const ModConfig& config, const std::filesystem::path& modFolder);
    static void LoadTexts(const ModConfig& config, const std::filesystem::path& modFolder);
    static void LoadSprites(const ModConfig& config, const std::filesystem::path& modFolder);

    std::vector<InstalledMod> _availableMods;
    std::vector<LoadedRecord> _loadedMods;
};

} // namespace brannoch
