/*
 * Drives the console designer by mouse and keyboard through its name, design, hardware and options
 * pages, then checks the project, the balance and the clock through the controllers. The fixture's
 * helpers start or resume a company, wait until an item can be clicked, and walk from the launcher
 * to the first page. Play has to come before OpenDesigner, because the launcher is reached from
 * the running game. Other tests close the designer halfway, let a project run on to its release
 * button, and place a console's picture into a bare area without the designer.
 */
#include "journeys/DesktopJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "development/consoles/ConsoleCreationController.h"
#include "development/ui/consoles/ConsoleDesignPreviewController.h"
#include "studio/research/Researches.h"

#include <QQuickWindow>
#include <QTest>

namespace brannoch::testing {
namespace {

/// A studio that has researched its own console designs one with the mouse, from the launcher to the card.
class ConsoleDesignerJourney : public Journey {
protected:
    // The scene can exist while the loading overlay still covers it, so both are asked before a
    // click is sent.
    bool InGame() { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }
    // Looks up hidden items too and then judges them: an item that is visible but still at opacity
    // 0.5 or below, as in the middle of a fade, does not count as shown.
    bool Shown(const QString& name)
    {
        QQuickItem* item = Find(name, false);
        return item != nullptr && item->isVisible() && item->opacity() > 0.5;
    }
    // Without a save the id is negative and a new company is made; otherwise the play button
    // resumes the saved one. That lets the first test call this again after going back to the main
    // menu.
    void Play()
    {
        if (SavesController::GetSaveId() < 0)
            PlayNewCompany();
        else
            Click("playButton");
        ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
        Advance(1);
    }
    // Waits up to three seconds for the item, and gives the click another half second to take
    // effect before the next step.
    void ClickWhenShown(const QString& name)
    {
        ASSERT_TRUE(AdvanceUntil([&] { return Shown(name); }, 3)) << name.toStdString();
        Click(name);
        Advance(0.5);
    }
    QString Text(const QString& name) { return Get(name)->property("text").toString(); }
    /// Through the launcher's creation button and its new-console entry.
    void OpenDesigner()
    {
        ClickAt({ 960, 500 });
        Advance(1.5);
        ASSERT_NE(Find("launcherRing"), nullptr);
        // The ring's buttons are numbered by app, so the slot is looked up and not written as a
        // fixed number.
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
        Advance(0.8);
        // No game is out yet: new game, then new console.
        ClickWhenShown("submenuEntryTap1");
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleNamePage"); }, 3));
        Advance(0.5);
    }
};

TEST_F(ConsoleDesignerJourney, APlayerDesignsAConsoleAndTheStudioBuildsIt)
{
    Play();
    // The research is done directly, and the menu is told afterwards, before the launcher is
    // opened to look for the console entry.
    Researches::Instance().ResearchNextLevel("own_console");
    CompanyDataController::NotifyAppMenuStateChanged();
    FinancesController::AddMoney(50'000'000, FinancesController::IncomeType::Game);
    // Remembered before the designer opens, so that the end of the test can check that the clock
    // returns to this state and not merely that it runs.
    const bool pausedBefore = TimeController::IsPaused();
    OpenDesigner();
    EXPECT_TRUE(TimeController::IsPaused()) << "the designer holds the clock";

    // A blank name is refused, and the page stays.
    Click("consoleNext");
    Advance(0.5);
    EXPECT_TRUE(Shown("consoleNamePage"));
    Click("consoleName");
    // The braces look like a format placeholder. The name must come through unchanged, also where
    // the card adds its percentage to it.
    Type("Lumen {0} One");
    Advance(0.2);
    Click("consoleNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleDesignPage"); }, 2));
    Advance(0.5);

    // A body and a colour of the player's own; the picture follows.
    Click("consoleBody2");
    Advance(0.3);
    Click("consoleColourMain");
    Advance(0.4);
    QQuickItem* wheel = Get("colourWheel");
    // The point lies 20 pixels inside the right edge at half height, and is mapped from the
    // wheel's own coordinates because ClickAt takes a place in the scene.
    ClickAt(wheel->mapToScene({ wheel->width() - 20, wheel->height() / 2 }));
    Click("colourConfirm");
    Advance(0.4);
    const Color chosen = ConsoleCreationController::Instance().PickerColor(ConsoleCreationController::Picker::Main);
    EXPECT_GT(chosen.r, chosen.b) << "the right edge of the wheel is red";
    Click("consoleGamepad3");
    Advance(0.3);

    Click("consoleNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleHardwarePage"); }, 2));
    Advance(0.5);
    const QString cheap = Text("consoleMoneyText");
    // The first slider is dragged further than the second, 200 pixels against 120, so its stored
    // delta must come out larger, and both above zero.
    Drag("consoleSlider0", { 200, 0 });
    Drag("consoleSlider1", { 120, 0 });
    Advance(0.3);
    EXPECT_NE(Text("consoleMoneyText"), cheap) << "the summary follows the sliders";

    Click("consoleNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleOptionsPage"); }, 2));
    Advance(0.5);
    // Without graphics the confirm is refused.
    Click("consoleNext");
    Advance(0.5);
    EXPECT_FALSE(CompanyDataController::HasConsoleProject());
    // Chosen in the order 1, 0, which the finished console must keep: the list is compared with {
    // 1, 0 }, not with a sorted one.
    Click("consoleGraphics1");
    Click("consoleGraphics0");
    Advance(0.4);
    // Balance and cost are both read just before the confirming click, since that click takes the
    // money and closes the designer.
    const std::int64_t balance = FinancesController::Balance();
    const std::int64_t cost = ConsoleCreationController::Instance().CalculateValues().money;
    Click("consoleNext");
    Advance(1);

    ASSERT_TRUE(CompanyDataController::HasConsoleProject());
    const PlayerConsole& console = CompanyDataController::GetConsoleProjectInfo().console;
    EXPECT_EQ(console.title, "Lumen {0} One");
    EXPECT_EQ(console.consoleDesign, 2);
    EXPECT_EQ(console.gamepadDesign, 3);
    EXPECT_EQ(console.graphicsTechnologies, (std::vector<std::int32_t> { 1, 0 }));
    EXPECT_GT(console.consoleFinancesDeltas[0], console.consoleFinancesDeltas[1]);
    EXPECT_GT(console.consoleFinancesDeltas[1], 0);
    EXPECT_EQ(FinancesController::Balance(), balance - cost);
    EXPECT_FALSE(Shown("consoleDesigner")) << "the designer closes";
    EXPECT_EQ(TimeController::IsPaused(), pausedBefore) << "the clock's hold is given back";

    // The card stands in the column and follows the days.
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleCard"); }, 2));
    EXPECT_EQ(Text("consoleCardTitle"), "Lumen {0} One (0%)");
    Click("speedFast");
    // Waiting for 2 and not for the first change above 0 makes sure that the percentage on the
    // card has left 0%.
    ASSERT_TRUE(AdvanceUntil([&] { return CompanyDataController::GetConsoleProjectInfo().progress >= 2; }, 60));
    Advance(0.5);
    EXPECT_NE(Text("consoleCardTitle"), "Lumen {0} One (0%)");
    EXPECT_TRUE(Text("consoleCardTitle").startsWith("Lumen {0} One ("));
    EXPECT_TRUE(Shown("consoleCardProgress"));
    EXPECT_FALSE(Find("consoleReleaseButton"));

    // Leaving for the menu saves; playing on brings the project and its card back.
    const float progress = CompanyDataController::GetConsoleProjectInfo().progress;
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Play();
    ASSERT_TRUE(CompanyDataController::HasConsoleProject());
    EXPECT_FLOAT_EQ(CompanyDataController::GetConsoleProjectInfo().progress, progress);
    EXPECT_EQ(CompanyDataController::GetConsoleProjectInfo().console.title, "Lumen {0} One");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleCard"); }, 2));
    EXPECT_TRUE(Text("consoleCardTitle").startsWith("Lumen {0} One ("));
}

