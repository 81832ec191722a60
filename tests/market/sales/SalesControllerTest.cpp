/*
 * Drives the shop through days and weeks of sales and checks copies, popularity, fees, cards and
 * stored state against worked numbers. Each fixture test gets an empty company, its books and a
 * shop in memory; Release adds a product to the company and puts it on sale, after which
 * DailyUpdate and WeeklyUpdate move time on. Results are read back from the company's records, the
 * balance, the shop's events and the journal in ShopServices. Multipliers, balance values and
 * events are static, so the fixture resets them around each test. Formula tests call the static
 * functions directly and need no product on sale.
 */
#include "market/sales/SalesController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "market/sales/SalesServices.h"
#include "support/OwnDataFolder.h"
#include "support/QuietStudio.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brannoch::testing {
namespace {

using Sales = SalesController;

/// The studio around the shop: hype and marketing a test sets, and a journal of what the shop told the player.
class ShopServices : public SalesServices {
public:
    // Starting popularity depends on this: a game released at hype 0 starts at 40, one released at
    // 25 starts at 55. Set it before Release.
    std::int32_t hype = 0;
    std::int32_t effectiveness = 0;
    std::vector<MarketNews> news;
    std::vector<std::pair<std::string, std::int64_t>> expenses;
    // Titles of the consoles reported as sold out, in the order of the reports.
    std::vector<std::string> soldOut;

    std::int32_t CurrentProjectHype() const override { return hype; }
    std::int32_t GamesOnSaleEffectiveness() const override { return effectiveness; }
    void AddNew(const MarketNews& item) override { news.push_back(item); }
    // The check on weekly sits inside the double, so an expense shown as anything but weekly fails
    // whichever test caused it.
    void ShowExpense(const std::string& key, std::int64_t sum, bool weekly) override
    {
        EXPECT_TRUE(weekly);
        expenses.emplace_back(key, sum);
    }
    void ShowConsoleAdditionalCopiesPanel(const PlayerConsole& console) override { soldOut.push_back(console.title); }
    void OpenGameHistory(std::int32_t) override { }
};

/// Books with no costs, whose loan limit is the smallest tier's.
/// A company with its books and its shop, in memory.
class ShopFixture : public ::testing::Test {
protected:
    // The static state is reset before any controller exists, and the empty save is in place
    // before the company, the books and the shop load, so nothing from an earlier test reaches
    // them.
    ShopFixture()
    {
        BalanceValuesController::Reset();
        Sales::ResetMultipliers();
        saves.ReplaceSettings(SavesController::CreateSave(), true);
        saves.ReplaceSave(SavesController::CreateSave(), {});
        company = std::make_unique<CompanyDataController>(companyServices);
        company->LoadData();
        finances = std::make_unique<FinancesController>(books);
        finances->LoadData();
        Open();
    }
    // Controllers are destroyed in the reverse order of their making, the shop first. Test
    // listeners capture locals of the test body by reference, and those locals are already gone
    // when this destructor runs.
    ~ShopFixture() override
    {
        // The events are the game's own: the listeners a test made go with it.
        Sales::ON_COPIES_SOLD().clear();
        Sales::ON_CONSOLE_COPIES_SOLD().clear();
        Sales::ON_SALE_CARD_ADDED().clear();
        Sales::ON_SALE_CARD_REMOVED().clear();
        Sales::ON_SALE_CARDS_ORDERED().clear();
        sales.reset();
        finances.reset();
        company.reset();
        Sales::ResetMultipliers();
        BalanceValuesController::Reset();
    }

    /// The shop of a scene that starts now, from what the slot holds.
    void Open()
    {
        // The old shop is destroyed before the new one is built. The assignment below would by
        // itself build the new shop first, and two would be alive for a moment.
        sales.reset();
        sales = std::make_unique<SalesController>(shop);
        sales->StartScene();
        sales->LoadData();
    }

