#pragma once

#include "core/utility/TextHash.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brannoch {

/// A text-keyed map that keeps its entries in insertion order, the form in which every map of a stored record is
/// written: two parallel lists "keys" and "values" (see RecordJson). Replacing a value keeps its place; removing an
/// entry closes the gap. Lookups take any text and build no key of their own.
template <typename Value> class SerializableDictionary {
public:
    using Entry = std::pair<std::string, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    /// Inserts or replaces.
    void Set(std::string_view key, Value value)
    {
        if (const auto it = _index.find(key); it != _index.end()) {
            _entries[it->second].second = std::move(value);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }

    /// Inserts a new key; throws when the key is there already.
    void Add(std::string_view key, Value value)
    {
        if (Contains(key))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + std::string(key));
        Set(key, std::move(value));
    }

    const Value* Find(std::string_view key) const
    {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    Value* Find(std::string_view key)
    {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    /// The value of the key, or `fallback` when absent (the form every reader of settings and tables uses).
    Value Get(std::string_view key, Value fallback) const
    {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// The value of the key; throws std::out_of_range when absent.
    const Value& At(std::string_view key) const
    {
        const Value* value = Find(key);
        if (!value)
            throw std::out_of_range("The given key was not present in the dictionary: " + std::string(key));
        return *value;
    }

    bool Contains(std::string_view key) const { return _index.count(key) > 0; }

    bool Remove(std::string_view key)
    {
        const auto it = _index.find(key);
        if (it == _index.end())
            return false;
        const std::size_t position = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [name, index] : _index) {
            if (index > position)
                --index;
        }
        return true;
    }

    void Clear()
    {
        _entries.clear();
        _index.clear();
    }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    bool operator==(const SerializableDictionary& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
    TextMap<std::size_t> _index;
};

/// The four channels of a colour, each 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("r", self.r);
        field("g", self.g);
        field("b", self.b);
        field("a", self.a);
    }
};

using IntDictionary = SerializableDictionary<std::int32_t>;
using LongDictionary = SerializableDictionary<std::int64_t>;
using FloatDictionary = SerializableDictionary<float>;
using DoubleDictionary = SerializableDictionary<double>;
using BoolDictionary = SerializableDictionary<bool>;
using StringDictionary = SerializableDictionary<std::string>;
using ColorDictionary = SerializableDictionary<Color>;

/// An ordered pair of texts; lists of it keep their order and may repeat a key.
struct KeyValuePairStringString {
    std::string key;
    std::string value;
    bool operator==(const KeyValuePairStringString&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("value", self.value);
    }
};

} // namespace brannoch
