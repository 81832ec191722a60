/*
 * Drives the console designer, the console project card and the new-game app, and saves pictures
 * of them. The three tests are independent and start a new game apiece. The first works through
 * the designer with clicks and drags, while the other two write a console straight into the
 * company data and let the interface show it. That data has to be in place before the card is
 * refreshed or the app opened, and time is advanced before a shot so that the screen can settle.
 */
#include "journeys/DesktopJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "development/cards/ProjectCards.h"
#include "development/consoles/ConsoleCreationController.h"
#include "interface/desktop/AppsManager.h"
#include "journeys/ScreenshotJourney.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"

#include <QQuickWindow>

namespace brannoch::testing {
namespace {

/// Pictures of the console designer's pages and the console card, into the folder BRANNOCH_SCREENSHOTS names.
class ConsoleScreenshots : public ScreenshotJourney<> {
protected:
    // Raises the key by one level per call, so a key that needs a higher level has to be passed
    // again.
    void Research(const std::string& key) { Researches::Instance().ResearchNextLevel(key); }
};

TEST_F(ConsoleScreenshots, ConsoleDesigner)
{
    ASSERT_TRUE(EnterNewGame());
    // Done before the designer is asked to open, so that it opens with these researches already in
    // place.
    for (const char* key : { "own_console", "graphics_technology_2d_level_2", "graphics_technology_3d_level_1",
             "sound_digital_audio", "anticheat_checksums" })
        Research(key);
    FinancesController::AddMoney(30'000'000, FinancesController::IncomeType::Game);
    ConsoleCreationController::Instance().RequestOpen();
    Advance(1);
    Shoot("console-designer-name");
    Click("consoleSuggestion1");
    Click("consoleNext");
    Advance(1);
    Click("consoleBody1");
    Click("consoleGamepad2");
    Advance(0.5);
    Shoot("console-designer-looks");
    Click("consoleNext");
    Advance(1);
    Drag("consoleSlider0", { 260, 0 });
    Drag("consoleSlider1", { 180, 0 });
    Drag("consoleSlider2", { 90, 0 });
    Advance(0.5);
    Shoot("console-designer-hardware");
    Click("consoleNext");
    Advance(1);
    Click("consoleGraphics1");
    Click("consoleGraphics4");
    Click("consoleSound0");
    Advance(0.5);
    Shoot("console-designer-options");
    // Each page switch takes its time before the next click lands.
    for (const char* page : { "consoleHardwarePage", "consoleDesignPage", "consoleNamePage" }) {
        // Walks back from the options through hardware and design to the name page. Waiting for
        // the page itself, for at most 3, keeps the next click from landing on the page being
        // left, and a failure names the page that never came.
        Click("consoleBack");
        ASSERT_TRUE(AdvanceUntil([&] { return Find(page) != nullptr; }, 3)) << page;
        Advance(0.5);
    }
    Click("consoleType");
    // Picks the section by index through Qt's meta-object system. The method name is looked up at
    // run time, so the compiler won't notice if selectSection is renamed or its argument type
    // changes.
    QMetaObject::invokeMethod(Get("consoleType"), "selectSection", Q_ARG(int, 1));
    Click("consoleSuggestion0");
    // Leads to the looks page again, this time for the type just selected, which is what the last
    // picture shows.
    Click("consoleNext");
    Advance(1);
    Shoot("console-designer-portable");
}

TEST_F(ConsoleScreenshots, ConsoleCard)
{
    ASSERT_TRUE(EnterNewGame());
    OfficesController::Instance().UpdateOffice(2);
    PlayerConsole console;
    console.title = "Lumen One";
    console.design = 64;
    console.technology = 118;
    console.bugs = 7;
    console.consoleAspects = { 300, 220, 140, 90 };
    CompanyDataController::AddConsoleProject(console, 40);
    // Progress is written directly into the stored project, so no game days have to pass. The card
    // is told to update only afterwards, here and again when progress is set to 100.
    CompanyDataController::GetConsoleProjectInfo().progress = 46.5f;
    ProjectCards::Instance().Console().StartUpdateValue();
    Advance(1.2);
    Shoot("console-card-building");
    Click("consoleAspectsToggle");
    Advance(1);
    Shoot("console-card-aspects");
    CompanyDataController::GetConsoleProjectInfo().progress = 100;
    ProjectCards::Instance().Console().UpdateValue();
    Advance(1);
    Shoot("console-card-ready");
}

} // namespace
} // namespace brannoch::testing

namespace brannoch::testing {
namespace {

// This second unnamed namespace is the same one as above within this source file, which is why the
// fixture can be used here.
TEST_F(ConsoleScreenshots, OwnConsoleAmongThePlatforms)
{
    // A released console of the studio's own stands among the platforms of the new-game app with its picture.
    ASSERT_TRUE(EnterNewGame());
    PlayerConsole console;
    console.title = "Lumen One";
    console.consoleDesign = 3;
    console.gamepadDesign = 0;
    console.mainColor = { 1, 0.56f, 0.64f, 1 };
    console.additionalColor = { 1, 1, 1, 1 };
    console.gamepadMainColor = { 0.9f, 0.92f, 0.96f, 1 };
    console.gamepadAdditionalColor = { 0.76f, 0.65f, 1, 1 };
    console.rating = 7;
    console.popularity = 40;
    CompanyDataController::AddConsole(console);
    // Takes no argument, so the console to release must already have been added to the company
    // data.
    GameStateController::ReleasePlayerConsole();
    ASSERT_TRUE(AppsManager::OpenApp("Creation"));
    Advance(1);
    Shoot("console-in-platforms");
    // Checked after the shot and without aborting, so the picture is saved even when the preview
    // is not found.
    EXPECT_NE(Find("consoleDesignPreview"), nullptr);
}

} // namespace
} // namespace brannoch::testing