    // Technology and design add up to 100 points of quality, which keeps the powers in the
    // expected values easy to follow. Engine, size and title are fixed or given, and every other
    // field stays at its default unless a test sets it.
    static Game MakeGame(const std::string& title, float rating, float price = 5)
    {
        Game game;
        game.title = title;
        game.gameSize = "Small";
        game.engine = -1;
        game.technology = 60;
        game.design = 40;
        game.rating = rating;
        game.price = price;
        return game;
    }
    // The argument is the stock made, not the stock left: copiesSold has to be set separately to
    // leave only part of it.
    static PlayerConsole MakeConsole(const std::string& title, std::int64_t produced)
    {
        PlayerConsole console;
        console.title = title;
        console.rating = 8;
        console.technology = 300;
        console.design = 200;
        console.price = 250;
        console.copiesProduced = produced;
        return console;
    }
    // AddSaleGame takes no id, so the game has to be added to the company just before the call.
    // The game is taken by value, and a test can release the same object again as a separate
    // product.
    void Release(Game game)
    {
        CompanyDataController::AddGame(std::move(game));
        sales->AddSaleGame();
    }
    void Release(PlayerConsole console)
    {
        CompanyDataController::AddConsole(std::move(console));
        sales->AddSaleConsole();
    }
    // Only the difference is booked, so the amount passed on is never negative: going from
    // -800,000 to 0 adds 800,000.
    static void SetBalance(std::int64_t balance)
    {
        const std::int64_t now = FinancesController::Balance();
        if (now > balance)
            FinancesController::RemoveMoney(now - balance, FinancesController::ExpenseType::Sandbox, true);
        else
            FinancesController::AddMoney(balance - now, FinancesController::IncomeType::Sandbox);
    }

