#include "journeys/DesktopJourney.h"
#include "journeys/ProductionJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "development/production/ProductionStageController.h"
#include "development/release/ReleaseStageController.h"
#include "market/marketing/MarketingController.h"
#include "studio/research/Researches.h"

namespace brannoch::testing {
namespace {

/// A new studio's first game, from the main menu's Play button to its reviews, by clicks and running days.
class FirstGameJourney : public ProductionJourney {
protected:
    /// Lets the days run at the fastest speed until `done` holds.
    void RunDaysUntil(const std::function<bool()>& done, const char* what)
    {
        if (TimeController::Instance().SelectedSpeed() != TimeController::SpeedFast) {
            Click("speedFast");
            Advance(0.1);
        }
        ASSERT_TRUE(AdvanceUntil(done, 240)) << what << " never came, on day " << TimeController::TotalDays();
        Advance(0.6);
    }
    /// From the desk through the launcher and the new-game app to a confirmed project.
    void StartGame(const QString& title)
    {
        // The launcher: a tap on the desk opens the ring, and its creation button the app.
        ClickAt({ 960, 500 });
        Advance(1.5);
        ASSERT_NE(Find("launcherRing"), nullptr);
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("creationFirstPage"); }, 3));
        Advance(0.5);

        Choose("themeSlot0", QString::fromStdString("choice_" + Researches::GetUnlockedThemes().front()));
        Choose("genreSlot0", "choice_adventure");
        NameGameAndContinue(title);
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("creationSecondPage"); }, 3));
        Advance(0.5); // the page slides in
        ChooseGraphicsAndCreate();
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("creationLogoPage"); }, 3));
        Advance(0.5);
        Click("creationConfirm");
        Advance(1);
        ASSERT_TRUE(CompanyDataController::HasProject());
        ASSERT_NE(Find("projectCard"), nullptr);
    }
    /// The prototype, its results and pre-production, until production is under way.
    void PrototypeAndPreProduce()
    {
        // The start runs its days, then the prototype's features are chosen.
        RunDaysUntil([&] { return ScreenShown("prototypingSelection"); }, "the prototyping screen");
        Advance(0.5);
        ConfirmTwoPrototypes();
        ASSERT_TRUE(AdvanceUntil([&] { return !ScreenShown("prototypingSelection"); }, 3));
        ASSERT_EQ(CompanyDataController::GetCurrentProject()->stage, 0);

        // The prototype's results, level by level.
        RunDaysUntil([&] { return ScreenShown("prototypingResults"); }, "the prototyping results");
        ReadPrototypingResults();

        // Pre-production: one key concept in each row, the aspects as they stand.
        ASSERT_TRUE(AdvanceUntil([&] { return Find("keyFeaturesPage") != nullptr; }, 5));
        Advance(0.6);
        ConfirmTwoConcepts();
        ASSERT_TRUE(AdvanceUntil([&] { return Find("aspectSliders") != nullptr; }, 3));
        Advance(0.6);
        Click("aspectsContinue");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("aspectSliders") == nullptr; }, 3))
            << "a small game needs no managers";
        ASSERT_EQ(CompanyDataController::GetCurrentProject()->stage, 1);
    }
    /// Production, post-production and the whole release ceremony; `rating` is the critics' verdict.
    void ProduceAndRelease(float& rating)
    {
        // Production: the prototype's features, then new ones, then every block onto the timeline.
        RunDaysUntil([&] { return Find("productionTiles") != nullptr; }, "the production screen");
        ChooseFeaturesToTimeline();
        Advance(0.6);
        const auto features = ProductionStageController::Instance().SelectedFeatures().size();
        ASSERT_EQ(GridBlocks().size(), features);
        PlaceBlocksAndConfirm();
        ASSERT_EQ(CompanyDataController::GetCurrentProject()->stage, 2);

        // Post-production, when the studio has something to finish the game with; then the release button.
        RunDaysUntil([&] { return Shown("postProductionConfirm") || Shown("releaseButton"); }, "the game's end");
        if (Shown("postProductionConfirm")) {
            Click("postProductionConfirm");
            Advance(1);
            RunDaysUntil([&] { return Shown("releaseButton"); }, "the release button");
        }
        Click("releaseButton");

        // The ceremony, page by page, to the reviews and the rating.
        ConfirmReleaseStart();
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("releaseExperience"); }, 5));
        ASSERT_TRUE(AdvanceUntil([&] { return ReleaseStageController::Instance().ProgressShown(); }, 15));
        Advance(0.3);
        Click("releaseExperienceContinue");
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("releaseRatingClose"); }, 30));
        for (int card = 0; card < 4; ++card)
            EXPECT_TRUE(Shown(QStringLiteral("reviewCard%1").arg(card))) << card;
        for (const std::string& review : ReleaseStageController::Instance().Rating().reviews)
            EXPECT_FALSE(review.empty()) << "four critics have their say";
        rating = ReleaseStageController::Instance().Rating().rating;
        Advance(0.3);
        Click("releaseRatingClose");
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("releaseCategories"); }, 5));
        Advance(3);
        Click("releaseCategoriesClose");
        ASSERT_TRUE(AdvanceUntil([&] { return !Shown("releaseCategories"); }, 3));
        Advance(1);
    }
};

