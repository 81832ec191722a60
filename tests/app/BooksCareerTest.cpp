/*
 * Plays a company for two years, saves, reloads, plays three more and then audits the yearly
 * reports. Each year's income less its expenses has to explain the change in the balance, and each
 * year has to start where the one before ended. The shown summary is compared with the same books,
 * within its rounding.
 */
#include "player/ScriptedPlayer.h"

#include "chronicle/reports/Reports.h"
#include "chronicle/reports/YearReportSummary.h"
#include "core/balance/BalanceValuesController.h"
#include "core/finances/FinancesController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "platform/time/Tweener.h"

#include <numeric>

namespace brannoch {
namespace {

class BooksCareerTest : public testing::SaveFolderFixture {
protected:
    BooksCareerTest()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~BooksCareerTest() override
    {
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    // The scene controller is built from the loader and the log, so both must stay declared before
    // it.
    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
};

std::int64_t Sum(const std::vector<std::int64_t>& months)
{
    // The typed zero makes the running total 64 bits wide; with a plain 0 the sum would be kept in
    // an int.
    return std::accumulate(months.begin(), months.end(), std::int64_t { 0 });
}

std::int64_t Sum(const LongDictionary& entries)
{
    std::int64_t sum = 0;
    for (const auto& [key, value] : entries)
        sum += value;
    return sum;
}

TEST_F(BooksCareerTest, EveryYearTheIncomeLessTheExpensesIsTheChangeInTheBalance)
{
    ScriptedPlayer player(1995);
    ASSERT_TRUE(player.FoundCompany("Quarry Lights"));
    player.PlayYears(2);
    SavesController::Save();
    ASSERT_TRUE(player.Reenter()) << "the books survive a save and a load";
    player.PlayYears(3);
    ASSERT_FALSE(player.GetCareer().bankrupt);
    ASSERT_GE(player.GetCareer().gamesReleased, 2);

    const std::vector<Reports::YearReport>& years = Reports::Instance().Data().yearReports;
    ASSERT_GE(years.size(), 4u);
    EXPECT_EQ(years.size(), static_cast<std::size_t>(TimeController::Year() - TimeController::StartYear() + 1));
    std::int64_t sold = 0;
    for (std::size_t i = 0; i < years.size(); ++i) {
        const Reports::YearReport& year = years[i];
        EXPECT_EQ(year.year, TimeController::StartYear() + static_cast<int>(i));
        // The last report belongs to the year still running, so the live balance stands in for its
        // end balance.
        const bool open = i + 1 == years.size();
        const std::int64_t end = open ? FinancesController::Balance() : year.endBalance;
        // With a start of 100, income of 50 and expenses of 30, the year has to end at 120.
        EXPECT_EQ(Sum(year.income) - Sum(year.expenses), end - year.startBalance) << year.year;
        EXPECT_EQ(Sum(year.income), Sum(year.incomeGames) + Sum(year.incomeOther)) << year.year;
        EXPECT_EQ(Sum(year.expenses), Sum(year.expensesCategories)) << year.year;
        EXPECT_FALSE(year.incomeOther.Contains("game")) << "sales come through the copies only";
        if (!open) {
            EXPECT_EQ(years[i + 1].startBalance, year.endBalance) << year.year;
        }
        sold += Sum(year.copiesSold);
        // The report as the app shows it agrees with the books, but for the cut to thousands of each line.
        const YearReportSummary summary = YearReportSummary::Of(year, {}, {});
        // Cutting a line to thousands loses less than 1000 of it. With 3 game lines, 2 other
        // incomes and 4 expense categories the two profits may therefore differ by up to 9000.
        EXPECT_LE(std::abs(summary.profit - (Sum(year.income) - Sum(year.expenses))),
            1000
                * static_cast<std::int64_t>(
                    year.incomeGames.Count() + year.incomeOther.Count() + year.expensesCategories.Count()))
            << year.year;
    }
    // Without a sale the comparisons above could hold on empty income.
    EXPECT_GT(sold, 0) << "the released games sold";
}

} // namespace
} // namespace brannoch
