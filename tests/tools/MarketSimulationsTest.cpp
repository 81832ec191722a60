/*
 * Runs the platform popularity and company market simulations on small hand-made tables and checks
 * the quarter rows they return. Helpers build a platform or a company with the few fields a case
 * needs, and another adds up the bar widths of a row so that a test can demand a full row.
 * Percentages in the expected texts follow from the input numbers, which is why the inputs often
 * add up to 100 or 1000. Tests may overwrite balance values freely, because the fixture resets
 * them before and after each test.
 */
#include "tools/CompaniesSimulation.h"
#include "tools/PlatformsPopularitySimulation.h"

#include "core/time/TimeController.h"
#include "tools/ToolFixture.h"

#include <numeric>

namespace brannoch::testing {
namespace {

using MarketSimulationsTest = ToolTest;

// Makes a permanent platform with a floor of 1, so it stays on the market unless a test changes
// those fields. The key doubles as the title, which lets expected bar texts name the platform by
// its key. Without conditions it is out on day 0.
GamingPlatform Platform(std::string key, float popularity, std::vector<std::string> conditions = {})
{
    GamingPlatform platform;
    platform.key = key;
    platform.title = key;
    platform.releasePopularity = popularity;
    platform.minPopularity = 1;
    platform.isPermanent = true;
    platform.releaseConditions = std::move(conditions);
    return platform;
}

double Shares(const QuarterBars& row)
{
    // The start value 0.0 makes the sum a double; with a plain 0 the running sum would be cut to
    // an integer after each bar and stay at 0 for widths below 1.
    return std::accumulate(
        row.bars.begin(), row.bars.end(), 0.0, [](double sum, const QuarterBars::Bar& bar) { return sum + bar.width; });
}

TEST_F(MarketSimulationsTest, QuartersAreLabelledFromTheStartDate)
{
    const auto rows = PlatformsPopularitySimulation::Run({ Platform("desk", 100) }, 4);
    ASSERT_EQ(rows.size(), 150u);
    EXPECT_EQ(rows[0].label, "Q1 1995");
    EXPECT_EQ(rows[1].label, "Q2 1995");
    EXPECT_EQ(rows[4].label, "Q1 1996");
    // Index 149 is 37 full years of four quarters plus one more, so it lands on the second quarter
    // of 1995 + 37 = 2032.
    EXPECT_EQ(rows[149].label, "Q2 2032");
}

TEST_F(MarketSimulationsTest, PlatformsComeOutOnTheirDays)
{
    // Release days are relative to this day. A day count is taken as it stands, while a date gives
    // the difference plus one: the start date itself is 1, and a date 365 days earlier is -365 + 1
    // = -364.
    const int start = TimeController::GetDateDays("01.01.1995");
    EXPECT_EQ(PlatformsPopularitySimulation::ReleaseDay(Platform("a", 10, { "game_days_passed.730" }), start), 730);
    EXPECT_EQ(PlatformsPopularitySimulation::ReleaseDay(Platform("b", 10, { "date_passed.01.01.1995" }), start), 1);
    EXPECT_EQ(PlatformsPopularitySimulation::ReleaseDay(Platform("c", 10, { "date_passed.01.01.1994" }), start), -364);
    // A count that cannot be read falls back to day 0, the same answer as for a platform with no
    // conditions.
    EXPECT_EQ(PlatformsPopularitySimulation::ReleaseDay(Platform("d", 10, { "game_days_passed.x" }), start), 0);
    EXPECT_EQ(PlatformsPopularitySimulation::ReleaseDay(Platform("e", 10), start), 0);
}

TEST_F(MarketSimulationsTest, PlatformsOutBeforeTheStartAreOnTheMarketFromIt)
{
    // Sorted by release day, the platform of 1994 comes first: it must not keep the rest off the start market.
    const auto rows
        = PlatformsPopularitySimulation::Run({ Platform("desk", 60), Platform("old", 40, { "date_passed.01.06.1994" }),
                                                 Platform("new", 30, { "game_days_passed.730" }) },
            8);
    // 60 and 40 already add up to 100, so the expected percentages equal the given popularities.
    // The bars come in order of release, not of size.
    ASSERT_EQ(rows[0].bars.size(), 2u);
    EXPECT_EQ(rows[0].bars[0].text, "old: 40%");
    EXPECT_EQ(rows[0].bars[0].shortText, "40%") << "a bar drawn too narrow keeps its share";
    EXPECT_EQ(rows[0].bars[1].text, "desk: 60%");
    EXPECT_EQ(rows[7].bars.size(), 2u) << "the new one is not out after seven quarters";
    EXPECT_EQ(rows[8].bars.size(), 3u) << "day 730 falls into the ninth quarter";
    for (const QuarterBars& row : rows)
        EXPECT_NEAR(Shares(row), 1.0, 1e-4) << row.label;
}

TEST_F(MarketSimulationsTest, APlatformBelowTheFloorLeavesAndTheRestMakeAHundred)
{
    // Only a platform that is not permanent and has no floor to hold it can fade out entirely. The
    // permanent one beside it then has to be scaled up to the whole market.
    GamingPlatform fading = Platform("fading", 20);
    fading.isPermanent = false;
    fading.popularityDecayRate = 0.2f;
    fading.minPopularity = 0;
    const auto rows = PlatformsPopularitySimulation::Run({ Platform("desk", 80), fading }, 8);
    ASSERT_EQ(rows[0].bars.size(), 2u);
    EXPECT_EQ(rows.back().bars.size(), 1u);
    EXPECT_EQ(rows.back().bars[0].text, "desk: 100%");

    // 9.96 is shown as 10%, but the limit for the title is compared with the unrounded share.
    const QuarterBars small = PlatformsPopularitySimulation::Draw({ { Platform("tiny", 0), 0, 0, 9.96f } }, "Q1 1995");
    EXPECT_EQ(small.bars[0].text, "10%") << "below 10 % the title is left out, whatever the rounding shows";
}

// Derives fans and twelve equal months of revenue from the value: 600 gives 60 fans and 6 a month,
// and 0 gives zeros throughout. The default founding date lies before the start of the simulation.
Company Rival(std::string key, std::int64_t value, std::string founded = "01.01.1990")
{
    Company company;
    company.key = key;
    company.title = key;
    company.logo = key;
    company.companyPrice = value;
    company.fans = value / 10;
    company.revenue = std::vector<std::int64_t>(12, value / 100);
    company.establishmentDate = std::move(founded);
    return company;
}

TEST_F(MarketSimulationsTest, CompaniesFoundedBeforeTheStartAllStandInTheFirstRow)
{
    // The values add up to 1000, so 600 is a share of 60%.
    const auto result = CompaniesSimulation::Run({ Rival("a", 600), Rival("b", 300), Rival("c", 100) }, 4);
    ASSERT_TRUE(result.error.empty());
    ASSERT_EQ(result.quarters.size(), 150u);
    ASSERT_EQ(result.quarters[0].bars.size(), 3u);
    EXPECT_EQ(result.quarters[0].bars[0].text, "600$ (60%)");
    EXPECT_EQ(result.quarters[0].bars[0].shortText, "600$") << "a bar drawn too narrow keeps its amount";
    EXPECT_EQ(result.quarters[4].label, "Q1 1996");
}

TEST_F(MarketSimulationsTest, ANewcomerTakesASliceOfEveryone)
{
    // The second company is founded within the first quarter, after its first day, so it is
    // missing from row 0 and appears in row 1.
    const auto result = CompaniesSimulation::Run({ Rival("a", 1'000'000), Rival("late", 1'000'000, "15.02.1995") }, 4);
    ASSERT_EQ(result.quarters[0].bars.size(), 1u);
    ASSERT_EQ(result.quarters[1].bars.size(), 2u);
}

TEST_F(MarketSimulationsTest, SmallCompaniesShareOneBarUnlessOnlyOneIsSmall)
{
    // The share is in percent, whereas the width of a drawn bar is a fraction of 1.
    const auto company = [](std::string key, double share, int colour) {
        CompaniesSimulation::CompanyData data;
        data.company.key = key;
        data.company.logo = key;
        data.price = static_cast<std::int64_t>(share * 10);
        data.normalizedPrice = share;
        data.colour = colour;
        return data;
    };
    // One company of 2% has nobody to be merged with, so it keeps its own bar and colour.
    const QuarterBars three
        = CompaniesSimulation::Draw({ company("a", 60, 0), company("b", 38, 1), company("c", 2, 2) }, "Q1");
    EXPECT_EQ(three.bars.size(), 3u);
    EXPECT_EQ(three.bars[2].colour, 2);
    EXPECT_EQ(three.bars[2].text, "") << "no text under 5 %";

    // Two companies of 2% are merged into one bar of 4%, a width of 0.04. Its colour of -1 belongs
    // to no company, and the logo is a shared one.
    const QuarterBars others = CompaniesSimulation::Draw(
        { company("a", 60, 0), company("b", 36, 1), company("c", 2, 2), company("d", 2, 3) }, "Q1");
    ASSERT_EQ(others.bars.size(), 3u);
    EXPECT_EQ(others.bars[2].colour, -1);
    EXPECT_NEAR(others.bars[2].width, 0.04, 1e-9);
    EXPECT_EQ(others.bars[2].logo, CompaniesSimulation::OthersLogo);
}

TEST_F(MarketSimulationsTest, AWorthlessMarketAndRunawayGrowthNeitherDivideByZeroNorWrap)
{
    // The total value is 0 here, so a share cannot be worked out by plain division.
    const auto worthless = CompaniesSimulation::Run({ Rival("a", 0), Rival("b", 0) }, 4);
    EXPECT_TRUE(worthless.error.empty());
    EXPECT_EQ(worthless.quarters.size(), 150u);

    // Equal lower and upper bounds leave the random draw no room, so the growth is extreme on
    // every run. Three multiplications by 1e6 would take 1,000,000 to 1e24, far past the 9.2e18 a
    // 64-bit integer holds.
    BalanceValuesController::SetDouble("company_growth_random_factor_min", 1e6);
    BalanceValuesController::SetDouble("company_growth_random_factor_max", 1e6);
    BalanceValuesController::SetDouble("company_growth_multiplier_min", 1e6);
    BalanceValuesController::SetDouble("company_growth_multiplier_max", 1e6);
    BalanceValuesController::SetDouble("max_market_growth", 1e9);
    const auto runaway = CompaniesSimulation::Run({ Rival("a", 1'000'000), Rival("b", 1'000'000) }, 4);
    EXPECT_TRUE(runaway.error.empty());
    ASSERT_EQ(runaway.quarters.size(), 150u);
    EXPECT_NEAR(Shares(runaway.quarters.back()), 1.0, 1e-9);
}

TEST_F(MarketSimulationsTest, ABoundAboveItsMaximumStopsTheRunKeepingItsRows)
{
    // A lower bound of 2 over an upper bound of 1 leaves no range to draw from. The run reports
    // the offending key in its error and hands back the row it had already made.
    BalanceValuesController::SetDouble("company_growth_multiplier_min", 2);
    BalanceValuesController::SetDouble("company_growth_multiplier_max", 1);
    const auto result = CompaniesSimulation::Run({ Rival("a", 1000) }, 4);
    EXPECT_NE(result.error.find("company_growth_multiplier_min"), std::string::npos);
    EXPECT_EQ(result.quarters.size(), 1u);
}

} // namespace
} // namespace brannoch::testing
