/*
 * Builds a playable company on top of the save folder and puts the shared random generator,
 * balance values and tweens back around it. Found writes a save and enters it through Enter.
 * PlayDays then moves the game's calendar, while RunSeconds moves only the tweener.
 */
#pragma once

#include "app/world/GameWorld.h"
#include "core/balance/BalanceValuesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <memory>

namespace brannoch::testing {

/// A founded company played by the real game scene's components, without a window.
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
        // The world goes first, so its components are torn down before the tweens and shared
        // values they ran with are cleared.
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    void Found(CompanyCreationController::NewCompany company = {})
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
    /// Real seconds of the interface's animations and delayed calls.
    static void RunSeconds(double seconds, double step = 0.1)
    {
        // The sum of steps decides the end, so rounding can add an update: one second in steps of
        // 0.1 runs eleven, because ten steps add up to just under 1.
        for (double passed = 0; passed < seconds; passed += step)
            Tweener::Instance().Update(step);
    }

    // These two stand before `scenes`, which is constructed from both and must be destroyed before
    // them.
    FakeSceneLoader loader;
    SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

} // namespace brannoch::testing
