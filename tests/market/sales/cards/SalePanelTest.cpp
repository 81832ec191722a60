#include "market/sales/cards/SalePanel.h"

#include "app/world/GameWorld.h"
#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/text/RichText.h"
#include "development/analysis/AnalysisController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"

#include <memory>

namespace brannoch {
namespace {

/// A founded company in the real game scene, with one released game whose card the tests fill.
class SalePanelTest : public testing::SaveFolderFixture {
protected:
    // Scenes are given the loader and the saving log, which is why both are declared before them.
    // The save has to be created before the world is loaded from it.
    SalePanelTest()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
        EXPECT_TRUE(CompanyCreationController::CreateSave({}));
        world = std::make_unique<GameWorld>();
        EXPECT_TRUE(world->Load());
    }
    ~SalePanelTest() override
    {
        // The world goes first, while everything it was built on still exists. The tweener is
        // shared by all tests, so tweens left running would carry on into the next one.
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    /// Adds a released game and returns its id.
    static std::int32_t Release(std::int32_t bugs, std::int32_t popularity, std::vector<std::int64_t> revenue = {})
    {
        Game game;
        game.title = "Orbit Courier";
        game.themes = { "space" };
        game.genres = { "action" };
        game.platforms = { "pc" };
        game.bugs = bugs;
        game.popularity = popularity;
        game.revenue = std::move(revenue);
        CompanyDataController::AddGame(game);
        return CompanyDataController::GetGamesNumber() - 1;
    }

    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

TEST_F(SalePanelTest, TheRevenueTextShortensOnlyTotalsAboveNineHundredNinetyNineMillion)
{
    // The first total is the largest one written out in full; one more makes it 1b. The second
    // number keeps all its digits, even at two billion.
    EXPECT_EQ(SalePanel::RevenueText(999'999'999, 1'234), "+999,999,999$ / +1,234$");
    EXPECT_EQ(SalePanel::RevenueText(1'000'000'000, 2'000'000'000), "+1b$ / +2,000,000,000$");
    EXPECT_EQ(SalePanel::RevenueText(0, 0), "+0$ / +0$");
}

TEST_F(SalePanelTest, TheChartShowsTheLastElevenWeeksAndShiftsOnANewWeekOnceItIsFull)
{
    // Weeks of 1,000 up to 11,000 fill the chart exactly and add up to 66,000. Distinct values
    // show which week drops out later.
    std::vector<std::int64_t> weeks(11);
    for (std::size_t week = 0; week < weeks.size(); ++week)
        weeks[week] = static_cast<std::int64_t>(week + 1) * 1000;
    const std::int32_t id = Release(0, 40, weeks);
    SalePanel card;
    card.StartUpdate(CompanyDataController::GetGame(id), id);
    EXPECT_EQ(card.Chart(), weeks);
    EXPECT_EQ(card.TotalRevenue(), 66'000);
    EXPECT_EQ(card.WeeklyRevenue(), 11'000);

    Game& game = CompanyDataController::GetGameForUpdate(id);
    game.revenue.push_back(500);
    SalePanel::Refresh refresh;
    // Day 8 is the first day after a full week. The twelfth entry pushes out the 1,000, so the
    // chart now runs from 2,000 to 500, and the old total is kept in the refresh next to the new
    // one.
    ASSERT_TRUE(card.OnGameRevenueUpdated(game, id, 8, refresh));
    EXPECT_TRUE(refresh.shiftChart) << "the first day of a week with twelve weeks";
    EXPECT_EQ(refresh.oldTotal, 66'000);
    ASSERT_EQ(card.Chart().size(), SalePanel::ChartColumns);
    EXPECT_EQ(card.Chart().front(), 2000);
    EXPECT_EQ(card.Chart().back(), 500);
    ASSERT_TRUE(card.OnGameRevenueUpdated(game, id, 9, refresh));
    EXPECT_FALSE(refresh.shiftChart) << "only the first day of the week moves the chart";
}

TEST_F(SalePanelTest, ACardActsOnlyOnItsOwnProductsEvents)
{
    const std::int32_t id = Release(0, 40, { 100 });
    PlayerConsole console;
    console.title = "Vela Comet";
    console.revenue = { 9000 };
    SalePanel gameCard;
    gameCard.StartUpdate(CompanyDataController::GetGame(id), id);
    SalePanel consoleCard;
    // The console gets the game's id on purpose: a card has to compare the kind of product as well
    // as the number.
    consoleCard.StartUpdate(console, id);
    SalePanel::Refresh refresh;
    EXPECT_FALSE(gameCard.OnConsoleRevenueUpdated(console, id, 2, refresh)) << "same id, but a console";
    EXPECT_FALSE(consoleCard.OnGameRevenueUpdated(CompanyDataController::GetGame(id), id, 2, refresh));
    EXPECT_FALSE(gameCard.OnGameRevenueUpdated(CompanyDataController::GetGame(id), id + 1, 2, refresh));
    // A refused event must leave the card's figures as they were, not just return false.
    EXPECT_EQ(gameCard.TotalRevenue(), 100);
    EXPECT_EQ(consoleCard.TotalRevenue(), 9000);
    EXPECT_FALSE(consoleCard.AnalysisButtonActive() || consoleCard.PatchButtonActive());
}

TEST_F(SalePanelTest, TheStockBarOfAConsoleShowsWhatIsLeftAndNothingWhenNoneWereMade)
{
    // The share is what is left of the stock made: 250 of 1,000 sold leaves 0.75. With none made
    // there is no division by zero but an empty bar, and 1,200 sold of 1,000 would be -0.2 and is
    // held at 0.
    EXPECT_FLOAT_EQ(SalePanel::StockShare(250, 1000), 0.75f);
    EXPECT_FLOAT_EQ(SalePanel::StockShare(0, 0), 0);
    EXPECT_FLOAT_EQ(SalePanel::StockShare(1200, 1000), 0) << "never below empty";
    PlayerConsole console;
    console.title = "Vela Comet";
    SalePanel card;
    card.StartUpdate(console, 0);
    EXPECT_FLOAT_EQ(card.Stock(), 0);
}

TEST_F(SalePanelTest, APatchTakesFiveDaysABugWithinTenAndThirtyAndMendsTheGame)
{
    // One bug would take 5 days and is raised to 10; seven would take 35 and are cut to 30. Two
    // bugs meet the lower limit exactly, and three lie between the limits at 15.
    for (const auto& [bugs, days] : { std::pair { 3, 15 }, { 1, 10 }, { 10, 30 }, { 2, 10 }, { 7, 30 } })
        EXPECT_EQ(SalePanel::PatchDays(bugs), days) << bugs;

    // Popularity starts at 98 so that the gain from the patch runs into the limit of 100. The card
    // shows it as a share, where 100 is 1.
    const std::int32_t id = Release(3, 98);
    SalePanel card;
    card.StartUpdate(CompanyDataController::GetGame(id), id);
    ASSERT_TRUE(card.PatchButtonActive());
    ASSERT_TRUE(card.PatchButtonClick());
    const Game& game = CompanyDataController::GetGame(id);
    EXPECT_EQ(game.bugs, 0);
    EXPECT_EQ(game.popularity, 100) << "capped";
    EXPECT_FLOAT_EQ(card.Popularity(), 1);
    ASSERT_TRUE(CompanyDataController::HasDevelopmentProcess());
    EXPECT_EQ(CompanyDataController::GetDevelopmentProcessTitle(), "Orbit Courier");
    EXPECT_EQ(CompanyDataController::GetDevelopmentProcessProgressString(), "Fixing bugs");
    EXPECT_FALSE(card.PatchButtonActive() || card.AnalysisButtonActive()) << "the staff is busy now";

    // This game has bugs and has not been analysed, so only the patch already under way can keep
    // its buttons off. The refused click leaves its bugs alone.
    const std::int32_t other = Release(4, 30);
    SalePanel busy;
    busy.StartUpdate(CompanyDataController::GetGame(other), other);
    EXPECT_FALSE(busy.PatchButtonActive() || busy.AnalysisButtonActive());
    EXPECT_FALSE(busy.PatchButtonClick());
    EXPECT_EQ(CompanyDataController::GetGame(other).bugs, 4);
}

TEST_F(SalePanelTest, TheAnalysisButtonAnalysesAGameOnceWhileTheStaffIsFree)
{
    const std::int32_t id = Release(0, 40);
    SalePanel card;
    card.StartUpdate(CompanyDataController::GetGame(id), id);
    EXPECT_TRUE(card.AnalysisButtonActive());
    EXPECT_FALSE(card.PatchButtonActive()) << "nothing to patch";
    // The click marks the game as analysed and starts the analysis, after which the button is off
    // and a second click is refused.
    ASSERT_TRUE(card.AnalysisButtonClick());
    EXPECT_TRUE(CompanyDataController::GetGame(id).analysisMade);
    EXPECT_TRUE(AnalysisController::HasActiveAnalysis());
    EXPECT_FALSE(card.AnalysisButtonActive());
    EXPECT_FALSE(card.AnalysisButtonClick());
}

TEST_F(SalePanelTest, TheEndOfSaleNamesTheProductAndItsRevenueInWholeThousands)
{
    // The weeks add up to 1,234,567. Rounding to the nearest thousand would give 1,235,000; the
    // notice cuts down to 1,234,000.
    const std::int32_t id = Release(0, 40, { 1'000'000, 234'567 });
    SalePanel card;
    card.StartUpdate(CompanyDataController::GetGame(id), id);
    const SalePanel::EndNotice notice = card.StopSales();
    EXPECT_EQ(notice.title, "Sales of Orbit Courier ended");
    EXPECT_EQ(notice.description, "Revenue: 1,234,000$");
    EXPECT_EQ(notice.icon, "icon.dollar");

    // A title may contain tags and placeholders of its own. Both have to come out as plain
    // characters: the tags are not taken as formatting, and {0} is not filled in a second time.
    CompanyDataController::GetGameForUpdate(id).title = "<b>x</b> {0}";
    SalePanel marked;
    marked.StartUpdate(CompanyDataController::GetGame(id), id);
    EXPECT_EQ(RichText::PlainText(marked.StopSales().title), "Sales of <b>x</b> {0} ended");
}

} // namespace
} // namespace brannoch
