// The achievements app from the launcher: the list under its headings, an achievement collected in play whose
// notification opens the app on it, the sign-in and the game service's screens; and its pictures.
#include "journeys/DesktopJourney.h"

#include "chronicle/achievements/Achievements.h"
#include "core/company/CompanyDataController.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/App.h"
#include "interface/desktop/AppsManager.h"
#include "journeys/ScreenshotJourney.h"
#include "menu/CompanyCreationController.h"
#include "support/FakeGameService.h"

#include <QDir>
#include <QQuickWindow>
#include <QSize>
#include <QVariantMap>

namespace brannoch::testing {
namespace {

// Drives the achievements app through the real window with clicks and simulated time, with a fake
// game service in place of the platform's. The helpers open and close the app and wait until the
// screen has settled, so the tests can read item properties straight away.
class AchievementsJourney : public Journey {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<FakeGameService>();
        // Taken before the move, because ownership passes to GameService and the tests still need
        // to read the fake's counters.
        service = owned.get();
        GameService::Install(std::move(owned));
        // Runs after the install, so whatever the base set-up starts finds the fake already there.
        Journey::SetUp();
    }
    void TearDown() override
    {
        Journey::TearDown();
        // Removes the fake once the base has shut down, in reverse of SetUp; service must not be
        // used after this.
        GameService::Install(nullptr);
    }
    bool Shown(const QString& name)
    {
        QQuickItem* item = Find(name);
        // An item part way through a fade does not count: it must exist, be visible and be
        // practically opaque.
        return item && item->isVisible() && item->opacity() > 0.99;
    }
    QString Text(const QString& name) { return Get(name)->property("text").toString(); }
    bool AppOpen() { return AppsManager::OpenedApp() == Achievements::AppKey; }
    // Opens the launcher, taps the app's place in the ring and waits for the list. It returns void
    // because the ASSERT macros need that, and a failed one leaves this helper only, not the
    // calling test.
    void OpenFromLauncher()
    {
        ClickAt({ 960, 500 });
        Advance(1.5);
        ASSERT_NE(Find("launcherRing"), nullptr);
        Click(QStringLiteral("ringTap%1").arg(AppIndex(Achievements::AppKey)));
        // Both conditions are needed: the app can count as opened while its list is still fading
        // in.
        ASSERT_TRUE(AdvanceUntil([&] { return AppOpen() && Shown("achievementsList"); }, 3));
        Advance(0.5);
    }
    void CloseApp()
    {
        Click("pageClose");
        ASSERT_TRUE(AdvanceUntil([&] { return !AppOpen(); }, 3));
        Advance(0.3);
    }
    /// A studio a few years on: money, fans, games, a staged and a secret achievement under way.
    static void PlayACareer()
    {
        FinancesController::AddMoney(14'000'000, FinancesController::IncomeType::Game);
        FinancesController::SetFans(160'000);
        // Six games whose ratings climb from 6.5 to 9.0 and whose sales climb from 800,000 to
        // 3,050,000, so they reach different thresholds.
        for (int i = 0; i < 6; ++i) {
            Game game;
            game.title = "Harbour Lights " + std::to_string(i + 1);
            game.releaseDate = "01.06.1997";
            game.rating = 6.5f + static_cast<float>(i) * 0.5f;
            game.copiesSold = 800'000 + i * 450'000;
            CompanyDataController::AddGame(game);
            // Run by hand after each game, so progress is taken up step by step without ticking
            // the clock.
            Achievements::DailyUpdate();
        }
        // The present logo key and gradient are passed back in, so the studio gets a new name with
        // its old logo.
        CompanyDataController::ApplyCompanyRebranding("Korveld Games", 0, CompanyDataController::GetCompanyLogoKey(),
            CompanyDataController::GetCompanyLogoGradientData());
        Achievements::DailyUpdate();
    }

    FakeGameService* service = nullptr;
};

TEST_F(AchievementsJourney, TheListOpensFromTheLauncherAndACollectedOneFromItsNotification)
{
    ASSERT_TRUE(EnterNewGame(1));
    OpenFromLauncher();
    // Counted at run time, so new achievements do not break the headings expected below.
    // Percentages are whole-number divisions: with 30 definitions, two collected would read 200 /
    // 30 = 6%.
    const int definitions = static_cast<int>(Achievements::Instance().Definitions().size());
    EXPECT_EQ(Text("achievementsHeading"), QStringLiteral("Collected: 0 / %1 (0%)").arg(definitions));
    EXPECT_EQ(Text("achievementHeading0"), "Business and finances");
    EXPECT_EQ(Text("achievementTitle0"), "Money in the bank: 2,000,000$");
    EXPECT_EQ(Text("achievementProgress0"), "1m$ / 2m$");
    // Not signed in: the one way to the service is the sign-in.
    EXPECT_TRUE(Shown("achievementsSignIn"));
    EXPECT_FALSE(Shown("achievementsLeaderboards"));
    CloseApp();

    // The row above stood at 1m of 2m; another 1.2m takes the balance to about 2.2m, past that
    // stage and well short of the next at 10m.
    FinancesController::AddMoney(1'200'000, FinancesController::IncomeType::Game);
    // The new money is noticed when the day ticks over, and that brings up the notification.
    TimeController::Instance().Tick();
    ASSERT_TRUE(AdvanceUntil([&] { return Find("notificationBubble") != nullptr; }, 5));
    Advance(0.4);
    Click("notificationBubble");
    ASSERT_TRUE(AdvanceUntil([&] { return AppOpen() && Shown("achievementsList"); }, 3));
    Advance(0.5);
    // The money counts toward the balance and the lifetime earnings alike.
    EXPECT_EQ(
        Text("achievementsHeading"), QStringLiteral("Collected: 2 / %1 (%2%)").arg(definitions).arg(200 / definitions));
    EXPECT_EQ(Text("achievementTitle0"), "Money in the bank: 10,000,000$") << "the row moved on to the next stage";
    // The row now describes the second stage, and its first segment stays lit for the one already
    // collected.
    EXPECT_TRUE(Get("achievementRow0")
                    ->property("modelData")
                    .toMap()
                    .value("segments")
                    .toList()
                    .at(0)
                    .toMap()
                    .value("active")
                    .toBool());

    // Signing in offers the service's screens; the leaderboards button posts the scores first.
    Click("achievementsSignIn");
    Advance(0.4);
    EXPECT_TRUE(Shown("achievementsLeaderboards"));
    Click("achievementsLeaderboards");
    Click("achievementsServiceAchievements");
    Advance(0.3);
    EXPECT_EQ(service->leaderboardsShown, 1);
    EXPECT_EQ(service->achievementsShown, 1);
    EXPECT_EQ(service->scores.size(), 3u);
    CloseApp();
}

TEST_F(AchievementsJourney, ASandboxCompanyHasNoAchievementsButton)
{
    // Builds the save directly, because the sandbox flag has to be set before the company is
    // created.
    CompanyCreationController::NewCompany company;
    company.sandbox = true;
    ASSERT_TRUE(CompanyCreationController::CreateSave(company));
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    Advance(1);
    // The app is still registered, only locked. This check also protects the dereference that
    // follows.
    ASSERT_NE(AppsManager::GetApp(Achievements::AppKey), nullptr);
    EXPECT_FALSE(AppsManager::GetApp(Achievements::AppKey)->IsUnlocked());
    ClickAt({ 960, 500 });
    Advance(1.5);
    // The ring has to be open, or the missing button below would prove nothing.
    ASSERT_NE(Find("launcherRing"), nullptr);
    EXPECT_EQ(Find(QStringLiteral("ringTap%1").arg(AppIndex(Achievements::AppKey))), nullptr);
}

/// Pictures of the app on a new company and a few years on, into the folder BRANNOCH_SCREENSHOTS names.
class AchievementsScreenshots : public ScreenshotJourney<AchievementsJourney> { };

// Takes the empty state first, then closes the app while the career is played, so the second
// opening shows the list with the new progress.
TEST_F(AchievementsScreenshots, ANewCompanyAndAFewYearsOn)
{
    ASSERT_TRUE(EnterNewGame(1));
    OpenFromLauncher();
    Advance(1);
    Shoot("achievements-new");
    CloseApp();
    PlayACareer();
    OpenFromLauncher();
    Advance(1);
    Shoot("achievements-career");
    QQuickItem* list = Get("achievementsList");
    // Scrolls to the end: content 3000 high in a view of 800 would need an offset of 2200.
    list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
    Advance(0.5);
    Shoot("achievements-career-end");
    for (const QSize size : { QSize(1280, 720), QSize(2560, 1080) }) {
        Window()->resize(size);
        // The resize may take effect later than the call, so time is advanced until the content
        // has the new size; shooting earlier could catch the old layout.
        AdvanceUntil([&] { return Window()->contentItem()->size() == QSizeF(size); });
        Advance(0.3);
        // The size goes into the name, as in achievements-career-1280x720, so the pictures do not
        // overwrite each other.
        Shoot(QString("achievements-career-%1x%2").arg(size.width()).arg(size.height()));
    }
}

} // namespace
} // namespace brannoch::testing
