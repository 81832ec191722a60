/*
 * Turns the daily statistics into the three ring charts. Each ring takes the same path: SumDays
 * merges the days by name, Parts condenses the sums and Draw formats values, legend and total. Of
 * adjusts the sums in between, while entries still carry their raw keys, and translates the names
 * only afterwards.
 */
#include "chronicle/reports/StatisticsPieCharts.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"

#include <algorithm>

namespace brannoch {

namespace {

/// Draws the parts, or hides the ring when they come to nothing.
StatisticsPieCharts::Chart Draw(
    const std::vector<CondensedAmounts::Entry>& parts, bool money, const std::string& totalKey)
{
    StatisticsPieCharts::Chart chart;
    const std::int64_t total = CondensedAmounts::Sum(parts);
    // The chart returned here is still in its default state: hidden, with no values, legend or
    // total.
    if (total == 0)
        return chart;
    chart.shown = true;
    const std::string unit = money ? "$" : "";
    for (const CondensedAmounts::Entry& part : parts) {
        chart.values.push_back(part.amount);
        chart.legend.push_back(part.name + ": " + StringUtility::FormatInt3Symbols(part.amount) + unit);
    }
    chart.total = LanguageController::GetCapString(totalKey) + ": " + StringUtility::FormatInt3Symbols(total) + unit;
    return chart;
}

} // namespace

std::vector<CondensedAmounts::Entry> StatisticsPieCharts::SumDays(
    const StatisticsController::StatisticsData::DayList& days)
{
    std::vector<CondensedAmounts::Entry> sums;
    for (const LongDictionary& day : days) {
        for (const auto& [name, value] : day)
            CondensedAmounts::AddInto(sums, name, value);
    }
    return sums;
}

std::vector<CondensedAmounts::Entry> StatisticsPieCharts::Parts(std::vector<CondensedAmounts::Entry> entries)
{
    const CondensedAmounts condensed = CondensedAmounts::Of(std::move(entries));
    std::vector<CondensedAmounts::Entry> parts = condensed.kept;
    // The test is whether entries were gathered, not whether their sum is above zero, so "other"
    // can appear with an amount of 0.
    if (condensed.gathered)
        parts.push_back({ LanguageController::GetCapString("other"), condensed.remainder });
    return parts;
}

StatisticsPieCharts StatisticsPieCharts::Of(const StatisticsController::StatisticsData& data, const Studio& studio)
{
    StatisticsPieCharts charts;

    std::vector<CondensedAmounts::Entry> spent = SumDays(data.monthlyExpensesCategories);
    // Captures `spent` by reference, so it sees entries pushed after its definition. It compares
    // raw keys and therefore has to run before the names are translated below.
    const auto has = [&spent](const char* key) {
        return std::any_of(spent.begin(), spent.end(), [key](const auto& e) { return e.name == key; });
    };
    // The month's office and salaries are paid on its first day, so a young window has not seen them yet.
    if (!has("office"))
        spent.push_back({ "office", studio.officeCost });
    if (!has("salary"))
        spent.push_back({ "salary", studio.salaries });
    for (CondensedAmounts::Entry& entry : spent)
        entry.name = LanguageController::GetCapString(entry.name);
    charts.expenses = Draw(Parts(std::move(spent)), true, "monthly_expenses");
    // The expenses ring always shows, if only with its office and staff.
    charts.expenses.shown = true;

    std::vector<CondensedAmounts::Entry> games = SumDays(data.monthlyIncomeGames);
    std::vector<CondensedAmounts::Entry> other = SumDays(data.monthlyIncomeOther);
    // The rivals' money is collected once a quarter, so a third of the last collection stands for
    // one month: 100,000 gives 33,333 by integer division. An entry already in the window is
    // overwritten, not added to, or the month with the collection would show the whole quarter
    // plus a share.
    if (studio.ownedCompanies > 0 && data.lastCollectedCompanyRevenue > 0) {
        const std::int64_t share = data.lastCollectedCompanyRevenue / 3;
        const auto it = std::find_if(other.begin(), other.end(), [](const auto& e) { return e.name == "companies"; });
        if (it == other.end())
            other.push_back({ "companies", share });
        else
            it->amount = share;
    }
    // Without income the function ends here, so the copies ring stays hidden along with the income
    // ring.
    if (CondensedAmounts::Sum(games) + CondensedAmounts::Sum(other) == 0)
        return charts;

    // Translation comes after the "companies" lookup, which needs the raw key. AddInto works by
    // name, so a source whose translated name equals a product's title joins that product's part.
    for (const CondensedAmounts::Entry& entry : other)
        CondensedAmounts::AddInto(games, LanguageController::Localize(entry.name, true), entry.amount);
    charts.income = Draw(Parts(std::move(games)), true, "monthly_income");
    // Copies are counts, so this ring goes without the "$" unit.
    charts.copies = Draw(Parts(SumDays(data.monthlyCopiesCategories)), false, "copies_sold");
    return charts;
}

} // namespace brannoch
