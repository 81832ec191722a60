// The reports app from the launcher and from the year-end screen: the statistics panels, a closed year's books
// with its full-screen graph, a game analysis and a collection from bought rivals; and the year-end screen's flip,
// its summary and the report read over it.
#include "journeys/DesktopJourney.h"

#include "chronicle/reports/EndYearPanel.h"
#include "chronicle/reports/Reports.h"
#include "chronicle/statistics/StatisticsController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/saves/RecordJson.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "interface/hud/UIController.h"
#include "journeys/ScreenshotJourney.h"
#include "market/companies/CompaniesController.h"

#include <QDir>
#include <QQuickItem>

namespace brannoch::testing {
namespace {

// The game clock moves with Tick and the interface's animations with Advance, so a helper that
// changes what is on screen waits by Advance or AdvanceUntil before anything is read. Year books,
// analyses and collections go straight into Reports, and the tests then read them back through the
// pages.
class ReportsJourney : public Journey {
protected:
    // A page counts as shown only when it exists and its own opacity has passed 0.99, so one still
    // fading in or out is not shown. A missing item gives false instead of failing, which lets
    // AdvanceUntil poll for pages that are built late.
    bool Shown(const QString& name)
    {
        QQuickItem* item = Find(name);
        return item && item->opacity() > 0.99;
    }
    QString Text(const QString& name) { return Get(name)->property("text").toString(); }
    // Half opacity is enough here, unlike in Shown: the ground is taken as up while it is still
    // fading in, so a test can catch the digits before they flip.
    bool EndYearShown()
    {
        QQuickItem* ground = Find("endYearGround");
        return ground != nullptr && ground->opacity() > 0.5;
    }

