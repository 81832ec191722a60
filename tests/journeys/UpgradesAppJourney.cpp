/*
 * Plays the upgrades app through its interface: items are found by name, pressed and held, time is
 * stepped on by hand, and the effect is read back from the game's controllers. One test goes from
 * the locked app through buying and selling an office to investing research points by holding a
 * button. The other checks that the lock text follows the balance once a day is over.
 */
#include "journeys/HudJourney.h"

#include "core/finances/FinancesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"
#include "studio/ui/upgrades/UpgradesAppScreen.h"
#include "studio/upgrades/Upgrades.h"

#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {
namespace {

class UpgradesAppJourney : public HudJourney {
protected:
    void OpenUpgrades()
    {
        ASSERT_TRUE(AppsManager::OpenApp("Upgrades"));
        Advance(0.8);
        ASSERT_NE(Find("upgradesApp"), nullptr);
    }
};

TEST_F(UpgradesAppJourney, ItOpensLockedAndAfterFiveMillionSellsOnlyOnTheSecondPress)
{
    OpenUpgrades();
    EXPECT_NE(Find("upgradesLocked"), nullptr);
    EXPECT_EQ(Find("officesSection"), nullptr);
    AppsManager::CloseApp();
    Advance(0.6);

    // Twenty million clears the five million of the test's name and leaves money for the office
    // bought below.
    FinancesController::AddMoney(20000000, FinancesController::IncomeType::DevelopmentTools);
    Researches::AddResearchPoints(500);
    ASSERT_TRUE(Upgrades::Instance().UpgradesUnlocked());
    OpenUpgrades();
    ASSERT_NE(Find("officesSection"), nullptr);
    Click("officeBuy");
    Advance(0.3);
    ASSERT_EQ(OfficesController::GetOfficeLevel(), 1);

    // The button is gone after the purchase; back on the office just bought, it sells it.
    EXPECT_EQ(Find("officeBuy"), nullptr);
    Click("officeUp");
    Click("officeDown");
    Click("officeBuy");
    Click("officeUp"); // moving away disarms the sale
    Click("officeDown");
    // This is the first press since coming back to the office, so it only arms the sale again and
    // the level stays 1; the next press sells.
    Click("officeBuy");
    Advance(0.3);
    EXPECT_EQ(OfficesController::GetOfficeLevel(), 1) << "a disarmed sale needs its first press again";
    Click("officeBuy");
    Advance(0.3);
    EXPECT_EQ(OfficesController::GetOfficeLevel(), 0);

    Click("companyUpgradesTab");
    Advance(0.3);
    const std::int32_t points = Researches::GetResearchPoints();
    Hold("upgradeCard0Research", 1.0);
    EXPECT_LT(Researches::GetResearchPoints(), points) << "holding invests research points";
    const std::int32_t invested
        = Upgrades::Instance().GetSpecialResearchProgress("design_points").investedResearchPoints;
    // More than 2 points shows repeated ticks, not a single investment for the press.
    EXPECT_GT(invested, 2) << "the ticks go on while the button is held";
    Advance(1);
    EXPECT_EQ(Upgrades::Instance().GetSpecialResearchProgress("design_points").investedResearchPoints, invested)
        << "letting go ends the hold";
}

TEST_F(UpgradesAppJourney, MoneyEarnedDuringADayShowsOnceTheDayHasEnded)
{
    OpenUpgrades();
    auto* screen = Get("upgradesApp")->findChild<UpgradesAppScreen*>();
    ASSERT_NE(screen, nullptr);
    // Money comes in while a game day is under way, as the day's sales bring it.
    bool paid = false;
    sigc::connection pay = TimeController::Instance().dailyUpdateEndedEvent.connect([&] {
        // std::exchange returns the old value, so the first day end finds false and pays, and
        // later ones find true and do nothing.
        if (!std::exchange(paid, true))
            FinancesController::AddMoney(1234567, FinancesController::IncomeType::DevelopmentTools);
    });
    const QString before = screen->property("lockText").toString();
    TimeController::Instance().ClickTimeButton(TimeController::SpeedFast);
    ASSERT_TRUE(AdvanceUntil([&] { return paid; }, 5));
    TimeController::Instance().ClickTimeButton(TimeController::SpeedPause);
    // The handler refers to a local of this test, so it must not stay connected to the shared
    // controller once the test returns.
    pay.disconnect();
    EXPECT_NE(screen->property("lockText").toString(), before);
    EXPECT_TRUE(screen->property("lockText")
                    .toString()
                    .startsWith(QString::fromStdString(FinancesController::GetBalanceString())))
        << "the locked app counts the balance as the day left it";
}

} // namespace
} // namespace brannoch::testing
