// The finances app's two rewarded adverts, opened from the launcher: the house advert counts down over play, pays
// only when it has run to its end, and what it paid is saved with the company.
#include "journeys/DesktopJourney.h"
#include "journeys/HudJourney.h"
#include "journeys/ScreenshotJourney.h"

#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "interface/desktop/AppsManager.h"
#include "studio/research/Researches.h"

namespace brannoch::testing {
namespace {

class AdvertsJourney : public HudJourney {
protected:
    bool AdvertShown() { return Find("houseAdvert") != nullptr; }
    void OpenFinancesFromTheLauncher()
    {
        ClickAt({ 960, 500 });
        Advance(1.5);
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Shop")));
        ASSERT_TRUE(AdvanceUntil([&] { return Find("financesApp") != nullptr; }, 3));
        Advance(0.8);
    }
};

TEST_F(AdvertsJourney, AnAdvertWatchedToItsEndPaysAndOneClosedEarlyDoesNot)
{
    // Short of money, the finances app opens from the first day.
    FinancesController::RemoveMoney(
        FinancesController::Balance() - 60000, FinancesController::ExpenseType::DevelopmentTools);
    OpenFinancesFromTheLauncher();
    const std::int32_t points = Researches::GetResearchPoints();

    Click("researchAdvertOfferButton");
    ASSERT_TRUE(AdvanceUntil([&] { return AdvertShown(); }, 1));
    EXPECT_EQ(Get("houseAdvertCountdown")->property("text").toString(), "Reward in 6 s");
    Advance(2.5);
    EXPECT_EQ(Get("houseAdvertCountdown")->property("text").toString(), "Reward in 4 s");
    Click("houseAdvertClose");
    Advance(6);
    EXPECT_FALSE(AdvertShown());
    EXPECT_EQ(Researches::GetResearchPoints(), points) << "closed early, no reward";

    Click("researchAdvertOfferButton");
    ASSERT_TRUE(AdvanceUntil([&] { return AdvertShown(); }, 1));
    Advance(5.5);
    EXPECT_EQ(Researches::GetResearchPoints(), points) << "no reward before the end";
    ASSERT_TRUE(AdvanceUntil([&] { return !AdvertShown(); }, 1));
    EXPECT_EQ(Researches::GetResearchPoints(), points + 25);
    EXPECT_TRUE(Get("financesHeader")->property("text").toString().endsWith(QString::number(points + 25)));

    Click("moneyAdvertOfferButton");
    ASSERT_TRUE(AdvanceUntil([&] { return AdvertShown(); }, 1));
    ASSERT_TRUE(AdvanceUntil([&] { return !AdvertShown(); }, 7));
    EXPECT_EQ(FinancesController::Balance(), 60000 + 250000);

    // Saved with the company: back to the menu, out of the game and into it again.
    AppsManager::CloseApp();
    Advance(0.8);
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Restart();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    EXPECT_EQ(Researches::GetResearchPoints(), points + 25);
    EXPECT_EQ(FinancesController::Balance(), 60000 + 250000);
}

class AdvertShots : public ScreenshotJourney<AdvertsJourney> { };

TEST_F(AdvertShots, TheFinancesAppAndTheHouseAdvert)
{
    FinancesController::RemoveMoney(
        FinancesController::Balance() - 60000, FinancesController::ExpenseType::DevelopmentTools);
    OpenFinancesFromTheLauncher();
    Shoot("finances-adverts");
    Click("moneyAdvertOfferButton");
    Advance(2.5);
    Shoot("house-advert");
}

} // namespace
} // namespace brannoch::testing
