#pragma once

#include "core/saves/MigrationSystem.h"
#include "core/saves/SaveObject.h"
#include "core/saves/SerializableDictionary.h"
#include "core/saves/SlotState.h"

#include <ctime>
#include <string>

namespace brannoch {

/// Reads a whole slot from its folder into a value of its own, touching nothing in memory, so that the save service
/// switches to a slot only once every file of it was read. Throws SlotLoadError naming the file that failed, or
/// std::invalid_argument for a version it cannot read.
class SlotReader {
public:
    /// What reading depends on besides the folder.
    struct Context {
        std::string runningVersion;
        /// The conversions registered so far; the slot's pending ones are computed from a copy.
        MigrationSystem registered;
        /// "custom_data_files" of the settings, which a blank slot starts with.
        bool customDataFilesSetting = false;
        std::tm now {};
    };

    struct Slot {
        SaveObject save;
        StringDictionary files;
        SlotState slot;
        MigrationSystem migrations;
    };

    static Slot Read(int saveId, const Context& context);

private:
    /// Slots of one release were marked "1.1" while still holding the older research table, so their conversion
    /// would never run. The repair never fails a load.
    static void RepairOldGameData(int saveId, SaveInfo& info, SlotState& slot);
};

} // namespace brannoch
