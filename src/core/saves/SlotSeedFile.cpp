#include "core/saves/SlotSeedFile.h"

#include "core/saves/SavesController.h"
#include "platform/files/FileSystem.h"

namespace brannoch {

namespace {
const char* const SeedFileName = "random_seed";
} // namespace

GameRandom::SeedFile SlotSeedFile::OfLoadedSlot()
{
    return {
        []() -> std::optional<std::string> {
            if (SavesController::GetSaveId() < 0)
                return std::nullopt;
            if (!FileSystem::Current().Exists(SavesController::GetSaveDirectory() / SeedFileName))
                return std::nullopt;
            return SavesController::ReadFile(SeedFileName);
        },
        [](const std::string& text) {
            // Without a slot the seed stays in memory: a scene of its own, such as a test's, has nowhere to keep it.
            if (SavesController::GetSaveId() >= 0)
                SavesController::WriteFile(SeedFileName, text);
        },
        [] { return SavesController::GetSaveId() < 0 ? std::string() : SavesController::GetSaveDirectory().string(); },
    };
}

} // namespace brannoch
