#pragma once

namespace brannoch {

/// The names of the save folder's files besides the component records: the settings, shared by every slot (also in
/// a copy of the saves), and the document and summary that every slot folder holds.
struct SlotFileNames {
    static constexpr const char* Settings = "settings.json";
    static constexpr const char* SaveData = "save_data.json";
    static constexpr const char* SaveInfo = "save_info.json";
};

} // namespace brannoch
