// The reports app from the launcher and from the year-end screen: the statistics panels, a closed year's books
// with its full-screen graph, a game analysis and a collection from bought rivals; and the year-end screen's flip,
// its summary and the report read over it.
#include "journeys/DesktopJourney.h"

#include "chronicle/reports/EndYearPanel.h"
#include "chronicle/reports/Reports.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "market/companies/CompaniesController.h"
#include "studio/research/Researches.h"

#include <QDir>
#include <QQuickItem>

namespace brannoch::testing {
namespace {

class ReportsJourney : public Journey {
protected:
    bool Shown(const QString& name)
    {
        QQuickItem* item = Find(name);
        return item && item->opacity() > 0.99;
    }
    QString Text(const QString& name) { return Get(name)->property("text").toString(); }
    bool EndYearShown()
    {
        QQuickItem* ground = Find("endYearGround");
        return ground != nullptr && ground->opacity() > 0.5;
    }

    /// A new company whose first games are out, so that the reports are open.
    void PlayWithGames(int games)
    {
        ASSERT_TRUE(EnterNewGame(1));
        const std::vector<std::string> titles { "Tide Pools", "Gull Rock", "Ember Run", "Saltmarsh Stories" };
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
        const std::int64_t scale = 1 + year;
        books.AddGameIncome(120'000 * scale, 2'400'000 * scale, "Tide Pools");
        books.AddGameIncome(60'000 * scale, 1'100'000 * scale, "Gull Rock");
        books.AddGameIncome(20'000 * scale, 600'000 * scale, "Ember Run");
        books.AddGameIncome(5'000 * scale, 150'000 * scale, "Saltmarsh Stories");
        FinancesController::AddMoney(800'000, FinancesController::IncomeType::Debts);
        FinancesController::RemoveMoney(300'000 * scale, FinancesController::ExpenseType::Marketing);
        FinancesController::RemoveMoney(90'000, FinancesController::ExpenseType::Researching);
        EndYearPanel::Instance().onShowRequested.block(!show);
        const int now = TimeController::Year();
        while (TimeController::Year() == now)
            TimeController::Instance().Tick();
        EndYearPanel::Instance().onShowRequested.block(false);
    }
    static void AddAnalysis(const std::string& title)
    {
        const std::vector<std::string> genres = DataManager::GetGenreKeys();
        const std::vector<std::string> themes = Researches::GetUnlockedThemes();
        Reports::GameAnalysisReport report;
        report.gameTitle = title;
        report.combos.emplace_back(genres.at(0), "genre." + genres.at(0), themes.at(0), "theme." + themes.at(0), 85,
            true, true, false);
        report.combos.emplace_back(
            genres.at(0), "genre." + genres.at(0), "gameplay", "icon.gameplay", 45, true, true, true);
        report.combos.emplace_back(genres.at(1 % genres.size()), "genre." + genres.at(1 % genres.size()),
            themes.at(1 % themes.size()), "theme." + themes.at(1 % themes.size()), 30, true, true, false);
        Reports::AddGameAnalysisReport(report);
    }
    static void AddCollection()
    {
        LongDictionary revenues;
        IntDictionary points;
        std::int64_t money = 2'345'678;
        for (const Company& company : CompaniesController::GetCompanies()) {
            if (revenues.Count() == 3)
                break;
            revenues.Set(company.key, money);
            points.Set(company.key, 12);
            money /= 2;
        }
        revenues.Set("vanished_studio", 5'500);
        Reports::AddCompanyIncomeReport("1996 Q2", revenues, points);
    }
    void OpenFromLauncher()
    {
        ClickAt({ 960, 500 });
        Advance(1.5);
        ASSERT_NE(Find("launcherRing"), nullptr);
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Reports")));
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsMain"); }, 3));
        Advance(1);
    }
    void Back()
    {
        Click("pageClose");
        Advance(0.6);
    }
};

TEST_F(ReportsJourney, TheYearsAnalysesAndCollectionsOpenTheirViewsAndCloseStepsBack)
{
    PlayWithGames(3);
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
    const QString lines = Get("reportsIncomeLines")->property("markup").toString();
    EXPECT_TRUE(lines.startsWith("• Tide Pools: +2,400,000$")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("• Loans: +800,000$")) << "other income shows under its name";
    EXPECT_TRUE(Text("reportsBalance").contains("$ -> "));
    EXPECT_FALSE(Shown("reportsMain"));

    // A graph fills the app and steps back to the year.
    Click("reportsExpensesFullScreen");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsFullGraph"); }, 2));
    EXPECT_EQ(FindAll("chartColumn").size() >= 12, true);
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsYearReport"); }, 2));
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsMain"); }, 2));

    Click("reportsAnalysis_1");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsAnalysis"); }, 2));
    EXPECT_EQ(FindAll("reportsPair").size(), 3);
    const QList<QQuickItem*> circles = FindAll("reportsPairCircle");
    ASSERT_EQ(circles.size(), 3);
    EXPECT_EQ(circles[0]->property("importance").toInt(), -1);
    EXPECT_EQ(circles[1]->property("importance").toInt(), 45) << "a genre and its aspect show an importance";
    Back();

    Click("reportsCollection_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsCollection"); }, 2));
    EXPECT_EQ(FindAll("companyRevenueRow").size(), 4) << "a company gone from the market keeps its row";
    Back();
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return !AppsManager::AppOpened(); }, 2));
}

TEST_F(ReportsJourney, TheYearEndFlipsTheChangedDigitsAndReadsTheReportOverItself)
{
    PlayWithGames(3);
    BookAndPlayYear(0, true);
    ASSERT_TRUE(AdvanceUntil([&] { return EndYearShown(); }, 5));
    EXPECT_TRUE(TimeController::IsPaused());
    const QList<QQuickItem*> digits = FindAll("endYearDigit");
    ASSERT_EQ(digits.size(), 4);
    EXPECT_FALSE(digits[0]->property("flips").toBool());
    EXPECT_TRUE(digits[3]->property("flips").toBool()) << "1995 to 1996 moves only the last";

    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearResults") && Shown("endYearReport"); }, 10));
    const QString summary = Get("endYearText")->property("markup").toString();
    EXPECT_TRUE(summary.contains("1995")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("4,260,000")) << "the year's income in whole thousands";

    Click("endYearReport");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsYearReport"); }, 3));
    EXPECT_EQ(AppsManager::OpenedApp(), "Reports");
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return !AppsManager::AppOpened() && Shown("endYearResults"); }, 3));
    EXPECT_TRUE(EndYearShown()) << "closing the report returns to the year-end screen";

    Click("endYearClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("endYearGround") == nullptr; }, 5));
    EXPECT_FALSE(TimeController::IsPaused());
}

