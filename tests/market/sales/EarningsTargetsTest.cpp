#include "player/ScriptedPlayer.h"

#include "app/world/GameWorld.h"
#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "market/sales/SalesController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"

#include <fmt/format.h>
#include <iostream>
#include <memory>

namespace brannoch {
namespace {

/// What the shipped content earns and costs, played through the real rules of the game scene with no window: a
/// released game sells day by day and week by week until its sales end, and a new studio's first game is made from
/// creation to release. The figures are what a player should meet on the default settings.
class EarningsTargetsTest : public testing::SaveFolderFixture {
protected:
    EarningsTargetsTest()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~EarningsTargetsTest() override
    {
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
        SalesController::ResetMultipliers();
    }

    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

/// Days a game may sell before the test calls its sales endless.
constexpr int SaleDaysLimit = 10 * 365;

/// Within a factor of 1.5 either way: what a player would still call "about".
bool About(double value, double target)
{
    return value >= target / 1.5 && value <= target * 1.5;
}

/// One released game of a size at a rating, made by a studio with that many fans, and the marketing behind it:
/// the effectiveness of the budgets for the games on sale and the hype it had built by its release.
struct Release {
    const char* size;
    float rating;
    std::int32_t technology;
    std::int32_t design;
    std::int64_t fans;
    std::int32_t marketing;
    std::int32_t hype;
    std::int64_t target;
};

/// What a game earns over its whole sale, and for how many days it sold.
struct Earnings {
    std::int64_t revenue = 0;
    std::int64_t copies = 0;
    int days = 0;
};

/// Puts the game on sale as its release does and plays the game's days until its sales end. Without marketing the
/// scene's own sales step sells it; with marketing the same day's and week's rules are driven with the given
/// effectiveness, since the scene's budgets are not what is measured here.
Earnings SellToTheEnd(GameWorld& world, Game game, std::int32_t marketing, std::int32_t hype)
{
    game.price = SalesController::GetGameRecommendedPrice(game);
    CompanyDataController::AddGame(game);
    const std::int32_t id = CompanyDataController::GetGamesNumber() - 1;
    Earnings earnings;
    if (marketing == 0 && hype == 0) {
        world.Sales().AddSaleGame();
        while (world.Sales().CheckGameOnSale(id) && earnings.days < SaleDaysLimit) {
            TimeController::Instance().Tick();
            ++earnings.days;
        }
    } else {
        Game& sold = CompanyDataController::GetGameForUpdate(id);
        SalesController::SetGameStartPopularity(sold, hype);
        sold.revenue = { 0 };
        bool stopped = false;
        while (!stopped && earnings.days < SaleDaysLimit) {
            TimeController::Instance().Tick();
            ++earnings.days;
            FinancesController::AddFans(SalesController::UpdateSaleGame(sold, marketing).fans);
            if (TimeController::TotalDays() % 7 == 0) {
                sold.revenue.push_back(0);
                stopped = SalesController::UpdateGamePopularity(
                    sold, GameStateController::GetPlatformPopularity("pc"), static_cast<float>(marketing));
            }
        }
    }
    const Game& sold = CompanyDataController::GetGame(id);
    earnings.revenue = sold.profit;
    earnings.copies = sold.copiesSold;
    return earnings;
}

TEST_F(EarningsTargetsTest, AReleasedGameEarnsWhatItsSizeAndRatingPromise)
{
    // The small games' points are those a new studio's first small game reaches (checked below); a medium and an
    // AAA game come from a studio some years on, with the points and fans it has then, and an AAA game is marketed.
    const std::vector<Release> releases {
        { "Small", 3, 24, 21, 0, 0, 0, 125'000 },
        { "Small", 5, 24, 21, 0, 0, 0, 570'000 },
        { "Small", 7, 24, 21, 0, 0, 0, 1'500'000 },
        { "Small", 9, 24, 21, 0, 0, 0, 3'200'000 },
        { "Medium", 7, 240, 160, 100'000, 0, 0, 15'000'000 },
        { "AAA", 8, 900, 600, 1'000'000, 50, 50, 165'000'000 },
    };
    for (const Release& release : releases) {
        SCOPED_TRACE(fmt::format("{} game rated {}", release.size, release.rating));
        world.reset();
        GameRandom::Reset();
        SalesController::ResetMultipliers();
        ASSERT_TRUE(CompanyCreationController::CreateSave({}));
        world = std::make_unique<GameWorld>();
        ASSERT_TRUE(world->Load());
        FinancesController::SetFans(release.fans);

        Game game;
        game.title = "Harbour Signal";
        game.gameSize = release.size;
        game.rating = release.rating;
        game.technology = release.technology;
        game.design = release.design;
        game.genres = { DataManager::GetGenreKeys().front() };
        game.themes = { Researches::GetUnlockedThemes().front() };
        game.platforms = { "pc" };
        game.engine = -1;
        const Earnings earnings = SellToTheEnd(*world, game, release.marketing, release.hype);
        std::cout << fmt::format("{:>6} rated {}: {:>11} over {:>4} days, {:>9} copies; target {}\n", release.size,
            release.rating, earnings.revenue, earnings.days, earnings.copies, release.target);
        EXPECT_LT(earnings.days, SaleDaysLimit) << "the sales end";
        EXPECT_TRUE(About(static_cast<double>(earnings.revenue), static_cast<double>(release.target)))
            << earnings.revenue << " against " << release.target;
    }
}

TEST_F(EarningsTargetsTest, ANewStudiosFirstSmallGameCostsWhatTheTargetsAssume)
{
    ScriptedPlayer player(1995);
    ASSERT_TRUE(player.FoundCompany("Quarry Lights"));
    const Office& first = OfficesController::GetOffice(0);
    EXPECT_NEAR(static_cast<double>(first.expenses), 5'000, 1'000) << "the first office's rent a month";

    // Everything the studio pays until its first game is on sale; the money the player puts elsewhere (moving,
    // searching for staff) is its own choice and no cost of the game.
    std::int64_t development = 0;
    std::int64_t running = 0;
    bool released = false;
    auto paid
        = FinancesController::OnMoneyRemoved().connect([&](std::int64_t amount, FinancesController::ExpenseType type) {
              using Type = FinancesController::ExpenseType;
              if (released)
                  return;
              if (type == Type::Development)
                  development += amount;
              else if (type == Type::Salary || type == Type::Office)
                  running += amount;
          });
    Game made;
    auto onSale = SalesController::ON_SALE_CARD_ADDED().connect([&](const SalesController::SaleCard& card, bool) {
        if (!released && !card.isConsole) {
            released = true;
            made = CompanyDataController::GetGame(card.id);
        }
    });
    const int start = TimeController::TotalDays();
    for (int day = 0; day < 2 * 365 && !released; ++day)
        player.PlayDay();
    paid.disconnect();
    onSale.disconnect();
    ASSERT_TRUE(released);
    const int devDays = TimeController::TotalDays() - start;
    // The studio's own rent and pay over those days, whatever office the player moved to meanwhile.
    const std::int64_t ownRunning
        = (first.expenses + EmployeesController::GetEmployees().front().salary) * devDays / 30;
    const std::int64_t cost = development + ownRunning;
    SCOPED_TRACE(fmt::format("first game: {} days, rating {}, technology {} design {}, development {}, running {} "
                             "(paid {}), whole cost {}",
        devDays, made.rating, made.technology, made.design, development, ownRunning, running, cost));
    EXPECT_EQ(made.gameSize, "Small");
    EXPECT_GE(cost, 100'000);
    EXPECT_LE(cost, 200'000);
    EXPECT_TRUE(About(made.technology + made.design, 45)) << "the points the earnings table assumes";
}

} // namespace
} // namespace brannoch
