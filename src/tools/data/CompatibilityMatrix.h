#pragma once

#include "core/data/DataManager.h"
#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoch {

/// The feature compatibility values that the game features page keeps beside its features and writes to the
/// player's "feature_compatibility" file with every save: a symmetric matrix, so setting or removing a pair does so
/// in both directions. A pair that is not there counts as 60.
class CompatibilityMatrix {
public:
    static constexpr const char* FileKey = "feature_compatibility";
    /// Where a copy of an unreadable file is kept before a save replaces it.
    static constexpr const char* UnreadableCopyKey = "feature_compatibility.unreadable";

    /// Reads the custom file. A missing or empty file is an empty matrix; a malformed one is logged, read as empty
    /// and kept aside by the next save. False (logged) only when the file is there but cannot be read at all.
    bool Load();

    void Set(const std::string& first, const std::string& second, std::int32_t compatibility);
    /// Removes the pair in both directions where present.
    void Remove(const std::string& first, const std::string& second);
    /// The value of the pair in either direction, or nothing.
    std::optional<std::int32_t> Find(const std::string& first, const std::string& second) const;
    std::int32_t Get(const std::string& first, const std::string& second) const;

    /// Every pair once, the key that comes first in character order first, never a key with itself.
    DataManager::FeatureCompatibilityMatrix Entries() const;
    /// Writes the entries over the custom file, after keeping a copy of a file that could not be read. False
    /// (logged) when a write failed; the file is then unchanged.
    bool Save();

private:
    SerializableDictionary<IntDictionary> _matrix;
    std::optional<std::string> _unreadable;
};

} // namespace brannoch
