#pragma once

#include "core/company/CompanyDataController.h"
#include "core/company/GameProject.h"
#include "core/data/DataManager.h"
#include "core/data/GameFeature.h"
#include "core/finances/FinancesController.h"

#include <string>

namespace brannoch::testing {

/// A game project of the first genre and theme at the end of `stage`, with three prototyping features, and the
/// money for what follows.
inline GameProject& StartStageProject(const std::string& size, int stage)
{
    Game game;
    game.title = "Lantern Keep";
    game.gameSize = size;
    game.engine = -1;
    game.genres = { DataManager::GetGenreKeys().front() };
    game.themes = { DataManager::GetThemeKeys().front() };
    CompanyDataController::SetGameProject(game);
    GameProject& project = *CompanyDataController::GetCurrentProject();
    project.stage = stage;
    project.stageProgress = 100;
    for (const GameFeature* feature : DataManager::GetPrototypingFeatures()) {
        if (project.prototypingFeatures.size() < 3)
            project.prototypingFeatures.push_back(feature->key);
    }
    FinancesController::AddMoney(3'000'000, FinancesController::IncomeType::Game);
    return project;
}

} // namespace brannoch::testing
