#pragma once

#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/saves/SerializableDictionary.h"
#include "platform/log/Log.h"

#include <string>

namespace brannoch {

/// A map kept as one text setting in the stored form of maps. The settings file can be edited by hand: a map that
/// cannot be read counts as none, and is logged.
struct DictionarySetting {
    /// Fills `map` from the setting; false, with `map` empty, when it is absent or unreadable.
    template <typename Value> static bool TryRead(const char* key, SerializableDictionary<Value>& map)
    {
        map.Clear();
        std::string text;
        if (!SavesController::TryGetStringSetting(key, text))
            return false;
        try {
            RecordJson::Read(RecordJson::Parse(text), map, key);
            return true;
        } catch (const RecordError& error) {
            Log::Warning(std::string("The setting ") + key + " cannot be read: " + error.what());
            map.Clear();
            return false;
        }
    }

    template <typename Value> static void Write(const char* key, const SerializableDictionary<Value>& map)
    {
        SavesController::SetStringSetting(key, RecordJson::Write(map).dump());
    }
};

} // namespace brannoch
