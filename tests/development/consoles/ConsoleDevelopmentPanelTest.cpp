/*
 * Tests the card that shows a console project's progress, aspects and hype and, once the project
 * is done, a release button. Most tests set the progress in the company's data by hand, call
 * UpdateValue() and let Run() move the animation on, with the clock and marketing faked by
 * CardServices. The last one uses the world's own card, which has to follow the project, the daily
 * updates and a load. The project is shared state in CompanyDataController, so it must exist
 * before a card is enabled.
 */
#include "development/consoles/ConsoleDevelopmentPanel.h"

#include "core/company/CompanyDataController.h"
#include "core/saves/SavesController.h"
#include "development/cards/ProjectCardServices.h"
#include "development/cards/ProjectCards.h"
#include "development/process/SideProcessDay.h"
#include "studio/StudioWorldFixture.h"
#include "studio/offices/OfficesController.h"

#include <memory>

namespace brannoch::testing {
namespace {

/// Marketing and the clock as a test sets them.
class CardServices : public ProjectCardServices {
public:
    bool ClockPaused() const override { return paused; }
    bool CurrentProjectAnnounced() const override { return announced; }
    std::int32_t CurrentProjectHype() const override { return hype; }
    // The two release hooks do nothing, as the tests watch onReady and the release event instead.
    void ReleaseButtonShown() override { }
    void ReleaseGame() override { }

    bool paused = false;
    bool announced = false;
    std::int32_t hype = 0;
};

/// A founded studio; the card under test is a second one on its own services and tweener.
class ConsoleCardTest : public StudioWorldFixture {
protected:
    ConsoleCardTest()
    {
        Found();
        card = std::make_unique<ConsoleDevelopmentPanel>(services, tweener);
        links.push_back(card->onReady.connect([this] { ++readies; }));
        // This event belongs to the class and not to one card, so it outlives the card. The
        // destructor has to disconnect it, or a later click would call into a test object that is
        // gone.
        links.push_back(ConsoleDevelopmentPanel::RELEASE_CLICKED_EVENT().connect([this] { ++releases; }));
    }
    ~ConsoleCardTest() override
    {
        for (sigc::connection& link : links)
            link.disconnect();
        card.reset();
    }
    // Adds the project first and enables the card after it. The reference returned is the live
    // project, so a test can write progress into it and have the card read it on the next update.
    ConsoleProjectInfo& Start(const std::string& title, std::vector<std::int32_t> aspects = { 0, 0, 0, 0 })
    {
        PlayerConsole console;
        console.title = title;
        console.consoleAspects = std::move(aspects);
        CompanyDataController::AddConsoleProject(console, 10);
        card->Enable();
        return CompanyDataController::GetConsoleProjectInfo();
    }
    // Advances in steps of 0.05 seconds, the tweener before the card's own frame, so the card sees
    // tweened values of the same step.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.05f) {
            tweener.Update(0.05);
            card->Frame(0.05f);
        }
    }

    CardServices services;
    Tweener tweener;
    std::unique_ptr<ConsoleDevelopmentPanel> card;
    std::vector<sigc::connection> links;
    int readies = 0;
    int releases = 0;
};

TEST_F(ConsoleCardTest, TheBarGivesWayToTheReleaseButtonExactlyOnce)
{
    ConsoleProjectInfo& info = Start("Lumen One");
    EXPECT_TRUE(card->Shown());
    EXPECT_FALSE(card->Ready());
    card->Release();
    EXPECT_EQ(releases, 0) << "no release while it is being built";

    info.progress = 99.5f;
    card->UpdateValue();
    Run(0.3f);
    // The percentage is cut and not rounded: 99.5 shows as 99, and the button has to wait for a
    // full 100.
    EXPECT_EQ(card->Title(), "Lumen One (99%)");
    EXPECT_FALSE(card->Ready());
    for (int day = 0; day < 3; ++day) {
        info.progress = 100;
        card->UpdateValue();
    }
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(card->Ready());
    card->Release();
    EXPECT_EQ(releases, 1);

    // A saved finished project shows its button at once after a load.
    card->StartUpdateValue();
    EXPECT_TRUE(card->Ready());
    // StartUpdateValue() puts up the button without raising onReady again, so a load does not
    // announce the same project twice.
    EXPECT_EQ(readies, 1);
}

