#pragma once

#include "core/saves/SerializableDictionary.h"

namespace brannoch {

/// Merging of keyed tables, as mods and custom data lay their entries over the built-in ones.
class DictionaryUtility {
public:
    /// Sets every entry of `from` into `into`, replacing equal keys; nothing when either is missing.
    template <typename Map> static void Append(Map* into, const Map* from)
    {
        if (!into || !from)
            return;
        for (const auto& [key, value] : *from)
            Set(*into, key, value);
    }

private:
    template <typename Value>
    static void Set(SerializableDictionary<Value>& map, const std::string& key, const Value& value)
    {
        map.Set(key, value);
    }
    template <typename Map, typename Key, typename Value> static void Set(Map& map, const Key& key, const Value& value)
    {
        map.insert_or_assign(key, value);
    }
};

} // namespace brannoch
