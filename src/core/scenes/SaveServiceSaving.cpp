#include "core/scenes/SaveServiceSaving.h"

#include "core/saves/SavesController.h"

namespace brannoch {

void SaveServiceSaving::Save()
{
    // A scene change goes ahead even when its save fails; the failure is logged and reported.
    SavesController::SaveGuarded("Saving before a scene change");
}

void SaveServiceSaving::LockSave(bool saveFirst)
{
    SavesController::LockSave(saveFirst);
}

void SaveServiceSaving::UnlockSave(bool save)
{
    SavesController::UnlockSave(save);
}

} // namespace brannoch
