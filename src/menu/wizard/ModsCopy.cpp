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
    while (_index < _mods.size()) {
        try {
            _copy = FileUtility::CopyDirectoryAsync(_mods.at(_index).folder, TargetOf(_index));
            return;
        } catch (const std::exception& error) {
            Skip(error.what());
        }
    }
    _state = State::Copied;
}

ModsCopy::State ModsCopy::Poll()
{
    if (_state != State::Copying)
        return _state;
    if (_copy.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return _state;
    try {
        _copy.get();
        ++_index;
    } catch (const std::exception& error) {
        Skip(error.what());
    }
    StartCurrent();
    return _state;
}

void ModsCopy::Skip(const std::string& message)
{
    Log::Warning("A mod could not be copied into the new slot and is left out: " + message);
    // What came of the broken mod goes, so that the company starts without it rather than with half of it.
    const std::filesystem::path target = TargetOf(_index);
    try {
        if (FileSystem::Current().IsDirectory(target))
            FileUtility::DeleteDirectory(target);
    } catch (const std::exception& error) {
        Log::Warning("The part of the mod copied so far could not be removed: " + std::string(error.what()));
    }
    ++_index;
}

} // namespace brannoch
