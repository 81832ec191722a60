/*
 * Keeps the single connection point through which data loading learns of the scene and the slot.
 * Without a connected context, Current() answers with one that asks the scene and save services.
 */
#include "core/data/DataContext.h"

#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"

namespace brannoch {

namespace {
/// The scene changer's scene and the save service's slot.
class SaveServiceContext final : public DataContext {
public:
    bool InGameScene() const override
    {
        // Exists() comes first, so that Instance() is not asked for a scene changer that is not
        // there.
        return ScenesController::Exists() && ScenesController::Instance().CurrentScene() == ScenesController::GameScene;
    }
    bool SlotUsesCustomData() const override
    {
        // A negative save id means that no slot is loaded.
        return SavesController::Exists() && SavesController::GetSaveId() >= 0 && SavesController::CustomDataFiles();
    }
    std::optional<std::filesystem::path> SlotFolder() const override
    {
        if (!SavesController::Exists() || SavesController::GetSaveId() < 0)
            return std::nullopt;
        return SavesController::GetSaveDirectory();
    }
};

const SaveServiceContext saveServiceContext;
// Not owned; null selects the default context.
const DataContext* connectedContext = nullptr;

} // namespace

const DataContext& DataContext::Current()
{
    return connectedContext ? *connectedContext : saveServiceContext;
}

void DataContext::Connect(const DataContext* context)
{
    connectedContext = context;
}

} // namespace brannoch
