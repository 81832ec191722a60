#include "core/scenes/SaveServiceSaving.h"

#include "core/saves/SavesController.h"

namespace brannoch {

void SaveServiceSaving::Save()
{
    SavesController::Save();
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
