#pragma once

#include "core/finances/FinancesController.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch {

/// The play statistics of a save: running totals, the company's figures by week, month and year, and the last 30
/// days by income source, product and expense. It feeds itself from the money and sales events and the clock's
/// period steps; the company value, the panels of the reports app, the achievements and the leaderboards read it.
/// One lives in the game scene; its static operations reach its record.
class StatisticsController : public SoleInstance<StatisticsController, "statistics"> {
public:
    /// The stored record, "statistics_data". The 18 period series hold at most 16 slots each, the last one open;
    /// the four daily lists hold at most 30 days, the last one today.
    struct StatisticsData {
        /// The days of a daily list, oldest first: a queue, so that a new day drops the oldest without moving the
        /// others.
        using DayList = std::deque<LongDictionary>;

        std::int32_t minutesInGame = 0;
        std::int64_t totalEarned = 0;
        std::int64_t totalSpent = 0;
        std::int64_t totalCopiesSold = 0;
        std::int32_t totalBugsFixed = 0;
        std::int32_t awardsWon = 0;
        std::vector<std::int64_t> weeklyCompanyPrice { 0 };
        std::vector<std::int64_t> weeklyRevenue { 0 };
        std::vector<std::int64_t> weeklyExpenses { 0 };
        std::vector<std::int64_t> weeklyCopiesSold { 0 };
        std::vector<std::int64_t> weeklyFansNumber { 0 };
        std::vector<std::int64_t> weeklyTotalEarned { 0 };
        std::vector<std::int64_t> monthlyCompanyPrice { 0 };
        std::vector<std::int64_t> monthlyRevenue { 0 };
        std::vector<std::int64_t> monthlyExpenses { 0 };
        std::vector<std::int64_t> monthlyCopiesSold { 0 };
        std::vector<std::int64_t> monthlyFansNumber { 0 };
        std::vector<std::int64_t> monthlyTotalEarned { 0 };
        /// Daily slots despite the names: income key to money, for every income but games and consoles.
        DayList monthlyIncomeOther { LongDictionary {} };
        /// Daily slots: product title to the money its copies brought.
        DayList monthlyIncomeGames { LongDictionary {} };
        /// Daily slots: expense key to money.
        DayList monthlyExpensesCategories { LongDictionary {} };
        /// Daily slots: product title to copies sold.
        DayList monthlyCopiesCategories { LongDictionary {} };
        std::vector<std::int64_t> yearlyCompanyPrice { 0 };
        std::vector<std::int64_t> yearlyRevenue { 0 };
        std::vector<std::int64_t> yearlyExpenses { 0 };
        std::vector<std::int64_t> yearlyCopiesSold { 0 };
        std::vector<std::int64_t> yearlyFansNumber { 0 };
        std::vector<std::int64_t> yearlyTotalEarned { 0 };
        std::int64_t lastCollectedCompanyRevenue = 0;

        bool operator==(const StatisticsData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("minutesInGame", self.minutesInGame);
            field("totalEarned", self.totalEarned);
            field("totalSpent", self.totalSpent);
            field("totalCopiesSold", self.totalCopiesSold);
            field("totalBugsFixed", self.totalBugsFixed);
            field("awardsWon", self.awardsWon);
            field("weeklyCompanyPrice", self.weeklyCompanyPrice);
            field("weeklyRevenue", self.weeklyRevenue);
            field("weeklyExpenses", self.weeklyExpenses);
            field("weeklyCopiesSold", self.weeklyCopiesSold);
            field("weeklyFansNumber", self.weeklyFansNumber);
            field("weeklyTotalEarned", self.weeklyTotalEarned);
            field("monthlyCompanyPrice", self.monthlyCompanyPrice);
            field("monthlyRevenue", self.monthlyRevenue);
            field("monthlyExpenses", self.monthlyExpenses);
            field("monthlyCopiesSold", self.monthlyCopiesSold);
            field("monthlyFansNumber", self.monthlyFansNumber);
            field("monthlyTotalEarned", self.monthlyTotalEarned);
            field("monthlyIncomeOther", self.monthlyIncomeOther);
            field("monthlyIncomeGames", self.monthlyIncomeGames);
            field("monthlyExpensesCategories", self.monthlyExpensesCategories);
            field("monthlyCopiesCategories", self.monthlyCopiesCategories);
            field("yearlyCompanyPrice", self.yearlyCompanyPrice);
            field("yearlyRevenue", self.yearlyRevenue);
            field("yearlyExpenses", self.yearlyExpenses);
            field("yearlyCopiesSold", self.yearlyCopiesSold);
            field("yearlyFansNumber", self.yearlyFansNumber);
            field("yearlyTotalEarned", self.yearlyTotalEarned);
            field("lastCollectedCompanyRevenue", self.lastCollectedCompanyRevenue);
        }
    };

    /// The six series of one period, in the order the panels number them: company value, revenue, expenses,
    /// copies sold, fans, total earned.
    enum class Series { CompanyPrice, Revenue, Expenses, CopiesSold, FansNumber, TotalEarned };
    enum class Period { Weekly, Monthly, Yearly };

    static constexpr const char* FileKey = "statistics_data";
    /// Closed periods kept beside the open one, and days kept including today.
    static constexpr std::size_t ClosedPeriods = 15;
    static constexpr std::size_t Days = 30;

    StatisticsController();
    ~StatisticsController();

    /// The load step: reads the slot's record (none is a new one), then registers the five listeners. Throws
    /// RecordError with nothing changed.
    void LoadData();

    static void DailyUpdate();
    static void WeeklyUpdate();
    static void MonthlyUpdate();
    static void YearlyUpdate();

    /// An employee fixed a bug of a game or console project.
    static void BugFixed();
    static void AwardsWon(std::int32_t count = 1);
    static void SetLastCollectedCompanyRevenue(std::int64_t revenue);

    /// The record; throws std::logic_error before the load step (or an early window query) made one.
    static const StatisticsData& GetData();
    static bool Loaded();
    /// One of the 18 series of a record; throws std::out_of_range for a series or period out of range.
    static const std::vector<std::int64_t>& GetSeries(const StatisticsData& data, Series series, Period period);

    /// The last twelve months of revenue: the twelve closed months when the open one is still below the month a
    /// year before it, else eleven and the open one. Safe before the load step: it reads the slot's file then.
    static std::vector<std::int64_t> GetLastYearRevenues();
    static std::vector<std::int64_t> GetLastYearCompanyPrices();

    /// The studio's overall progress in percent, 0 to 100: research, special research, bought rivals, office and
    /// the collected achievements.
    static float GetGameProgress();

    /// Counts real time in the game scene, paused or not; every full minute adds one to the record.
    void AddRealTime(double seconds);

private:
    void OnMoneyAdded(std::int64_t amount, FinancesController::IncomeType type);
    void OnMoneyRemoved(std::int64_t amount, FinancesController::ExpenseType type);
    void OnCopiesSold(std::int64_t copies, std::int64_t revenue, const std::string& title);
    void Save() const;
    static StatisticsData& Record();
    static void ClosePeriod(Period period);
    static std::vector<std::int64_t> LastYearWindow(std::vector<std::int64_t> StatisticsData::*series);

    std::optional<StatisticsData> _data;
    double _seconds = 0;
    sigc::connection _frame;
    std::vector<sigc::connection> _listeners;
};

} // namespace brannoch
