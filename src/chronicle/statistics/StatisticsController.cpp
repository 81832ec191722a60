/*
 * Money and sales events add to the last, open slot of the series they concern, and the period
 * steps close that slot and append a new one. Revenue, expenses and copies grow with the events,
 * while company value, fans and total earned are written once, at closing. The static operations
 * reach the record through Record(), which throws until one exists, so LoadData() comes first;
 * only the window queries can read the slot's file ahead of it.
 */
#include "chronicle/statistics/StatisticsController.h"

#include "chronicle/reports/Tally.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompanyValue.h"
#include "market/sales/SalesController.h"
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace brannoch {

namespace {

// The last element is the open period. A stored file can hold an empty series, and back() on an
// empty vector is undefined, so a zero slot is made first.
void AddToOpenSlot(std::vector<std::int64_t>& series, std::int64_t amount)
{
    if (series.empty())
        series.push_back(0);
    Tally::Add(series.back(), amount);
}

using SeriesField = std::vector<std::int64_t> StatisticsController::StatisticsData::*;

/// The six series of a period, in the panels' order.
std::array<SeriesField, 6> PeriodSeries(StatisticsController::Period period)
{
    using Data = StatisticsController::StatisticsData;
    // The order must match the Series enum, which GetSeries uses as an index, and the positions 0,
    // 4 and 5 that ClosePeriod fills with samples.
    switch (period) {
    case StatisticsController::Period::Weekly:
        return { &Data::weeklyCompanyPrice, &Data::weeklyRevenue, &Data::weeklyExpenses, &Data::weeklyCopiesSold,
            &Data::weeklyFansNumber, &Data::weeklyTotalEarned };
    case StatisticsController::Period::Monthly:
        return { &Data::monthlyCompanyPrice, &Data::monthlyRevenue, &Data::monthlyExpenses, &Data::monthlyCopiesSold,
            &Data::monthlyFansNumber, &Data::monthlyTotalEarned };
    case StatisticsController::Period::Yearly:
        break;
    }
    return { &Data::yearlyCompanyPrice, &Data::yearlyRevenue, &Data::yearlyExpenses, &Data::yearlyCopiesSold,
        &Data::yearlyFansNumber, &Data::yearlyTotalEarned };
}

using DayField = StatisticsController::StatisticsData::DayList StatisticsController::StatisticsData::*;

constexpr std::array<DayField, 4> DailySlots { &StatisticsController::StatisticsData::monthlyIncomeOther,
    &StatisticsController::StatisticsData::monthlyIncomeGames,
    &StatisticsController::StatisticsData::monthlyExpensesCategories,
    &StatisticsController::StatisticsData::monthlyCopiesCategories };

/// Today's slot of a daily list; a list emptied by hand in a stored file gets one again.
LongDictionary& Today(StatisticsController::StatisticsData::DayList& days)
{
    if (days.empty())
        days.emplace_back();
    return days.back();
}

} // namespace

StatisticsController::StatisticsController()
{
    _frame = FrameClock::Instance().onFrame.connect([this](double seconds) { AddRealTime(seconds); });
}

StatisticsController::~StatisticsController()
{
    // The handlers capture this, and a sigc::connection does not disconnect when it is destroyed,
    // so a later signal would otherwise call into a destroyed object.
    _frame.disconnect();
    for (sigc::connection& listener : _listeners)
        listener.disconnect();
}

StatisticsController::StatisticsData& StatisticsController::Record()
{
    StatisticsController& statistics = Instance();
    if (!statistics._data)
        throw std::logic_error("The statistics are not loaded");
    return *statistics._data;
}

bool StatisticsController::Loaded()
{
    return Exists() && Instance()._data.has_value();
}

const StatisticsController::StatisticsData& StatisticsController::GetData()
{
    return Record();
}

void StatisticsController::LoadData()
{
    // The file is parsed into a local, so a throw from FromText leaves the current record and
    // listeners as they were. Without a file the defaults stand: totals of 0 and one open slot in
    // each series.
    StatisticsData data;
    std::string json;
    if (SavesController::TryGetFile(FileKey, json))
        data = RecordJson::FromText<StatisticsData>(json);
    _data = std::move(data);

    // Overwriting a sigc::connection does not disconnect it, so without this a second load would
    // leave the old handlers live and count each event twice.
    for (sigc::connection& listener : _listeners)
        listener.disconnect();
    _listeners = {
        FinancesController::OnMoneyAdded().connect(
            [this](std::int64_t amount, std::int64_t, FinancesController::IncomeType type) {
                OnMoneyAdded(amount, type);
            }),
        FinancesController::OnMoneyRemoved().connect(
            [this](std::int64_t amount, FinancesController::ExpenseType type) { OnMoneyRemoved(amount, type); }),
        SalesController::ON_COPIES_SOLD().connect(
            [this](std::int64_t copies, std::int64_t revenue, const std::string& title) {
                OnCopiesSold(copies, revenue, title);
            }),
        SalesController::ON_CONSOLE_COPIES_SOLD().connect(
            [this](std::int64_t copies, std::int64_t revenue, const std::string& title) {
                OnCopiesSold(copies, revenue, title);
            }),
        SavesController::OnSaveEvent().connect([this] { Save(); }),
    };
}

void StatisticsController::Save() const
{
    // Without a record nothing is written, so a save before the load step does not replace the
    // slot's statistics with empty ones.
    if (_data)
        SavesController::SetFile(FileKey, RecordJson::ToText(*_data));
}

void StatisticsController::OnMoneyAdded(std::int64_t amount, FinancesController::IncomeType type)
{
    StatisticsData& data = Record();
    // Sales reach the daily slots through the copies-sold event, with their titles.
    if (type != FinancesController::IncomeType::Game && type != FinancesController::IncomeType::Consoles)
        Tally::AddToKey(Today(data.monthlyIncomeOther), FinancesController::IncomeKey(type), amount);
    Tally::Add(data.totalEarned, amount);
    AddToOpenSlot(data.weeklyRevenue, amount);
    AddToOpenSlot(data.monthlyRevenue, amount);
    AddToOpenSlot(data.yearlyRevenue, amount);
}

void StatisticsController::OnMoneyRemoved(std::int64_t amount, FinancesController::ExpenseType type)
{
    StatisticsData& data = Record();
    Tally::Add(data.totalSpent, amount);
    AddToOpenSlot(data.weeklyExpenses, amount);
    AddToOpenSlot(data.monthlyExpenses, amount);
    AddToOpenSlot(data.yearlyExpenses, amount);
    Tally::AddToKey(Today(data.monthlyExpensesCategories), FinancesController::ExpenseKey(type), amount);
}

void StatisticsController::OnCopiesSold(std::int64_t copies, std::int64_t revenue, const std::string& title)
{
    // The money itself reaches the revenue series through the money event.
    StatisticsData& data = Record();
    Tally::Add(data.totalCopiesSold, copies);
    AddToOpenSlot(data.weeklyCopiesSold, copies);
    AddToOpenSlot(data.monthlyCopiesSold, copies);
    AddToOpenSlot(data.yearlyCopiesSold, copies);
    Tally::AddToKey(Today(data.monthlyIncomeGames), title, revenue);
    Tally::AddToKey(Today(data.monthlyCopiesCategories), title, copies);
}

void StatisticsController::AddRealTime(double seconds)
{
    _seconds += seconds;
    // A loop, since one long frame can span several minutes: with 10 seconds kept and 125 new, two
    // minutes are added and 15 seconds wait for the next frame. The remainder is not part of the
    // stored record.
    while (_seconds >= 60.0) {
        _seconds -= 60.0;
        if (_data && _data->minutesInGame < std::numeric_limits<std::int32_t>::max())
            ++_data->minutesInGame;
    }
}

void StatisticsController::DailyUpdate()
{
    StatisticsData& data = Record();
    for (const DayField field : DailySlots) {
        StatisticsData::DayList& days = data.*field;
        if (days.size() < Days) {
            days.emplace_back();
            continue;
        }
        // The oldest day gives its place, and its storage, to the new one.
        days.erase(days.begin(), days.end() - static_cast<std::ptrdiff_t>(Days));
        // The trim leaves 30 days: a stored list of 33 loses three there and one more here, and
        // ends at 30 with the new day. Clear() must come before push_back, or the dropped day's
        // amounts would show up as today's.
        LongDictionary oldest = std::move(days.front());
        days.pop_front();
        oldest.Clear();
        days.push_back(std::move(oldest));
    }
}

void StatisticsController::ClosePeriod(Period period)
{
    StatisticsData& data = Record();
    const auto series = PeriodSeries(period);
    // Indexed like PeriodSeries; the zeros at 1, 2 and 3 are fillers that the loop below does not
    // read. Without a CompaniesController the company value is recorded as 0.
    const std::int64_t closing[6] = { CompaniesController::Exists() ? CompanyValue::GetCompanyPrice() : 0, 0, 0, 0,
        FinancesController::Fans(), data.totalEarned };
    // Company value, fans and total earned are samples written when their period closes; the sums are already in.
    for (const std::size_t sample : { std::size_t { 0 }, std::size_t { 4 }, std::size_t { 5 } }) {
        std::vector<std::int64_t>& values = data.*series.at(sample);
        if (values.empty())
            values.push_back(0);
        values.back() = closing[sample];
    }
    for (const SeriesField field : series) {
        std::vector<std::int64_t>& values = data.*field;
        // Trimming to 15 before the push caps a series at 16 slots. The new zero slot receives the
        // events from here on, so the samples above must be written before it is added.
        while (values.size() > ClosedPeriods)
            values.erase(values.begin());
        values.push_back(0);
    }
}

void StatisticsController::WeeklyUpdate()
{
    ClosePeriod(Period::Weekly);
}

void StatisticsController::MonthlyUpdate()
{
    ClosePeriod(Period::Monthly);
}

void StatisticsController::YearlyUpdate()
{
    ClosePeriod(Period::Yearly);
}

void StatisticsController::BugFixed()
{
    StatisticsData& data = Record();
    if (data.totalBugsFixed < std::numeric_limits<std::int32_t>::max())
        ++data.totalBugsFixed;
}

void StatisticsController::AwardsWon(std::int32_t count)
{
    StatisticsData& data = Record();
    // Summed in 64 bits and clamped afterwards, so a large count stops at the 32-bit maximum and a
    // negative one cannot take the total below 0.
    std::int64_t total = data.awardsWon;
    Tally::Add(total, count);
    data.awardsWon
        = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
}

void StatisticsController::SetLastCollectedCompanyRevenue(std::int64_t revenue)
{
    Record().lastCollectedCompanyRevenue = revenue;
}

const std::vector<std::int64_t>& StatisticsController::GetSeries(
    const StatisticsData& data, Series series, Period period)
{
    // PeriodSeries gives the yearly series for an unknown period, so that case is refused here. An
    // unknown series is caught by at(); a negative one becomes a huge index in the cast and throws
    // as well.
    if (period != Period::Weekly && period != Period::Monthly && period != Period::Yearly)
        throw std::out_of_range("There is no statistics period " + std::to_string(static_cast<int>(period)));
    return data.*PeriodSeries(period).at(static_cast<std::size_t>(series));
}

std::vector<std::int64_t> StatisticsController::LastYearWindow(SeriesField series)
{
    if (!Exists())
        return {};
    StatisticsController& statistics = Instance();
    if (!statistics._data) {
        // Asked before the load step (the rival companies value the player while they load): read the slot's
        // record now; the load step reads it again and registers the listeners.
        std::string json;
        if (!SavesController::TryGetFile(FileKey, json))
            return {};
        statistics._data = RecordJson::FromText<StatisticsData>(json);
    }
    const std::vector<std::int64_t>& values = (*statistics._data).*series;
    // With up to 12 slots there is no month a year back to compare with, so the whole series is
    // returned, the open month included.
    if (values.size() <= 12)
        return values;
    // From 13 slots on, open - 12 is the same month one year earlier. If that month brought 100
    // and the open one has 40 so far, the twelve closed months are returned; once the open one
    // reaches 100, the window moves on to include it. A month just begun therefore does not pull
    // the year down.
    const auto open = values.end() - 1;
    if (*open < *(open - 12))
        return { open - 12, open };
    return { open - 11, values.end() };
}

std::vector<std::int64_t> StatisticsController::GetLastYearRevenues()
{
    return LastYearWindow(&StatisticsData::monthlyRevenue);
}

std::vector<std::int64_t> StatisticsController::GetLastYearCompanyPrices()
{
    // The open company value slot stays 0 until ClosePeriod writes it, so in a series longer than
    // 12 a positive value a year back selects the twelve closed months.
    return LastYearWindow(&StatisticsData::monthlyCompanyPrice);
}

} // namespace brannoch