TEST_F(ConsoleCardTest, ATitleWithBracesShowsAsTypedThroughTheDailyCount)
{
    ConsoleProjectInfo& info = Start("Vektor {0} {} 100%");
    EXPECT_EQ(card->Title(), "Vektor {0} {} 100% (0%)");
    info.progress = 40.9f;
    card->UpdateValue();
    Run(0.1f);
    // The count is still running after 0.1 seconds and its number is not certain, so just the text
    // up to the bracket is compared.
    EXPECT_NE(card->Title().find("Vektor {0} {} 100% ("), std::string::npos) << card->Title();
    Run(0.3f);
    EXPECT_EQ(card->Title(), "Vektor {0} {} 100% (40%)");
}

TEST_F(ConsoleCardTest, TheDotsRestWhileTheClockStands)
{
    Start("Lumen One");
    Run(0.1f);
    const std::string running = card->Status();
    Run(0.5f);
    EXPECT_NE(card->Status(), running);
    services.paused = true;
    const std::string paused = card->Status();
    Run(2);
    EXPECT_EQ(card->Status(), paused);
    services.paused = false;
    // The wait has to end on a different text: one that brought the dots round to where they stood
    // would fail the check below.
    Run(0.6f);
    EXPECT_NE(card->Status(), paused);
}

TEST_F(ConsoleCardTest, AspectsAreMeasuredAgainstTheBestConsoleOrTheirOwnBest)
{
    // The studio's best is 1 until a console is out: the console's own largest aspect fills its bar.
    const PlayerConsole console = Start("Lumen One", { 100, 50, 25, 0 }).console;
    EXPECT_EQ(card->Aspects(), (std::array<float, 4> { 1, 0.5f, 0.25f, 0 }));

    PlayerConsole best;
    best.consoleAspects = { 400, 10, 10, 10 };
    CompanyDataController::AddConsole(best);
    CompanyDataController::AddConsoleProject(console, 10);
    card->StartUpdateValue();
    // One maximum serves the four bars, and the released console raised it to 400: 100 / 400 =
    // 0.25, 50 / 400 = 0.125, 25 / 400 = 0.0625. Measured aspect by aspect, 50 against 10 would
    // overflow its bar.
    EXPECT_EQ(card->Aspects(), (std::array<float, 4> { 0.25f, 0.125f, 0.0625f, 0 }));

    card->ExpandAspectsPanel();
    EXPECT_TRUE(card->AspectsExpanded());
    card->ShrinkAspectsPanel();
    EXPECT_FALSE(card->AspectsExpanded());
}

TEST_F(ConsoleCardTest, TheHypeShowsOnceAnnounced)
{
    ConsoleProjectInfo& info = Start("Lumen One");
    EXPECT_FALSE(card->HypeShown());
    services.announced = true;
    services.hype = 30;
    info.progress = 10;
    card->UpdateValue();
    EXPECT_TRUE(card->HypeShown());
    EXPECT_EQ(card->HypeText(), "30%");
    // An announced game with a hype of 0 hides the figure again, so being announced is not enough.
    services.hype = 0;
    card->UpdateValue();
    EXPECT_FALSE(card->HypeShown());
}

TEST_F(ConsoleCardTest, TheSceneCardFollowsTheDaysAndALoad)
{
    ConsoleDevelopmentPanel& scene = world->Cards().Console();
    EXPECT_FALSE(scene.Shown()) << "no console project";
    SavesController::Save();
    Leave();
    Enter();
    EXPECT_FALSE(world->Cards().Console().Shown());

    PlayerConsole console;
    console.title = "Lumen One";
    CompanyDataController::AddConsoleProject(console, 2);
    EXPECT_TRUE(world->Cards().Console().Shown());
    // The limit of 20 days ends the loop even if progress stands still; the Ready() check then
    // fails instead of the test hanging.
    for (int day = 0; day < 20 && CompanyDataController::GetConsoleProjectInfo().progress < 100; ++day)
        world->DevelopmentDay().UpdateConsoleDevelopment();
    EXPECT_TRUE(world->Cards().Console().Ready());
    SavesController::Save();
    Leave();
    Enter();
    EXPECT_TRUE(world->Cards().Console().Shown());
    EXPECT_TRUE(world->Cards().Console().Ready());
}

} // namespace
} // namespace brannoch::testing
