#pragma once

#include "chronicle/reports/CondensedAmounts.h"
#include "chronicle/reports/Reports.h"
#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// One year of the books as the reports app shows it: the income and expense lines with their totals, the profit in
/// the colour of its sign and the balance at both ends, in whole thousands, and the months for the two graphs.
/// Income from other sources joins the products' lines under its localised name; the books stay as they are.
class YearReportSummary {
public:
    /// Whether the profit is below, at or above zero, which sets its colour.
    enum class Tone { Loss, Even, Gain };

    static YearReportSummary Of(
        const Reports::YearReport& report, const Color& incomeColor, const Color& expensesColor);
    /// The income lines before condensing: the products' sales, then each other source under its localised name.
    static std::vector<CondensedAmounts::Entry> IncomeEntries(const Reports::YearReport& report);
    static Tone ToneOf(std::int64_t profit);

    std::string title;
    std::string incomeLines;
    std::string incomeTotal;
    std::string expenseLines;
    std::string expenseTotal;
    std::int64_t profit = 0;
    Tone tone = Tone::Even;
    /// The profit line with its colour tag.
    std::string profitText;
    std::string balance;
    std::vector<std::int64_t> incomeMonths;
    std::vector<std::int64_t> expenseMonths;
};

} // namespace brannoch
