/*
 * Books money and sales events into the studio's yearly reports and stores them with the save
 * slot. LoadData has to run first: it fills _data and connects the listeners, and from then on
 * each event lands in the last element of yearReports, the open year. An amount is booked twice,
 * once under its name or category and once in the slot of the clock's month. YearUpdate closes the
 * last report and appends the next one, so the newest year stays at the back. The static functions
 * reach the same record through Instance().
 */
#include "chronicle/reports/Reports.h"

#include "chronicle/reports/Tally.h"
#include "core/company/CompanyDataController.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "market/sales/SalesController.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace brannoch {

namespace {

/// The clock's month as an index into a report's twelve months.
std::size_t MonthIndex()
{
    // Month() counts from 1, so January gives 0 and December 11. A month of 0 would wrap to a huge
    // index, which the `.at` calls in the booking methods turn into std::out_of_range.
    return static_cast<std::size_t>(TimeController::Month() - 1);
}

Reports::YearReport OpenYear(std::int32_t year, std::int64_t balance)
{
    Reports::YearReport report;
    report.year = year;
    report.startBalance = balance;
    return report;
}

/// A report written by hand or by an older build may hold fewer than twelve months.
void PadMonths(Reports::YearReport& report)
{
    // The loop holds pointers so that it resizes the report's own lists. A list of 5 months keeps
    // them and gains seven zeros at the end; one longer than 12 is left alone. The booking methods
    // would throw on a shorter list.
    for (std::vector<std::int64_t>* months : { &report.income, &report.expenses, &report.copiesSold }) {
        if (months->size() < 12)
            months->resize(12, 0);
    }
}

} // namespace

// Both localisation flags come after the compatibility here, unlike the field order in the struct.
// Three bools in a row convert silently, so a caller that swaps them still compiles.
Reports::GameAnalysisReportCompatibilityCombo::GameAnalysisReportCompatibilityCombo(std::string key1, std::string icon1,
    std::string key2, std::string icon2, std::int32_t compatibility, bool useLocalization1, bool useLocalization2,
    bool isImportance)
    : key1(std::move(key1))
    , icon1(std::move(icon1))
    , useLocalization1(useLocalization1)
    , key2(std::move(key2))
    , icon2(std::move(icon2))
    , useLocalization2(useLocalization2)
    , compatibility(compatibility)
    , isImportance(isImportance)
{ }

bool Reports::GameAnalysisReportCompatibilityCombo::IsGenreAspectImportance() const
{
    if (isImportance)
        return true;
    // Without the flag all three signs must agree: key2 is one of these aspects, icon1 starts with
    // "genre." and icon2 repeats key2, as in "visuals" with "icon.visuals".
    static constexpr std::array<std::string_view, 4> aspects { "gameplay", "visuals", "narrative", "polish" };
    const bool aspect = std::find(aspects.begin(), aspects.end(), key2) != aspects.end();
    return aspect && icon1.starts_with("genre.") && icon2 == "icon." + key2;
}

Reports::CompanyRevenueReport::CompanyRevenueReport(
    std::string quarter, LongDictionary revenues, IntDictionary researchPoints)
    : quarter(std::move(quarter))
    , revenues(std::move(revenues))
    , researchPoints(std::move(researchPoints))
{ }

Reports::Reports() = default;

// The connected lambdas hold `this`, and a sigc::connection does not disconnect when it is
// destroyed, so without this loop a later event would call into a dead object.
Reports::~Reports()
{
    for (sigc::connection& listener : _listeners)
        listener.disconnect();
}

