#pragma once

#include "core/utility/TextHash.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// Catalogue records by key, listed in the order they came in: a record that replaces another takes its place.
template <typename Record> class KeyedRecords {
public:
    /// Adds a record whose key must be new; throws std::invalid_argument naming `what` otherwise.
    void Add(Record record, const char* what)
    {
        if (Contains(record.key))
            throw std::invalid_argument(std::string("The ") + what + " key \"" + record.key + "\" is used twice");
        Set(std::move(record));
    }

    /// Adds the record, or replaces the one of the same key in its place.
    void Set(Record record)
    {
        if (const auto it = _index.find(record.key); it != _index.end()) {
            _records[it->second] = std::move(record);
            return;
        }
        _index.emplace(record.key, _records.size());
        _records.push_back(std::move(record));
    }

    const Record* Find(std::string_view key) const
    {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_records[it->second];
    }

    Record* Find(std::string_view key)
    {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_records[it->second];
    }

    bool Contains(std::string_view key) const { return _index.count(key) > 0; }
    const std::vector<Record>& Records() const { return _records; }

    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        keys.reserve(_records.size());
        for (const Record& record : _records)
            keys.push_back(record.key);
        return keys;
    }

    void Clear()
    {
        _records.clear();
        _index.clear();
    }

private:
    std::vector<Record> _records;
    TextMap<std::size_t> _index;
};

} // namespace brannoch
