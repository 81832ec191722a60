/*
 * Builds the display texts for one yearly report. Income and expenses each go through
 * CondensedAmounts, which supplies the lines, the remainder and the total; the profit is the
 * difference of the two totals, and its sign picks the tone and colour. The report is only read,
 * and its month lists are copied out for the graphs.
 */
#include "chronicle/reports/YearReportSummary.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"

#include <fmt/format.h>

namespace brannoch {

namespace {

std::string Thousands(std::int64_t value)
{
    return StringUtility::FormatInt(value, true);
}

/// "• name: +1,000$" lines, and a last line for the remainder when it holds money.
std::string Lines(const CondensedAmounts& amounts, const char* sign)
{
    // The sign comes from the caller because expenses are booked as positive amounts, just like
    // income. The newline goes before each line but the first, so the text does not end in an
    // empty one.
    std::string text;
    for (const CondensedAmounts::Entry& entry : amounts.kept) {
        if (!text.empty())
            text += "\n";
        text += "• " + entry.name + ": " + sign + Thousands(entry.amount) + "$";
    }
    if (amounts.remainder > 0)
        text += "\n• " + LanguageController::GetCapString("other") + ": " + sign + Thousands(amounts.remainder) + "$";
    return text;
}

std::string Total(const CondensedAmounts& amounts, const char* sign)
{
    return LanguageController::GetCapString("total") + ": " + sign + Thousands(amounts.total) + "$";
}

} // namespace

std::vector<CondensedAmounts::Entry> YearReportSummary::IncomeEntries(const Reports::YearReport& report)
{
    std::vector<CondensedAmounts::Entry> entries;
    // Products go in first under their titles. A source whose translated name equals a title is
    // then added to that product's entry.
    for (const auto& [title, money] : report.incomeGames)
        CondensedAmounts::AddInto(entries, title, money);
    for (const auto& [key, money] : report.incomeOther)
        CondensedAmounts::AddInto(entries, LanguageController::Localize(key, true), money);
    return entries;
}

YearReportSummary::Tone YearReportSummary::ToneOf(std::int64_t profit)
{
    if (profit < 0)
        return Tone::Loss;
    return profit == 0 ? Tone::Even : Tone::Gain;
}

YearReportSummary YearReportSummary::Of(
    const Reports::YearReport& report, const Color& incomeColor, const Color& expensesColor)
{
    YearReportSummary summary;
    summary.title = fmt::format(fmt::runtime(LanguageController::GetCapString("year_report")), report.year);

    const CondensedAmounts income = CondensedAmounts::Of(IncomeEntries(report));
    summary.incomeLines = Lines(income, "+");
    summary.incomeTotal = Total(income, "+");

    std::vector<CondensedAmounts::Entry> spent;
    // Categories are merged by translated name, so two keys with the same translation form one
    // line.
    for (const auto& [key, money] : report.expensesCategories)
        CondensedAmounts::AddInto(spent, LanguageController::GetCapString(key), money);
    const CondensedAmounts expenses = CondensedAmounts::Of(std::move(spent));
    summary.expenseLines = Lines(expenses, "-");
    summary.expenseTotal = Total(expenses, "-");

    // Profit comes from the named entries, not from the month lists or from the difference between
    // the two balances.
    summary.profit = income.total - expenses.total;
    summary.tone = ToneOf(summary.profit);
    // Only a gain gets an explicit "+". Zero has no sign, and a loss relies on the minus of the
    // number itself.
    const std::string profit = LanguageController::GetCapString("profit") + ": " + (summary.profit > 0 ? "+" : "")
        + Thousands(summary.profit) + "$";
    static constexpr Color White { 1, 1, 1, 1 };
    // All three choices are existing const Color objects, so the reference binds to one of them
    // without a copy.
    const Color& colour
        = summary.tone == Tone::Loss ? expensesColor : (summary.tone == Tone::Gain ? incomeColor : White);
    summary.profitText = StringUtility::ColorString(profit, colour);

    // endBalance stays 0 until Reports::YearUpdate closes the year, so a year still open shows 0
    // after the arrow.
    summary.balance = Thousands(report.startBalance) + "$ -> " + Thousands(report.endBalance) + "$";
    summary.incomeMonths = report.income;
    summary.expenseMonths = report.expenses;
    return summary;
}

} // namespace brannoch
