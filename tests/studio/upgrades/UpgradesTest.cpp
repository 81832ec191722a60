#include "studio/upgrades/Upgrades.h"

#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/saves/SavesController.h"
#include "core/time/CompanyAccounts.h"
#include "studio/upgrades/CompanyUpgradeHold.h"
#include "support/QuietStudio.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

/// The research wallet, and the money through the real books.
class Wallet : public CompanyAccounts {
public:
    // The balance is read from the real books, and the two money calls below do nothing. Payments
    // reach FinancesController directly, so the tests check the balance there.
    std::int64_t Balance() const override { return FinancesController::Balance(); }
    void AddMoney(std::int64_t) override { }
    bool RemoveMoney(std::int64_t) override { return false; }
    std::int64_t Fans() const override { return 0; }
    void SetFans(std::int64_t) override { }
    int ResearchPoints() const override { return points; }
    void AddResearchPoints(int add) override { points += add; }

    int points = 0;
};

// Entry 0 of both lists is the cost of the first level, so the two must be of the same length.
// "design_points" has two levels and "sales_boost" one.
CompanyUpgrade Row(std::string key, std::vector<std::int32_t> points, std::vector<std::int64_t> money)
{
    CompanyUpgrade upgrade;
    upgrade.key = std::move(key);
    upgrade.researchPoints = std::move(points);
    upgrade.money = std::move(money);
    return upgrade;
}

class UpgradesTest : public testing::SaveFolderFixture {
protected:
    UpgradesTest()
        : slot(NewCompany("Lanternfish Works", 0))
        , catalogue({}, { Row("design_points", { 120, 300 }, { 150000, 400000 }), Row("sales_boost", { 10 }, { 0 }) })
    {
        // The table and the books are loaded before the upgrades, which rely on both. The balance
        // is brought to 1,000,000 first, so each test can reckon from a round sum.
        catalogue.LoadData();
        books.LoadData();
        FinancesController::AddMoney(1000000 - FinancesController::Balance(), FinancesController::IncomeType::Game);
        upgrades.LoadData();
    }
    /// Holds for `seconds` in frames of 1/60 s; the number of ticks.
    int Hold(CompanyUpgradeHold& hold, double seconds)
    {
        int ticks = 0;
        for (double passed = 0; passed < seconds; passed += 1.0 / 60)
            ticks += hold.Update(1.0f / 60).ticked ? 1 : 0;
        return ticks;
    }

    // The members depend on this order: the company is made first, `books` takes `services`, and
    // `upgrades` takes `wallet`.
    int slot;
    DataManager catalogue;
    testing::QuietBooks services;
    FinancesController books { services };
    Wallet wallet;
    Upgrades upgrades { wallet };
};

