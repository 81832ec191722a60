#pragma once

#include "core/saves/SerializableDictionary.h"

#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The save service of the whole game: the global settings shared by every slot, the loaded slot's save document
/// and its component file table. One instance lives from start-up to the end of the program; its static operations
/// reach that instance.
class SavesController {
public:
    /// The shape of the settings document and of a slot's save document.
    struct SaveObject {
        IntDictionary ints;
        LongDictionary longs;
        BoolDictionary bools;
        FloatDictionary floats;
        StringDictionary strings;
        std::vector<std::string> files;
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

    /// True once the settings document was read or created.
    static bool SettingsLoaded();

    /// Raised after any setting changed, with its key (screens that show a setting refresh on it).
    static sigc::signal<void(const std::string&)>& OnSettingChanged();

    const SaveObject& Settings() const { return _settings; }
    void ReplaceSettings(SaveObject settings, bool loaded);

private:
    SaveObject _settings;
    bool _settingsLoaded = false;
    sigc::signal<void(const std::string&)> _settingChanged;
};

} // namespace brannoch