TEST_F(ReportsJourney, ANewCompanyFindsTheReportsLockedAndTheYearEndWithoutAReportButton)
{
    ASSERT_TRUE(EnterNewGame(1));
    const int now = TimeController::Year();
    while (TimeController::Year() == now)
        TimeController::Instance().Tick();
    ASSERT_TRUE(AdvanceUntil([&] { return EndYearShown(); }, 5));
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearClose"); }, 10));
    EXPECT_EQ(Find("endYearReport"), nullptr) << "there is no report to read while the app is locked";
    Click("endYearClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("endYearGround") == nullptr; }, 5));
}

/// The reports app and the year-end screen of a long career and of a new company, into the folder
/// BRANNOCH_SCREENSHOTS names.
class ReportsScreenshots : public ReportsJourney {
protected:
    void SetUp() override
    {
        _folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
        if (_folder.isEmpty())
            GTEST_SKIP() << "set BRANNOCH_SCREENSHOTS to a folder";
        QDir().mkpath(_folder);
        ReportsJourney::SetUp();
    }
    void Shot(const QString& name) { Screenshot(_folder + "/" + name + ".png"); }

    QString _folder;
};

TEST_F(ReportsScreenshots, LongCareer)
{
    PlayWithGames(4);
    for (int year = 0; year < 19; ++year)
        BookAndPlayYear(year, false);
    AddAnalysis("Tide Pools");
    AddAnalysis("Saltmarsh Stories");
    AddCollection();
    BookAndPlayYear(19, true);
    ASSERT_TRUE(AdvanceUntil([&] { return EndYearShown(); }, 5));
    Advance(2.2);
    Shot("reports-year-end-flip");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearReport"); }, 10));
    Shot("reports-year-end-results");
    Click("endYearReport");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsYearReport"); }, 3));
    Advance(0.5);
    Shot("reports-year-report");
    Click("reportsIncomeFullScreen");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsFullGraph"); }, 2));
    Advance(0.5);
    Shot("reports-full-graph");
    Back();
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearResults"); }, 3));
    Click("endYearClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("endYearGround") == nullptr; }, 5));
    Advance(1);
    OpenFromLauncher();
    Advance(1);
    Shot("reports-main");
    Click("reportsAnalysis_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsAnalysis"); }, 2));
    Advance(0.5);
    Shot("reports-analysis");
    Back();
    Click("reportsCollection_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsCollection"); }, 2));
    Advance(0.5);
    Shot("reports-collection");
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
    Shot("reports-main-new");
    Back();
    ASSERT_TRUE(AdvanceUntil([&] { return !AppsManager::AppOpened(); }, 2));
    EndYearPanel::Instance().onShowRequested.block(false);
    const int now = TimeController::Year();
    while (TimeController::Year() == now)
        TimeController::Instance().Tick();
    ASSERT_TRUE(AdvanceUntil([&] { return EndYearShown(); }, 5));
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("endYearClose"); }, 10));
    Advance(0.5);
    Shot("reports-year-end-new");
    Click("endYearReport");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("reportsYearReport"); }, 3));
    Advance(0.5);
    Shot("reports-year-report-new");
}

} // namespace
} // namespace brannoch::testing