TEST_F(ConsoleDesignerJourney, ClosingLeavesNoTraceAndAFinishedConsoleOffersItsRelease)
{
    Play();
    Researches::Instance().ResearchNextLevel("own_console");
    CompanyDataController::NotifyAppMenuStateChanged();
    // Read after the research, so that the comparison covers the designer alone.
    const std::int64_t balance = FinancesController::Balance();
    const bool pausedBefore = TimeController::IsPaused();
    OpenDesigner();
    // A suggestion fills the name, without which the page would refuse to go on.
    Click("consoleSuggestion0");
    Click("consoleNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleDesignPage"); }, 2));
    Advance(0.5);
    // Closing on the second page ends the whole designer; it does not step back to the name.
    Click("pageClose");
    Advance(1);
    EXPECT_FALSE(Shown("consoleDesigner"));
    EXPECT_FALSE(CompanyDataController::HasConsoleProject());
    EXPECT_EQ(FinancesController::Balance(), balance);
    EXPECT_EQ(TimeController::IsPaused(), pausedBefore) << "the clock's hold is given back";

    // A console at 100 % swaps its bar for the release button.
    PlayerConsole console;
    console.title = "Pocket Lark";
    console.isPortable = true;
    // The project goes straight into the company's data, so neither the designer nor its cost
    // plays a part here.
    CompanyDataController::AddConsoleProject(console, 1);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleCard"); }, 2));
    Click("speedFast");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("consoleReleaseButton"); }, 30));
    EXPECT_FALSE(Shown("consoleCardProgress"));
}

} // namespace
} // namespace brannoch::testing