    OwnDataFolder data; // saves go to a folder of the test's own, never to the player's
    // Members are built in the order of declaration and destroyed in reverse. The folder therefore
    // exists before the saves do and outlives them, and the services outlive the controllers that
    // were built on them.
    SavesController saves;
    QuietCompany companyServices;
    QuietBooks books;
    ShopServices shop;
    std::unique_ptr<CompanyDataController> company;
    std::unique_ptr<FinancesController> finances;
    std::unique_ptr<SalesController> sales;
};

/// A demand whose only factor is the base multiplier: rating, quality, popularity and fans all count 1.
std::int64_t CopiesOfRaw(double raw)
{
    // Both values stay changed after the call, until the fixture resets the balance or the test
    // sets them again. A power of 0 turns the fans factor into 1, whatever the number of fans.
    BalanceValuesController::SetDouble("sales_revenue_multiplier", raw);
    BalanceValuesController::SetDouble("fans_power", 0);
    return Sales::GetGameDailyCopiesSold(1, 1, 0, 1, 0, 0);
}

TEST_F(ShopFixture, DailyCopiesAreRoundedDownInStepsThatGrowWithTheCopies)
{
    // The samples show steps of 10, 100 and 1,000: 499.9 falls to 490, 4,999 to 4,900 and 12,345
    // to 12,000. A demand of 7 does not fill one step of 10 and sells nothing.
    const struct {
        double raw;
        std::int64_t copies;
    } cases[] = { { 7, 0 }, { 499.9, 490 }, { 500, 500 }, { 4999, 4900 }, { 5000, 5000 }, { 12345, 12000 } };
    for (const auto& c : cases)
        EXPECT_EQ(CopiesOfRaw(c.raw), c.copies) << c.raw;
    // 300 is a whole number of tens and would otherwise stay 300, so the 0 comes from the divisor
    // alone.
    BalanceValuesController::SetLong("copies_rounding_small_divisor", 0);
    EXPECT_EQ(CopiesOfRaw(300), 0) << "a rounding step of 0 sells nothing";
}

TEST_F(ShopFixture, DailyCopiesFollowTheGameAndTheMarket)
{
    // 5^1.2 x 100^0.4 x 50^0.75 x 7.5 x 1^-0.15 x 1000^0.05 is about 8,670.7.
    EXPECT_EQ(Sales::GetGameDailyCopiesSold(5, 60, 40, 50, 0, 0), 8000);

    BalanceValuesController::SetDouble("fans_power", 0);
    // A base of 100,100 lies just above a full thousand, so a factor of exactly 1 gives 100,000
    // after rounding, and a factor even slightly below 1 would soon show as 99,000.
    BalanceValuesController::SetDouble("sales_revenue_multiplier", 100100);
    const auto withReach = [](std::int32_t reach) { return Sales::GetGameDailyCopiesSold(1, 1, 0, 1, 0, 0, reach); };
    EXPECT_EQ(withReach(20), 100000) << "a small reach never lowers sales";
    EXPECT_EQ(withReach(92), 139000);
    // The factor has reached its upper limit here: 100,100 x 1.4 is 140,140, rounded down to
    // 140,000. One point less of reach still stays under it.
    EXPECT_EQ(withReach(93), 140000);
    // The product is about 152,695. The cast drops the fraction and the integer division cuts to
    // full thousands, which gives 152,000 as the shop's own rounding does.
    EXPECT_EQ(Sales::GetGameDailyCopiesSold(1, 1, 0, 1, 0, 0, 40, 20, true, true, true),
        std::int64_t(100100 * 1.2 * 1.075 * 1.075 * 1.1) / 1000 * 1000);
    // Reach 40 counts as 1 here, so the crisis alone halves the demand: 50,050 is rounded down to
    // 50,000.
    Sales::SetCrisisMultiplier(0.5f);
    EXPECT_EQ(withReach(40), 50000);

    // A maximum below 1 leaves no valid range for the factor, and the call throws instead of
    // selling at a reduced rate.
    BalanceValuesController::SetDouble("localization_max", 0.5);
    EXPECT_THROW(withReach(40), std::invalid_argument);
    // Back above 1, so that the next throw is owed to fans_points_max and not to the value set
    // before.
    BalanceValuesController::SetDouble("localization_max", 1.4);
    BalanceValuesController::SetDouble("fans_points_max", 0.9);
    EXPECT_THROW(withReach(40), std::invalid_argument);
}

TEST_F(ShopFixture, RevenueIsExactOnThePricesDecimals)
{
    // A float cannot hold 2.3 exactly; it is slightly less, and 4,100 times it cut to an integer
    // would be 9,429 instead of 9,430. Fractions of the exact product are still dropped: 7 x 9.99
    // is 69.93 and books 69.
    const struct {
        std::int64_t copies;
        float price;
        std::int64_t revenue;
    } cases[] = { { 4100, 2.3f, 9430 }, { 1000, 5.9f, 5900 }, { 7, 9.99f, 69 }, { 3, 0.1f, 0 }, { 20, 10, 200 },
        { 0, 4.4f, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(Sales::GameRevenue(c.copies, c.price), c.revenue) << c.copies << " x " << c.price;
}

TEST_F(ShopFixture, StartingPopularityAndRecommendedPrice)
{
    Game game = MakeGame("Kelp Run", 8);
    Sales::SetGameStartPopularity(game, 0);
    EXPECT_EQ(game.popularity, 40);
    // Hype of 25 adds 15 to the base of 40. Consoles start by the same numbers.
    Sales::SetGameStartPopularity(game, 25);
    EXPECT_EQ(game.popularity, 55);
    PlayerConsole console = MakeConsole("Orb", 1000);
    Sales::SetConsoleStartPopularity(console, 25);
    EXPECT_EQ(console.popularity, 55);

    Game priced;
    priced.technology = 60;
    priced.design = 40;
    priced.gameSize = "Medium";
    EXPECT_FLOAT_EQ(Sales::GetGameRecommendedPrice(priced), 6);
    priced.gameSize = "Enormous";
    EXPECT_FLOAT_EQ(Sales::GetGameRecommendedPrice(priced), 4) << "an unknown size is priced as a small game";
    // The 400 points of this game would give 16, so the result shows the upper limit of 10 and not
    // the rate for the size.
    priced.gameSize = "AAA";
    priced.technology = 300;
    priced.design = 100;
    EXPECT_FLOAT_EQ(Sales::GetGameRecommendedPrice(priced), 10) << "16 is held at the highest price";
}

TEST_F(ShopFixture, WeeklyPopularityGrowsWithTheGameAndFadesWithAge)
{
    // Growth and age pull against each other: with the same rating and popularity the weekly
    // change is +5 after one week, nothing after five and -4 after ten.
    const struct {
        std::int32_t days;
        std::int32_t change;
    } cases[] = { { 7, 5 }, { 35, 0 }, { 70, -4 } };
    for (const auto& c : cases) {
        Game game = MakeGame("Kelp Run", 8);
        game.popularity = 50;
        game.daysOnSale = c.days;
        EXPECT_FALSE(Sales::UpdateGamePopularity(game, 50, 0));
        EXPECT_EQ(game.popularity, 50 + c.change) << c.days << " days";
    }
    Game hit = MakeGame("Kelp Run", 10);
    // A popularity already beyond the range is brought back to 100, even though the game is a good
    // one.
    hit.popularity = 140;
    Sales::UpdateGamePopularity(hit, 50, 0);
    EXPECT_EQ(hit.popularity, 100);

    // Near the bottom falls are damped: at 5 a fall of 3 becomes about 1.52.
    EXPECT_NEAR(Sales::ApplyGlideEffect(-3, 5, 10, 1, 0.7f, 0.35f), -1.517, 0.01);
    // The third argument is where damping begins: at 11, just above 10, the fall of 3 passes
    // through whole.
    EXPECT_EQ(Sales::ApplyGlideEffect(-3, 11, 10, 1, 0.7f, 0.35f), -3);
    EXPECT_EQ(Sales::ApplyGlideEffect(4, 2, 10, 1, 0.7f, 0.35f), 4) << "rises are never damped";
    // A poor, old game near the bottom makes the update return true, where the games at 50
    // returned false. Its popularity is still held at 1 or more.
    Game fading = MakeGame("Kelp Run", 1);
    fading.popularity = 5;
    fading.daysOnSale = 400;
    EXPECT_TRUE(Sales::UpdateGamePopularity(fading, 50, 0));
    EXPECT_GE(fading.popularity, 1);

    PlayerConsole console = MakeConsole("Orb", 1000);
    console.popularity = 50;
    console.daysOnSale = 7;
    EXPECT_FALSE(Sales::UpdateConsolePopularity(console, 0));
    EXPECT_EQ(console.popularity, 57) << "2 x 8^0.7 - 8^0.45 x 0.68 is about 6.84";
}

TEST_F(ShopFixture, PopularityChangesRoundHalvesToEvenWithinOneToAHundred)
{
    // Rounding half away from zero would give 53 for 50 + 2.5 and 47 for 50 - 2.5. The last two
    // rows leave the range, at -7 and 105, and are held at 1 and 100.
    const struct {
        std::int32_t from;
        double delta;
        std::int32_t to;
    } cases[] = { { 50, 2.5, 52 }, { 50, 3.5, 54 }, { 50, -2.5, 48 }, { 3, -10, 1 }, { 98, 7, 100 } };
    for (const auto& c : cases) {
        std::int32_t popularity = c.from;
        Sales::ApplyPopularityDelta(popularity, c.delta);
        EXPECT_EQ(popularity, c.to) << c.from << " + " << c.delta;
    }
    EXPECT_FLOAT_EQ(Sales::CalculateMarketingMultiplier(0), 1);
    EXPECT_FLOAT_EQ(Sales::CalculateMarketingMultiplier(100), 1 + 1.0f / 3);
    EXPECT_FLOAT_EQ(Sales::CalculateCloudFeaturesMultiplier({ "a", "b" }), 1.02f);
}

TEST_F(ShopFixture, TheComebackBoostGrowsWhilePoorAndIdleAndFadesOnceDoingWell)
{
    // With no money and nothing on sale each update adds 0.075. The fourth would reach 1.3 and is
    // held at 1.25.
    SetBalance(0);
    std::vector<float> boosts;
    for (int day = 0; day < 4; ++day) {
        Sales::UpdateSaveCompanyMultiplier();
        boosts.push_back(Sales::SaveCompanyMultiplier());
    }
    EXPECT_NEAR(boosts[0], 1.075f, 1e-5f);
    EXPECT_NEAR(boosts[1], 1.15f, 1e-5f);
    EXPECT_NEAR(boosts[2], 1.225f, 1e-5f);
    EXPECT_FLOAT_EQ(boosts[3], 1.25f);

    // With this balance each update takes 0.02 off, so 1.25 becomes 1.23. The 20 updates below
    // would lead to 0.83 without the lower limit.
    SetBalance(250000);
    Sales::UpdateSaveCompanyMultiplier();
    EXPECT_NEAR(Sales::SaveCompanyMultiplier(), 1.23f, 1e-5f);
    for (int day = 0; day < 20; ++day)
        Sales::UpdateSaveCompanyMultiplier();
    EXPECT_FLOAT_EQ(Sales::SaveCompanyMultiplier(), 1) << "it stops at 1";

    SetBalance(0);
    // This difficulty has a higher ceiling of 1.5; 40 steps of 0.075 are more than enough to reach
    // it from 1.
    SavesController::SetDifficulty(SaveInfo::Difficulty::Vantor);
    for (int day = 0; day < 40; ++day)
        Sales::UpdateSaveCompanyMultiplier();
    EXPECT_FLOAT_EQ(Sales::SaveCompanyMultiplier(), 1.5f);

    // The boost is still 1.5 from the step above. Starting again from 1 shows that on Hard a poor
    // company gains nothing.
    Sales::SetSaveCompanyMultiplier(1);
    SavesController::SetDifficulty(SaveInfo::Difficulty::Hard);
    Sales::UpdateSaveCompanyMultiplier();
    EXPECT_FLOAT_EQ(Sales::SaveCompanyMultiplier(), 1);
}

TEST_F(ShopFixture, AReleasedGameSellsEveryDayAndIsBookedAsIncome)
{
    shop.hype = 25;
    std::vector<std::int64_t> sold;
    auto copies = Sales::ON_COPIES_SOLD().connect([&](std::int64_t count, std::int64_t, const std::string& title) {
        EXPECT_EQ(title, "Kelp Run");
        sold.push_back(count);
    });
    // A card is a console flag followed by an id: { false, 0 } is the first game, { true, 0 } the
    // first console. Games and consoles are numbered separately, so the id alone does not name a
    // product.
    std::vector<Sales::SaleCard> added;
    auto cards = Sales::ON_SALE_CARD_ADDED().connect([&](const Sales::SaleCard& card, bool animate) {
        EXPECT_TRUE(animate);
        added.push_back(card);
    });
    Release(MakeGame("Kelp Run", 8, 2.3f));
    EXPECT_EQ(added, (std::vector<Sales::SaleCard> { { false, 0 } }));
    EXPECT_EQ(CompanyDataController::GetGame(0).popularity, 55);
    // Revenue holds one entry per week. Release opens the first at 0, daily sales add to the last
    // entry, and the weekly update opens the next.
    EXPECT_EQ(CompanyDataController::GetGame(0).revenue, std::vector<std::int64_t> { 0 });
    EXPECT_TRUE(sales->CheckGameOnSale(0));

    // Read after the release, so the difference checked below comes from this one day of sales.
    const std::int64_t balance = FinancesController::Balance();
    sales->DailyUpdate();
    const Game& game = CompanyDataController::GetGame(0);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_GT(sold[0], 0);
    EXPECT_EQ(game.copiesSold, sold[0]);
    EXPECT_EQ(game.daysOnSale, 1);
    EXPECT_EQ(game.revenue.back(), Sales::GameRevenue(sold[0], 2.3f));
    EXPECT_EQ(game.profit, game.revenue.back());
    EXPECT_EQ(FinancesController::Balance(), balance + game.profit);
    EXPECT_GT(FinancesController::Fans(), 0);
    EXPECT_EQ(FinancesController::Fans() % 10, 0);

    sales->WeeklyUpdate();
    EXPECT_EQ(CompanyDataController::GetGame(0).revenue.size(), 2u);
}

TEST_F(ShopFixture, TheFirstGameIsInTheNewsAfterItsFirstWeekAndLaterOnesOnlyWhenAcclaimed)
{
    // Ratings of 3, 8 and 9 separate the two reasons for news: the first game gets in despite its
    // 3, the third for its 9, while 8 is not enough for a later game.
    Release(MakeGame("Kelp Run", 3));
    Release(MakeGame("Salt Flats", 8));
    Release(MakeGame("Tern", 9));
    for (int day = 0; day < 7; ++day) {
        // Checked before each update, so the last pass proves that six days brought no news and
        // that the seventh update brings both items at once.
        EXPECT_TRUE(shop.news.empty()) << day;
        sales->DailyUpdate();
    }
    ASSERT_EQ(shop.news.size(), 2u);
    EXPECT_EQ(shop.news[0].titleKey, "company_first_game_title");
    EXPECT_EQ(shop.news[0].iconKey, CompanyDataController::GetCompanyLogoKey());
    EXPECT_EQ(shop.news[0].parameters.at(1), "Kelp Run");
    EXPECT_EQ(shop.news[0].parameters.at(2), "3");
    EXPECT_EQ(shop.news[1].textKey, "company_sucessful_game_text");
    EXPECT_EQ(shop.news[1].parameters.at(1), "Tern");
    EXPECT_TRUE(shop.news[1].aboutPlayer);
    sales->DailyUpdate();
    EXPECT_EQ(shop.news.size(), 2u) << "only on the seventh day";
}

TEST_F(ShopFixture, AConsoleSellsNoMoreThanItsStock)
{
    PlayerConsole console = MakeConsole("Orb", 100000);
    console.copiesSold = 99500;
    console.popularity = 50;
    // Demand has to exceed the 500 left in stock, or the next check would pass without the limit
    // having any effect.
    ASSERT_GT(Sales::GetConsoleDailyDemand(console, 0), 500);
    EXPECT_EQ(Sales::GetConsoleDailyCopiesSold(console, 0), 500);
    // More are now sold than were made, so the stock left is below zero; the sales must come out
    // as 0, not as a negative count.
    console.copiesProduced = 0;
    EXPECT_EQ(Sales::GetConsoleDailyCopiesSold(console, 0), 0) << "without stock it is sold out";
    EXPECT_GT(Sales::GetConsoleDailyDemand(console, 0), 0) << "the demand itself has no limit";

    PlayerConsole nearlyGone = MakeConsole("Orb", 100000);
    nearlyGone.copiesSold = 99500;
    Release(nearlyGone);
    Release(MakeConsole("Dial", 0));
    std::int64_t revenue = 0;
    auto sold = Sales::ON_CONSOLE_COPIES_SOLD().connect(
        [&](std::int64_t, std::int64_t today, const std::string&) { revenue += today; });
    sales->DailyUpdate();
    EXPECT_EQ(CompanyDataController::GetConsole(0).copiesSold, 100000);
    EXPECT_EQ(CompanyDataController::GetConsole(1).copiesSold, 0);
    EXPECT_EQ(revenue, 500 * 250);
    // A console that sells its last copies today and one that had none to begin with are both
    // reported, in the order of release.
    EXPECT_EQ(shop.soldOut, (std::vector<std::string> { "Orb", "Dial" }));
}

TEST_F(ShopFixture, FeesAreTestedNewestFirstAgainstTheLoanLimit)
{
    SetBalance(0);
    for (const char* title : { "Oldest", "Middle", "Newest" }) {
        Game game = MakeGame(title, 8);
        game.serviceFee = 400000;
        Release(game);
    }
    PlayerConsole console = MakeConsole("Orb", 1000);
    console.serviceFee = 300000;
    Release(console);
    std::vector<Sales::SaleCard> removed;
    auto stops = Sales::ON_SALE_CARD_REMOVED().connect([&](const Sales::SaleCard& card) { removed.push_back(card); });

    // From 0 the two newest games take the balance to -400,000 and -800,000. The oldest would take
    // it to -1,200,000 and the console to -1,100,000; both would cross the limit, so their sales
    // stop and no fee is charged.
    sales->WeeklyUpdate();
    EXPECT_EQ(sales->GetGamesOnSaleIDs(), (std::vector<std::int32_t> { 1, 2 })) << "the oldest could not be paid";
    EXPECT_TRUE(sales->GetConsolesOnSaleIDs().empty()) << "the console's fee would cross the limit too";
    EXPECT_EQ(FinancesController::Balance(), -800000);
    EXPECT_EQ(shop.expenses, (std::vector<std::pair<std::string, std::int64_t>> { { "games_maintenance", 800000 } }));
    EXPECT_EQ(removed, (std::vector<Sales::SaleCard> { { false, 0 }, { true, 0 } }));
    EXPECT_EQ(CompanyDataController::GetGame(0).revenue.size(), 2u) << "a stopped game keeps its figures";

    SetBalance(0);
    Release(MakeConsole("Dial", 1000));
    // The fee is changed on the company's record after the release, and the weekly update charges
    // the new value. The id is 1 because the stopped Orb keeps 0.
    CompanyDataController::GetConsoleForUpdate(1).serviceFee = 5000;
    shop.expenses.clear();
    sales->WeeklyUpdate();
    EXPECT_EQ(shop.expenses,
        (std::vector<std::pair<std::string, std::int64_t>> {
            { "games_maintenance", 800000 }, { "consoles_maintenance", 5000 } }));
}

TEST_F(ShopFixture, StoppingByTitleStopsTheFirstConsoleOfThatTitle)
{
    Release(MakeConsole("Orb", 1000));
    Release(MakeConsole("Orb", 1000));
    EXPECT_TRUE(sales->CheckConsoleOnSale("Orb"));
    sales->StopConsoleSales("Orb");
    EXPECT_EQ(sales->GetConsolesOnSaleIDs(), std::vector<std::int32_t> { 1 });
    // A title or an id that is not on sale is ignored: nothing is thrown and nothing else is
    // stopped.
    sales->StopConsoleSales("Nothing");
    sales->StopGameSales(7);
    EXPECT_EQ(sales->GetConsolesOnSaleIDs(), std::vector<std::int32_t> { 1 });
}

TEST_F(ShopFixture, TheCardsAreOrderedByTodaysRevenue)
{
    Release(MakeGame("Cheap", 8, 1));
    Release(MakeGame("Dear", 8, 10));
    // The large stock keeps the console's sales from being limited. The expected order is the
    // reverse of the order of release, so it can only come from the sorting.
    Release(MakeConsole("Orb", 1000000));
    std::vector<Sales::SaleCard> order;
    auto ordered = Sales::ON_SALE_CARDS_ORDERED().connect([&](const std::vector<Sales::SaleCard>& cards, float delay) {
        order = cards;
        EXPECT_FLOAT_EQ(delay, 0.5f);
    });
    sales->DailyUpdate();
    EXPECT_EQ(order, (std::vector<Sales::SaleCard> { { true, 0 }, { false, 1 }, { false, 0 } }));
    EXPECT_EQ(sales->GetSaleCards(), order);
}

TEST_F(ShopFixture, WhatIsOnSaleComesBackFromTheSlotInItsOrder)
{
    Release(MakeGame("Kelp Run", 8));
    Release(MakeGame("Salt Flats", 8));
    Release(MakeConsole("Orb", 1000));
    Sales::SetCrisisMultiplier(0.7f);
    Sales::SetSalesMultiplier(2);
    Sales::SetSaveCompanyMultiplier(1.2f);
    // Stopping game 0 does not free its id: Tern is still given 2, and the stored list is 1, 2.
    sales->StopGameSales(0);
    Release(MakeGame("Tern", 8));
    SavesController::Save();

    // The multipliers are static and would survive Open by themselves. Resetting them after the
    // save proves that the values below come from the slot.
    Sales::ResetMultipliers();
    std::vector<Sales::SaleCard> cards;
    auto added = Sales::ON_SALE_CARD_ADDED().connect([&](const Sales::SaleCard& card, bool animate) {
        EXPECT_FALSE(animate);
        cards.push_back(card);
    });
    int stale = 0;
    // Unlike the listener for added cards, which hears the cards as they are loaded, this one must
    // not outlast the start of the new scene.
    auto listener = Sales::ON_COPIES_SOLD().connect([&](std::int64_t, std::int64_t, const std::string&) { ++stale; });
    Open();
    EXPECT_EQ(sales->GetGamesOnSaleIDs(), (std::vector<std::int32_t> { 1, 2 }));
    EXPECT_EQ(cards, (std::vector<Sales::SaleCard> { { false, 1 }, { false, 2 }, { true, 0 } }));
    EXPECT_FLOAT_EQ(Sales::CrisisMultiplier(), 0.7f);
    EXPECT_FLOAT_EQ(Sales::SalesMultiplier(), 2);
    EXPECT_FLOAT_EQ(Sales::FansMultiplier(), 1);
    EXPECT_FLOAT_EQ(Sales::SaveCompanyMultiplier(), 1.2f);
    sales->DailyUpdate();
    EXPECT_EQ(stale, 0) << "listeners of an earlier scene are gone";
}

TEST_F(ShopFixture, StoredMultipliersOfZeroOrNoneCountAsOneAndUnknownIdsFailTheLoad)
{
    SavesController::SetFile(Sales::FileKey, R"({"gamesOnSale":[],"crisisMutliplier":0,"fansMultiplier":3})");
    // Values other than 1 are set first, so a 1 after loading shows that the stored 0 and the
    // absent entry both replaced what was there.
    Sales::SetCrisisMultiplier(0.5f);
    Sales::SetSalesMultiplier(4);
    Open();
    EXPECT_FLOAT_EQ(Sales::CrisisMultiplier(), 1);
    EXPECT_FLOAT_EQ(Sales::SalesMultiplier(), 1);
    EXPECT_FLOAT_EQ(Sales::FansMultiplier(), 3);
    EXPECT_TRUE(sales->GetConsolesOnSaleIDs().empty());

    // No game was released in this test, so id 0 points past the end of the company's games.
    SavesController::SetFile(Sales::FileKey, R"({"gamesOnSale":[0]})");
    EXPECT_THROW(Open(), std::out_of_range);
}

} // namespace
} // namespace brannoch::testing