    /// A new company whose first games are out, so that the reports are open.
    void PlayWithGames(int games)
    {
        // A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(EnterNewGame(1));
        const std::vector<std::string> titles { "Tide Pools", "Gull Rock", "Ember Run", "Saltmarsh Stories" };
        // Titles repeat after the fourth game, while the rating climbs by one each time: 6.5, 7.5,
        // 8.5, 9.5. The release date is the current game day, so it must be read after the new
        // game has begun.
        for (int i = 0; i < games; ++i) {
            Game game;
            game.title = titles.at(static_cast<std::size_t>(i) % titles.size());
            game.releaseDate = TimeController::GetDateString();
            game.rating = 6.5F + static_cast<float>(i);
            CompanyDataController::AddGame(game);
        }
        Advance(0.2);
    }
    /// Books a year of sales and costs and plays to its end, the year-end screen held back unless `show`.
    static void BookAndPlayYear(int year, bool show)
    {
        Reports& books = Reports::Instance();
        // The argument is an offset and not a calendar year: 0 books the amounts as written, 1
        // doubles those that are scaled. The loan and the research cost stay the same whatever the
        // year.
        const std::int64_t scale = 1 + year;
        books.AddGameIncome(120'000 * scale, 2'400'000 * scale, "Tide Pools");
        books.AddGameIncome(60'000 * scale, 1'100'000 * scale, "Gull Rock");
        books.AddGameIncome(20'000 * scale, 600'000 * scale, "Ember Run");
        books.AddGameIncome(5'000 * scale, 150'000 * scale, "Saltmarsh Stories");
        // The loan is booked as income too. With scale 1 the games bring 2,400,000 + 1,100,000 +
        // 600,000 + 150,000 = 4,250,000, and the loan lifts the year to 5,050,000, the sum the
        // year-end test expects.
        FinancesController::AddMoney(800'000, FinancesController::IncomeType::Debts);
        FinancesController::RemoveMoney(300'000 * scale, FinancesController::ExpenseType::Marketing);
        FinancesController::RemoveMoney(90'000, FinancesController::ExpenseType::Researching);
        // Blocking the signal keeps the year-end screen from being asked for when the year turns.
        // It must happen before the ticks, since the request would come during them.
        EndYearPanel::Instance().onShowRequested.block(!show);
        const int now = TimeController::Year();
        // The year is read before the loop and the clock ticked until it differs, so the helper
        // stops on the first tick of the new year, wherever in the old one it began.
        while (TimeController::Year() == now)
            TimeController::Instance().Tick();
        // The panel is a single shared instance, so a block left on would also silence the
        // year-end screen for whatever runs next.
        EndYearPanel::Instance().onShowRequested.block(false);
    }
    static void AddAnalysis(const std::string& title)
    {
        // Genres and themes come from the loaded game data, so the titles and icons are real ones.
        // The first entry of each list must exist, as at(0) throws on an empty list; the second
        // wraps round to the first when there is only one.
        const std::vector<GameGenre>& genres = DataManager::GetGameGenres();
        const std::vector<GameTheme>& themes = DataManager::GetGameThemes();
        const GameGenre& first = genres.at(0);
        const GameGenre& second = genres.at(1 % genres.size());
        Reports::GameAnalysisReport report;
        report.gameTitle = title;
        // The last flag decides whether the pair shows its importance. Here it is false, so the
        // circle reports -1 although 85 is stored; the genre and aspect pair below sets it and
        // reports its 45.
        report.combos.emplace_back(
            themes.at(0).titleKey, "theme." + themes.at(0).key, first.titleKey, first.iconKey, 85, true, true, false);
        report.combos.emplace_back(first.titleKey, first.iconKey, "gameplay", "icon.gameplay", 45, true, true, true);
        report.combos.emplace_back(themes.at(1 % themes.size()).titleKey, "theme." + themes.at(1 % themes.size()).key,
            second.titleKey, second.iconKey, 30, true, true, false);
        Reports::AddGameAnalysisReport(report);
    }
    static void AddCollection()
    {
        LongDictionary revenues;
        IntDictionary points;
        std::int64_t money = 2'345'678;
        // At most three rivals are taken, each earning half of the one before: 2,345,678, then
        // 1,172,839, then 586,419.
        for (const Company& company : CompaniesController::GetCompanies()) {
            if (revenues.Count() == 3)
                break;
            revenues.Set(company.key, money);
            points.Set(company.key, 12);
            money /= 2;
        }
        // This key belongs to no company on the market and gets no points, so the view has to draw
        // a row from the revenue alone. With three rivals that makes four rows.
        revenues.Set("vanished_studio", 5'500);
        Reports::AddCompanyIncomeReport("1996 Q2", revenues, points);
    }
    /// A later game of a long career.
    static void PlayWithGamesLater(int i)
    {
        // The index runs from 0 to 7; a higher one throws. That range also keeps the month to one
        // digit behind the fixed zero: 0 gives 10.01.1997 and 7 gives 10.08.2011.
        const std::vector<std::string> titles { "Lantern Keep", "Orbit Courier", "Tide Pools 2", "Harbour Lights",
            "Quarry Kings", "Tide Pools 3", "Gull Rock Racing", "Ember Run Deluxe" };
        Game game;
        game.title = titles.at(static_cast<std::size_t>(i));
        game.releaseDate = "10.0" + std::to_string(1 + i) + "." + std::to_string(1997 + 2 * i);
        game.rating = 6.2F + 0.35F * static_cast<float>(i);
        CompanyDataController::AddGame(game);
    }
    void OpenFromLauncher()
    {
        // This click lands on the desktop and brings up the launcher ring. The ring needs its time
        // to open before an app on it can be tapped.
        ClickAt({ 960, 500 });
        Advance(1.5);
        ASSERT_NE(Find("launcherRing"), nullptr);
        // The tap target is named by the app's index, so it is looked up by key and the test does
        // not depend on the app's place in the ring.
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Reports")));
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsMain"); }, 3));
        Advance(1);
    }
    // The same button steps back from a graph to its report, from a report to the lists, and from
    // the lists out of the app, so the number of calls must match the depth reached.
    void Back()
    {
        Click("pageClose");
        Advance(0.6);
    }
};

TEST_F(ReportsJourney, TheYearsAnalysesAndCollectionsOpenTheirViewsAndCloseStepsBack)
{
    PlayWithGames(3);
    // The year-end screen is held back so that it does not stand over the desktop when the
    // launcher is clicked.
    BookAndPlayYear(0, false);
    AddAnalysis("Tide Pools");
    AddAnalysis("Gull Rock");
    AddCollection();
    OpenFromLauncher();
    EXPECT_TRUE(TimeController::IsPaused());

    // The newest of each list stands first.
    EXPECT_EQ(Get("reportsYear_0")->property("text").toString(), "1995");
    EXPECT_EQ(Get("reportsAnalysis_0")->property("text").toString(), "Gull Rock");
    EXPECT_NE(Find("reportsCollection_0"), nullptr);

    Click("reportsYear_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsYearReport"); }, 2));
    // The lines are read from the markup property, where the best-selling game comes first with
    // the money it earned, not the copies sold.
    const QString lines = Get("reportsIncomeLines")->property("markup").toString();
    EXPECT_TRUE(lines.startsWith("• Tide Pools: +2,400,000$")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("• Loans: +800,000$")) << "other income shows under its name";
    EXPECT_TRUE(Text("reportsBalance").contains("$ -> "));
    EXPECT_FALSE(Shown("reportsMain"));

    // A graph fills the app and steps back to the year.
    Click("reportsExpensesFullScreen");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsFullGraph"); }, 2));
    // There must be at least one column for each month of the year; more are allowed.
    EXPECT_EQ(FindAll("chartColumn").size() >= 12, true);
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsYearReport"); }, 2));
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsMain"); }, 2));

    // Newest first puts Gull Rock at index 0, so index 1 opens the older analysis, Tide Pools.
    Click("reportsAnalysis_1");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsAnalysis"); }, 2));
    EXPECT_LE(Get("reportsAnalysis")->width(), 1200) << "the analysis keeps its own width, not the whole page's";
    EXPECT_EQ(FindAll("reportsPair").size(), 3);
    const QList<QQuickItem*> circles = FindAll("reportsPairCircle");
    ASSERT_EQ(circles.size(), 3);
    EXPECT_EQ(circles[0]->property("importance").toInt(), -1);
    EXPECT_EQ(circles[1]->property("importance").toInt(), 45) << "a genre and its aspect show an importance";
    Back();

    Click("reportsCollection_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsCollection"); }, 2));
    EXPECT_LE(Get("reportsCollection")->width(), 1100) << "the collection keeps its own width, not the whole page's";
    EXPECT_EQ(FindAll("companyRevenueRow").size(), 4) << "a company gone from the market keeps its row";
    // The first step leaves the collection for the lists, the second closes the app.
    Back();
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return !AppsManager::AppOpened(); }, 2));
}

