/*
 * Checks how a year's books turn into display text. CondensedAmounts cuts amounts to whole
 * thousands, orders them and may gather the smaller ones, and YearReportSummary builds the bullet
 * lines, totals, coloured profit and balances. The summary tests fill a Reports::YearReport, call
 * Of with a gain and a loss colour and compare exact strings. Labels are looked up through
 * LanguageController with the same keys, so expected texts follow the active language.
 */
#include "chronicle/reports/YearReportSummary.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

constexpr Color Green { 0, 1, 0, 1 };
constexpr Color Red { 1, 0, 0, 1 };

// Fills the year and the game incomes; a test sets other income, expenses and balances on the
// returned report itself.
Reports::YearReport Year(std::vector<std::pair<std::string, std::int64_t>> games)
{
    Reports::YearReport report;
    report.year = 1997;
    for (const auto& [title, money] : games)
        report.incomeGames.Set(title, money);
    return report;
}

TEST(CondensedAmountsTest, KeepsThreeOrAllFourAndGathersTheRestInWholeThousands)
{
    struct Case {
        std::vector<std::int64_t> amounts;
        std::vector<std::int64_t> kept;
        std::int64_t remainder;
        bool gathered;
        std::int64_t total;
    };
    // Each amount is cut toward zero before anything is added: 1999 counts as 1000, and -1500 with
    // 2500 gives -1000 + 2000 = 1000. Up to four entries are kept, largest first. With five, the
    // top three stay and the others are summed: 2000 + 1000 = 3000.
    const std::vector<Case> cases {
        { { 1999 }, { 1000 }, 0, false, 1000 },
        { { 2000, 5000, 3000, 4000 }, { 5000, 4000, 3000, 2000 }, 0, false, 14000 },
        { { 1000, 5000, 3000, 2000, 4000 }, { 5000, 4000, 3000 }, 3000, true, 15000 },
        // An entry cut to nothing still goes to the remainder.
        { { 9000, 8000, 7000, 6000, 800 }, { 9000, 8000, 7000 }, 6000, true, 30000 },
        { { -1500, 2500 }, { 2000, -1000 }, 0, false, 1000 },
    };
    for (const Case& c : cases) {
        std::vector<CondensedAmounts::Entry> entries;
        for (const std::int64_t amount : c.amounts)
            entries.push_back({ std::to_string(amount), amount });
        const CondensedAmounts result = CondensedAmounts::Of(entries);
        std::vector<std::int64_t> kept;
        for (const auto& entry : result.kept)
            kept.push_back(entry.amount);
        EXPECT_EQ(kept, c.kept) << c.amounts.size();
        EXPECT_EQ(result.remainder, c.remainder) << c.amounts.size();
        EXPECT_EQ(result.gathered, c.gathered) << c.amounts.size();
        EXPECT_EQ(result.total, c.total) << c.amounts.size();
    }
}

TEST(YearReportSummaryTest, FiveIncomesListThreeAndTheOtherTwoAsARemainder)
{
    // Three games and two other incomes make five entries. 4,000,999 is cut to 4,000,000, so the
    // total is 5.4 + 4 + 3 + 2 + 1 = 15.4 million.
    Reports::YearReport report
        = Year({ { "Tide Pools", 5'400'000 }, { "Ember Run", 4'000'999 }, { "Gull Rock", 3'000'000 } });
    report.incomeOther.Set("debts", 2'000'000);
    report.incomeOther.Set("awards", 1'000'000);
    const YearReportSummary summary = YearReportSummary::Of(report, Green, Red);
    const std::string loans = LanguageController::Localize("debts", true);
    EXPECT_EQ(summary.incomeLines,
        "• Tide Pools: +5,400,000$\n• Ember Run: +4,000,000$\n• Gull Rock: +3,000,000$\n• "
            + LanguageController::GetCapString("other") + ": +3,000,000$");
    EXPECT_EQ(summary.incomeTotal, LanguageController::GetCapString("total") + ": +15,400,000$");
    EXPECT_EQ(summary.title, "Year report 1997");
    EXPECT_EQ(report.incomeOther.Count(), 2u) << "the books are not changed";

    // Four entries fit without gathering, so the line for the remainder disappears and the debts
    // income gets a line under its localized name.
    report.incomeOther.Remove("awards");
    const YearReportSummary four = YearReportSummary::Of(report, Green, Red);
    EXPECT_NE(four.incomeLines.find("• " + loans + ": +2,000,000$"), std::string::npos) << "a loan shows as itself";
    EXPECT_EQ(four.incomeLines.find(LanguageController::GetCapString("other")), std::string::npos);
}

TEST(YearReportSummaryTest, OtherIncomeMergesIntoAProductOfTheSameNameAndTheReportReadsTheSameTwice)
{
    const std::string loans = LanguageController::Localize("debts", true);
    // The game bears the very text that the key "debts" is displayed under, so both amounts share
    // one line: 1,000,000 + 500,000.
    Reports::YearReport report = Year({ { loans, 1'000'000 } });
    report.incomeOther.Set("debts", 500'000);
    const YearReportSummary first = YearReportSummary::Of(report, Green, Red);
    EXPECT_EQ(first.incomeLines, "• " + loans + ": +1,500,000$");
    // If the merge were written back into the report, this second call would add the 500,000 again
    // and show 2,000,000.
    const YearReportSummary second = YearReportSummary::Of(report, Green, Red);
    EXPECT_EQ(second.incomeLines, first.incomeLines);
    EXPECT_EQ(second.incomeTotal, first.incomeTotal);
    EXPECT_EQ(report.incomeGames.Count(), 1u);
}

TEST(YearReportSummaryTest, ProfitTakesTheColourOfItsSignAndBalancesShowInThousands)
{
    struct Case {
        std::int64_t income;
        std::int64_t expenses;
        std::string profit;
        Color colour;
    };
    // A profit of zero has no sign and is white, neither of the colours passed in. For the loss,
    // 100,000 - 350,999 shows as -250,000, cut toward zero and not down to -251,000.
    const std::vector<Case> cases {
        { 500'000, 500'000, "0$", Color { 1, 1, 1, 1 } },
        { 900'500, 400'000, "+500,000$", Green },
        { 100'000, 350'999, "-250,000$", Red },
    };
    for (const Case& c : cases) {
        Reports::YearReport report = Year({ { "Tide Pools", c.income } });
        report.expensesCategories.Set("salary", c.expenses);
        // Balances are cut toward zero too: 1,234,567 shows as 1,234,000 and -20,500 as -20,000.
        report.startBalance = 1'234'567;
        report.endBalance = -20'500;
        const YearReportSummary summary = YearReportSummary::Of(report, Green, Red);
        EXPECT_EQ(summary.profitText,
            StringUtility::ColorString(LanguageController::GetCapString("profit") + ": " + c.profit, c.colour))
            << c.profit;
        EXPECT_EQ(summary.balance, "1,234,000$ -> -20,000$");
        // Expenses are stored as positive amounts; the minus belongs to the line's text.
        EXPECT_EQ(summary.expenseLines,
            "• " + LanguageController::GetCapString("salary") + ": -" + StringUtility::FormatInt(c.expenses, true)
                + "$");
    }
}

} // namespace
} // namespace brannoch
