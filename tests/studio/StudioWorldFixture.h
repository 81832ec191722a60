#pragma once

#include "app/world/GameWorld.h"
#include "core/balance/BalanceValuesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"

#include <memory>

namespace brannoch::testing {

/// A company founded the way the menu founds one and played by the real components of the game scene, for the
/// studio's rules that reach the books, the clock and the company record.
class StudioWorldFixture : public SaveFolderFixture {
protected:
    StudioWorldFixture()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~StudioWorldFixture() override
    {
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    void Found(const CompanyCreationController::NewCompany& company = {})
    {
        ASSERT_TRUE(CompanyCreationController::CreateSave(company));
        Enter();
    }
    void Enter()
    {
        world = std::make_unique<GameWorld>();
        ASSERT_TRUE(world->Load());
    }
    void Leave() { world.reset(); }
    void PlayDays(int days)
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
