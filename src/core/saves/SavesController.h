#pragma once

#include "core/saves/SerializableDictionary.h"

#include <filesystem>
#include <optional>
#include <sigc++/signal.h>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The save service of the whole game: the global settings shared by every slot, the loaded slot's save document
/// and its component file table. One instance lives from start-up to the end of the program; its static operations
/// reach that instance. Every file it writes replaces the old one in a single atomic step, so a crash or a full disk
/// leaves the old file or the new one, never a torn one.
class SavesController {
public:
    /// The shape of the settings document and of a slot's save document.
    struct SaveObject {
        IntDictionary ints;
        LongDictionary longs;
        BoolDictionary bools;
        FloatDictionary floats;
        StringDictionary strings;
        /// In a save document: the keys of the component files beside it, in the order they were first stored.
        std::vector<std::string> files;

        bool operator==(const SaveObject&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("ints", self.ints);
            field("longs", self.longs);
            field("bools", self.bools);
            field("floats", self.floats);
            field("strings", self.strings);
            field("files", self.files);
        }
    };

    SavesController();
    ~SavesController();
    SavesController(const SavesController&) = delete;
    SavesController& operator=(const SavesController&) = delete;

    /// The live service; throws std::logic_error when there is none.
    static SavesController& Instance();
    static bool Exists();

    // Settings, shared by every slot. Readers pass their default, which applies while the key is absent.
    static int GetIntSetting(const std::string& key, int fallback);
    static std::int64_t GetLongSetting(const std::string& key, std::int64_t fallback);
    static bool GetBoolSetting(const std::string& key, bool fallback);
    static float GetFloatSetting(const std::string& key, float fallback);
    static std::string GetStringSetting(const std::string& key, const std::string& fallback);
    static bool TryGetStringSetting(const std::string& key, std::string& value);
    static void SetIntSetting(const std::string& key, int value);
    static void SetLongSetting(const std::string& key, std::int64_t value);
    static void SetBoolSetting(const std::string& key, bool value);
    static void SetFloatSetting(const std::string& key, float value);
    static void SetStringSetting(const std::string& key, const std::string& value);
    static int AddIntSetting(const std::string& key, int amount, int fallback);
    static std::int64_t AddLongSetting(const std::string& key, std::int64_t amount, std::int64_t fallback);
    static float AddFloatSetting(const std::string& key, float amount, float fallback);

    // Small values of the loaded slot, with the same rules. They need a save document: each throws
    // std::logic_error before the first slot was loaded.
    static int GetInt(const std::string& key, int fallback);
    static std::int64_t GetLong(const std::string& key, std::int64_t fallback);
    static bool GetBool(const std::string& key, bool fallback);
    static float GetFloat(const std::string& key, float fallback);
    static std::string GetString(const std::string& key, const std::string& fallback);
    static bool TryGetString(const std::string& key, std::string& value);
    static bool HasString(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetBool(const std::string& key, bool value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int AddInt(const std::string& key, int amount, int fallback);
    static std::int64_t AddLong(const std::string& key, std::int64_t amount, std::int64_t fallback);
    static float AddFloat(const std::string& key, float amount, float fallback);

    // The component file table: each component's JSON record under its file key, written beside the save document.
    /// Stores the record and lists its key in the save document. A clock record with a year below 1 is refused
    /// and logged, leaving the table as it was.
    static void SetFile(const std::string& key, const std::string& json);
    static std::string GetFile(const std::string& key, const std::string& fallback);
    static bool TryGetFile(const std::string& key, std::string& json);
    static bool HasFile(const std::string& key);

    // Slot folders and their enciphered files.
    /// The loaded slot's number; -1 when none is loaded.
    static int GetSaveId();
    /// "SaveData/Save{n}/" under the data folder, with the trailing separator.
    static std::filesystem::path GetSaveDirectory();
    static std::filesystem::path GetSaveDirectory(int saveId);
    static std::filesystem::path SettingsPath();
    /// A file of the loaded (or the given) slot's folder, deciphered. Throws IoError or CipherError.
    static std::string ReadFile(const std::string& name);
    static std::string ReadFile(const std::string& name, int saveId);
    /// Enciphers the text into the loaded slot's folder, creating the folder when missing; each step is retried.
    static void WriteFile(const std::string& name, const std::string& text);
    /// The save files' cipher under the configured key.
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text);
    /// A new save document: five empty maps and no files.
    static SaveObject CreateSave();

    /// Reads the settings document, or starts a new one when the file is missing or blank. A file that is there but
    /// cannot be read or deciphered is never written over: it is moved aside (see SettingsReadError) and the game
    /// starts with new settings; when even that fails, the settings are not written for the rest of the run.
    /// Throws ConfigError, touching nothing, while the configuration is not loaded.
    void LoadSettings();
    /// True once the settings document was read or created.
    static bool SettingsLoaded();
    /// Why the settings file could not be read at start, for a notice to the player; empty when it was read.
    static const std::optional<std::string>& SettingsReadError();

    /// Writes everything, raising OnSaveStartedEvent, OnSaveEvent and, once written, OnSaveFinishedEvent. While
    /// saving is locked, another save or load runs, or the settings were never read, it only logs. A write that
    /// still fails after its retries throws; the files written before it stay, each whole.
    static void Save(bool ignoreCloud = false);
    /// Forbids saving during an operation of several steps; with `save`, saves first.
    static void LockSave(bool save);
    /// Allows saving again, whoever locked it; with `save`, saves then.
    static void UnlockSave(bool save);
    static bool SaveLocked();

    /// Raised after any setting changed, with its key (screens that show a setting refresh on it).
    static sigc::signal<void(const std::string&)>& OnSettingChanged();
    static sigc::signal<void()>& OnSaveStartedEvent();
    /// Every live component writes its record with SetFile and its small values with the save accessors.
    static sigc::signal<void()>& OnSaveEvent();
    static sigc::signal<void()>& OnSaveFinishedEvent();
    static sigc::signal<void()>& OnSaveLoadedEvent();
    /// Raised after a save when the player chose to copy every save to the cloud ("cloud_saves_mode" 2).
    static sigc::signal<void()>& OnCloudUploadRequested();

    const SaveObject& Settings() const { return _settings; }
    /// The loaded slot's save document; throws std::logic_error before the first slot was loaded.
    const SaveObject& SaveDocument() const;
    void ReplaceSettings(SaveObject settings, bool loaded);
    /// Puts a save document and its file table in memory, as loading a slot ends; the slot number stays.
    void ReplaceSave(SaveObject save, StringDictionary files);

private:
    SaveObject& Document();
    void WriteSettings();
    void SetAsideUnreadableSettings();

    SaveObject _settings;
    std::optional<SaveObject> _save;
    StringDictionary _files;
    int _saveId = -1;
    bool _settingsLoaded = false;
    bool _settingsWritable = true;
    std::optional<std::string> _settingsReadError;
    bool _lockSave = false;
    bool _saveLock = false;
    sigc::signal<void(const std::string&)> _settingChanged;
    sigc::signal<void()> _saveStarted;
    sigc::signal<void()> _saving;
    sigc::signal<void()> _saveFinished;
    sigc::signal<void()> _saveLoaded;
    sigc::signal<void()> _cloudUploadRequested;
};

} // namespace brannoch