TEST_F(FirstGameJourney, ANewStudioMakesAndReleasesItsFirstGame)
{
    StartGame("Moss Lantern");
    PrototypeAndPreProduce();
    float rating = 0;
    ProduceAndRelease(rating);

    EXPECT_FALSE(CompanyDataController::HasProject());
    ASSERT_EQ(CompanyDataController::GetGamesNumber(), 1);
    const Game& game = CompanyDataController::GetLastGame();
    EXPECT_EQ(game.title, "Moss Lantern");
    EXPECT_GE(game.rating, 1);
    EXPECT_LE(game.rating, 10);
    EXPECT_FLOAT_EQ(game.rating, rating);
    EXPECT_TRUE(AdvanceUntil([&] { return Find("projectCard") == nullptr; }, 3)) << "the card has gone";
    EXPECT_FALSE(SavesController::SaveLocked());

    // Home by the launcher's hold, which saves, and Play again: the game is still out.
    ClickAt({ 960, 500 });
    Advance(1.5);
    ASSERT_NE(Find("launcherHome"), nullptr);
    Hold("homeTap", 2.0);
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    ASSERT_TRUE(EnterNewGame(0));
    ASSERT_EQ(CompanyDataController::GetGamesNumber(), 1);
    EXPECT_EQ(CompanyDataController::GetLastGame().title, "Moss Lantern");
    EXPECT_FLOAT_EQ(CompanyDataController::GetLastGame().rating, rating);
    EXPECT_FALSE(CompanyDataController::HasProject());
}

TEST_F(FirstGameJourney, ACareerSellsItsFirstGameMarketsTheNextAndGoesOnAfterAQuit)
{
    // The studio was founded through the wizard; its first game goes out and sells.
    StartGame("Moss Lantern");
    PrototypeAndPreProduce();
    float rating = 0;
    ProduceAndRelease(rating);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("saleCard"); }, 3)) << "the game's card stands in the sales column";
    const std::int64_t before = FinancesController::Balance();
    RunDaysUntil([&] { return CompanyDataController::GetLastGame().copiesSold > 0; }, "the first copies sold");
    RunDaysUntil([&] { return FinancesController::Balance() > before; }, "the money of the sales");
    EXPECT_NE(Get("saleCardRevenue")->property("text").toString(), "") << "the card shows what it earned";

    // Marketing is researched, and the next game is announced through the marketing app before it is out.
    Researches::Instance().ResearchNextLevel(MarketingController::ResearchKey);
    StartGame("Moss Lantern Tides");
    PrototypeAndPreProduce();
    if (HasFatalFailure())
        return;
    RunDaysUntil([&] { return MarketingController::IsAppUnlocked(); }, "the marketing app");
    Click("speedPause");
    Advance(0.3);
    ClickAt({ 960, 500 });
    Advance(1.5);
    Click(QStringLiteral("ringTap%1").arg(AppIndex("Marketing")));
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("marketingDashboard"); }, 3));
    Advance(0.5);
    Click("marketingOpenProject");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("marketingStartPreparation") && Shown("marketingProjectPage"); }, 3));
    Click("marketingStartPreparation");
    Advance(0.6);
    ASSERT_TRUE(MarketingController::CheckCurrentProjectAnnouncementPreparing());
    Click("pageClose");
    Advance(0.6);
    Click("pageClose");
    Advance(1);
    RunDaysUntil([&] { return MarketingController::CheckCurrentProjectAnnouncementPrepared(); }, "the preparations");
    Click("speedPause");
    Advance(0.3);
    ClickAt({ 960, 500 });
    Advance(1.5);
    Click(QStringLiteral("ringTap%1").arg(AppIndex("Marketing")));
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("marketingDashboard"); }, 3));
    Advance(0.5);
    Click("marketingOpenProject");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("marketingMakeAnnouncement") && Shown("marketingProjectPage"); }, 3));
    Click("marketingMakeAnnouncement");
    Advance(0.6);
    ASSERT_TRUE(MarketingController::CheckCurrentProjectAnnounced());
    const std::int32_t hype = MarketingController::GetCurrentProjectHype();
    EXPECT_GT(hype, 0);
    Click("pageClose");
    Advance(0.6);
    Click("pageClose");
    Advance(1);

    // Quit to the menu, which saves; then pick the company in the saves list and play on where it stood.
    const std::int64_t balance = FinancesController::Balance();
    const std::int32_t day = TimeController::TotalDays();
    ClickAt({ 960, 500 });
    Advance(1.5);
    Hold("homeTap", 2.0);
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Click("savesButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("saveSlotsPage") != nullptr; }, 1));
    Advance(0.5);
    Click(QStringLiteral("saveSlot_%1").arg(SavesController::GetSaveId()));
    Advance(0.3);
    Click("saveSlotsPlay");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    EXPECT_EQ(TimeController::TotalDays(), day);
    EXPECT_EQ(FinancesController::Balance(), balance);
    ASSERT_EQ(CompanyDataController::GetGamesNumber(), 1);
    EXPECT_EQ(CompanyDataController::GetLastGame().title, "Moss Lantern");
    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.title, "Moss Lantern Tides");
    EXPECT_TRUE(MarketingController::CheckCurrentProjectAnnounced());
    EXPECT_EQ(MarketingController::GetCurrentProjectHype(), hype);
}

} // namespace
} // namespace brannoch::testing