namespace brannoch::testing {
namespace {

// The fixture comes from the unnamed namespace above, which is the same namespace as this one
// within a single source file.
TEST_F(ConsoleDesignerJourney, AnyScreenCanPlaceAConsolesPictureIntoAnArea)
{
    Play();
    QQuickItem* area = ShowQml("import QtQuick\nItem { width: 400; height: 250; Rectangle { width: 10; height: 10 } }");
    ASSERT_NE(area, nullptr);
    PlayerConsole console;
    console.consoleDesign = 1;
    console.gamepadDesign = 2;
    console.mainColor = { 1, 0, 0, 1 };

    // An area holding anything else is cleared first; a second call reuses the picture.
    QQuickItem* picture = ConsoleDesignPreviewController::SetConsoleDesign(area, console);
    ASSERT_NE(picture, nullptr);
    Advance(0.2);
    // The rectangle is gone and the picture is the one child left, stretched to the area's 400 by
    // 250.
    ASSERT_EQ(area->childItems().size(), 1);
    EXPECT_EQ(area->childItems().front(), picture);
    EXPECT_EQ(picture->size(), area->size());
    console.isPortable = true;
    console.consoleDesign = 3;
    // The same pointer comes back although the console has become portable, so the picture is
    // updated in place and not rebuilt.
    EXPECT_EQ(ConsoleDesignPreviewController::SetConsoleDesign(area, console), picture);
    const QVariantList layers = picture->property("layers").toList();
    ASSERT_EQ(layers.size(), 6);
    // Designs count from 0 but sprite names from 1, so design 3 of a portable console gives
    // portable_4. This layer also carries the main colour, here plain red.
    EXPECT_EQ(layers[1].toMap()["sprite"].toString(), "console_design.portable_4.main");
    EXPECT_EQ(layers[1].toMap()["tint"].value<QColor>(), QColor::fromRgbF(1, 0, 0, 1));
    EXPECT_FALSE(layers[4].toMap()["shown"].toBool()) << "a portable console has no gamepad";
}

} // namespace
} // namespace brannoch::testing
