#include "studio/sandbox/Sandbox.h"

#include "core/finances/FinancesController.h"
#include "core/time/TimeController.h"
#include "studio/StudioWorldFixture.h"
#include "studio/sandbox/SandboxOwners.h"

#include <gtest/gtest.h>
#include <limits>

namespace brannoch {
namespace {

class Owners : public SandboxOwners {
public:
    std::int32_t ResearchPoints() const override { return points; }
    void AddResearchPoints(std::int32_t add) override
    {
        // Added up in 64 bits so that an overflow shows as a failed assertion. ASSERT leaves the
        // function at once, so `points` keeps its old value in that case.
        const std::int64_t next = static_cast<std::int64_t>(points) + add;
        ASSERT_GE(next, std::numeric_limits<std::int32_t>::min());
        ASSERT_LE(next, std::numeric_limits<std::int32_t>::max());
        points = static_cast<std::int32_t>(next);
    }
    float SalesMultiplier() const override { return sales; }
    void SetSalesMultiplier(float value) override { sales = value; }
    float FansMultiplier() const override { return fans; }
    void SetFansMultiplier(float value) override { fans = value; }
    float DevelopmentSpeedMultiplier() const override { return development; }
    void SetDevelopmentSpeedMultiplier(float value) override { development = value; }
    void ResearchAllTechnologies() override { }
    void UnlockAllTechnologies() override { }

    std::int32_t points = 40;
    float sales = 1;
    float fans = 1;
    float development = 1;
};

class SandboxTest : public testing::StudioWorldFixture {
protected:
    SandboxTest()
    {
        CompanyCreationController::NewCompany company;
        // Set before founding; the first test expects the sandbox to be unlocked in such a
        // company.
        company.sandbox = true;
        Found(company);
    }
    Owners owners;
};

TEST_F(SandboxTest, ConfirmingWritesEveryValueAndUnchangedValuesStay)
{
    EXPECT_TRUE(Sandbox::IsUnlocked());
    const Sandbox::Values current = Sandbox::Current(owners);
    int changes = 0;
    auto counting = FinancesController::OnBalanceChanged().connect([&](std::int64_t) { ++changes; });
    Sandbox::ConfirmChanges(current, owners);
    EXPECT_EQ(Sandbox::Current(owners), current);
    EXPECT_EQ(changes, 0) << "equal targets add and remove nothing";

    Sandbox::Values values = current;
    values.balance = 7000000;
    values.researchPoints = 900;
    // Fans are kept in tens, so 1234 ends as 1230, and the sales multiplier in hundredths, so
    // 1.256 ends as 1.26. The slider text shows one decimal, x1.3.
    values.fans = 1234;
    values.sales = 1.256f;
    values.timeSpeed = 2.5f;
    values.developmentSpeed = 0; // past the sliders' end
    Sandbox::ConfirmChanges(values, owners);
    EXPECT_EQ(FinancesController::Balance(), 7000000);
    EXPECT_EQ(owners.points, 900);
    EXPECT_EQ(FinancesController::Fans(), 1230);
    EXPECT_FLOAT_EQ(owners.sales, 1.26f);
    EXPECT_EQ(Sandbox::SliderText(1.256f), "x1.3");
    EXPECT_FLOAT_EQ(TimeController::TimeScaleMultiplier(), 2.5f);
    EXPECT_FLOAT_EQ(owners.development, Sandbox::SliderMin) << "a multiplier stays above 0";
    // The handler holds a reference to the local `changes`, so it has to be gone before the test
    // returns.
    counting.disconnect();
}

TEST_F(SandboxTest, ValuesOutsideWhatTheirOwnersHoldAreKeptInRangeOrRefused)
{
    const std::int64_t balance = FinancesController::Balance();
    struct Case {
        std::int64_t balance;
        bool applied;
    };
    for (const Case c : { Case { -5000, false }, Case { std::numeric_limits<std::int64_t>::min(), false } }) {
        // A negative target is refused outright and the balance is left as it was.
        EXPECT_EQ(Sandbox::ApplyBalance(c.balance), c.applied) << c.balance;
        EXPECT_EQ(FinancesController::Balance(), balance);
    }
    // At -100, reaching the largest 64-bit value would take 100 more than that type can hold. From
    // a balance of zero or more the difference would fit.
    FinancesController::AddMoney(-balance - 100, FinancesController::IncomeType::Game);
    EXPECT_FALSE(Sandbox::ApplyBalance(std::numeric_limits<std::int64_t>::max())) << "the difference does not fit";
    EXPECT_EQ(FinancesController::Balance(), -100);

    Sandbox::ApplyResearchPoints(std::numeric_limits<std::int64_t>::max(), owners);
    EXPECT_EQ(owners.points, std::numeric_limits<std::int32_t>::max());
    // From the largest to the smallest 32-bit value is a step of -4,294,967,295, which no single
    // AddResearchPoints call can carry. It takes at least two calls, and Owners checks that each
    // one lands in range.
    Sandbox::ApplyResearchPoints(std::numeric_limits<std::int64_t>::min(), owners);
    EXPECT_EQ(owners.points, std::numeric_limits<std::int32_t>::min());

    Sandbox::ApplyFans(-5000);
    EXPECT_EQ(FinancesController::Fans(), 0);
}

} // namespace
} // namespace brannoch
