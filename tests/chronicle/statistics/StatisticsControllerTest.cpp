/*
 * Follows the statistics record through a running game: finance and sales events and passing days
 * change it, and the tests read it back through the static getters of StatisticsController. Each
 * period's series ends with an open slot that collects current values, with closed slots before
 * it. Tests that play call Enter first; others write a prepared record to the save slot or build a
 * controller without the world. SaveAndReenter shows what survives a save and a reload.
 */
#include "chronicle/statistics/StatisticsController.h"

#include "chronicle/ChronicleFixture.h"
#include "core/finances/FinancesController.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "market/sales/SalesController.h"
#include "platform/time/FrameClock.h"

#include <numeric>

namespace brannoch {
namespace {

using Data = StatisticsController::StatisticsData;
using Period = StatisticsController::Period;
using Series = StatisticsController::Series;

class StatisticsControllerTest : public testing::ChronicleFixture {
protected:
    /// Stores a record in the slot and loads it as the scene's load step would.
    void LoadRecord(const Data& data)
    {
        // The order matters: LoadData reads what the slot holds, so the record must be stored
        // there before the call.
        SavesController::SetFile(StatisticsController::FileKey, RecordJson::ToText(data));
        world->Statistics().LoadData();
    }

    // The last dictionary in a list of days is the open day. The list must not be empty, which
    // holds because a new game already starts with one slot. The result refers into the list and
    // is not a copy.
    static const LongDictionary& Today(const StatisticsController::StatisticsData::DayList& days)
    {
        return days.back();
    }
};

TEST_F(StatisticsControllerTest, ANewGameStartsWithOneOpenSlotEverywhereAndComesBackTheSame)
{
    Enter();
    const Data& data = StatisticsController::GetData();
    // A new game equals a default-built record, so a changed default in StatisticsData changes how
    // games start.
    EXPECT_EQ(data, Data {});
    for (const Period period : { Period::Weekly, Period::Monthly, Period::Yearly }) {
        // The enumerators of Series are reached by casting 0 to 5; a series added after those
        // would not be covered until this bound grows.
        for (int series = 0; series < 6; ++series)
            EXPECT_EQ(StatisticsController::GetSeries(data, static_cast<Series>(series), period),
                std::vector<std::int64_t> { 0 });
    }
    EXPECT_EQ(data.monthlyIncomeOther.size(), 1u);
    EXPECT_EQ(data.monthlyIncomeOther.front().Count(), 0u);

    // Income moves the record away from its defaults, so the comparison after the reload cannot
    // pass on a freshly created record.
    FinancesController::AddMoney(12'000, FinancesController::IncomeType::Tasks);
    const Data before = StatisticsController::GetData();
    SaveAndReenter();
    EXPECT_EQ(StatisticsController::GetData(), before);
}

TEST_F(StatisticsControllerTest, MoneyAndCopiesReachTheirSeriesAndTheDayOnce)
{
    Enter();
    // Held by value, because the checks below measure growth against it while the live record
    // changes.
    const Data start = StatisticsController::GetData();
    FinancesController::AddMoney(100'000, FinancesController::IncomeType::Debts);
    FinancesController::AddMoney(40'000, FinancesController::IncomeType::Game);
    // The sale repeats the 40,000 that AddMoney has just booked. The event supplies the game's
    // title and copies, while the earned total stays at 100,000 + 40,000 = 140,000.
    SalesController::ON_COPIES_SOLD().emit(2'000, 40'000, "Lantern Tide");
    SalesController::ON_CONSOLE_COPIES_SOLD().emit(10, 3'000, "Halo Box");
    ASSERT_TRUE(FinancesController::RemoveMoney(7'500, FinancesController::ExpenseType::EmployeesSearch));

    const Data& data = StatisticsController::GetData();
    // A loan counts as money earned; a sale's money arrives through the money event only.
    EXPECT_EQ(data.totalEarned, start.totalEarned + 140'000);
    for (const auto* series : { &data.weeklyRevenue, &data.monthlyRevenue, &data.yearlyRevenue })
        EXPECT_EQ(series->back(), 140'000);
    EXPECT_EQ(Today(data.monthlyIncomeOther).Get("debts", 0), 100'000);
    // Game money is missing from the other incomes because it is listed by title in
    // monthlyIncomeGames, from the sale events.
    EXPECT_FALSE(Today(data.monthlyIncomeOther).Contains("game"));
    EXPECT_EQ(Today(data.monthlyIncomeGames).Get("Lantern Tide", 0), 40'000);
    EXPECT_EQ(Today(data.monthlyIncomeGames).Get("Halo Box", 0), 3'000);
    EXPECT_EQ(Today(data.monthlyCopiesCategories).Get("Lantern Tide", 0), 2'000);
    // Copies of games and consoles share this total: 2,000 + 10 = 2,010.
    EXPECT_EQ(data.totalCopiesSold, start.totalCopiesSold + 2'010);
    EXPECT_EQ(data.yearlyCopiesSold.back(), 2'010);
    EXPECT_EQ(data.totalSpent, start.totalSpent + 7'500);
    EXPECT_EQ(data.monthlyExpenses.back(), 7'500);
    EXPECT_EQ(Today(data.monthlyExpensesCategories).Get("employees_search", 0), 7'500);

    // After a reload the listeners are registered once again, not twice.
    SaveAndReenter();
    FinancesController::AddMoney(1'000, FinancesController::IncomeType::Awards);
    // 140,000 + 1,000 = 141,000; a listener registered twice would make it 142,000.
    EXPECT_EQ(StatisticsController::GetData().totalEarned, start.totalEarned + 141'000);
}

TEST_F(StatisticsControllerTest, PeriodsCloseWithTheirSamplesAndKeepFifteen)
{
    Enter();
    PlayDays(31);
    // Must refer to the live record: it is read again after the second PlayDays.
    const Data& data = StatisticsController::GetData();
    for (const auto* days : { &data.monthlyIncomeOther, &data.monthlyIncomeGames, &data.monthlyExpensesCategories,
             &data.monthlyCopiesCategories })
        EXPECT_EQ(days->size(), StatisticsController::Days);
    // Thirty-one days cross one month boundary, which leaves one closed month and the open one.
    EXPECT_EQ(data.monthlyRevenue.size(), 2u);
    // The closed month holds the fans and earnings of its last day; the open one nothing yet.
    EXPECT_EQ(data.monthlyFansNumber.back(), 0);

    // Brings the total to 140 days, or 20 weeks, more than the fifteen closed weeks kept. The 16
    // expected below are those fifteen and the open one.
    PlayDays(20 * 7 - 31);
    for (int series = 0; series < 6; ++series)
        EXPECT_EQ(StatisticsController::GetSeries(
                      StatisticsController::GetData(), static_cast<Series>(series), Period::Weekly)
                      .size(),
            16u);
    EXPECT_EQ(data.weeklyTotalEarned.back(), 0);
    // The second slot from the end is the week closed last. Its sample is today's total less what
    // the open week has earned since.
    EXPECT_EQ(data.weeklyTotalEarned.end()[-2], data.totalEarned - data.weeklyRevenue.back())
        << "a closed week samples the total earned as it stood";
}

TEST_F(StatisticsControllerTest, TheLastYearIsTwelveClosedMonthsWhileTheOpenOneIsBehind)
{
    Enter();
    Data data;
    // Thirteen slots are twelve closed months and the open one, so a window of twelve must leave
    // one out.
    data.monthlyRevenue.resize(13);
    std::iota(data.monthlyRevenue.begin(), data.monthlyRevenue.end(), 100); // 100 .. 112
    // At 50 the open month lies below the oldest closed one, which holds 100, and the window is
    // the twelve closed months, 100 to 111.
    data.monthlyRevenue.back() = 50;
    LoadRecord(data);
    EXPECT_EQ(StatisticsController::GetLastYearRevenues(),
        std::vector<std::int64_t>(data.monthlyRevenue.begin(), data.monthlyRevenue.begin() + 12));

    // At 100 the open month has drawn level with the oldest one; the window now takes it in and
    // drops the oldest.
    data.monthlyRevenue.back() = 100;
    LoadRecord(data);
    EXPECT_EQ(StatisticsController::GetLastYearRevenues(),
        std::vector<std::int64_t>(data.monthlyRevenue.begin() + 1, data.monthlyRevenue.end()));

    // With fewer than twelve slots the whole list comes back, without padding.
    data.monthlyCompanyPrice = { 5, 6, 7 };
    LoadRecord(data);
    EXPECT_EQ(StatisticsController::GetLastYearCompanyPrices(), data.monthlyCompanyPrice);
}

TEST_F(StatisticsControllerTest, AnEarlyWindowReadsTheSlotAndNeverFails)
{
    {
        // The block ends this controller before Enter builds the world. With nothing saved yet,
        // the read gives an empty list and the record stays unloaded.
        StatisticsController statistics;
        EXPECT_TRUE(StatisticsController::GetLastYearRevenues().empty());
        EXPECT_FALSE(StatisticsController::Loaded());
    }
    Enter();
    FinancesController::AddMoney(9'000, FinancesController::IncomeType::Shop);
    SavesController::Save();
    world.reset();
    // LoadData is not called on this controller, yet the read finds the 9,000 saved before the
    // world was dropped, and the record then counts as loaded.
    StatisticsController statistics;
    EXPECT_EQ(StatisticsController::GetLastYearRevenues(), std::vector<std::int64_t> { 9'000 });
    EXPECT_TRUE(StatisticsController::Loaded());
}

TEST_F(StatisticsControllerTest, RealTimeCountsInWholeMinutesAndTheCountersAddUp)
{
    Enter();
    const std::int32_t minutes = StatisticsController::GetData().minutesInGame;
    // 90 s make one minute and leave 30 s; the next 30 s complete the second minute.
    world->Statistics().AddRealTime(90);
    EXPECT_EQ(StatisticsController::GetData().minutesInGame, minutes + 1) << "90 s give one minute";
    world->Statistics().AddRealTime(30);
    EXPECT_EQ(StatisticsController::GetData().minutesInGame, minutes + 2) << "the half minute carried over";
    // The game scene's frames count, paused or not.
    for (int frame = 0; frame < 250; ++frame)
        FrameClock::Instance().Advance(0.25);
    // 250 frames of 0.25 s are 62.5 s, enough for one more minute and short of two.
    EXPECT_EQ(StatisticsController::GetData().minutesInGame, minutes + 3);

    StatisticsController::BugFixed();
    StatisticsController::AwardsWon(3);
    // Without an argument one award is counted, so the sum is 3 + 1 = 4.
    StatisticsController::AwardsWon();
    StatisticsController::SetLastCollectedCompanyRevenue(77'000);
    SaveAndReenter();
    EXPECT_EQ(StatisticsController::GetData().totalBugsFixed, 1);
    EXPECT_EQ(StatisticsController::GetData().awardsWon, 4);
    EXPECT_EQ(StatisticsController::GetData().lastCollectedCompanyRevenue, 77'000);
}

} // namespace
} // namespace brannoch
