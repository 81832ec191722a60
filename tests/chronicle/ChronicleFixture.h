/*
 * Gives tests a founded company and a real game world to play it in. The constructor creates the
 * save, Enter builds and loads the world, PlayDays advances the clock, and SaveAndReenter takes
 * the company through its save into a new world. Construction does not enter the scene, so a test
 * can change settings before the load reads them.
 */
#pragma once

#include "app/world/GameWorld.h"
#include "core/balance/BalanceValuesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/saves/SavesController.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"

#include <gtest/gtest.h>
#include <memory>

namespace brannoch::testing {

/// A company founded as the menu founds one, played by the game scene's real components.
class ChronicleFixture : public SaveFolderFixture {
protected:
    ChronicleFixture()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
        CompanyCreationController::NewCompany company;
        company.name = "Tidewrack Games";
        // A constructor cannot use the fatal ASSERT macros, which return from the function, so a
        // failed founding is recorded and the test goes on.
        EXPECT_TRUE(CompanyCreationController::CreateSave(company));
    }
    ~ChronicleFixture() override
    {
        // The world goes first, while the random numbers, balance values and scene changer it
        // played with are still in place.
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    void Enter()
    {
        world = std::make_unique<GameWorld>();
        ASSERT_TRUE(world->Load());
    }
    /// Saves the slot and plays it again in a new scene.
    void SaveAndReenter()
    {
        SavesController::Save();
        // Assigning a new world over the old one would construct the new one before destroying the
        // old, so the old one is released first.
        world.reset();
        Enter();
    }
    static void PlayDays(int days)
    {
        for (int day = 0; day < days; ++day)
            TimeController::Instance().Tick();
    }

    FakeSceneLoader loader;
    SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

} // namespace brannoch::testing