// Titles count down as analyses are added: the first added is Tide Pools 200 and the last Tide
// Pools 1. With the newest on top, index 199 is therefore the oldest, Tide Pools 200.
TEST_F(ReportsJourney, AlongListBuildsTheButtonsNearSightAndTheLastOpensOnceScrolledTo)
{
    PlayWithGames(3);
    for (int i = 0; i < 200; ++i)
        AddAnalysis("Tide Pools " + std::to_string(200 - i));
    TimeController::Instance().Tick();
    Advance(0.2);
    OpenFromLauncher();

    // Find returns null for a button that has not been built, so this counts the built ones. The
    // lower bound guards against a list that built nothing, which would pass the upper bound by
    // itself.
    int built = 0;
    for (int i = 0; i < 200; ++i)
        built += Find(QStringLiteral("reportsAnalysis_%1").arg(i)) != nullptr ? 1 : 0;
    EXPECT_GT(built, 0);
    EXPECT_LT(built, 120) << "the buttons far out of sight wait";
    EXPECT_EQ(Find("reportsAnalysis_199"), nullptr);

    // The bottom of the lists: the oldest analysis is built once it shows, and opens.
    QQuickItem* lists = Get("reportsListsScroll");
    // The furthest scroll position is the content height less the visible height: 9,000 of content
    // in a view of 800 stops at 8,200. The heights are read at run time, so the window size does
    // not matter.
    lists->setProperty("contentY", lists->property("contentHeight").toReal() - lists->height());
    Advance(0.3);
    QQuickItem* last = Get("reportsAnalysis_199");
    EXPECT_EQ(last->property("text").toString(), "Tide Pools 200");
    EXPECT_EQ(Find("reportsAnalysis_0"), nullptr) << "the buttons scrolled far away are let go";
    Click("reportsAnalysis_199");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsAnalysis"); }, 2));
    EXPECT_EQ(FindAll("reportsPair").size(), 3);
}