TEST_F(UpgradesTest, HoldingInvestsOneStepATickFasterTheLongerItIsHeld)
{
    wallet.points = 1000;
    CompanyUpgradeHold hold(upgrades, "design_points");
    ASSERT_TRUE(hold.StartHold(CompanyUpgradeHold::HoldTarget::Research));
    CompanyUpgradeHold::Frame first = hold.Update(1.0f / 60);
    EXPECT_TRUE(first.ticked) << "the first tick comes with the first frame";
    EXPECT_EQ(first.researchInvested, 5);
    // The interval starts near 0.35 s and falls towards 0.08 s the longer the button is held.
    // After one frame it is about 0.345 s, and the frame's 1/60 s is already taken off, which
    // leaves about 0.328 s.
    EXPECT_NEAR(hold.TickTimer(), 0.35 - 0.27 * (1 - std::exp(-1.2 / 60)) - 1.0 / 60, 1e-4)
        << "the frame's overshoot is carried into the interval";

    // Intervals of about 0.23 s after 0.5 s held, 0.16 s after 1 s, 0.09 s after 3 s.
    int ticks = 1 + Hold(hold, 3.0);
    EXPECT_GT(ticks, 20);
    ticks += Hold(hold, 0.2);
    // The first level needs 120 points, so the investment stops there although the wallet still
    // holds 880 and the button is still held.
    EXPECT_EQ(upgrades.GetSpecialResearchProgress("design_points").investedResearchPoints, 120);
    EXPECT_EQ(wallet.points, 880) << "24 ticks of 5, nothing beyond the need";
    EXPECT_EQ(upgrades.GetSpecialResearchProgress("design_points").level, 0) << "the money side is still open";

    ASSERT_TRUE(hold.StartHold(CompanyUpgradeHold::HoldTarget::Money));
    const CompanyUpgradeHold::Frame money = hold.Update(1.0f / 60);
    EXPECT_EQ(money.moneyInvested, 150000) << "a step of 200,000 against 150,000 missing invests 150,000";
    EXPECT_TRUE(money.levelCompleted);
    EXPECT_EQ(Upgrades::GetSpecialResearchLevel("design_points"), 1);
    EXPECT_EQ(hold.Target(), CompanyUpgradeHold::HoldTarget::None) << "the level-up ends the hold";
    EXPECT_EQ(upgrades.GetSpecialResearchProgress("design_points").investedResearchPoints, 0);
    EXPECT_EQ(upgrades.GetSpecialResearchProgress("design_points").investedMoney, 0);
    EXPECT_EQ(FinancesController::Balance(), 1000000 - 150000);
}

TEST_F(UpgradesTest, InvestingStopsAtTheWalletAndAtTheLastLevel)
{
    wallet.points = 3;
    // The last argument is what is still missing. The result is the smallest of step, missing
    // points and wallet: 3 of the 5 asked for, and then 0 from the empty wallet. An unknown key
    // invests nothing.
    EXPECT_EQ(upgrades.SpendResearchPoints("design_points", 5, 120), 3);
    EXPECT_EQ(upgrades.SpendResearchPoints("design_points", 5, 117), 0);
    EXPECT_EQ(upgrades.SpendResearchPoints("no_such_upgrade", 5, 100), 0);

    wallet.points = 10;
    CompanyUpgradeHold hold(upgrades, "sales_boost");
    ASSERT_TRUE(hold.StartHold(CompanyUpgradeHold::HoldTarget::Research));
    EXPECT_EQ(Hold(hold, 2.5), 10) << "a step of 1 for a cost of 10";
    EXPECT_EQ(Upgrades::GetSpecialResearchLevel("sales_boost"), 1) << "a free money side is covered at once";
    EXPECT_FALSE(hold.StartHold(CompanyUpgradeHold::HoldTarget::Research)) << "all levels bought";
    EXPECT_EQ(upgrades.SpendMoney("sales_boost", 200000, 1), 0);
    // One level bought of three in the table, two for "design_points" and one for "sales_boost".
    EXPECT_FLOAT_EQ(upgrades.GetSpecialResearchesProgress(), 1.0f / 3);
    // The value counts money and not points, so the level bought for 10 points adds nothing. Money
    // put into a level that is still open counts at once, as the last check shows.
    EXPECT_EQ(Upgrades::GetCompanyUpgradesValue(), 0);
    EXPECT_EQ(upgrades.SpendMoney("design_points", 200000, 150000), 150000);
    EXPECT_EQ(Upgrades::GetCompanyUpgradesValue(), 150000);
}

