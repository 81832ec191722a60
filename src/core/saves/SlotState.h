#pragma once

#include "core/saves/SaveInfo.h"

#include <string>
#include <vector>

namespace brannoch {

/// What a loaded slot holds in memory besides its two documents: the summary's flags and the slot's backups.
struct SlotState {
    /// The version of the program that created the slot.
    std::string saveVersion;
    SaveInfo::Difficulty difficulty = SaveInfo::Difficulty::Default;
    bool sandboxEnabled = false;
    bool customDataFiles = false;
    /// Newest game date first.
    std::vector<SaveInfo::BackupData> backups;
};

} // namespace brannoch
