/*
 * Drives the development tools panel over recording accounts and a loaded clock. Open fills the
 * fields, Confirm applies the texts that read as numbers along with the time scale, and both
 * Confirm and Cancel close the panel. Because Accounts writes down the requests for change, the
 * tests can tell a value left alone from one written again.
 */
#include "core/time/DevelopmentTools.h"
#include "core/time/ClockFixture.h"

#include <gmock/gmock.h>

namespace brannoch::testing {

namespace {

/// The company's accounts, writing down every change asked of them.
class Accounts : public CompanyAccounts {
public:
    std::int64_t balance = 1000000;
    std::int64_t fans = 1230;
    int research = 40;
    std::vector<std::string> calls;

    std::int64_t Balance() const override { return balance; }
    void AddMoney(std::int64_t amount) override
    {
        calls.push_back("add " + std::to_string(amount));
        balance += amount;
    }
    bool RemoveMoney(std::int64_t amount) override
    {
        calls.push_back("remove " + std::to_string(amount));
        balance -= amount;
        return true;
    }
    std::int64_t Fans() const override { return fans; }
    void SetFans(std::int64_t value) override
    {
        calls.push_back("fans " + std::to_string(value));
        fans = value / 10 * 10;
    }
    int ResearchPoints() const override { return research; }
    void AddResearchPoints(int points) override
    {
        calls.push_back("research " + std::to_string(points));
        research += points;
    }
};

class DevelopmentToolsTest : public ClockFixture {
protected:
    DevelopmentToolsTest() { Start(); }

    // Declared before tools, which takes its address, so it is built first and destroyed last.
    Accounts accounts;
    DevelopmentTools tools { &accounts };
};

TEST_F(DevelopmentToolsTest, ConfirmingWhatItShowedChangesNothing)
{
    tools.Open();
    ASSERT_TRUE(tools.IsOpen());
    const auto shown = tools.Shown();
    EXPECT_EQ(shown.balance, "1000000");
    EXPECT_EQ(shown.fans, "1230");
    EXPECT_EQ(shown.researchPoints, "40");
    // Money and research are applied as differences, and a difference of zero makes no call. Fans
    // are set outright, so that call comes even with the same value.
    tools.Confirm(shown.timeScale, shown.balance, shown.fans, shown.researchPoints);
    EXPECT_THAT(accounts.calls, ::testing::ElementsAre("fans 1230")) << "no money moved";
    EXPECT_FALSE(tools.IsOpen());
}

TEST_F(DevelopmentToolsTest, EachFieldThatReadsAsANumberApplies)
{
    tools.Open();
    tools.Confirm(1, " 1500000 ", "not a number", "-10");
    tools.Open();
    // Going from 1500000 to -200 is a removal of 1500200. The research text does not fit an int
    // and the fans text is empty, so neither makes a call.
    tools.Confirm(1, "-200", "", "9999999999");
    EXPECT_THAT(accounts.calls, ::testing::ElementsAre("add 500000", "research -50", "remove 1500200"));
    EXPECT_EQ(accounts.balance, -200);

    tools.Open();
    // The change would be the largest int64 plus 200, which does not fit.
    tools.Confirm(1, "9223372036854775807", "x", "x");
    EXPECT_EQ(accounts.balance, -200) << "a change beyond the range of money is left alone";
}

TEST_F(DevelopmentToolsTest, TheSliderSetsTheMultiplierRoundedToOneDecimalAndAboveZero)
{
    // Ties go to the even tenth: 22.5 tenths give 22, and 27.5 give 28. The result stays between
    // 0.1 and 10.
    EXPECT_FLOAT_EQ(DevelopmentTools::RoundedTimeScale(2.25f), 2.2f);
    EXPECT_FLOAT_EQ(DevelopmentTools::RoundedTimeScale(2.75f), 2.8f);
    EXPECT_FLOAT_EQ(DevelopmentTools::RoundedTimeScale(0.0f), 0.1f);
    EXPECT_FLOAT_EQ(DevelopmentTools::RoundedTimeScale(-3.0f), 0.1f);
    EXPECT_FLOAT_EQ(DevelopmentTools::RoundedTimeScale(50.0f), 10.0f);

    tools.Open();
    tools.Confirm(2.25f, "", "", "");
    EXPECT_FLOAT_EQ(TimeController::TimeScaleMultiplier(), 2.2f);
    clock->ClickTimeButton(TimeController::SpeedNormal);
    // A day at normal speed lasts 0.8 s, so a multiplier of 2.2 makes it about 0.364 s. This
    // update stops 0.01 s short and the next one crosses the line.
    clock->Update(0.8 / 2.2 - 0.01);
    EXPECT_EQ(TimeController::TotalDays(), 1);
    clock->Update(0.02);
    EXPECT_EQ(TimeController::TotalDays(), 2);
}

TEST_F(DevelopmentToolsTest, CancelClosesAndTheLabelShowsTheRoundedValue)
{
    tools.Open();
    tools.Cancel();
    EXPECT_FALSE(tools.IsOpen());
    EXPECT_THAT(DevelopmentTools::TimeScaleLabel(2.25f), ::testing::EndsWith("2.2"));
    EXPECT_THAT(DevelopmentTools::TimeScaleLabel(3.0f), ::testing::EndsWith("3"));
}

} // namespace
} // namespace brannoch::testing
