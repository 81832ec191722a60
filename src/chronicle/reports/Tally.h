#pragma once

#include "core/saves/SerializableDictionary.h"
#include "core/utility/Saturating.h"

#include <cstdint>
#include <string>

namespace brannoch {

/// Additions to the books of the reports and the statistics, which never wrap however long a career runs.
class Tally {
public:
    static void Add(std::int64_t& total, std::int64_t amount) { total = Saturating::Add(total, amount); }

    /// Adds to a key's total; a key not yet in the books starts at 0.
    static void AddToKey(LongDictionary& books, const std::string& key, std::int64_t amount)
    {
        std::int64_t value = books.Get(key, 0);
        Add(value, amount);
        books.Set(key, value);
    }
};

} // namespace brannoch
