/*
 * Plays the making of a studio's own engine, from its research to a game built on it, through the
 * launcher ring, the research app, the engine designer and the creation app. The fixture prepares
 * two researched features and unlocks the engine, then offers helpers that open the ring and let a
 * running process finish. Research and engine building both occupy the company's one development
 * process, so each must end before the journey goes on. The second test leaves the designer
 * halfway and checks that no engine and no hold on the clock remain.
 */
#include "journeys/HudJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/AppsManager.h"
#include "studio/research/OwnEngineOnboardingController.h"
#include "studio/research/Researches.h"

#include <QQuickWindow>

namespace brannoch::testing {
namespace {

/// A young studio to which its own engine has just become available, with two engine features researched.
class EngineDesignerJourney : public HudJourney {
protected:
    // The base set-up must come first, since it provides the game that the research calls act on.
    // A fatal assertion there returns only from that function, hence the check before going on.
    void SetUp() override
    {
        HudJourney::SetUp();
        if (HasFatalFailure())
            return;
        Researches& research = Researches::Instance();
        research.ResearchNextLevel("physics_sandbox");
        research.ResearchNextLevel("particle_effects");
        research.UnlockAllTechnologies();
        // Called by hand after the technologies are unlocked, so the launcher's hint towards the
        // research app is up when a test begins.
        OwnEngineOnboardingController::OnOwnEngineUnlocked();
        Advance(0.5);
    }
    void OpenRing()
    {
        ClickAt({ 960, 500 });
        Advance(0.6);
        ASSERT_NE(Find("launcherRing"), nullptr);
    }
    /// Days pass until the side process ends.
    void FinishProcess()
    {
        // Each day gets a short Advance so that the interface follows the clock. The cap of 400
        // days keeps a process that never ends from hanging the test; the assertion after the loop
        // then reports it.
        for (int day = 0; day < 400 && CompanyDataController::HasDevelopmentProcess(); ++day) {
            TimeController::Instance().Tick();
            Advance(0.05);
        }
        ASSERT_FALSE(CompanyDataController::HasDevelopmentProcess());
        Advance(2);
    }
    // True only when the scene exists and the overlay has gone, so clicks made afterwards reach
    // the game.
    bool InGame() { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }
};

TEST_F(EngineDesignerJourney, AFirstEngineIsResearchedDesignedBuiltAndAGameIsMadeOnItAfterALoad)
{
    // The launcher points at the research app, and the creation app waits.
    OpenRing();
    ASSERT_NE(Find("ringHighlight1"), nullptr) << "the research button stands out";
    EXPECT_FALSE(AppsManager::CheckAppAvailability("Creation"));
    Click("ringTap1");
    Advance(1);
    ASSERT_NE(Find("appFrame_Researches"), nullptr);
    const QList<QQuickItem*> tiles = FindAll("researchTile");
    ASSERT_EQ(tiles.size(), 1) << "only the own engine is offered";
    EXPECT_EQ(tiles.front()->property("key").toString(), "own_engine");
    ClickAt(CentreOf(tiles.front()));
    Advance(0.3);
    Click("researchConfirm");
    Advance(1);
    EXPECT_EQ(Find("appFrame_Researches"), nullptr);
    // The confirmed research runs as a development process, so the technology counts as researched
    // only after its days have passed.
    FinishProcess();
    ASSERT_TRUE(Researches::CheckTechnologyResearched("own_engine"));

    // The creation app now leads straight to the engine designer.
    OpenRing();
    EXPECT_EQ(Find("ringHighlight1"), nullptr);
    QObject* creation = Window()->findChild<QObject*>("creationScreen");
    ASSERT_NE(creation, nullptr);
    // The single entry is why the ring's button skips the submenu and opens the designer. Once an
    // engine exists, the same button offers entries to choose from, as the end of this test shows.
    ASSERT_EQ(creation->property("submenu").toList().size(), 1);
    Click("ringTap0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineNamePage"); }, 3));
    EXPECT_FALSE(AppsManager::AppOpened()) << "the designer is a tool of its own";
    // One layer while the designer is open and none after it closes: a layer left behind would
    // keep holding the clock.
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 1) << "the designer holds the clock";

    Click("engineCreate");
    Advance(0.3);
    EXPECT_TRUE(Shown("engineNamePage")) << "no name yet";
    Click("engineSuggestion0");
    Advance(0.2);
    // Kept to recognise the engine later, both in the company's data and at the start of the
    // process card's title.
    const QString name = Get("engineName")->property("text").toString();
    ASSERT_FALSE(name.isEmpty());
    Click("engineCreate");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineGraphicsPage"); }, 2));
    Advance(0.5);
    Click("engineNext");
    Advance(0.3);
    EXPECT_TRUE(Shown("engineGraphicsPage")) << "no graphics chosen yet";
    Click("engineGraphics_0");
    Advance(0.5);
    EXPECT_FALSE(Get("engineMoney")->property("text").toString().isEmpty());
    Click("engineNext");
    // The two features stand on separate pages. The first is taken with the select-all button and
    // the second by its own click, so both ways of choosing lead to the list checked below.
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineFeature_physics_sandbox"); }, 2));
    Advance(0.5);
    Click("engineSelectAll");
    Advance(0.3);
    Click("engineNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineFeature_particle_effects"); }, 2));
    Advance(0.5);
    Click("engineFeature_particle_effects");
    Advance(0.3);
    // This Next is the last one: it closes the designer, creates the engine and takes the money,
    // so the balance is read just before it.
    const std::int64_t balance = FinancesController::Balance();
    Click("engineNext");
    ASSERT_TRUE(AdvanceUntil([&] { return !Shown("engineDesignerContent") && !Shown("engineDesignerGround"); }, 3));
    Advance(0.5);
    // The engine is already counted here, although its building days have only begun;
    // FinishProcess runs them further down.
    ASSERT_EQ(CompanyDataController::GetEnginesNumber(), 1);
    EXPECT_EQ(QString::fromStdString(CompanyDataController::GetLatestEngine().name), name);
    EXPECT_EQ(CompanyDataController::GetLatestEngine().supportedFeatures,
        (std::vector<std::string> { "physics_sandbox", "particle_effects" }));
    EXPECT_LT(FinancesController::Balance(), balance);
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 0) << "the layer is given back";

    // The side process card follows the engine's days.
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("processCard"); }, 3));
    EXPECT_TRUE(Get("processCardTitle")->property("text").toString().startsWith(name));
    FinishProcess();

    // Quit and come back: the engine is there, and a new game is built on it.
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Restart();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
    Advance(1);
    ASSERT_EQ(CompanyDataController::GetEnginesNumber(), 1);
    OpenRing();
    Click("ringTap0");
    Advance(0.6);
    ASSERT_NE(Find("submenuEntry0"), nullptr) << "a new game or a new engine";
    Click("submenuEntry0");
    Advance(1);
    ASSERT_NE(Find("creationFirstPage"), nullptr);
    // The theme comes from the unlocked ones, so the choice is sure to be among those this studio
    // has.
    Choose("themeSlot0", QString::fromStdString("choice_" + Researches::GetUnlockedThemes().front()));
    Choose("genreSlot0", "choice_adventure");
    Click("platform_pc");
    Click("creationName");
    Type("Engine Room");
    Advance(0.3);
    Click("creationContinue");
    Advance(0.6);
    Click("engine_0");
    Advance(0.3);
    Click("graphics_0");
    Advance(0.3);
    Click("creationCreate");
    Advance(0.6);
    Click("creationConfirm");
    Advance(1);
    ASSERT_TRUE(CompanyDataController::HasProject());
    // The project refers to its engine by index, and the company's only engine has index 0.
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.engine, 0);
}

