#pragma once

#include "core/saves/SaveInfo.h"
#include "core/saves/SaveObject.h"
#include "core/saves/SerializableDictionary.h"

namespace brannoch {

/// Writes a slot's files into its folder: the component records, the save document and, when given, the summary.
/// Every file is written aside first, so that a full disk stops the save before any old file was replaced.
class SlotWriter {
public:
    static void Write(int saveId, const StringDictionary& files, const SaveObject& save, const SaveInfo* summary);
};

} // namespace brannoch
