/*
 * Drives the marketing app through its on-screen controls and checks the controllers behind it:
 * announcing a project, refusing an announcement the balance cannot cover, buying a channel
 * upgrade, and following a notification to the project's page. Each test first founds a company
 * and unlocks the app with PlayWithMarketing, and the tests about a project then call StartGame
 * before they open the app or start a preparation. Clicks go in through the interface, while
 * results are read from both the labels and the static controllers. Game days are passed by
 * calling DailyUpdate directly, and Advance gives the interface time to react between clicks.
 */
#include "journeys/Journey.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/scenes/ScenesController.h"
#include "interface/desktop/App.h"
#include "interface/desktop/AppsManager.h"
#include "interface/hud/UIController.h"
#include "market/marketing/MarketingController.h"
#include "studio/research/Researches.h"

namespace brannoch::testing {
namespace {

// The fixture holds no data of its own: what its helpers set up lives in the static controllers,
// so the order in which a test calls them matters.
class MarketingJourney : public Journey {
protected:
    void PlayWithMarketing()
    {
        PlayNewCompany();
        Advance(0.5);
        // The pointer is checked before the next line dereferences it. A failed ASSERT leaves this
        // helper alone; the test that called it runs on.
        ASSERT_NE(AppsManager::GetApp("Marketing"), nullptr);
        EXPECT_FALSE(AppsManager::GetApp("Marketing")->IsUnlocked()) << "locked until its research is done";
        Researches::Instance().ResearchNextLevel(MarketingController::ResearchKey);
        // The research is followed by a daily update run by hand, and the unlock is checked after
        // both, so no game day has to pass on the clock.
        MarketingController::Instance().DailyUpdate();
        ASSERT_TRUE(MarketingController::IsAppUnlocked());
        Advance(0.5);
        EXPECT_TRUE(AppsManager::GetApp("Marketing")->IsUnlocked()) << "the launcher offers it at once";
    }
    void StartGame(std::int32_t stage)
    {
        Game game;
        game.title = "Lantern Tide";
        CompanyDataController::SetGameProject(game);
        // The stage is written on the project fetched back from the controller, since `game` is
        // just the local value handed to it.
        CompanyDataController::GetCurrentProject()->stage = stage;
    }
    QString Text(const QString& name) { return Get(name)->property("text").toString(); }
};

TEST_F(MarketingJourney, AnAnnouncementIsPaidOnceAndGivesItsHypeOnce)
{
    PlayWithMarketing();
    StartGame(1);
    ASSERT_TRUE(AppsManager::OpenApp("Marketing"));
    Advance(1);
    EXPECT_EQ(Text("marketingProjectHype"), "Not announced");
    Click("marketingOpenProject");
    Advance(0.6);
    // Taken right before the clicks, so the difference checked below is the price of the
    // announcement alone.
    const std::int64_t balance = FinancesController::Balance();
    // Two quick clicks on the preparation: the second finds the page preparing and pays nothing.
    Click("marketingStartPreparation");
    // The page may already have swapped the button away, so the second click is sent just when the
    // button can still be found.
    if (Find("marketingStartPreparation"))
        Click("marketingStartPreparation");
    Advance(0.6);
    // One payment of 100'000 is expected; a second one would leave the balance 200'000 lower.
    EXPECT_EQ(FinancesController::Balance(), balance - 100'000);
    EXPECT_TRUE(MarketingController::CheckCurrentProjectAnnouncementPreparing());
    EXPECT_EQ(Text("marketingPreparationText"), "Preparing the announcement (days left: 10)...");

    // Ten updates use up the ten days the label has just shown, which brings up the announcement
    // button.
    for (int day = 0; day < 10; ++day)
        MarketingController::Instance().DailyUpdate();
    Advance(0.6);
    Click("marketingMakeAnnouncement");
    Advance(0.1);
    // The same double click again: the hype of 3 below shows that the announcement counted once.
    if (Find("marketingMakeAnnouncement"))
        Click("marketingMakeAnnouncement");
    Advance(0.6);
    EXPECT_EQ(MarketingController::GetCurrentProjectHype(), 3);
    EXPECT_EQ(Text("marketingHypeText"), "3%");
    EXPECT_NE(Find("marketingFunding_magazines"), nullptr) << "the budgets show once the project is announced";
    EXPECT_EQ(Find("marketingFunding_television"), nullptr) << "a locked channel has no slider";

    Click("pageClose");
    Advance(0.6);
    EXPECT_EQ(Text("marketingProjectHype"), "Hype: 3%");
}

TEST_F(MarketingJourney, AnAnnouncementTheBalanceCannotPayIsRefused)
{
    PlayWithMarketing();
    StartGame(1);
    // Leaves exactly 99'999, one short of the price: a balance of 500'000, say, would lose
    // 400'001.
    FinancesController::RemoveMoney(
        FinancesController::Balance() - 99'999, FinancesController::ExpenseType::DevelopmentTools);
    ASSERT_TRUE(AppsManager::OpenApp("Marketing"));
    Advance(1);
    Click("marketingOpenProject");
    Advance(0.6);
    Click("marketingStartPreparation");
    Advance(0.6);
    EXPECT_EQ(FinancesController::Balance(), 99'999);
    EXPECT_FALSE(MarketingController::CheckCurrentProjectAnnouncementPreparing());
}

TEST_F(MarketingJourney, AnUpgradeTakesTwoClicksAndAnUnlockShowsTheChannelsSlider)
{
    PlayWithMarketing();
    // Points and money are raised beforehand, so the levels checked below hinge on the clicks and
    // not on a short balance.
    Researches::AddResearchPoints(1'000);
    FinancesController::AddMoney(5'000'000, FinancesController::IncomeType::DevelopmentTools);
    ASSERT_TRUE(AppsManager::OpenApp("Marketing"));
    Advance(1);
    Click("marketingOpenUpgrades");
    Advance(0.6);
    const auto& television = MarketingController::GetMarketingType("television");
    Click("marketingUpgrade_television");
    Advance(0.1);
    // Level -1 stands for a channel still locked and 0 for one just unlocked, which is when its
    // slider appears.
    EXPECT_EQ(MarketingController::GetUpgradeLevel(television), -1) << "the first click only arms";
    Click("marketingUpgrade_television");
    Advance(0.4);
    EXPECT_EQ(MarketingController::GetUpgradeLevel(television), 0);
    // This click arms the button again. The 2.5 s that follow outlast the arming, so the next
    // click arms instead of buying and the level stays at 0; the 0.1 s gap further up was short
    // enough to buy.
    Click("marketingUpgrade_television");
    Advance(2.5);
    Click("marketingUpgrade_television");
    Advance(0.4);
    EXPECT_EQ(MarketingController::GetUpgradeLevel(television), 0) << "a click 2 s after the first only arms again";

    Click("pageClose");
    Advance(0.6);
    // StartGame is not called in this test, so the slider is looked for on the on-sale page
    // instead of a project's page.
    Click("marketingOpenOnSale");
    Advance(0.6);
    EXPECT_NE(Find("marketingFunding_television"), nullptr);
}

TEST_F(MarketingJourney, TheFinishedPreparationsNotificationOpensTheProjectsPage)
{
    PlayWithMarketing();
    StartGame(1);
    // Started with 1 and 0, the preparation is done after a single DailyUpdate, where the one
    // started by the button in the first test took ten.
    ASSERT_TRUE(MarketingController::StartProjectAnnouncementPreparation(1, 0));
    MarketingController::Instance().DailyUpdate();
    ASSERT_TRUE(MarketingController::CheckCurrentProjectAnnouncementPrepared());
    ASSERT_TRUE(AdvanceUntil(
        [&] { return UIController::Instance().NotificationText().find("Lantern Tide") != std::string::npos; }, 20));
    // The test never opens the app itself; the click on the notification has to do it.
    UIController::Instance().ClickNotification();
    Advance(1);
    EXPECT_EQ(AppsManager::OpenedApp(), "Marketing");
    EXPECT_NE(Find("marketingMakeAnnouncement"), nullptr) << "straight on the project's page";
    EXPECT_EQ(Find("marketingDashboard"), nullptr);
}

} // namespace
} // namespace brannoch::testing
