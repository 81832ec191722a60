/*
 * Checks the yearly books: how money and sales events land in the current year's report, how a new
 * year closes one report and opens the next, and what a save brings back. Income and expenses are
 * raised through the finance and sales controllers, and the books pick them up by listening, so
 * most cases read the result from world->Books() without calling it to book. Monthly series hold
 * twelve slots, with January at 0.
 */
#include "chronicle/reports/Reports.h"

#include "chronicle/ChronicleFixture.h"
#include "core/finances/FinancesController.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "market/sales/SalesController.h"

namespace brannoch {
namespace {

using Combo = Reports::GameAnalysisReportCompatibilityCombo;

class ReportsTest : public testing::ChronicleFixture {
protected:
    // Turns the calendar's month, counted from 1, into a slot of the monthly series.
    static std::size_t Month() { return static_cast<std::size_t>(TimeController::Month() - 1); }
    /// Plays up to and including the first day of the next year.
    static void PlayToNewYear()
    {
        // Remembered before the first tick, since the loop ends as soon as the calendar shows
        // another year.
        const int year = TimeController::Year();
        while (TimeController::Year() == year)
            TimeController::Instance().Tick();
    }
};

TEST_F(ReportsTest, ANewGameOpensItsFirstYearAndTheBooksComeBackTheSame)
{
    Enter();
    const Reports::SaveData& books = world->Books().Data();
    ASSERT_EQ(books.yearReports.size(), 1u);
    EXPECT_EQ(books.yearReports[0].year, TimeController::Year());
    EXPECT_EQ(books.yearReports[0].startBalance, FinancesController::Balance());
    EXPECT_EQ(books.yearReports[0].endBalance, 0);
    // The last year report means a closed year. With only the opening year on the books there is
    // none, so the call throws.
    EXPECT_THROW(Reports::GetLastYearReport(), std::logic_error);
    EXPECT_FALSE(Reports::IsUnlocked()) << "no game released";

    // Puts something into the money, analysis and company income records, so the comparison after
    // loading covers more than empty lists.
    FinancesController::AddMoney(5'000, FinancesController::IncomeType::Tasks);
    Reports::AddGameAnalysisReport(
        { "Lantern Tide", { Combo("space", "theme.space", "action", "genre.action", 80, true, true, false) } });
    Reports::AddCompanyIncomeReport("1995 Q1", {}, {});
    const Reports::SaveData before = world->Books().Data();
    SaveAndReenter();
    EXPECT_EQ(world->Books().Data(), before);
}

TEST_F(ReportsTest, MoneyIsBookedByMonthSourceAndProductOnce)
{
    Enter();
    const std::size_t month = Month();
    // Asserted because a refused payment would leave the expense checks below without a booking.
    ASSERT_TRUE(FinancesController::RemoveMoney(3'000, FinancesController::ExpenseType::Salary));
    FinancesController::AddMoney(100'000, FinancesController::IncomeType::Debts);
    // A sale raises both events: only the copies event books it, or it would count twice.
    FinancesController::AddMoney(40'000, FinancesController::IncomeType::Game);
    SalesController::ON_COPIES_SOLD().emit(2'000, 40'000, "Lantern Tide");
    FinancesController::AddMoney(9'000, FinancesController::IncomeType::Consoles);
    SalesController::ON_CONSOLE_COPIES_SOLD().emit(30, 9'000, "Halo Box");

    const Reports::YearReport& year = world->Books().CurrentReport();
    EXPECT_EQ(year.expenses.at(month), 3'000);
    EXPECT_EQ(year.expensesCategories.Get("salary", 0), 3'000);
    EXPECT_EQ(year.incomeOther.Get("debts", 0), 100'000);
    EXPECT_EQ(year.incomeOther.Count(), 1u) << "sales never reach the other income";
    EXPECT_EQ(year.incomeGames.Get("Lantern Tide", 0), 40'000);
    EXPECT_EQ(year.incomeGames.Get("Halo Box", 0), 9'000);
    // Adds up the loan of 100,000, the games' 40,000 and the consoles' 9,000. Booking a sale from
    // both of its events would give 198,000.
    EXPECT_EQ(year.income.at(month), 149'000);
    // Game and console copies share one series: 2,000 + 30.
    EXPECT_EQ(year.copiesSold.at(month), 2'030);

    SaveAndReenter();
    FinancesController::AddMoney(1'000, FinancesController::IncomeType::Awards);
    // The 1,000 takes the month from 149,000 to 150,000; a second listener left by the reload
    // would make it 151,000.
    EXPECT_EQ(world->Books().CurrentReport().income.at(month), 150'000) << "one listener after a reload";
}

TEST_F(ReportsTest, TheFirstDayOfAYearIsBookedInTheYearItCloses)
{
    Enter();
    PlayToNewYear();
    // A reference, so the same name shows the books again after the second year is played.
    const Reports::SaveData& books = world->Books().Data();
    ASSERT_EQ(books.yearReports.size(), 2u);
    EXPECT_EQ(books.yearReports[1].year, TimeController::Year());
    // One balance closes the old year and opens the new one, so no money falls between two
    // reports.
    EXPECT_EQ(books.yearReports[0].endBalance, books.yearReports[1].startBalance);
    EXPECT_EQ(books.yearReports[1].expenses, std::vector<std::int64_t>(12)) << "1 January's charges closed the year";

    PlayToNewYear();
    ASSERT_EQ(books.yearReports.size(), 3u);
    // With three reports on the books the last closed one is the second, because the third is
    // still running.
    const Reports::YearReport& last = Reports::GetLastYearReport();
    EXPECT_EQ(last.year, books.yearReports[1].year);
    EXPECT_EQ(last.endBalance, books.yearReports[2].startBalance);
    // Charges taken on the first day of the next year go into slot 0 of the year they close, not
    // into its December.
    EXPECT_GT(last.expenses.at(0), 0) << "the January of the closed year holds 1 January's charges";
}

TEST_F(ReportsTest, AShortStoredYearIsPaddedToTwelveMonths)
{
    Enter();
    Reports::SaveData books;
    books.yearReports.emplace_back();
    books.yearReports.back().year = TimeController::Year();
    // One month instead of twelve. Loading has to add the empty months behind it, so that the 5
    // stays in January.
    books.yearReports.back().income = { 5 };
    SavesController::SetFile(Reports::FileKey, RecordJson::ToText(books));
    world->Books().LoadData();
    EXPECT_EQ(world->Books().CurrentReport().income.size(), 12u);
    EXPECT_EQ(world->Books().CurrentReport().income.front(), 5);
    FinancesController::AddMoney(1, FinancesController::IncomeType::Shop); // a late month books safely
}

TEST(GameAnalysisCombo, AGenreAndItsAspectCountAsAnImportanceEvenWithoutTheFlag)
{
    struct Case {
        Combo combo;
        bool importance;
    };
    // Without the flag, three things must hold together: the first icon is a genre icon, the
    // second name is an aspect, and the second icon belongs to that aspect. Rows two to four each
    // break one of them, and "speed" fails even though its icon matches its name. The last row
    // shows that the flag alone is enough, whatever the texts are.
    const std::vector<Case> cases {
        { Combo("rpg", "genre.rpg", "gameplay", "icon.gameplay", 40, true, true, false), true },
        { Combo("rpg", "genre.rpg", "gameplay", "icon.visuals", 40, true, true, false), false },
        { Combo("rpg", "theme.rpg", "gameplay", "icon.gameplay", 40, true, true, false), false },
        { Combo("rpg", "genre.rpg", "speed", "icon.speed", 40, true, true, false), false },
        { Combo("a", "b", "c", "d", 40, true, true, true), true },
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.combo.IsGenreAspectImportance(), test.importance) << test.combo.icon1 << test.combo.icon2;
}

} // namespace
} // namespace brannoch
