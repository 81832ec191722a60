/*
 * Plays the quarterly income report of owned companies, from accrual to payment. Ownership is set
 * directly on the companies and UpdateBoughtCompanies adds one month's income per call; the report
 * appears when the clock next moves past the start of the quarter. While it is open the game is
 * paused, and collecting moves the accrued sum into the balance, empties the accrual and lets time
 * run on. The tests depend on a new game starting on the first day of a year, one day before the
 * report is due.
 */
#include "journeys/Journey.h"

#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "market/companies/CompaniesController.h"

#include <QDir>
#include <QQuickItem>

namespace brannoch::testing {

/// The quarterly income report of the companies the player owns, played from the main menu.
class CompaniesRevenueJourney : public Journey {
protected:
    bool InGame() { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }
    void BackInMenu()
    {
        ASSERT_TRUE(AdvanceUntil(
            [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    }
    void Play()
    {
        // A negative id means that no save is selected, so a company is founded first. After a
        // restart the same call continues the existing save, which lets one test use it for both
        // runs.
        if (SavesController::GetSaveId() < 0)
            PlayNewCompany();
        else
            Click("playButton");
        ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
        Advance(1);
    }
    /// Makes the player the owner of the market's first two companies and lets one month accrue.
    static std::vector<std::string> BuyAndAccrue()
    {
        std::vector<std::string> keys;
        for (const Company& company : CompaniesController::GetCompanies()) {
            if (keys.size() == 2)
                break;
            // The loop sees the companies as const, so each one is fetched again by its key to be
            // changed. This alters a field and leaves the list as it is, so the iteration is not
            // disturbed.
            CompaniesController::GetCompany(company.key)->bought = true;
            keys.push_back(company.key);
        }
        CompaniesController::Instance().UpdateBoughtCompanies();
        return keys;
    }
    // The ground exists before it has faded in. Half opacity counts as shown, and a missing ground
    // counts as hidden.
    bool ReportShown()
    {
        QQuickItem* ground = Find("companiesRevenueGround");
        return ground != nullptr && ground->opacity() > 0.5;
    }
};

TEST_F(CompaniesRevenueJourney, AnOwnedCompanysQuarterOpensTheReportAndCollectingPays)
{
    Play();
    ASSERT_EQ(TimeController::GetDateString(), "01.01.1995");
    const std::vector<std::string> owned = BuyAndAccrue();
    ASSERT_EQ(owned.size(), 2u);
    const std::int64_t accrued = CompaniesController::Instance().GetAccruedRevenue();
    const std::int32_t points = CompaniesController::Instance().GetAccruedResearchPoints();
    // A zero here would make the rest meaningless, as the report does not open when nothing has
    // accrued.
    ASSERT_GT(accrued, 0);

    // Leaving for the menu saves the accruals, and coming back keeps them.
    ScenesController::LoadMainMenu();
    BackInMenu();
    // The restart forces the figures to come from the saved file and not from controllers still in
    // memory.
    Restart();
    Play();
    EXPECT_EQ(CompaniesController::Instance().GetAccruedRevenue(), accrued);
    EXPECT_EQ(CompaniesController::Instance().GetAccruedResearchPoints(), points);
    EXPECT_TRUE(CompaniesController::GetCompany(owned[0])->bought);

    // 2 January opens the fourth quarter's report; it holds the clock and lists the owned companies.
    EXPECT_FALSE(ReportShown());
    TimeController::Instance().ClickTimeButton(TimeController::SpeedNormal);
    ASSERT_TRUE(AdvanceUntil([&] { return ReportShown(); }, 15));
    EXPECT_EQ(TimeController::GetDateString(), "02.01.1995");
    EXPECT_TRUE(TimeController::IsPaused());
    Advance(2);
    EXPECT_EQ(FindAll("companyRevenueRow").size(), 2);
    // The report covers the quarter that has just ended, so in early January it carries the
    // previous year and Q4.
    EXPECT_TRUE(Get("companiesRevenueTitle")->property("text").toString().startsWith("1994 Q4"));
    EXPECT_TRUE(Get("companiesRevenueTotal")->isVisible());

    // The balance is read while the report holds the clock, so no daily income or cost can slip in
    // and the difference is exactly the accrued sum.
    const std::int64_t balance = FinancesController::Balance();
    Click("companiesRevenueCollect");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("companiesRevenueGround") == nullptr; }, 5));
    EXPECT_EQ(FinancesController::Balance(), balance + accrued);
    EXPECT_EQ(CompaniesController::Instance().GetAccruedRevenue(), 0);
    EXPECT_FALSE(TimeController::IsPaused());
}

TEST_F(CompaniesRevenueJourney, NothingAccruedShowsNoReport)
{
    Play();
    // One tick brings the game to the day on which the report would open. Nothing is owned here,
    // so the report has to stay away.
    TimeController::Instance().Tick();
    Advance(2);
    EXPECT_FALSE(ReportShown());
}

/// The report, into the folder BRANNOCH_SCREENSHOTS names.
TEST_F(CompaniesRevenueJourney, Screenshot)
{
    const QString folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set BRANNOCH_SCREENSHOTS to a folder";
    QDir().mkpath(folder);
    Play();
    for (const Company& company : CompaniesController::GetCompanies())
        CompaniesController::GetCompany(company.key)->bought = true;
    // Three monthly updates make up a full quarter's income.
    for (int month = 0; month < 3; ++month)
        CompaniesController::Instance().UpdateBoughtCompanies();
    TimeController::Instance().Tick();
    ASSERT_TRUE(AdvanceUntil([&] { return ReportShown(); }, 5));
    // The report builds up over time: the first picture catches the rows while they appear, and
    // the second, six seconds later, shows the finished total.
    Advance(1.2);
    Screenshot(folder + "/companies-revenue-rows.png");
    Advance(6);
    Screenshot(folder + "/companies-revenue-total.png");
}

} // namespace brannoch::testing
