/*
 * Checks the figures behind the statistics screen without a game world. The graph, the pie charts
 * and the value labels are each worked out by static calls from a StatisticsData record, with the
 * charts and labels also taking a small Studio record of the company's present state. The helpers
 * here build that data with numbers chosen so that a result shows which series and slot it came
 * from.
 */
#include "chronicle/reports/StatisticsGraph.h"
#include "chronicle/reports/StatisticsPieCharts.h"
#include "chronicle/reports/StatisticsValues.h"

#include "core/text/LanguageController.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

using Data = StatisticsController::StatisticsData;

// Each series starts at its own hundred and rises by one, so 402 can only be the third month of
// the fans series.
Data WithSlots(std::size_t weeks, std::size_t months, std::size_t years)
{
    Data data;
    const auto fill = [](std::vector<std::int64_t>& series, std::size_t slots, std::int64_t base) {
        // Drops whatever slots the record starts with, as the tests depend on exact counts.
        series.clear();
        for (std::size_t i = 0; i < slots; ++i)
            series.push_back(base + static_cast<std::int64_t>(i));
    };
    fill(data.weeklyCompanyPrice, weeks, 100);
    fill(data.weeklyRevenue, weeks, 200);
    fill(data.monthlyCompanyPrice, months, 300);
    fill(data.monthlyFansNumber, months, 400);
    fill(data.yearlyCompanyPrice, years, 500);
    fill(data.yearlyTotalEarned, years, 600);
    return data;
}

TEST(StatisticsGraphTest, ShowsFromFourWeeksOffersEachRangeFromFourSlotsAndLeavesTheOpenSlotOut)
{
    EXPECT_FALSE(StatisticsGraph::Shown(WithSlots(3, 1, 1)));
    const Data young = WithSlots(4, 1, 1);
    ASSERT_TRUE(StatisticsGraph::Shown(young));
    // Four slots give three weeks, because the newest slot is still filling and is left out.
    EXPECT_EQ(StatisticsGraph::RangeChoices(young), std::vector<std::string> { "Last 3 weeks" });
    EXPECT_EQ(StatisticsGraph::Values(young, 0, 0), (std::vector<std::int64_t> { 100, 101, 102 }));

    const Data older = WithSlots(16, 4, 3);
    // Sixteen weeks and four months are enough for a range each, while three years are one slot
    // short of the four needed.
    EXPECT_EQ(StatisticsGraph::RangeChoices(older), (std::vector<std::string> { "Last 15 weeks", "Last 3 months" }));
    // The second argument picks the figure and the third the range, counted as in the choices: 4
    // is the fans and 1 the months. The open month's 403 is missing.
    EXPECT_EQ(StatisticsGraph::Values(older, 4, 1), (std::vector<std::int64_t> { 400, 401, 402 }));
    EXPECT_EQ(StatisticsGraph::RangeChoices(WithSlots(16, 16, 4)).back(), "Last 3 years");
    EXPECT_EQ(StatisticsGraph::Values(WithSlots(16, 16, 4), 5, 2), (std::vector<std::int64_t> { 600, 601, 602 }));
    EXPECT_EQ(StatisticsGraph::Values(older, 1, 0).size(), 15u);
    // Anything else is the weekly company value.
    EXPECT_EQ(StatisticsGraph::Values(older, 6, 0), StatisticsGraph::Values(older, 0, 0));
    // Range 3 does not exist, so the call falls back to the company value and not to the weeks of
    // the figure asked for.
    EXPECT_EQ(StatisticsGraph::Values(older, 1, 3), StatisticsGraph::Values(older, 0, 0));
}

/// Thirty days in which the named products earned the amounts, spread over two days each.
Data Window(const std::vector<std::pair<std::string, std::int64_t>>& games)
{
    Data data;
    data.monthlyIncomeGames.assign(2, LongDictionary {});
    data.monthlyCopiesCategories.assign(2, LongDictionary {});
    for (const auto& [title, money] : games) {
        data.monthlyIncomeGames[0].Set(title, money / 2);
        // The second day takes the remainder, so an odd amount loses nothing: 5 becomes 2 and 3.
        data.monthlyIncomeGames[1].Set(title, money - money / 2);
        // One copy for every ten of income, all on the second day, so 8,000 earned means 800
        // copies.
        data.monthlyCopiesCategories[1].Set(title, money / 10);
    }
    return data;
}

