/*
 * Checks the loan shop at two depths. Plain tests call ShopApp's static functions with bare
 * numbers and pin sums, instalments and unlocking rules. The ShopAppWorld tests take loans in a
 * founded studio and follow the balance through FinancesController, whose MonthlyUpdate collects
 * the instalments. The fixture hands itself to TakeDebt as the receiver of action reports, so a
 * test can read what was announced.
 */
#include "studio/finances/ShopApp.h"

#include "core/finances/FinancesController.h"
#include "studio/StudioWorldFixture.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

TEST(ShopApp, SumsGrowWithTheCompanyValue)
{
    // Both bounds are tried one unit below and exactly on the value: 99,999,999 still gives 1
    // while 100,000,000 gives 2, so a bound belongs to the higher step.
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        { 0, 1 },
        { 99999999, 1 },
        { 100000000, 2 },
        { 499999999, 2 },
        { 500000000, 4 },
    };
    for (const auto& [price, multiplier] : cases)
        EXPECT_EQ(ShopApp::DebtSumMultiplier(price), multiplier) << price;
    EXPECT_EQ(ShopApp::OfferedSum(2, 4), 40000000);
}

TEST(ShopApp, InstalmentsCarryAWholeTermsInterest)
{
    struct Case {
        int tier;
        std::int32_t sum;
        std::int32_t instalment;
        std::int32_t principal;
    };
    // The instalment is the sum plus 20 percent spread over the term; the principal is the bare
    // sum over the same term, rounded down. Tier 0 runs 6 months: 600,000 / 6 = 100,000 and
    // 500,000 / 6 = 83,333. Tiers 1 and 2 run 12: 3,000,000 / 12 = 250,000.
    const Case cases[] = {
        { 0, 500000, 100000, 83333 },
        { 1, 2500000, 250000, 208333 },
        { 2, 10000000, 1000000, 833333 },
        { 2, 40000000, 4000000, 3333333 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopApp::GetDebtMonthlyPayment(c.tier, c.sum), c.instalment) << c.tier << " " << c.sum;
        EXPECT_EQ(ShopApp::GetDebtAddMoney(c.tier, c.sum), c.principal) << c.tier << " " << c.sum;
    }
    EXPECT_EQ(ShopApp::MonthsLeft(0, 500000, 3 * 83333), 3);
    EXPECT_THROW(ShopApp::GetDebtMonthlyPayment(3, 500000), std::out_of_range);
}

TEST(ShopApp, TiersAndTheAppOpenByStanding)
{
    EXPECT_TRUE(ShopApp::IsUnlocked(1, 100000));
    EXPECT_FALSE(ShopApp::IsUnlocked(99, 100001));
    EXPECT_TRUE(ShopApp::IsUnlocked(100, 50000000));

    ShopApp::Standing standing;
    standing.balance = 100001;
    standing.days = 99;
    // The app is still shut for this standing, and that shuts even the lowest tier.
    EXPECT_FALSE(ShopApp::IsTierAvailable(0, standing));
    EXPECT_FALSE(ShopApp::IsTierAvailable(1, standing));
    standing.balance = 1000000;
    standing.days = 200;
    EXPECT_TRUE(ShopApp::IsTierAvailable(1, standing));
    EXPECT_FALSE(ShopApp::IsTierAvailable(2, standing));
    standing.officeLevel = 2;
    EXPECT_TRUE(ShopApp::IsTierAvailable(2, standing));
    // Neither days nor office level is set here, so the money figures alone have to open the top
    // tier.
    ShopApp::Standing rich;
    rich.balance = 50000000;
    rich.lastYearRevenues = 100000000;
    EXPECT_TRUE(ShopApp::IsTierAvailable(2, rich));
}

class ShopAppWorld : public testing::StudioWorldFixture, public ActionReports {
protected:
    // Flattens a report into one list, type first and parameters after it, so a single comparison
    // covers content and order.
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override
    {
        reported.push_back(type);
        for (std::string& parameter : parameters)
            reported.push_back(std::move(parameter));
    }
    std::vector<std::string> reported;
};

TEST_F(ShopAppWorld, ASmallLoanIsRepaidBySixMonthlyInstalments)
{
    Found();
    const std::int64_t start = FinancesController::Balance();
    ASSERT_TRUE(ShopApp::TakeDebt(0, 1, *this));
    EXPECT_EQ(FinancesController::Balance(), start + 500000);
    EXPECT_EQ(reported, (std::vector<std::string> { "DebtReceived", "small_debt", "500,000", "6" }));
    EXPECT_FALSE(ShopApp::TakeDebt(1, 1, *this)) << "one loan at a time";

    for (int month = 0; month < 6; ++month) {
        EXPECT_TRUE(FinancesController::HasDebt()) << month;
        FinancesController::Instance().MonthlyUpdate();
    }
    EXPECT_FALSE(FinancesController::HasDebt());
    // Six principals of 83,333 make 499,998, two short of the sum; the loan still ends with the
    // sixth update.
    EXPECT_EQ(FinancesController::GetDebtPayed(), 499998);
    EXPECT_EQ(
        FinancesController::Balance(), start + 500000 - 6 * (100000 + world->OfficeExpenses() + world->TotalSalary()));
}

TEST_F(ShopAppWorld, RepayingEarlyPaysThePrincipalLeftOnly)
{
    Found();
    ASSERT_TRUE(ShopApp::TakeDebt(0, 1, *this));
    FinancesController::Instance().MonthlyUpdate();
    const std::int64_t before = FinancesController::Balance();
    ASSERT_TRUE(ShopApp::PayNowDebt());
    // Early repayment costs 416,667, while the five instalments left would have come to 500,000.
    EXPECT_EQ(FinancesController::Balance(), before - (500000 - 83333));
    EXPECT_FALSE(FinancesController::HasDebt());
    EXPECT_FALSE(ShopApp::PayNowDebt());

    ASSERT_TRUE(ShopApp::TakeDebt(2, 4, *this));
    // Leaves 1,000 against a loan of 40,000,000; the refused repayment must change neither the
    // debt nor the balance.
    FinancesController::RemoveMoney(FinancesController::Balance() - 1000, FinancesController::ExpenseType::Office);
    EXPECT_FALSE(ShopApp::PayNowDebt()) << "the balance cannot cover it";
    EXPECT_TRUE(FinancesController::HasDebt());
    EXPECT_EQ(FinancesController::Balance(), 1000);
}

} // namespace
} // namespace brannoch
