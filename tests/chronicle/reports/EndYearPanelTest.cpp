/*
 * Checks the year-end screen from its small helpers up to a full played year. The digit flips and
 * the release count are tested on plain values. The last case releases products, books their
 * income and plays until the new year asks for the screen, then walks it in order: opened, results
 * shown, report opened and closed.
 */
#include "chronicle/reports/EndYearPanel.h"
#include "chronicle/reports/YearResults.h"

#include "chronicle/ChronicleFixture.h"
#include "chronicle/reports/Reports.h"
#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brannoch {
namespace {

// Reduces each digit to its flip flag, so a whole year change can be compared in one line.
std::vector<bool> Flips(int from, int to)
{
    std::vector<bool> flips;
    for (const YearFlip::Digit& digit : YearFlip::Of(from, to))
        flips.push_back(digit.flips);
    return flips;
}

TEST(YearFlipTest, OnlyTheChangedDigitsFlip)
{
    EXPECT_EQ(Flips(1999, 2000), (std::vector<bool> { true, true, true, true }));
    EXPECT_EQ(Flips(2003, 2004), (std::vector<bool> { false, false, false, true }));
    EXPECT_EQ(Flips(2009, 2010), (std::vector<bool> { false, false, true, true }));
    const std::vector<YearFlip::Digit> digits = YearFlip::Of(2003, 2004);
    EXPECT_EQ(digits[0], (YearFlip::Digit { "2", "2", false }));
    EXPECT_EQ(digits[3], (YearFlip::Digit { "3", "4", true }));
    EXPECT_EQ(YearFlip::Of(999, 1000)[0], (YearFlip::Digit { "", "1", true })) << "a longer year pads the old one";
}

// Dates are listed oldest first and read from the back. In the first list 20.11.1997 and
// 03.02.1997 count, then 10.12.1996 ends the count at 2.
TEST(YearResultsTest, CountsBackFromTheNewestReleaseWhileItFallsInTheYear)
{
    EXPECT_EQ(YearResults::CountReleased({ "10.12.1996", "03.02.1997", "20.11.1997" }, 1997), 2);
    // A release of the year before stops the count, even with one of the year behind it.
    EXPECT_EQ(YearResults::CountReleased({ "05.05.1997", "10.12.1996", "20.11.1997" }, 1997), 1);
    EXPECT_EQ(YearResults::CountReleased({}, 1997), 0);
    EXPECT_EQ(YearResults::YearOf("01.01.2003"), 2003);
    // An unreadable year gives 0 instead of throwing, and "20x3" is not read as far as its digits
    // go.
    EXPECT_EQ(YearResults::YearOf("garbled"), 0);
    EXPECT_EQ(YearResults::YearOf("01.01.20x3"), 0);
}

class EndYearPanelTest : public testing::ChronicleFixture { };

TEST_F(EndYearPanelTest, TheNewYearQueuesTheScreenWhichSumsUpTheClosedYear)
{
    Enter();
    int requests = 0;
    const sigc::connection shown = world->EndYear().onShowRequested.connect([&requests] { ++requests; });
    // Two games and a console of the first year.
    for (const char* title : { "Tide Pools", "Gull Rock" }) {
        Game game;
        game.title = title;
        game.releaseDate = "02.03.1995";
        CompanyDataController::AddGame(game);
    }
    PlayerConsole console;
    console.title = "Halyard";
    console.releaseDate = "01.06.1995";
    CompanyDataController::AddConsole(console);
    // The results show sums cut down to whole thousands: 12,500 + 1,000 = 13,500 reads 13,000, and
    // 250,999 + 1,999 = 252,998 reads 252,000. Cutting each amount before adding would give
    // 251,000 for the second.
    Reports::Instance().AddGameIncome(12'500, 250'999, "Tide Pools");
    Reports::Instance().AddGameIncome(1'000, 1'999, "Halyard");
    // After 364 days the year must still be open; the one day that follows turns it to 1996 and
    // raises the request.
    PlayDays(364);
    EXPECT_EQ(requests, 0);
    PlayDays(1);
    ASSERT_EQ(requests, 1) << "the yearly step queues it once";
    ASSERT_EQ(TimeController::Year(), 1996);

    EndYearPanel& panel = world->EndYear();
    panel.Opened();
    EXPECT_EQ(panel.OldYear(), 1995);
    EXPECT_EQ(Flips(1995, 1996), (std::vector<bool> { false, false, false, true }));
    panel.ShowYearResults();
    // The 3 counts both games and the console.
    EXPECT_EQ(panel.ResultsText(),
        fmt::format(fmt::runtime(LanguageController::GetCapString("year_results")), 1995, 3, "13,000", "252,000"));

    int asked = 0;
    int back = 0;
    const sigc::connection report = panel.onYearReportRequested.connect([&asked] { ++asked; });
    const sigc::connection closed = panel.onYearReportClosed.connect([&back] { ++back; });
    panel.OpenYearReport();
    EXPECT_TRUE(panel.ReportOpen());
    panel.YearReportClosed();
    panel.YearReportClosed();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(back, 1) << "only a report that was open hands back";
}

} // namespace
} // namespace brannoch
