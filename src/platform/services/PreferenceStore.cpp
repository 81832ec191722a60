/*
 * Keeps the preferences in memory and loads them from the JSON file on first use. Every call goes
 * through Current(), which compares the file's path with the one it loaded and reads again when
 * they differ. Changes reach the disk only through Save, so unsaved ones are lost when the data
 * folder moves.
 */
#include "platform/services/PreferenceStore.h"

#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <map>
#include <nlohmann/json.hpp>

namespace brannoch {

namespace {
struct Store {
    std::filesystem::path file;
    std::map<std::string, int> values;
};

/// The store of the current data folder, read again when a test or tool moved the folder.
Store& Current()
{
    static Store store;
    const std::filesystem::path file = Paths::DataFolder() / "preferences.json";
    if (store.file == file)
        return store;
    // The path is recorded before the read, so a missing or damaged file is tried once and not on
    // every call.
    store = Store { file, {} };
    FileSystem& files = FileSystem::Current();
    if (!files.Exists(file))
        return store;
    try {
        // With false as the last argument, bad JSON gives a discarded value instead of an
        // exception; that is not an object, so the next test catches it.
        const nlohmann::json document = nlohmann::json::parse(files.ReadFile(file), nullptr, false);
        if (!document.is_object()) {
            Log::Warning("The preferences file is damaged; it starts again empty.");
            return store;
        }
        for (const auto& [key, value] : document.items()) {
            // Other kinds of values are not loaded, so the next Save drops them from the file.
            if (value.is_number_integer())
                store.values[key] = value.get<int>();
        }
    } catch (const std::exception& error) {
        Log::Warning(std::string("Cannot read the preferences: ") + error.what());
    }
    return store;
}
} // namespace

int PreferenceStore::GetInt(const std::string& key, int fallback)
{
    const Store& store = Current();
    const auto it = store.values.find(key);
    return it == store.values.end() ? fallback : it->second;
}

void PreferenceStore::SetInt(const std::string& key, int value)
{
    Current().values[key] = value;
}

bool PreferenceStore::Save()
{
    const Store& store = Current();
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : store.values)
        document[key] = value;
    try {
        FileSystem& files = FileSystem::Current();
        // The data folder may not exist yet on the first save.
        files.CreateDirectories(store.file.parent_path());
        files.ReplaceFile(store.file, document.dump());
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Cannot write the preferences: ") + error.what());
        return false;
    }
}

} // namespace brannoch
