/*
 * Plays the screen of finishing options that opens when a game's production ends. Both tests start
 * with FinishProduction, which stores a project at stage 2 with full progress and ticks the clock
 * once, so the game itself opens the screen. One test then follows clicks on the tiles through to
 * the stored project, the other watches the tooltip of a title too long for its tile.
 */
#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/time/TimeController.h"
#include "development/postproduction/PostProductionStageController.h"
#include "studio/research/Researches.h"

#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {
namespace {

/// A game at the end of production, its finishing screen opened by the development day.
class PostProductionJourney : public HudJourney {
protected:
    void FinishProduction()
    {
        Researches::Instance().ResearchAllTechnologies();
        Game game;
        game.title = "Copper Tides";
        game.gameSize = "Small";
        CompanyDataController::SetGameProject(game);
        // A reference, so the stage and progress set below land in the controller's project and
        // not in the local `game`.
        GameProject& project = *CompanyDataController::GetCurrentProject();
        project.stage = 2;
        project.stageProgress = 100;
        TimeController::Instance().Tick();
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("postProductionConfirm"); }, 5));
        // The wait above ends once the button is visible; this gives the screen time to settle
        // before positions on it are used.
        Advance(0.6);
    }
    bool Shown(const QString& name)
    {
        // With false, the lookup can also return a hidden item, so visibility is tested
        // separately.
        QQuickItem* item = Find(name, false);
        return item != nullptr && item->isVisible();
    }
};

TEST_F(PostProductionJourney, ThePlayerChoosesTheFinishingTouchesAndTheWorkBegins)
{
    FinishProduction();
    QQuickItem* options = Find("postProductionOptions");
    EXPECT_LE(options->property("contentHeight").toReal(), options->height())
        << "every option shows on the canvas without scrolling";
    EXPECT_FALSE(Shown("postProductionFeeRow"));
    Click("soundTile0");
    Click("anticheatTile1");
    Click("multiplayerTile2");
    Advance(0.5);
    EXPECT_TRUE(Shown("postProductionFeeRow")) << "online play costs a fee every week";
    Click("multiplayerTile0");
    Advance(0.5);
    EXPECT_FALSE(Shown("postProductionFeeRow"));
    Click("anticheatTile1"); // a chosen level stays chosen
    Click("postProductionConfirm");
    Advance(1);

    const GameProject& project = *CompanyDataController::GetCurrentProject();
    EXPECT_EQ(project.stage, 3);
    EXPECT_EQ(project.game.soundTechnology, PostProductionStageController::GetSoundTechnologies()[0].key);
    // Tile 1 gives level entry 0, one behind its number, while sound tile 0 gives entry 0
    // directly.
    EXPECT_EQ(project.game.anticheat, PostProductionStageController::GetAnticheatLevels()[0].key);
    EXPECT_TRUE(project.game.multiplayer.empty());
    EXPECT_LT(project.postProductionMultiplier, 1);
    EXPECT_FALSE(Shown("postProductionConfirm")) << "the screen has closed";
}

TEST_F(PostProductionJourney, AnOptionWhoseTitleIsCutShortShowsItWholeUnderThePointer)
{
    FinishProduction();
    const auto tooltipShown = [&](const QString& tile) {
        QQuickItem* bubble = Find(tile + "Whole");
        // The bubble may exist while it is still transparent, so half opacity counts as shown.
        return bubble != nullptr && bubble->opacity() > 0.5;
    };
    QTest::mouseMove(Window(), CentreOf(Get("soundTile0")).toPoint());
    Advance(0.6);
    EXPECT_FALSE(tooltipShown("soundTile0")) << "a title that fits needs no tooltip";

    const QString title = "Server-side checks with a replay of every match and a review by the support team";
    // The title is replaced on the live tile, so the check does not depend on the length of the
    // game's own texts.
    Get("anticheatTile2")->setProperty("title", title);
    Advance(0.1);
    QTest::mouseMove(Window(), CentreOf(Get("anticheatTile2")).toPoint());
    Advance(0.6);
    ASSERT_TRUE(tooltipShown("anticheatTile2"));
    EXPECT_EQ(Get("anticheatTile2Whole")->property("text").toString(), title);
}

} // namespace
} // namespace brannoch::testing
