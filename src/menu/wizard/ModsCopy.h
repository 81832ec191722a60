#pragma once

#include "core/mods/ModdingManager.h"

#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace brannoch {

/// Copies the mods ticked for a new company into its slot's "Mods" folder, one after the other on a background task,
/// while the wizard's spinner turns. A mod whose copy fails is left out, with what was copied of it, and the next one
/// is copied.
class ModsCopy {
public:
    enum class State { Copying, Copied };

    /// Starts copying `mods` into "Mods" below `slotFolder`, each into a folder of its own folder's name.
    ModsCopy(std::vector<ModdingManager::InstalledMod> mods, std::filesystem::path slotFolder);

    /// Looks at the running copy once a frame and starts the next one when it is done.
    State Poll();

    State GetState() const { return _state; }
    /// The mod being copied, from 0.
    int Index() const { return static_cast<int>(_index); }
    int Count() const { return static_cast<int>(_mods.size()); }
    /// Where the mod at `index` lands.
    std::filesystem::path TargetOf(std::size_t index) const;

private:
    void StartCurrent();
    void Skip(const std::string& message);

    std::vector<ModdingManager::InstalledMod> _mods;
    std::filesystem::path _modsFolder;
    std::size_t _index = 0;
    std::shared_future<void> _copy;
    State _state = State::Copying;
};

} // namespace brannoch
