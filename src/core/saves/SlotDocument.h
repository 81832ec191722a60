#pragma once

#include "core/saves/SaveObject.h"
#include "core/saves/SerializableDictionary.h"

#include <optional>
#include <string>

namespace brannoch {

/// The loaded slot in memory: its save document of small values and the table of component records that are
/// written beside it, each under its file key.
class SlotDocument {
public:
    bool HasDocument() const { return _save.has_value(); }
    /// Throws std::logic_error before the first slot was loaded.
    SaveObject& Document();
    const SaveObject& Document() const;
    const StringDictionary& Files() const { return _files; }

    /// Stores the record and lists its key in the document. A clock record with a year below 1 is refused and
    /// logged, leaving the table as it was.
    void SetFile(const std::string& key, const std::string& json);
    void Replace(SaveObject save, StringDictionary files);

private:
    std::optional<SaveObject> _save;
    StringDictionary _files;
};

} // namespace brannoch
