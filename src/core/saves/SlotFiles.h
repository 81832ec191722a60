#pragma once

#include "core/saves/SaveInfo.h"

#include <filesystem>
#include <string>

namespace brannoch {

/// The enciphered files of a slot's folder, its summary among them. Each write replaces the old file in one atomic
/// step, creating the folder when it is missing; each step is retried.
class SlotFiles {
public:
    /// "SaveData/Save{n}/" under the data folder, with the trailing separator.
    static std::filesystem::path Directory(int saveId);
    /// A file of the slot's folder, deciphered. Throws IoError or CipherError.
    static std::string Read(const std::string& name, int saveId);
    static void Write(const std::string& name, const std::string& text, int saveId);

    /// The summary of a slot. Throws IoError, CipherError or RecordError.
    static SaveInfo ReadSummary(int saveId);
    static void WriteSummary(int saveId, const SaveInfo& info);
};

} // namespace brannoch