TEST(StatisticsPieChartsTest, FiveGamesListThreeAndOtherFourGamesListAll)
{
    const StatisticsPieCharts five = StatisticsPieCharts::Of(
        Window({ { "A", 5000 }, { "B", 4000 }, { "C", 3000 }, { "D", 2000 }, { "E", 1000 } }), {});
    ASSERT_TRUE(five.income.shown);
    // The fourth value is the rest put together, 2,000 + 1,000, and the total still covers all
    // five games.
    EXPECT_EQ(five.income.values, (std::vector<std::int64_t> { 5000, 4000, 3000, 3000 }));
    EXPECT_EQ(five.income.legend.back(), LanguageController::GetCapString("other") + ": 3k$");
    EXPECT_EQ(five.income.total, LanguageController::GetCapString("monthly_income") + ": 15k$");

    const StatisticsPieCharts four
        = StatisticsPieCharts::Of(Window({ { "A", 5000 }, { "B", 4000 }, { "C", 3000 }, { "D", 2000 } }), {});
    // With four games the last keeps its own name, since "other" would stand for a single game.
    EXPECT_EQ(four.income.values, (std::vector<std::int64_t> { 5000, 4000, 3000, 2000 }));
    EXPECT_EQ(four.income.legend[0], "A: 5k$");
}

TEST(StatisticsPieChartsTest, AYoungWindowShowsOfficeAndSalariesAndNoSales)
{
    StatisticsPieCharts::Studio studio;
    studio.officeCost = 20'000;
    studio.salaries = 45'000;
    const StatisticsPieCharts charts = StatisticsPieCharts::Of(Data {}, studio);
    EXPECT_TRUE(charts.expenses.shown);
    // The larger amount comes first, so the salaries lead the office.
    EXPECT_EQ(charts.expenses.values, (std::vector<std::int64_t> { 45'000, 20'000 }));
    EXPECT_EQ(charts.expenses.legend[1], LanguageController::GetCapString("office") + ": 20k$");
    EXPECT_FALSE(charts.income.shown);
    EXPECT_FALSE(charts.copies.shown);

    // A paid salary is not added a second time.
    Data paid;
    // Salaries already booked replace the studio's 45,000 instead of joining it. The office cost
    // is still added.
    paid.monthlyExpensesCategories[0].Set("salary", 30'000);
    EXPECT_EQ(StatisticsPieCharts::Of(paid, studio).expenses.values, (std::vector<std::int64_t> { 30'000, 20'000 }));
}

TEST(StatisticsPieChartsTest, CopiesCutToNothingHideTheirRingAndOwnedRivalsShowAThirdOfTheLastCollection)
{
    Data data = Window({ { "A", 8000 } });
    const StatisticsPieCharts charts = StatisticsPieCharts::Of(data, {});
    EXPECT_TRUE(charts.income.shown);
    EXPECT_FALSE(charts.copies.shown) << "800 copies are no whole thousand";

    data.monthlyIncomeOther[0].Set("companies", 1'000'000);
    // With a rival owned, a third of this sum, 30,000, stands in for the booked 1,000,000. With
    // none owned the booked sum is shown.
    data.lastCollectedCompanyRevenue = 90'000;
    StatisticsPieCharts::Studio studio;
    EXPECT_EQ(StatisticsPieCharts::Of(data, studio).income.values.front(), 1'000'000) << "no rival is owned";
    studio.ownedCompanies = 1;
    EXPECT_EQ(StatisticsPieCharts::Of(data, studio).income.values, (std::vector<std::int64_t> { 30'000, 8'000 }));
}

TEST(StatisticsValuesTest, FillsTheTotalsAndTheThreeBars)
{
    Data data;
    data.minutesInGame = 125;
    data.totalEarned = 12'345'678;
    data.totalBugsFixed = 12'345;
    data.awardsWon = 2;
    StatisticsValues::Studio studio;
    studio.companyPrice = 2'500'000;
    studio.technologiesResearched = 1;
    studio.technologies = 3;
    // The mean is 7.58. It is rounded to 7.6 before the bar is worked out, so the bar holds 0.76
    // and not 0.758.
    studio.ratings = { 7.0F, 8.16F };
    studio.gameProgress = 42.26F;
    const StatisticsValues values = StatisticsValues::Of(data, studio);
    // 125 minutes split into two full hours and 5 minutes.
    EXPECT_EQ(values.labels[0], LanguageController::GetCapString("time_spent") + ": 2h 5m");
    EXPECT_EQ(values.labels[1], LanguageController::GetCapString("company_price") + ": 2.5m$");
    EXPECT_EQ(values.labels[2], LanguageController::GetCapString("total_earned") + ": 12.3m$");
    EXPECT_EQ(values.labels[5], LanguageController::GetCapString("games_released") + ": 2");
    EXPECT_EQ(values.labels[7], LanguageController::GetCapString("total_bugs_fixed") + ": 12,345");
    // One technology of three is 33.3 percent, shown without decimals, while the progress below
    // keeps one: 42.26 becomes 42.3.
    EXPECT_EQ(values.technologies.label, "33%");
    EXPECT_FLOAT_EQ(values.rating.value, 0.76F);
    EXPECT_EQ(values.rating.label, "7.6");
    EXPECT_EQ(values.progress.label, "42.3%");
    EXPECT_EQ(StatisticsValues::Of(data, {}).rating.label, "0.0") << "no game is no division by zero";
}

} // namespace
} // namespace brannoch
