/*
 * Plays a founded company through the loaded game world up to its first award ceremony, then
 * saves, quits and loads again to see that award and prize survive. The fixture owns the scene
 * loader, the save log and the world, and resets the random and balance state before and after,
 * because that state is static and outlives a test. The order matters: the save is created first,
 * the world is entered, and then the games are released at the clock's current date.
 */
#include "app/world/AwardsLink.h"
#include "app/world/GameWorld.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "market/awards/AwardsController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"

#include <memory>

namespace brannoch {
namespace {

/// A founded company in the real game scene, with a small and a medium game out in its first year, rated so well that
/// no rival beats them in their sizes.
class AwardsWorldTest : public testing::SaveFolderFixture {
protected:
    AwardsWorldTest()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~AwardsWorldTest() override
    {
        // The world ends here because member destruction would come only after the resets below,
        // with the world still running on reset values.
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
    // Dates the game by the running clock, so it belongs after Enter. The order of calls decides
    // the index the test later passes to GetGame.
    static void Release(const std::string& title, const std::string& size, float rating)
    {
        Game game;
        game.title = title;
        game.gameSize = size;
        game.rating = rating;
        game.releaseDate = TimeController::GetDateString();
        CompanyDataController::AddGame(game);
    }

    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

TEST_F(AwardsWorldTest, TheClockReachesTheAwardDayAndASaveInTheNextSecondKeepsAwardAndPrize)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    FinancesController::AddMoney(50'000'000, FinancesController::IncomeType::Game);
    Release("Tiny Lighthouse", "Small", 10);
    Release("Copper Comet", "Medium", 10);
    const int startYear = TimeController::Year();

    int ceremonies = 0;
    world->Awards().Controller().Ceremony().onShowRequested.connect([&ceremonies] { ++ceremonies; });
    // Stops at the first ceremony, or on the 10th of the next January at the latest, so a ceremony
    // that never comes fails the check below instead of looping on.
    while (TimeController::Year() == startYear || TimeController::Day() < 10) {
        TimeController::Instance().Tick();
        if (ceremonies > 0)
            break;
    }
    ASSERT_EQ(ceremonies, 1);
    EXPECT_EQ(TimeController::Month(), 1);
    EXPECT_TRUE(AwardsController::IsAwardDay(TimeController::TotalDays(), TimeController::Day(), 1));
    const std::string indie = "best_indie_game." + std::to_string(startYear);
    EXPECT_EQ(CompanyDataController::GetGame(0).awards.front(), indie);
    EXPECT_FALSE(world->Awards().LastYearRivalReleases().empty()) << "the rivals' games of the year compete";
    // Read after the ceremony but before the prize, so the difference below shows that saving pays
    // the prize.
    const std::int64_t balance = FinancesController::Balance();

    SavesController::Save(); // within the second before the prize
    EXPECT_GE(FinancesController::Balance() - balance, 250'000 + 500'000) << "a rival may still win the others";
    const std::int64_t paid = FinancesController::Balance();
    world.reset(); // the game is quit

    Enter();
    // An equal balance shows that loading does not pay the prize a second time.
    EXPECT_EQ(FinancesController::Balance(), paid);
    EXPECT_EQ(CompanyDataController::GetGame(0).awards.front(), indie);
    EXPECT_EQ(CompanyDataController::GetGame(1).awards.front(), "best_medium_game." + std::to_string(startYear));
    EXPECT_FALSE(world->Awards().Controller().AfterEffectsPending());
}

} // namespace
} // namespace brannoch
