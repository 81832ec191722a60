#include "menu/wizard/ModsCopy.h"

#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

#include <chrono>

namespace brannoch {

ModsCopy::ModsCopy(std::vector<ModdingManager::InstalledMod> mods, std::filesystem::path slotFolder)
    : _mods(std::move(mods))
    , _modsFolder(std::move(slotFolder) / ModdingManager::Folder)
{
    if (_mods.empty()) {
        _state = State::Copied;
        return;
    }
    StartCurrent();
}

std::filesystem::path ModsCopy::TargetOf(std::size_t index) const
{
    const std::filesystem::path& folder = _mods.at(index).folder;
    // A folder given with a trailing separator still names the mod by its last part.
    const std::filesystem::path name = folder.has_filename() ? folder.filename() : folder.parent_path().filename();
    return _modsFolder / name;
}

void ModsCopy::StartCurrent()
{
    try {
        _copy = FileUtility::CopyDirectoryAsync(_mods.at(_index).folder, TargetOf(_index));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

ModsCopy::State ModsCopy::Poll()
{
    if (_state != State::Copying)
        return _state;
    if (_copy.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return _state;
    try {
        _copy.get();
    } catch (const std::exception& error) {
        Fail(error.what());
        return _state;
    }
    if (++_index >= _mods.size()) {
        _state = State::Copied;
        return _state;
    }
    StartCurrent();
    return _state;
}

void ModsCopy::Fail(const std::string& message)
{
    _state = State::Failed;
    _error = message;
    Log::Warning("A mod could not be copied into the new slot: " + message);
    // Nothing of the new company is kept: its other mods go with the broken one.
    try {
        if (FileSystem::Current().IsDirectory(_modsFolder))
            FileUtility::DeleteDirectory(_modsFolder);
    } catch (const std::exception& error) {
        Log::Warning("The mods copied so far could not be removed: " + std::string(error.what()));
    }
}

} // namespace brannoch
