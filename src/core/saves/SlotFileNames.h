#pragma once

namespace brannoch {

/// The names of the files every slot folder holds besides its component records.
struct SlotFileNames {
    static constexpr const char* SaveData = "save_data.json";
    static constexpr const char* SaveInfo = "save_info.json";
};

} // namespace brannoch
