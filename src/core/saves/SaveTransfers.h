#pragma once

#include <filesystem>

namespace brannoch {

/// The folders that copies of every save travel through (the cloud copy, an imported archive), and the checks made
/// before such a copy replaces the saves.
class SaveTransfers {
public:
    struct CloudSaveCheck {
        bool applicable = false;
        int localMinutes = 0;
        int cloudMinutes = 0;
    };

    /// The folder a copy is unpacked into before it replaces the saves: "CloudSaveData" in the data folder.
    static std::filesystem::path TransferFolder();
    /// Where the saves stand aside while a copy replaces them.
    static std::filesystem::path SetAsideFolder();
    /// A folder found aside at start is the saves of a copy that was cut off: it is put back, unless the copy took
    /// the saves' place whole, when only the old saves' deletion is finished. A failure is logged.
    static void RestoreSetAsideSaves();
    /// Whether the transfer folder holds a copy's settings. Throws IoError when that cannot be found out.
    static bool TransferHoldsSettings();
    /// Empties the transfer folder, so that a copy that failed never waits there half unpacked. A failure is logged.
    static void EmptyTransferFolder();
    /// Whether the copy in the transfer folder may replace the saves: it must hold settings, and count at least as
    /// many played minutes as the settings on disk (any count when there are none). Throws IoError, CipherError or
    /// RecordError when either settings file cannot be read.
    static CloudSaveCheck CheckCloudSave();
};

} // namespace brannoch