TEST_F(UpgradesTest, ProgressIsSavedWithPartialInvestmentsAndKeysTheTableLost)
{
    wallet.points = 50;
    upgrades.SpendResearchPoints("design_points", 40, 120);
    upgrades.SpendMoney("design_points", 70000, 150000);
    // Replaces the stored progress, so the reload drops the 40 points and 70,000 invested above.
    // The wallet is not part of that file and keeps its remaining 10 points, which is all the next
    // spending can invest.
    SavesController::SetFile(Upgrades::SpecialResearchSaveKey,
        R"({"items":[{"key":"retired","level":2,"investedResearch":1,"investedMoney":5}]})");
    upgrades.LoadData();
    upgrades.SpendResearchPoints("design_points", 40, 120);
    upgrades.SaveSpecialResearchesProgress();
    // The entry without a table row is written back unchanged and first, and then the table's
    // upgrades follow in their order, including those without any progress.
    EXPECT_EQ(SavesController::GetFile(Upgrades::SpecialResearchSaveKey, ""),
        R"({"items":[{"key":"retired","level":2,"investedResearch":1,"investedMoney":5},)"
        R"({"key":"design_points","level":0,"investedResearch":10,"investedMoney":0},)"
        R"({"key":"sales_boost","level":0,"investedResearch":0,"investedMoney":0}]})");
    EXPECT_EQ(Upgrades::GetSpecialResearchLevel("retired"), 2);
    EXPECT_FLOAT_EQ(upgrades.GetSpecialResearchesProgress(), 0) << "unknown keys do not count";

    // The second entry has a number where the key should be text. Reading ends there, and the
    // entry before it is kept.
    SavesController::SetFile(Upgrades::SpecialResearchSaveKey,
        R"({"items":[{"key":"design_points","level":1,"investedResearch":0,"investedMoney":0},{"key":7}]})");
    upgrades.LoadData();
    EXPECT_EQ(Upgrades::GetSpecialResearchLevel("design_points"), 1) << "what came before the damage stays";
    EXPECT_EQ(Upgrades::GetSpecialResearchLevel("sales_boost"), 0);
}

TEST_F(UpgradesTest, TheAppUnlocksOnceAtFiveMillionAndStaysUnlocked)
{
    int unlocked = 0;
    upgrades.onUnlocked.connect([&] { ++unlocked; });
    // One below the limit, so the next single unit is what unlocks the app.
    FinancesController::AddMoney(
        Upgrades::UnlockBalance - 1 - FinancesController::Balance(), FinancesController::IncomeType::Game);
    EXPECT_FALSE(upgrades.UpgradesUnlocked());
    FinancesController::AddMoney(1, FinancesController::IncomeType::Game);
    EXPECT_TRUE(upgrades.UpgradesUnlocked());
    // The balance drops below the limit and reaches it a second time, which must not send the
    // signal again.
    FinancesController::RemoveMoney(4000000, FinancesController::ExpenseType::Office);
    FinancesController::AddMoney(4000000, FinancesController::IncomeType::Game);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(SavesController::GetBool(Upgrades::UnlockedKey, false));
}

TEST(UpgradesWithoutScene, LevelsReadZero)
{
    // No Upgrades object is made in this test, so the static calls have nothing to read and must
    // answer 0.
    EXPECT_EQ(Upgrades::GetSpecialResearchLevel("design_points"), 0);
    EXPECT_EQ(Upgrades::GetCompanyUpgradesValue(), 0);
}

TEST(UpgradesWithoutScene, AHoldStepGrowsWithTheCostBandByBand)
{
    // The upper end of a band belongs to it: a cost of 50 still gives a step of 1 and 51 gives 2,
    // and the same holds at 250 and 2,500. A cost of 0 gives a step of 1, so the step is not zero
    // even there.
    const std::vector<std::pair<std::int32_t, std::int32_t>> research { { 0, 1 }, { 50, 1 }, { 51, 2 }, { 250, 5 },
        { 251, 10 }, { 1000, 20 }, { 1500, 30 }, { 2500, 50 }, { 2501, 100 } };
    for (const auto& [cost, step] : research)
        EXPECT_EQ(Upgrades::GetRpStep(cost), step) << cost;
    // The same rule for money: 10,000,000 still gives 200,000 and one unit more gives 500,000.
    const std::vector<std::pair<std::int64_t, std::int64_t>> money { { 0, 200000 }, { 10000000, 200000 },
        { 10000001, 500000 }, { 125000000, 2500000 }, { 500000000, 10000000 }, { 500000001, 25000000 } };
    for (const auto& [cost, step] : money)
        EXPECT_EQ(Upgrades::GetMoneyStep(cost), step) << cost;
}

} // namespace
} // namespace brannoch
