#include "journeys/HudJourney.h"

#include "chronicle/reports/EndYearPanel.h"
#include "core/company/CompanyDataController.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "market/awards/AwardsController.h"

#include <string>

namespace brannoch::testing {
namespace {

/// A studio whose first year saw a small and a medium game out, each better than any rival of its size: its January
/// brings the awards, revealed one tap at a time.
class AwardsJourney : public HudJourney {
protected:
    static void Release(const std::string& title, const std::string& size, float rating)
    {
        Game game;
        game.title = title;
        game.gameSize = size;
        game.rating = rating;
        game.releaseDate = TimeController::GetDateString();
        CompanyDataController::AddGame(game);
    }
    /// Days pass until the award day has queued the ceremony.
    void RunToTheAwardDay()
    {
        const int year = TimeController::Year();
        // The year-end screen would stand first in the queue; it has a journey of its own.
        EndYearPanel::Instance().onShowRequested.block(true);
        while (!AwardsController::Instance().AfterEffectsPending() && TimeController::Year() <= year + 1)
            TimeController::Instance().Tick();
        EndYearPanel::Instance().onShowRequested.block(false);
        ASSERT_TRUE(AwardsController::Instance().AfterEffectsPending());
    }
    bool CeremonyShown() { return ScreenShown("gameAwardsPanel"); }
    int CurrentAward()
    {
        return Get("gameAwardsPanel")->property("screen").value<QObject*>()->property("currentAward").toInt();
    }
    bool InGame() { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }
};

TEST_F(AwardsJourney, TheYearEndsTheCeremonyRevealsEveryWinnerAndTheAwardIsKept)
{
    FinancesController::AddMoney(20'000'000, FinancesController::IncomeType::Game);
    Release("Tiny Lighthouse", "Small", 10);
    Release("Copper Comet", "Medium", 10);
    const std::string year = std::to_string(TimeController::Year());
    RunToTheAwardDay();
    ASSERT_FALSE(HasFatalFailure());
    const std::int64_t before = FinancesController::Balance();

    ASSERT_TRUE(AdvanceUntil([&] { return CeremonyShown(); }, 5));
    EXPECT_TRUE(AwardsController::AwardsShown());
    EXPECT_TRUE(TimeController::IsPaused()) << "the clock stands still while the awards are on";
    Advance(1);
    Click("awardsContinue");
    EXPECT_EQ(CurrentAward(), -1) << "a tap on the title card does nothing";
    ASSERT_TRUE(AdvanceUntil([&] { return CurrentAward() == 0; }, 5));

    const QStringList categories
        = { "Best indie game", "Best medium game", "Game of the year", "Platform of the year", "Company of the year" };
    for (int place = 0; place < 5; ++place) {
        ASSERT_EQ(CurrentAward(), place);
        Advance(0.3);
        Click("awardsContinue"); // completes the reveal
        Advance(0.1);
        EXPECT_EQ(Get("awardsNominationTitle")->property("text").toString(), categories[place]);
        EXPECT_DOUBLE_EQ(Find("awardsWinnerText", false)->opacity(), 1.0);
        EXPECT_FALSE(Get("awardsWinnerTitle")->property("text").toString().isEmpty());
        Click("awardsContinue"); // moves on
        Advance(0.1);
    }
    ASSERT_TRUE(AdvanceUntil([&] { return !CeremonyShown(); }, 3));
    EXPECT_FALSE(AwardsController::AwardsShown());
    EXPECT_GE(FinancesController::Balance() - before, 250'000 + 500'000) << "the two size awards at least";
    const std::int64_t paid = FinancesController::Balance();

    // Back to the menu and into the game again: the award stays on the game and the prize in the bank.
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Restart();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
    EXPECT_EQ(FinancesController::Balance(), paid);
    EXPECT_EQ(CompanyDataController::GetGame(0).awards.front(), "best_indie_game." + year);
    EXPECT_EQ(CompanyDataController::GetGame(1).awards.front(), "best_medium_game." + year);
}

} // namespace
} // namespace brannoch::testing