TEST_F(EngineDesignerJourney, ClosingTheDesignerLeavesNothingAndGoingBackKeepsTheChoices)
{
    // The research is granted directly, without the app or its days, so the change is announced by
    // hand before the ring is opened.
    Researches::Instance().ResearchNextLevel("own_engine");
    CompanyDataController::NotifyAppMenuStateChanged();
    OpenRing();
    Click("ringTap0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineNamePage"); }, 3));
    Click("engineSuggestion1");
    Click("engineCreate");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineGraphicsPage"); }, 2));
    Advance(0.5);
    // The second graphics entry is picked, so the check at index 1 after going back cannot be met
    // by a selection that fell back to the first.
    Click("engineGraphics_1");
    Click("engineNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineFeature_physics_sandbox"); }, 2));
    Advance(0.5);
    Click("engineBack");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineGraphicsPage"); }, 2));
    QObject* screen = Window()->findChild<QObject*>("engineDesignerScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->property("graphics").toList().at(1).toMap().value("selected").toBool());

    Click("pageClose");
    ASSERT_TRUE(AdvanceUntil([&] { return !Shown("engineDesignerGround"); }, 3));
    // Leaving by the close button discards the draft: no engine is made, the clock's layer is
    // returned, and the reopened name page is empty. Choices last only within one opening.
    EXPECT_EQ(CompanyDataController::GetEnginesNumber(), 0);
    EXPECT_EQ(TimeController::Instance().PanelLayers(), 0);
    OpenRing();
    Click("ringTap0");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("engineNamePage"); }, 3));
    EXPECT_TRUE(Get("engineName")->property("text").toString().isEmpty()) << "the next opening starts afresh";
}

} // namespace
} // namespace brannoch::testing