TEST_F(ReportsJourney, TheYearEndFlipsTheChangedDigitsAndReadsTheReportOverItself)
{
    PlayWithGames(3);
    BookAndPlayYear(0, true);
    ASSERT_TRUE(AdvanceUntil([&] { return EndYearShown(); }, 5));
    EXPECT_TRUE(TimeController::IsPaused());
    // The digits are checked before the results are awaited. Of 1995 and 1996 the first three
    // digits agree, so only index 3 may flip.
    const QList<QQuickItem*> digits = FindAll("endYearDigit");
    ASSERT_EQ(digits.size(), 4);
    EXPECT_FALSE(digits[0]->property("flips").toBool());
    EXPECT_TRUE(digits[3]->property("flips").toBool()) << "1995 to 1996 moves only the last";

    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearResults") && Shown("endYearReport"); }, 10));
    const QString summary = Get("endYearText")->property("markup").toString();
    EXPECT_TRUE(summary.contains("1995")) << summary.toStdString();
    // The stored months are summed first, so a wrong total in the books can be told apart from a
    // wrong text on the screen.
    std::int64_t income = 0;
    for (const std::int64_t month : Reports::GetLastYearReport().income)
        income += month;
    EXPECT_EQ(income, 5'050'000);
    EXPECT_TRUE(summary.contains("5,050,000")) << "the year's income in whole thousands";

    Click("endYearReport");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsYearReport"); }, 3));
    EXPECT_EQ(AppsManager::OpenedApp(), "Reports");
    Back();
    // The results must be up again as well as the app closed, since the report was opened over the
    // year-end screen and not from the launcher.
    ASSERT_TRUE(AdvanceUntil([&] { return !AppsManager::AppOpened() && Shown("endYearResults"); }, 3));
    EXPECT_TRUE(EndYearShown()) << "closing the report returns to the year-end screen";

    Click("endYearClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("endYearGround") == nullptr; }, 5));
    // The ground being gone is not enough: a panel still counted as an overlay would outlast the
    // screen it belonged to.
    EXPECT_EQ(UIController::Instance().OverlayPanelsCount(), 0u);
}

// No game is released here, and that is what keeps the reports app locked. The year is ticked
// through by hand with the year-end signal left open.
TEST_F(ReportsJourney, ANewCompanyFindsTheReportsLockedAndTheYearEndWithoutAReportButton)
{
    ASSERT_TRUE(EnterNewGame(1));
    const int now = TimeController::Year();
    while (TimeController::Year() == now)
        TimeController::Instance().Tick();
    ASSERT_TRUE(AdvanceUntil([&] { return EndYearShown(); }, 5));
    // The close button is awaited first, so the missing report button is judged once the screen
    // has finished and not merely too early.
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearClose"); }, 10));
    EXPECT_EQ(Find("endYearReport"), nullptr) << "there is no report to read while the app is locked";
    Click("endYearClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("endYearGround") == nullptr; }, 5));
}

/// The reports app and the year-end screen of a long career and of a new company, into the folder
/// BRANNOCH_SCREENSHOTS names.
class ReportsScreenshots : public ScreenshotJourney<ReportsJourney> { };

/// Twenty years of books and the statistics that go with them, written into the slot between two visits.
void WriteLongCareer()
{
    // The order is oldest to newest, and the indices below rely on it: index 9 is the latest game.
    const std::vector<std::string> titles { "Tide Pools", "Gull Rock", "Ember Run", "Saltmarsh Stories", "Lantern Keep",
        "Orbit Courier", "Tide Pools 2", "Harbour Lights", "Quarry Kings", "Tide Pools 3" };
    Reports::SaveData books;
    std::int64_t balance = 1'000'000;
    for (int year = 1995; year <= 2014; ++year) {
        const int age = year - 1995;
        Reports::YearReport report;
        report.year = year;
        report.startBalance = balance;
        for (int month = 0; month < 12; ++month) {
            // Amounts grow with the company's age. In 1995 the months add up to 7,590,000 of
            // income and 3,720,000 of expenses; in 1996 both double.
            report.income[month] = (400'000 + 90'000 * (month % 7)) * (age + 1);
            report.expenses[month] = (250'000 + 60'000 * (month % 3)) * (age + 1);
            report.copiesSold[month] = 9'000 * (age + 1) + 700 * month;
        }
        std::int64_t sales = 0;
        for (const std::int64_t money : report.income)
            sales += money;
        // Every fourth year, from 1995 on, takes a loan. The monthly income already contains it,
        // so it is taken out of the sales before they are shared among the games.
        const std::int64_t loans = age % 4 == 0 ? 600'000 : 0;
        sales -= loans;
        // A new title joins every two years, up to the last in the list: only the first in 1995
        // and 1996, two in 1997, and the tenth from 2013.
        const std::size_t newest = std::min<std::size_t>(titles.size() - 1, static_cast<std::size_t>(age / 2));
        const std::int64_t shares[] = { 48, 26, 14, 8, 4 };
        std::int64_t booked = 0;
        for (std::size_t i = 0; i < 5 && i <= newest; ++i) {
            // The last game in the loop takes whatever is left, so the shares add up to the sales
            // exactly. In 1997 two games share 22,770,000: the newer gets 48 percent, 10,929,600,
            // and the older the remaining 11,840,400. In 1995 the single title takes everything.
            const std::int64_t money = i == 4 || i == newest ? sales - booked : sales * shares[i] / 100;
            report.incomeGames.Set(titles[newest - i], money);
            booked += money;
        }
        if (loans > 0)
            report.incomeOther.Set("debts", loans);
        std::int64_t spent = 0;
        for (const std::int64_t money : report.expenses)
            spent += money;
        report.expensesCategories.Set("salary", spent * 45 / 100);
        report.expensesCategories.Set("development", spent * 25 / 100);
        report.expensesCategories.Set("marketing", spent * 15 / 100);
        report.expensesCategories.Set("office", spent * 10 / 100);
        // The four categories above make 95 percent, and research takes the rest. For 1995 that is
        // 186,000 of 3,720,000.
        report.expensesCategories.Set("researching", spent - spent * 95 / 100);
        // The loan, taken out of the sales above, is added back here, so the balance moves by the
        // full income less the expenses: 1,000,000 becomes 4,870,000 after 1995, which is also
        // where 1996 starts.
        balance += sales + loans - spent;
        // The slot is reopened on 28 December 2014, so that year has no closing balance yet.
        report.endBalance = year == 2014 ? 0 : balance;
        books.yearReports.push_back(report);
    }
    SavesController::SetFile(Reports::FileKey, RecordJson::ToText(books));

    StatisticsController::StatisticsData statistics;
    statistics.minutesInGame = 3'725;
    statistics.totalEarned = 412'000'000;
    statistics.totalSpent = 268'000'000;
    statistics.totalBugsFixed = 18'420;
    statistics.awardsWon = 7;
    // Fills sixteen slots with a rising line that has a bump every three steps. A base of
    // 5,000,000 and a step of 4,000,000 give 5, 11, 17, 17 and 23 million. Prices, fans and total
    // earnings pass true and end on a zero slot; revenue, expenses and copies keep their last
    // value.
    const auto series = [](std::vector<std::int64_t>& slots, std::int64_t base, std::int64_t step, bool sample) {
        slots.clear();
        for (int i = 0; i < 16; ++i)
            slots.push_back(base + step * i + (i % 3) * step / 2);
        if (sample)
            slots.back() = 0;
    };
    series(statistics.weeklyCompanyPrice, 90'000'000, 800'000, true);
    series(statistics.weeklyRevenue, 900'000, 60'000, false);
    series(statistics.weeklyExpenses, 700'000, 30'000, false);
    series(statistics.weeklyCopiesSold, 40'000, 2'000, false);
    series(statistics.weeklyFansNumber, 2'000'000, 20'000, true);
    series(statistics.weeklyTotalEarned, 380'000'000, 2'000'000, true);
    series(statistics.monthlyCompanyPrice, 70'000'000, 1'500'000, true);
    series(statistics.monthlyRevenue, 3'500'000, 250'000, false);
    series(statistics.monthlyExpenses, 2'900'000, 120'000, false);
    series(statistics.monthlyCopiesSold, 150'000, 9'000, false);
    series(statistics.monthlyFansNumber, 1'600'000, 40'000, true);
    series(statistics.monthlyTotalEarned, 330'000'000, 5'000'000, true);
    series(statistics.yearlyCompanyPrice, 2'000'000, 6'000'000, true);
    series(statistics.yearlyRevenue, 5'000'000, 4'000'000, false);
    series(statistics.yearlyExpenses, 4'000'000, 3'000'000, false);
    series(statistics.yearlyCopiesSold, 100'000, 120'000, false);
    series(statistics.yearlyFansNumber, 10'000, 130'000, true);
    series(statistics.yearlyTotalEarned, 5'000'000, 27'000'000, true);
    // The thirty daily entries must exist before the loop below writes into them by index.
    statistics.monthlyIncomeGames.assign(30, LongDictionary {});
    statistics.monthlyIncomeOther.assign(30, LongDictionary {});
    statistics.monthlyCopiesCategories.assign(30, LongDictionary {});
    statistics.monthlyExpensesCategories.assign(30, LongDictionary {});
    for (int day = 0; day < 30; ++day) {
        const std::int64_t shares[] = { 61'000, 33'000, 19'000, 7'000, 2'500 };
        for (std::size_t i = 0; i < 5; ++i) {
            // The five latest titles sell, newest best, and each earns 300 more a day: the first
            // goes from 61,000 on day 0 to 69,700 on day 29.
            statistics.monthlyIncomeGames[day].Set(titles[9 - i], shares[i] + 300 * day);
            statistics.monthlyCopiesCategories[day].Set(titles[9 - i], shares[i] / 20);
        }
        statistics.monthlyExpensesCategories[day].Set("marketing", 14'000);
        statistics.monthlyExpensesCategories[day].Set("development", 22'000);
        statistics.monthlyExpensesCategories[day].Set("games_maintenance", 3'500);
    }
    // One-off sums fall on single days and stand out against the even daily amounts.
    statistics.monthlyIncomeOther[3].Set("awards", 250'000);
    statistics.monthlyExpensesCategories[0].Set("salary", 610'000);
    statistics.monthlyExpensesCategories[0].Set("office", 95'000);
    SavesController::SetFile(StatisticsController::FileKey, RecordJson::ToText(statistics));

    TimeController::SaveData date;
    date.day = 28;
    date.month = 12;
    date.year = 2014;
    date.startYear = 1995;
    // Nineteen years of 365 days and the 361 days before 28 December make 7,296, in step with the
    // date and start year above.
    date.totalDays = 19 * 365 + 361;
    date.timeScaleMultiplier = 1;
    SavesController::SetFile("time_data", RecordJson::ToText(date));

    // The balance where the books leave it, less this year's last days.
    auto finances = RecordJson::FromText<FinancesController::SaveData>(
        SavesController::GetFile(FinancesController::FileKey, "{}"));
    finances.balance = balance;
    finances.fans = 2'310'000;
    SavesController::SetFile(FinancesController::FileKey, RecordJson::ToText(finances));
}

TEST_F(ReportsScreenshots, LongCareer)
{
    PlayWithGames(4);
    for (int i = 0; i < 8; ++i)
        PlayWithGamesLater(i);
    // Two releases of the last year.
    for (const char* title : { "Lantern Keep II", "Orbit Courier Online" }) {
        Game game;
        game.title = title;
        game.releaseDate = "14.05.2014";
        game.rating = 8.4F;
        CompanyDataController::AddGame(game);
    }
    // The slot is rewritten while the main menu is up, between leaving the game and entering it
    // again. The transition overlay must be gone first, so that the click on the play button
    // reaches it.
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    WriteLongCareer();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    Advance(1);
    // Proves that the scene took up the written date; the loop below would otherwise end at once
    // and the shots show the wrong year.
    ASSERT_EQ(TimeController::Year(), 2014);
    // The file written for the reports holds year reports only, so the analyses and the collection
    // are added once the scene is up again.
    AddAnalysis("Tide Pools 3");
    AddAnalysis("Harbour Lights");
    AddCollection();
    while (TimeController::Year() == 2014)
        TimeController::Instance().Tick();
    ASSERT_TRUE(AdvanceUntil([&] { return EndYearShown(); }, 5));
    // The two pauses are timed to the animation: one shot 2.2 seconds after the ground appears,
    // the next 1.2 seconds later. Changing the flip's timing means changing these.
    Advance(2.2);
    Shoot("reports-year-end-flipping");
    Advance(1.2);
    Shoot("reports-year-end-flip");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearReport"); }, 10));
    Shoot("reports-year-end-results");
    Click("endYearReport");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsYearReport"); }, 3));
    Advance(0.5);
    Shoot("reports-year-report");
    Click("reportsIncomeFullScreen");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsFullGraph"); }, 2));
    Advance(0.5);
    Shoot("reports-full-graph");
    // From the graph to the report, then from the report to the year-end screen it was opened
    // over.
    Back();
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearResults"); }, 3));
    Click("endYearClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("endYearGround") == nullptr; }, 5));
    Advance(1);
    OpenFromLauncher();
    Advance(1);
    Shoot("reports-main");
    // The analyses and collections stand below twenty years of reports.
    QQuickItem* lists = Get("reportsListsScroll");
    lists->setProperty("contentY", lists->property("contentHeight").toReal() - lists->height());
    Advance(0.3);
    Shoot("reports-main-lists");
    Click("reportsAnalysis_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsAnalysis"); }, 2));
    Advance(0.5);
    Shoot("reports-analysis");
    Back();
    Click("reportsCollection_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsCollection"); }, 2));
    Advance(0.5);
    Shoot("reports-collection");
}

TEST_F(ReportsScreenshots, NewCompany)
{
    PlayWithGames(1);
    TimeController::Instance().Tick();
    Advance(0.5);
    // One game out and the first hundred days behind.
    for (int day = 0; day < 120; ++day)
        TimeController::Instance().Tick();
    OpenFromLauncher();
    Shoot("reports-main-new");
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return !AppsManager::AppOpened(); }, 2));
    EndYearPanel::Instance().onShowRequested.block(false);
    const int now = TimeController::Year();
    while (TimeController::Year() == now)
        TimeController::Instance().Tick();
    ASSERT_TRUE(AdvanceUntil([&] { return EndYearShown(); }, 5));
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearClose"); }, 10));
    Advance(0.5);
    Shoot("reports-year-end-new");
    // The button exists here because one game is out, unlike for a company that has released
    // nothing.
    Click("endYearReport");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsYearReport"); }, 3));
    Advance(0.5);
    Shoot("reports-year-report-new");
}

} // namespace
} // namespace brannoch::testing