void Reports::LoadData()
{
    // The record is read and padded in a local, so a parse that throws leaves the current books
    // and listeners as they were.
    SaveData data;
    std::string json;
    if (SavesController::TryGetFile(FileKey, json))
        data = RecordJson::FromText<SaveData>(json);
    // Books without an open year (new, or emptied by hand) open one today.
    if (data.yearReports.empty())
        data.yearReports.push_back(OpenYear(TimeController::Year(), FinancesController::Balance()));
    for (YearReport& report : data.yearReports)
        PadMonths(report);
    _data = std::move(data);

    // A second load must drop the old connections before the list is replaced; otherwise both sets
    // would stay live and each amount would be booked twice.
    for (sigc::connection& listener : _listeners)
        listener.disconnect();
    _listeners = {
        SavesController::OnSaveEvent().connect([this] { Save(); }),
        FinancesController::OnMoneyRemoved().connect(
            [this](std::int64_t amount, FinancesController::ExpenseType type) { AddExpense(amount, type); }),
        SalesController::ON_COPIES_SOLD().connect(
            [this](std::int64_t copies, std::int64_t income, const std::string& title) {
                AddGameIncome(copies, income, title);
            }),
        SalesController::ON_CONSOLE_COPIES_SOLD().connect(
            [this](std::int64_t copies, std::int64_t income, const std::string& title) {
                AddGameIncome(copies, income, title);
            }),
        FinancesController::OnMoneyAdded().connect(
            [this](
                std::int64_t amount, std::int64_t, FinancesController::IncomeType type) { AddIncome(amount, type); }),
    };
}

void Reports::Save() const
{
    SavesController::SetFile(FileKey, RecordJson::ToText(_data));
}

Reports::YearReport& Reports::Current()
{
    // Guards the bookings and the year's closing against running before LoadData, since back() on
    // an empty vector is undefined.
    if (_data.yearReports.empty())
        throw std::logic_error("The yearly books are not loaded");
    return _data.yearReports.back();
}

void Reports::AddExpense(std::int64_t amount, FinancesController::ExpenseType type)
{
    const std::string key = FinancesController::ExpenseKey(type);
    YearReport& report = Current();
    Tally::AddToKey(report.expensesCategories, key, amount);
    Tally::Add(report.expenses.at(MonthIndex()), amount);
    Log::Info("Expenses added: [" + key + ": " + StringUtility::FormatInt(amount) + "$]");
}

void Reports::AddIncome(std::int64_t amount, FinancesController::IncomeType type)
{
    // These sales also reach AddGameIncome with their title and copies. Booking them here as well
    // would count the money twice.
    if (type == FinancesController::IncomeType::Game || type == FinancesController::IncomeType::Consoles)
        return;
    YearReport& report = Current();
    Tally::AddToKey(report.incomeOther, FinancesController::IncomeKey(type), amount);
    Tally::Add(report.income.at(MonthIndex()), amount);
}

void Reports::AddGameIncome(std::int64_t copies, std::int64_t income, const std::string& title)
{
    YearReport& report = Current();
    // Sales under the same title add up in one entry, so a game and a console that share a title
    // share it too.
    Tally::AddToKey(report.incomeGames, title, income);
    Tally::Add(report.income.at(MonthIndex()), income);
    Tally::Add(report.copiesSold.at(MonthIndex()), copies);
}

void Reports::YearUpdate()
{
    // One reading of the balance serves both reports, so the old year's end equals the new year's
    // start. The clock must already show the new year, because Year() labels the report being
    // opened.
    const std::int64_t balance = FinancesController::Balance();
    Current().endBalance = balance;
    _data.yearReports.push_back(OpenYear(TimeController::Year(), balance));
}

void Reports::AddGameAnalysisReport(GameAnalysisReport report)
{
    Instance()._data.gameAnalysisReports.push_back(std::move(report));
}

void Reports::AddCompanyIncomeReport(
    const std::string& quarter, const LongDictionary& revenues, const IntDictionary& researchPoints)
{
    Instance()._data.companyIncomeReports.emplace_back(quarter, revenues, researchPoints);
}

const Reports::YearReport& Reports::GetLastYearReport()
{
    // The result refers into yearReports, so it must not be kept across YearUpdate or LoadData,
    // which can reallocate or replace the list.
    const std::vector<YearReport>& years = Instance()._data.yearReports;
    if (years.size() < 2)
        throw std::logic_error("No year has been closed yet");
    // The last element is the open year, so the closed one sits just before it: with three reports
    // this is index 1.
    return years[years.size() - 2];
}

bool Reports::IsUnlocked()
{
    const int games = CompanyDataController::GetGamesNumber();
    // Three games unlock it on any day. One or two games need day 101 or later, and with none it
    // stays locked.
    return games > 2 || (games >= 1 && TimeController::TotalDays() > 100);
}

} // namespace brannoch
