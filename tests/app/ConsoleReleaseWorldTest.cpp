/*
 * Takes a finished console project through the release ceremony in a real game world, then leaves
 * and loads again to see what was stored. One case quits at the rating, before the close, and must
 * find the project and the money as last saved. The other closes the rating with no copies made
 * and must find the console on the market. The steps of the ceremony have to run in the order that
 * Rate gives them.
 */
#include "app/world/ConsoleReleaseLink.h"
#include "app/world/GameWorld.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "development/consoles/release/ConsoleReleaseController.h"
#include "interface/hud/UIController.h"
#include "market/sales/SalesController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <memory>

namespace brannoch {
namespace {

/// A founded company in the real game scene whose console project is finished, released through the ceremony.
class ConsoleReleaseWorldTest : public testing::SaveFolderFixture {
protected:
    ConsoleReleaseWorldTest()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~ConsoleReleaseWorldTest() override
    {
        // The world goes first, while the controllers and the scene members it was played with
        // still exist. The resets after it keep one test's tweens, random numbers and balance
        // values out of the next.
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    void Enter()
    {
        // The new world is built before the assignment drops an old one, so a test has to reset
        // `world` before it enters again. A failed assertion here leaves this helper, not the test
        // that called it.
        world = std::make_unique<GameWorld>();
        ASSERT_TRUE(world->Load());
    }
    void FinishConsole()
    {
        PlayerConsole console;
        console.title = "Lumen Deck";
        console.technology = 640;
        console.design = 520;
        console.consoleAspects = { 300000, 280000, 260000, 240000 };
        console.consoleFinancesDeltas = { 40, 40, 30, 20 };
        console.graphicsTechnologies = { 0, 1 };
        // Profit starts at minus the expenses, so an unsold console still stands at -400,000.
        console.profit = -400'000;
        console.expenses = 400'000;
        CompanyDataController::AddConsoleProject(console, 10);
        CompanyDataController::GetConsoleProjectInfo().progress = 100;
    }
    /// Up to the rating, with the copies slider at `copies` percent of the balance.
    void Rate(float copies)
    {
        // This stops before the rating is closed, which leaves the caller to choose between
        // quitting there and CloseRatingClick.
        ConsoleReleaseController& release = world->ConsoleRelease().Release();
        ASSERT_TRUE(release.ReleaseConsole());
        release.Opened();
        ASSERT_TRUE(release.ProgressContinueClick(copies, 1.4f));
        ASSERT_TRUE(release.CopiesConfirmClick());
        release.RatingAnimationsEnded();
    }
    static bool OnMarket(const std::string& title)
    {
        const std::vector<std::string> platforms = GameStateController::GetAvailablePlatforms();
        return std::find(platforms.begin(), platforms.end(), title) != platforms.end();
    }

    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

TEST_F(ConsoleReleaseWorldTest, AQuitBeforeTheCloseFindsTheFinishedConsoleAgainAndNothingPaid)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    FinancesController::AddMoney(9'000'000, FinancesController::IncomeType::Game);
    FinishConsole();
    // This is the state that the second visit must find: the project finished, the money in and no
    // copies paid.
    SavesController::Save();
    const std::int64_t balance = FinancesController::Balance();
    Rate(100);
    ASSERT_LT(FinancesController::Balance(), balance) << "the copies are paid at the confirm";
    world.reset(); // the game is quit on the rating page

    Enter();
    EXPECT_TRUE(CompanyDataController::HasConsoleProject());
    EXPECT_EQ(CompanyDataController::GetConsolesNumber(), 0);
    EXPECT_EQ(FinancesController::Balance(), balance);
    // The ceremony that was cut short must not leave its save lock to the next visit.
    EXPECT_FALSE(SavesController::SaveLocked());
}

TEST_F(ConsoleReleaseWorldTest, AConsoleWithoutCopiesGoesOnSaleSellsNothingAndAsksForMore)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    FinishConsole();
    Rate(0);
    ASSERT_TRUE(world->ConsoleRelease().Release().CloseRatingClick());
    ASSERT_EQ(CompanyDataController::GetConsolesNumber(), 1);
    EXPECT_EQ(CompanyDataController::GetConsole(0).copiesProduced, 0);
    // A console with no copies still counts as on sale, and its project is gone once the rating is
    // closed.
    EXPECT_TRUE(world->Sales().CheckConsoleOnSale(0));
    EXPECT_TRUE(OnMarket("Lumen Deck"));
    EXPECT_FALSE(CompanyDataController::HasConsoleProject());

    TimeController::Instance().Tick();
    EXPECT_EQ(CompanyDataController::GetConsole(0).copiesSold, 0) << "nothing sells that was never made";
    EXPECT_EQ(CompanyDataController::GetConsole(0).profit, -400'000) << "and nothing is booked";
    EXPECT_TRUE(UIController::Instance().ConsoleAdditionalCopiesShown()) << "the sold-out question offers production";

    // A copy is kept because the world is about to go. The test makes no save of its own after the
    // ceremony, so the reload also shows that the release was stored.
    const PlayerConsole released = CompanyDataController::GetConsole(0);
    world.reset();
    Enter();
    ASSERT_EQ(CompanyDataController::GetConsolesNumber(), 1);
    EXPECT_EQ(CompanyDataController::GetConsole(0).title, released.title);
    EXPECT_EQ(CompanyDataController::GetConsole(0).rating, released.rating);
    EXPECT_EQ(CompanyDataController::GetConsole(0).ratingAnalysis, released.ratingAnalysis);
    EXPECT_TRUE(world->Sales().CheckConsoleOnSale(0));
}

} // namespace
} // namespace brannoch
