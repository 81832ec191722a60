#pragma once

#include "core/saves/SerializableDictionary.h"

#include <string>
#include <vector>

namespace brannoch {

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

} // namespace brannoch
