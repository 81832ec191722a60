/*
 * Keeps one settings document in memory and moves it between there and an enciphered JSON file.
 * Reading goes from file to text, through the cipher, then the parser; writing runs the other way.
 * Load settles the state the other methods rely on: the values, the read error and whether Write
 * may touch the file. File steps go through RetryIO, so an error leaves them only after the
 * retries.
 */
#include "core/saves/SettingsStore.h"

#include "core/saves/BlankText.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SaveCipher.h"
#include "core/saves/SlotFileNames.h"
#include "core/saves/SlotFolders.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

namespace brannoch {

std::filesystem::path SettingsStore::Path()
{
    return FileUtility::SaveFolder() / SlotFileNames::Settings;
}

SaveObject SettingsStore::ReadFrom(const std::filesystem::path& path)
{
    FileSystem& files = FileSystem::Current();
    const std::string text = FileUtility::RetryIO([&] { return files.ReadFile(path); });
    if (BlankText::IsBlank(text))
        throw IoError("The settings file is empty: " + path.filename().string());
    return RecordJson::FromText<SaveObject>(SaveCipher::Decrypt(text));
}

void SettingsStore::Load()
{
    FileSystem& files = FileSystem::Current();
    const auto path = Path();
    // Both are reset before reading, because SetAsideUnreadable may clear _writable further down
    // and that result has to last.
    _readError.reset();
    _writable = true;
    bool fresh = false;
    try {
        std::string text;
        // A missing file leaves the text empty and so takes the blank branch: new settings, with
        // no read error recorded.
        if (FileUtility::RetryIO([&] { return files.Exists(path); }))
            text = FileUtility::RetryIO([&] { return files.ReadFile(path); });
        if (BlankText::IsBlank(text)) {
            _values = SaveObject {};
            fresh = true;
        } else {
            _values = RecordJson::FromText<SaveObject>(SaveCipher::Decrypt(text));
        }
    } catch (const std::exception& error) {
        _readError = error.what();
        Log::Error(std::string("The settings file cannot be read: ") + error.what());
        _values = SaveObject {};
        fresh = true;
        SetAsideUnreadable();
    }
    // New settings would count no slot, and the next new company would be written over the first one.
    if (fresh) {
        // With Save0 and Save2 on disk the count is 3, so the number 1 is passed over rather than
        // reused.
        if (const int slots = SlotFolders::CountSlotFolders(); slots > 0) {
            _values.ints.Set("saves_number", slots);
            Log::Warning("The settings were new; " + std::to_string(slots) + " slots were found in the save folder");
        }
    }
    _loaded = true;
}

void SettingsStore::SetAsideUnreadable()
{
    FileSystem& files = FileSystem::Current();
    const auto path = Path();
    try {
        auto aside = path;
        aside += ".unreadable";
        // The first name tried is "settings.json.unreadable", then "settings.json.unreadable.2"
        // and so on, so an earlier kept file is not replaced.
        for (int n = 2; FileUtility::RetryIO([&] { return files.Exists(aside); }); ++n) {
            aside = path;
            aside += ".unreadable." + std::to_string(n);
        }
        FileUtility::RetryIO([&] { files.MoveFile(path, aside); });
        Log::Warning("The unreadable settings file was kept as " + aside.filename().string()
            + "; the game starts with new settings.");
    } catch (const std::exception& error) {
        // Write checks this flag and returns early; a later Load or Replace sets it again.
        _writable = false;
        Log::Error(std::string("The unreadable settings file could not be moved aside (") + error.what()
            + "); the settings are not written until the game starts again.");
    }
}

void SettingsStore::Write()
{
    if (!_writable) {
        Log::Warning("Settings not written: the unreadable settings file is kept as it is");
        return;
    }
    FileSystem& files = FileSystem::Current();
    const auto path = Path();
    // The text is built before the disk is touched, so an error here leaves the old file alone.
    const std::string text = RecordJson::ToText(_values);
    FileUtility::RetryIO([&] { files.CreateDirectories(path.parent_path()); });
    FileUtility::RetryIO([&] { files.ReplaceFile(path, SaveCipher::Encrypt(text)); });
}

void SettingsStore::Replace(SaveObject values, bool loaded)
{
    _values = std::move(values);
    _loaded = loaded;
    _writable = true;
    _readError.reset();
}

} // namespace brannoch
