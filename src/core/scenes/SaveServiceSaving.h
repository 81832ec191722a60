#pragma once

#include "core/scenes/SceneSaving.h"

namespace brannoch {

/// Scene changes saving through the game's save service.
class SaveServiceSaving final : public SceneSaving {
public:
    void Save() override;
    void LockSave(bool saveFirst) override;
    void UnlockSave(bool save) override;
};

} // namespace brannoch
