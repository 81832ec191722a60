// A released game is analysed: the results come in after the analysis's last day and go on the close button or
// when the staff takes up new work.
#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/time/TimeController.h"
#include "development/analysis/AnalysisController.h"

namespace brannoch::testing {

class AnalysisJourney : public HudJourney {
protected:
    /// Analyses a released space action game and plays the days until the analysis has ended.
    void AnalyseAGame()
    {
        Game game;
        game.title = "Orbit Courier";
        game.themes = { "space" };
        game.genres = { "action" };
        game.platforms = { "pc" };
        game.visuals = 40;
        CompanyDataController::AddGame(game);
        AnalysisController::Instance().AnalyseGame(CompanyDataController::GetGameForUpdate(0));
        // The limit of 20 ticks ends the loop even when an analysis never finishes, and the
        // assertion below then reports it.
        for (int day = 0; day < 20 && AnalysisController::HasActiveAnalysis(); ++day)
            TimeController::Instance().Tick();
        // A failed ASSERT returns from this helper alone, so the calling test still runs on to its
        // own checks.
        ASSERT_FALSE(AnalysisController::HasActiveAnalysis());
    }
    // Reads the page on screen, not the controller's flag of the same name. The title is compared
    // because a page on its own could be showing something else, and a missing title counts as not
    // shown.
    bool ResultsShown() const
    {
        QQuickItem* title = Find("pageTitle");
        return title && title->property("text").toString() == "Orbit Courier";
    }
};

TEST_F(AnalysisJourney, TheResultsComeInAfterTheAnalysisAndTheCloseButtonSendsThemAway)
{
    AnalyseAGame();
    Advance(1);
    EXPECT_FALSE(ResultsShown()) << "the results wait a moment";
    ASSERT_TRUE(AdvanceUntil([&] { return ResultsShown(); }, 5));
    Advance(1);
    // Page and controller are checked separately here and after the close, so neither may keep the
    // results when the other has dropped them.
    EXPECT_TRUE(AnalysisController::Instance().ResultsShown());
    EXPECT_EQ(Get("analysisResult0Label")->property("text").toString(), "Space + action");
    EXPECT_EQ(Get("analysisResult1Label")->property("text").toString(), "PC + Action");
    EXPECT_EQ(Get("analysisResult2Label")->property("text").toString(), "Action + visuals");
    EXPECT_EQ(Get("analysisResult0Circle")->property("value").toInt(), 80);
    EXPECT_EQ(Get("analysisResult2Circle")->property("importance").toInt(), 30);

    Click("pageClose");
    ASSERT_TRUE(AdvanceUntil([&] { return !ResultsShown(); }, 3));
    EXPECT_FALSE(AnalysisController::Instance().ResultsShown());
}

TEST_F(AnalysisJourney, NewWorkForTheStaffSendsTheResultsAway)
{
    AnalyseAGame();
    ASSERT_TRUE(AdvanceUntil([&] { return ResultsShown(); }, 5));
    Advance(1);
    // Adding the work is the whole trigger: this test never presses the close button, and the page
    // must still go within three seconds.
    CompanyDataController::AddDevelopmentProcess(
        "researching", true, "researching", "researching_finished", "icon.research", 5, false);
    ASSERT_TRUE(AdvanceUntil([&] { return !ResultsShown(); }, 3));
}

} // namespace brannoch::testing
