#pragma once

#include <string>

namespace brannoch {

/// The program's own small store of whole numbers, kept apart from the saves ("preferences.json" in the data folder):
/// what it holds survives the deletion of a slot and an import of other saves. Main thread only.
class PreferenceStore {
public:
    static int GetInt(const std::string& key, int fallback);
    /// Changes the value in memory; `Save` writes it.
    static void SetInt(const std::string& key, int value);
    /// Writes the store to disk at once, replacing the file in one step. False, with a warning logged, when it failed.
    static bool Save();
};

} // namespace brannoch
