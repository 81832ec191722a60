/*
 * Mods are read in two separate passes. Construction parses just the configs under the data
 * folder's "Mods" and keeps that list, while a slot load walks the slot's own folder and brings in
 * each mod's records, texts and pictures in that order. Records stay in `_loadedMods` until the
 * next load or unload, and the typed getters filter copies out of it; texts and pictures are
 * handed to their own controllers. Paths named by a config go through ResolvePath before a file is
 * opened, and errors are caught per file so that the remaining ones still load.
 */
#include "core/mods/ModdingManager.h"

#include "core/saves/RecordJson.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "core/sprites/Sprite.h"
#include "core/text/LanguageController.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/images/ImageCodec.h"
#include "platform/log/Log.h"

#include <memory>
#include <stdexcept>

namespace brannoch {

namespace fs = std::filesystem;

namespace {
/// Whether `path` is `folder` itself or lies below it; both are lexically normal and absolute.
bool IsInside(const fs::path& path, const fs::path& folder)
{
    // Compares whole path parts, not text, so "/d/Mods2/a" does not count as inside "/d/Mods".
    auto part = path.begin();
    for (auto it = folder.begin(); it != folder.end(); ++it, ++part) {
        if (it->empty())
            continue; // the empty last part of a folder written with a trailing separator
        // The end test has to come first: `path` may have fewer parts than `folder`, and its end
        // iterator must not be dereferenced.
        if (part == path.end() || *part != *it)
            return false;
    }
    return true;
}

/// Whether some part of `path` below `folder` is a link, which could lead anywhere.
bool PassesALink(const fs::path& path, const fs::path& folder)
{
    // Expects `path` to lie below `folder`. For "Mods/a/b.png" under "Mods" it tests "Mods/a",
    // then "Mods/a/b.png", so a linked directory on the way is noticed as well as a linked file.
    FileSystem& files = FileSystem::Current();
    fs::path walked = folder;
    for (const fs::path& part : path.lexically_relative(folder)) {
        walked /= part;
        if (files.IsLink(walked))
            return true;
    }
    return false;
}

// Works on the text of the path alone: ".." is folded away without looking at the disk, which
// IsInside needs for its part-by-part comparison.
fs::path Normal(const fs::path& path)
{
    fs::path normal = path.lexically_normal();
    // "Mods/" and "Mods" are the same folder.
    if (!normal.empty() && normal.filename().empty())
        normal = normal.parent_path();
    return normal;
}

std::string ReadModFile(const fs::path& path)
{
    return FileSystem::Current().ReadFile(path);
}

/// A data file's record of the type the registry gives for `type`.
std::optional<ModdingManager::ModRecord> ParseRecord(const std::string& type, const std::string& text)
{
    if (type == ModdingManager::ThemeType)
        return RecordJson::FromPlainText<GameTheme>(text);
    if (type == ModdingManager::PlatformType)
        return RecordJson::FromPlainText<GamingPlatform>(text);
    return std::nullopt;
}

// The records must all hold `Record`, as std::get throws on another alternative. The callers
// ensure this by filtering on the type name stored beside each record.
template <typename Record> std::vector<Record> RecordsOf(const std::vector<ModdingManager::ModRecord>& records)
{
    std::vector<Record> result;
    result.reserve(records.size());
    for (const ModdingManager::ModRecord& record : records)
        result.push_back(std::get<Record>(record));
    return result;
}
} // namespace

ModdingManager::ModdingManager()
{
    const fs::path root = Paths::DataFolder() / Folder;
    try {
        FileSystem::Current().CreateDirectories(root);
    } catch (const std::exception& error) {
        Log::Warning("The mods folder cannot be made: " + std::string(error.what()));
    }
    // Runs even if the folder could not be made; a missing root simply gives an empty list.
    _availableMods = ListMods(root);
}

ModdingManager::~ModdingManager() = default;

std::vector<ModdingManager::InstalledMod> ModdingManager::GetAvailableMods()
{
    return Exists() ? Instance()._availableMods : std::vector<InstalledMod> {};
}

// Takes `root` as it is, without putting the data folder before it. The inner catch drops a single
// mod, while the outer one ends the walk but still returns the mods gathered so far.
std::vector<ModdingManager::InstalledMod> ModdingManager::ListMods(const fs::path& root)
{
    std::vector<InstalledMod> mods;
    FileSystem& files = FileSystem::Current();
    try {
        if (!files.IsDirectory(root))
            return mods;
        for (const fs::path& folder : files.ListDirectories(root)) {
            const fs::path file = folder / ConfigFile;
            if (!files.Exists(file))
                continue;
            try {
                mods.push_back({ RecordJson::FromText<ModConfig>(ReadModFile(file)), folder });
            } catch (const std::exception& error) {
                Log::Warning("The mod in " + folder.string() + " cannot be read: " + error.what());
            }
        }
    } catch (const std::exception& error) {
        Log::Warning("The mods in " + root.string() + " cannot be listed: " + error.what());
    }
    return mods;
}

// Hands out copies, so a result stays usable after a later load clears the stored records.
std::vector<ModdingManager::ModRecord> ModdingManager::GetModsByType(const std::string& type)
{
    std::vector<ModRecord> records;
    if (!Exists())
        return records;
    for (const LoadedRecord& loaded : Instance()._loadedMods) {
        if (loaded.type == type)
            records.push_back(loaded.record);
    }
    return records;
}

std::vector<GameTheme> ModdingManager::ThemeMods() const
{
    return RecordsOf<GameTheme>(GetModsByType(ThemeType));
}

std::vector<GamingPlatform> ModdingManager::PlatformMods() const
{
    return RecordsOf<GamingPlatform>(GetModsByType(PlatformType));
}

fs::path ModdingManager::SlotModsFolder(int saveId)
{
    // Relative, because LoadModsIEnumerator puts the data folder in front of it. Slot 3 gives
    // "SaveData/Save3/Mods".
    return fs::path("SaveData") / ("Save" + std::to_string(saveId)) / Folder;
}

void ModdingManager::LoadModsIEnumerator(const fs::path& folder, const std::function<void()>& done)
{
    // There is no Exists() check as in the static getters, so a manager has to be alive before
    // this is called.
    ModdingManager& self = Instance();
    // Cleared before anything can fail, so that an unreadable folder does not leave the previous
    // slot's records in place.
    self._loadedMods.clear();
    const fs::path root = Paths::DataFolder() / folder;
    FileSystem& files = FileSystem::Current();
    try {
        files.CreateDirectories(root);
        // Mods are small and read in one go, each to its end before the next; the loading overlay stands meanwhile.
        for (const fs::path& modFolder : files.ListDirectories(root)) {
            if (files.Exists(modFolder / ConfigFile))
                self.LoadMod(modFolder);
        }
    } catch (const std::exception& error) {
        Log::Warning("The mods in " + root.string() + " cannot be listed: " + error.what());
    }
    // Called before this function returns, and also after a failed listing, so whoever waits for
    // it can go on. It stands outside the try block, so its own exceptions are not logged as a
    // listing failure.
    if (done)
        done();
}

// Without a readable config there are no paths to follow, so the whole mod is skipped. Past that
// point each loader handles its own failures and the next one still runs.
void ModdingManager::LoadMod(const fs::path& modFolder)
{
    ModConfig config;
    try {
        config = RecordJson::FromText<ModConfig>(ReadModFile(modFolder / ConfigFile));
    } catch (const std::exception& error) {
        Log::Warning("The mod in " + modFolder.string() + " cannot be read: " + error.what());
        return;
    }
    Log::Info("Loading the mod \"" + config.key + "\" from " + modFolder.string());
    LoadRecords(config, modFolder);
    LoadTexts(config, modFolder);
    LoadSprites(config, modFolder);
}

void ModdingManager::LoadRecords(const ModConfig& config, const fs::path& modFolder)
{
    for (const auto& [type, path] : config.dataPaths) {
        // Tested before the path is resolved, so a file of an unknown type is not opened at all.
        if (type != ThemeType && type != PlatformType) {
            Log::Warning("The mod \"" + config.key + "\" names the unknown record type \"" + type + "\"");
            continue;
        }
        const std::optional<fs::path> file = ResolvePath(modFolder, path);
        if (!file)
            continue;
        try {
            // The type name is stored together with the record parsed for it; RecordsOf depends on
            // the two agreeing.
            if (std::optional<ModRecord> record = ParseRecord(type, ReadModFile(*file)))
                _loadedMods.push_back({ type, std::move(*record) });
        } catch (const std::exception& error) {
            Log::Warning("The mod data file " + file->string() + " cannot be read: " + error.what());
        }
    }
}

void ModdingManager::LoadTexts(const ModConfig& config, const fs::path& modFolder)
{
    const std::string* path = config.localizationPaths.Find(LanguageController::CurrentLanguage());
    // English stands in only when the config has no entry for the current language. An entry whose
    // file is refused or unreadable does not fall back.
    if (!path)
        path = config.localizationPaths.Find("en");
    if (!path)
        return;
    const std::optional<fs::path> file = ResolvePath(modFolder, *path);
    if (!file)
        return;
    try {
        LanguageController::AddLocalizationFile(file->string());
    } catch (const std::exception& error) {
        Log::Warning("The mod text file " + file->string() + " cannot be read: " + error.what());
    }
}

void ModdingManager::LoadSprites(const ModConfig& config, const fs::path& modFolder)
{
    for (const auto& [key, path] : config.spritePaths) {
        const std::optional<fs::path> file = ResolvePath(modFolder, path);
        if (!file)
            continue;
        try {
            Sprite sprite { Sprite::FormatOf(file->filename().string()), ReadModFile(*file) };
            // A bitmap is checked where pictures can be decoded; a vector picture is drawn as the screen needs it.
            if (sprite.format == Sprite::Format::Png && ImageCodec::Installed()
                && !ImageCodec::Current().Decode(sprite.bytes, 1))
                throw std::runtime_error("the file is no picture");
            // Reached only after the checks above, so a picture that failed to decode is not
            // registered under its key.
            RuntimeSpritesController::AddSprite(key, std::make_shared<const Sprite>(std::move(sprite)));
        } catch (const std::exception& error) {
            Log::Warning("Failed to load sprite from path: " + file->string() + ". Error: " + error.what());
        }
    }
}

// Decides from the path and the links on it, not from whether the file exists; a missing file
// shows up when the caller reads it.
std::optional<fs::path> ModdingManager::ResolvePath(const fs::path& modFolder, const std::string& path)
{
    const auto refuse = [&](const char* why) -> std::optional<fs::path> {
        Log::Warning("The mod file \"" + path + "\" of " + modFolder.string() + " is not opened: " + why);
        return std::nullopt;
    };
    if (path.empty())
        return refuse("no path");
    if (path.find("://") != std::string::npos || path.rfind("file:", 0) == 0)
        return refuse("only local files are read");
    // Both bases are made absolute and normal first, since IsInside compares them part by part
    // with the file.
    const fs::path folder = Normal(fs::absolute(modFolder));
    const fs::path mods = Normal(fs::absolute(Paths::DataFolder() / Folder));
    // Joining an absolute `path` replaces the folder altogether, so such a path is judged by the
    // containment test below like any other.
    const fs::path file = Normal(folder / fs::path(path));
    // For a mod in "Mods/a", "../b/x.png" becomes "Mods/b/x.png" and passes through the second
    // base, while "../../x.png" lies in neither and is refused.
    for (const fs::path& allowed : { folder, mods }) {
        // The base folder itself is excluded because it is no file, and because PassesALink needs
        // a path below its folder.
        if (file != allowed && IsInside(file, allowed)) {
            if (PassesALink(file, allowed))
                return refuse("it passes a link");
            return file;
        }
    }
    return refuse("it lies outside the mod's folder");
}

} // namespace brannoch
