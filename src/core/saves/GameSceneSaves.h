#pragma once

#include "core/saves/SavesController.h"

namespace brannoch {

/// The game scene's hold on the save service for as long as the scene lives: until its load order ended a save
/// writes only the settings, and when the scene goes, its writers and its summary source go with it.
class GameSceneSaves {
public:
    GameSceneSaves() { SavesController::BeginGameScene(); }
    ~GameSceneSaves() { SavesController::EndGameScene(); }
    GameSceneSaves(const GameSceneSaves&) = delete;
    GameSceneSaves& operator=(const GameSceneSaves&) = delete;

    /// The load order ended: saves write the slot again.
    void Loaded() { SavesController::GameSceneLoaded(); }
};

} // namespace brannoch
