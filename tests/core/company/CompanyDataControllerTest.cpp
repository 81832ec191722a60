/*
 * Exercises the company record through its static interface: what it stores, what it derives from
 * releases and what it refuses. Each test runs on fresh saves and a world that records calls, and
 * calls Load(), which builds a new controller over both. The static methods then act on that
 * loaded company. Stored records are planted with SavesController::SetFile before loading, and
 * emitting the save event writes the current record back under the same key.
 */
#include "core/company/CompanyDataController.h"
#include "core/saves/RecordError.h"
#include "core/saves/SavesController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brannoch::testing {
namespace {

/// The world around the company: names taken by rivals and the catalogue, and a journal of the panels.
class WorldServices : public CompanyServices {
public:
    std::vector<std::string> rivalGames;
    std::vector<std::string> platforms;
    std::vector<std::pair<std::string, int>> platformGames;
    std::vector<std::string> panels;
    float staffSpeed = 1;

    // Keeps the calls in order with the game id each one carried, so a test can check both.
    void AddPlatformGame(const std::string& key, int id) override { platformGames.emplace_back(key, id); }
    // True means the name is free, not that a rival holds it. The match here is exact, so letter
    // case and spaces count.
    bool CheckRivalGameName(const std::string& name) const override
    {
        return std::find(rivalGames.begin(), rivalGames.end(), name) == rivalGames.end();
    }
    // Has the same sense as the rival check: false once the name is in the list.
    bool CheckPlatformName(const std::string& name) const override
    {
        return std::find(platforms.begin(), platforms.end(), name) == platforms.end();
    }
    float ConsoleStaffSpeed() const override { return staffSpeed; }
    void EnableDevelopmentProcessPanel() override { panels.emplace_back("process"); }
    void EnableConsoleDevelopmentPanel() override { panels.emplace_back("console"); }
    void DisableDevelopmentPanel() override { panels.emplace_back("development off"); }
};

class CompanyFixture : public ::testing::Test {
protected:
    CompanyFixture()
    {
        saves.ReplaceSettings(SavesController::CreateSave(), true);
        saves.ReplaceSave(SavesController::CreateSave(), {});
    }

    // The old controller is destroyed before the next one is built. Assigning the new pointer
    // directly would construct the second controller while the first was still alive, and destroy
    // the first afterwards.
    CompanyDataController& Load()
    {
        company.reset();
        company = std::make_unique<CompanyDataController>(world);
        company->LoadData();
        return *company;
    }

    // The aspects must hold at least four values, since they are read by index without a check.
    // Their order is gameplay, visuals, narrative, polish, the order in which the best aspects are
    // later compared.
    static Game MakeGame(const std::string& title, const std::string& size, int technology, int design,
        std::vector<std::int32_t> aspects = { 10, 20, 30, 40 })
    {
        Game game;
        game.title = title;
        game.gameSize = size;
        game.technology = technology;
        game.design = design;
        game.gameplay = aspects[0];
        game.visuals = aspects[1];
        game.narrative = aspects[2];
        game.polish = aspects[3];
        // An id of -1 means no engine, so a release does not count towards any engine unless the
        // test sets one.
        game.engine = -1;
        return game;
    }

    // Members are destroyed in reverse order, so the controller goes first, while the world it
    // refers to and the saves still exist.
    SavesController saves;
    WorldServices world;
    std::unique_ptr<CompanyDataController> company;
};

using Company = CompanyDataController;

TEST_F(CompanyFixture, ANewCompanyStartsWithBestValuesOfOneAndTheDefaultName)
{
    int notices = 0;
    // Connected before Load() because the notice under test is raised by loading. The handler
    // refers to a local counter, so it has to be disconnected before the test returns.
    auto connection = Company::APP_MENU_STATE_CHANGED_EVENT().connect([&] { ++notices; });
    Load();
    EXPECT_TRUE(company->DataLoaded());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Company::GetBestTechnology("Small"), 1);
    // The AAA size is the exception to the starting value of one: it reads 0 until a game of that
    // size raises it.
    EXPECT_EQ(Company::GetBestTechnology("AAA"), 0);
    EXPECT_EQ(Company::GetGameBestAspect(), 1);
    EXPECT_EQ(Company::GetGameBestAspects("Medium"), (std::vector<std::int32_t> { 1, 1, 1, 1 }));
    EXPECT_EQ(Company::GetFeatureLevel("feature_level_editor"), 1);
    EXPECT_TRUE(Company::CheckTeamFree());
    EXPECT_FALSE(Company::HasProject());
    EXPECT_EQ(Company::GetCurrentProject(), nullptr);
    EXPECT_EQ(Company::GetCompanyName(), "Your company");
    connection.disconnect();
}

TEST_F(CompanyFixture, ReleasedGamesRaiseTheBestValuesOfTheirSize)
{
    Load();
    // The game takes a whole-number copy of the level at release: 3.7 is recorded as 3. The split
    // screen feature below has no level set, so the game gets no entry for it.
    Company::GetFeatureLevels().Set("feature_save_slots", 3.7f);
    Game big = MakeGame("Star Harvest", "AAA", 500, 300, { 50, 60, 70, 80 });
    big.platforms = { "pc", "deckbox" };
    big.mechanicsAndFeatures = { "feature_save_slots", "feature_split_screen" };
    Company::AddGame(big);
    Company::AddGame(MakeGame("Pocket Moles", "Small", 90, 400, { 5, 500, 5, 5 }));

    EXPECT_EQ(Company::GetBestTechnology(), 500);
    EXPECT_EQ(Company::GetBestTechnology("AAA"), 500);
    EXPECT_EQ(Company::GetBestTechnology("Small"), 90);
    // A size without releases keeps its starting value. Technology is tracked by size, so the 500
    // of the AAA game does not leak into Medium.
    EXPECT_EQ(Company::GetBestTechnology("Medium"), 1);
    EXPECT_EQ(Company::GetBestDesign("AAA"), 400); // the overall best, from a smaller game
    // The list is ordered Small, Medium, AAA.
    EXPECT_EQ(Company::Data().maxTechnologyByGameSize, (std::vector<std::int32_t> { 90, 1, 500 }));
    // Each aspect keeps its own maximum, so the result can mix games: 500 for visuals comes from
    // the small game, while 50, 70 and 80 come from the big one.
    EXPECT_EQ(Company::GetGameBestAspects(), (std::vector<std::int32_t> { 50, 500, 70, 80 }));
    EXPECT_EQ(Company::GetGameBestAspects("Small"), (std::vector<std::int32_t> { 5, 500, 5, 5 }));
    EXPECT_EQ(Company::GetGameBestAspect("Medium"), 1);
    EXPECT_EQ(Company::GetGame(0).featureLevels.Get("feature_save_slots", 0), 3);
    EXPECT_FALSE(Company::GetGame(0).featureLevels.Contains("feature_split_screen"));
    // Only the first game names platforms, and it is registered on both under id 0, its place in
    // the games list.
    EXPECT_EQ(world.platformGames, (std::vector<std::pair<std::string, int>> { { "pc", 0 }, { "deckbox", 0 } }));
    EXPECT_EQ(Company::GetLastGame().title, "Pocket Moles");
    // Two games give the ids 0 and 1, so 2 is the first one past the end. Ids outside the list
    // throw instead of giving a blank game.
    EXPECT_THROW(Company::GetGame(2), std::out_of_range);
    EXPECT_THROW(Company::GetGame(-1), std::out_of_range);
}

TEST_F(CompanyFixture, OldAndMalformedBestValuesReadAsSpecified)
{
    SavesController::SetFile(Company::FileKey,
        R"({"name":"Old Ways","maxTechnology":70,"maxTechnologyByGameSize":[0,0,0],"gameBestAspects":[9,9],)"
        R"("maxAspectsByGameSize":[0,0,0,0,1,2,3,4],"consoleBestAspects":[1,2,1000,4]})");
    Load();
    // The stored value for the size is 0, so the overall best of 70 is used in its place.
    EXPECT_EQ(Company::GetBestTechnology("Small"), 70);
    // A list of two values is not read in part: the 9s are ignored and four zeros are given. The
    // single best aspect below still does not fall under 1.
    EXPECT_EQ(Company::GetGameBestAspects(), (std::vector<std::int32_t> { 0, 0, 0, 0 }));
    EXPECT_EQ(Company::GetGameBestAspect(), 1);
    EXPECT_EQ(Company::GetGameBestAspects("Small"), (std::vector<std::int32_t> { 0, 0, 0, 0 }));
    // Console aspects have a floor of 250000, which lifts the stored 1000. An index past the four
    // aspects gives the same floor rather than an error.
    EXPECT_EQ(Company::GetConsoleBestAspect(2), 250000);
    EXPECT_EQ(Company::GetConsoleBestAspect(9), 250000);

    // The next release replaces the malformed lists.
    Company::AddGame(MakeGame("Second Wind", "Small", 10, 10, { 1, 2, 3, 4 }));
    // Nothing of the old list survives. Taking the maximum against it would have left 9 in the
    // first two places.
    EXPECT_EQ(Company::Data().gameBestAspects, (std::vector<std::int32_t> { 1, 2, 3, 4 }));
    EXPECT_EQ(Company::GetGameBestAspects("Small"), (std::vector<std::int32_t> { 1, 2, 3, 4 }));
}

TEST_F(CompanyFixture, AStoredProjectIsClampedAndNormalisedOnLoadAndOnEveryRead)
{
    // Each field breaks a different rule: a stage above the range, a blank size, a list that is
    // too short and one that is too long. The management effectiveness is left out altogether.
    SavesController::SetFile(Company::FileKey,
        R"({"hasProject":true,"currentProject":{"game":{"title":"Moles","gameSize":"  "},"stage":7,)"
        R"("developmentAspects":[40,60],"incrementalFeatureEffects":[1,2,3,4,5,6,7,8,9]}})");
    Load();
    GameProject* project = Company::GetCurrentProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->stage, 4);
    // Stored values are kept and only the missing places are filled, here with 25, even though the
    // four no longer add up to 100.
    EXPECT_EQ(project->developmentAspects, (std::vector<std::int32_t> { 40, 60, 25, 25 }));
    EXPECT_EQ(project->incrementalFeatureEffects.size(), 8U);
    EXPECT_EQ(project->developmentAspectsManagementEffectiveness, (std::vector<std::int32_t>(4, 100)));
    EXPECT_EQ(project->game.gameSize, "Small");
    EXPECT_FALSE(Company::CheckTeamFree());

    // The pointer leads to the live project, so this shortens the stored list itself. The next
    // GetCurrentProject() pads it with zeros, which shows that the repair is not limited to
    // loading.
    project->timelineEffects = { 3 };
    EXPECT_EQ(Company::GetCurrentProject()->timelineEffects, (std::vector<std::int32_t> { 3, 0, 0, 0 }));
}

TEST_F(CompanyFixture, ProjectsStartAsStartingAndCancellingASequelFreesItsOriginal)
{
    Load();
    Game original = MakeGame("Moles", "Small", 1, 1);
    // Set by hand, so that the later check can show that cancelling the sequel clears it.
    original.sequelMade = true;
    Company::AddGame(original);
    int started = 0;
    auto connection = Company::NEW_PROJECT_STARTED_EVENT().connect([&] { ++started; });

    Game sequel = MakeGame("Moles II", "", 1, 1);
    sequel.isSequelOrPrequel = true;
    // This id is the original's place in the games list, and cancelling uses it to find the game
    // to free.
    sequel.sequelGameId = 0;
    Company::SetGameProject(sequel);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Company::GetCurrentProject()->stage, -1);
    EXPECT_EQ(Company::GetCurrentProject()->game.gameSize, "Small");
    EXPECT_EQ(Company::GetCurrentProjectEngine(), GameEngine());

    Company::CancelGameProject();
    EXPECT_FALSE(Company::HasProject());
    EXPECT_FALSE(Company::GetGame(0).sequelMade);
    EXPECT_EQ(world.panels, (std::vector<std::string> { "development off" }));
    connection.disconnect();
}

TEST_F(CompanyFixture, NamesMustBeFreeAcrossGamesRivalsConsolesPlatformsAndEngines)
{
    Load();
    Company::AddGame(MakeGame("Star Harvest", "Small", 1, 1));
    PlayerConsole console;
    // The trailing space is deliberate.
    console.title = "Vektor 64 "; // a stored title is compared trimmed too
    Company::AddConsole(console);
    GameEngine engine;
    engine.name = "Forge";
    Company::AddEngine(engine);
    // Filled after Load() and still seen, because the services are asked when a name is checked.
    world.rivalGames = { "Moon Pirates" };
    world.platforms = { "deckbox" };

    // Games and consoles are compared without regard to case or outer spaces, engines with regard
    // to case: "Forge" is taken but "forge" is free.
    const std::vector<std::pair<std::string, bool>> cases { { "  star HARVEST ", false }, { "Moon Pirates", false },
        { "vektor 64", false }, { "deckbox", false }, { "Forge", false }, { "forge", true }, { "Fresh", true } };
    for (const auto& [name, free] : cases)
        EXPECT_EQ(Company::CheckUniqueName(name), free) << name;
}

TEST_F(CompanyFixture, EnginesRecordTheirFeaturesOnceAndBlankEnginesStandInForNone)
{
    Load();
    // With no engines at all, id 0 gives a blank engine. Once the list has entries, only a
    // negative id does so, and an id past the end throws.
    EXPECT_EQ(Company::GetEngine(0), GameEngine());
    GameEngine engine;
    engine.name = "Forge";
    engine.supportedFeatures = { "feature_ragdoll_physics" };
    engine.codingLevel = 2;
    engine.graphicsLevel = 1;
    engine.graphicsTechnologies = { 1, 3 };
    Company::AddEngine(engine);
    Company::AddEngine(engine);
    // The supported features come first, then the four levels, then the graphics technologies.
    // Technology 1 repeats "graphics.1" from the level and is skipped, so only "graphics.3" is
    // added. The second, identical engine adds nothing.
    EXPECT_EQ(Company::Data().engineFeaturesUsed,
        (std::vector<std::string> {
            "feature_ragdoll_physics", "coding.2", "graphics.1", "optimization.0", "usability.0", "graphics.3" }));
    EXPECT_TRUE(Company::CheckEngineFeatureUsed("graphics.3"));
    EXPECT_EQ(Company::GetEngine(-1), GameEngine());
    EXPECT_EQ(Company::GetEngine(1).name, "Forge");
    EXPECT_THROW(Company::GetEngine(2), std::out_of_range);

    Game game = MakeGame("Moles", "Small", 1, 1);
    game.engine = 1;
    Company::AddGame(game);
    // Releases are counted by engine id, not by name: both engines are called "Forge", yet only
    // the one with id 1 gains a game.
    EXPECT_EQ(Company::GetEngine(1).gamesMade, 1);
    EXPECT_EQ(Company::GetEngine(0).gamesMade, 0);
}

TEST_F(CompanyFixture, AProcessEndsOnItsLastDay)
{
    Load();
    Company::AddDevelopmentProcess("Moles", false, "analysis", "analysis_finished", "icon.analysis", 3, true);
    EXPECT_EQ(world.panels, (std::vector<std::string> { "process" }));
    EXPECT_FALSE(Company::CheckTeamFree());
    EXPECT_FALSE(Company::DevelopmentProcessDailyUpdate());
    EXPECT_FLOAT_EQ(Company::GetDevelopmentProcessProgress(), 1.0f / 3);
    EXPECT_FALSE(Company::DevelopmentProcessDailyUpdate());
    EXPECT_FLOAT_EQ(Company::GetDevelopmentProcessProgress(), 2.0f / 3);
    // The third update of a three-day process reports the end and removes the process in the same
    // call. The title stays readable afterwards.
    EXPECT_TRUE(Company::DevelopmentProcessDailyUpdate());
    EXPECT_FALSE(Company::HasDevelopmentProcess());
    EXPECT_EQ(Company::GetDevelopmentProcessTitle(), "Moles");

    // A length of 0 days must not lead to a division by zero: progress reads 0, and the first
    // update ends the process.
    Company::AddDevelopmentProcess(
        "teambuilding_training", true, "in_progress", "finished", "icon.employees", 0, false);
    EXPECT_FLOAT_EQ(Company::GetDevelopmentProcessProgress(), 0);
    EXPECT_TRUE(Company::DevelopmentProcessDailyUpdate());
}

TEST_F(CompanyFixture, TasksAndConsoleProjectsKeepTheStaffBusyUntilTheyEnd)
{
    Load();
    Company::AddTask("task_port");
    EXPECT_FALSE(Company::CheckTeamFree());
    EXPECT_EQ(Company::GetTaskInfo().key, "task_port");
    Company::FinishTask();
    EXPECT_TRUE(Company::CheckTeamFree());

    world.staffSpeed = 2;
    PlayerConsole console;
    console.title = "Vektor 64";
    console.technology = 40;
    console.consoleAspects = { 300000, 1, 2, 3 };
    Company::AddConsoleProject(console, 50);
    EXPECT_FLOAT_EQ(Company::GetConsoleProjectInfo().addProgress, 1);
    EXPECT_FALSE(Company::CheckTeamFree());
    EXPECT_THROW(Company::AddConsoleProject(console, 0), std::invalid_argument);

    // Releasing the project's console is what ends the project and raises the console records.
    Company::AddConsole(Company::GetConsoleProjectInfo().console);
    EXPECT_FALSE(Company::HasConsoleProject());
    EXPECT_EQ(Company::GetConsoleBestTechnology(), 40);
    // The released 300000 lies above the floor of 250000, so it is read back unchanged.
    EXPECT_EQ(Company::GetConsoleBestAspect(0), 300000);
    EXPECT_EQ(Company::GetConsole("Vektor 64"), &Company::GetConsolesList().back());
    // The lookup is by exact title, unlike the check for free names, and a miss gives null instead
    // of throwing.
    EXPECT_EQ(Company::GetConsole("vektor 64"), nullptr);
}

TEST_F(CompanyFixture, SavingAndLoadingGivesTheSameRecord)
{
    Load();
    Company::ApplyCompanyRebranding("Brightmoth", 2, "logo.moth", GradientData());
    Company::AddGame(MakeGame("Moles", "Medium", 12, 34));
    Company::SetGameProject(MakeGame("Moles II", "Small", 0, 0));
    Company::AddPlatformLicense("deckbox");
    Company::AddPlatformLicense("deckbox");
    Company::AddTask("task_port");
    Company::DailyUpdate();
    SavesController::OnSaveEvent().emit();
    const std::string first = SavesController::GetFile(Company::FileKey, "");
    // This has to be a copy, because Load() destroys the controller that owns the data.
    const CompanyData before = Company::Data();

    Load();
    EXPECT_EQ(Company::Data(), before);
    // What remains of the delay after the single DailyUpdate() above, so the countdown itself is
    // saved.
    EXPECT_EQ(Company::GetRebrandingDelay(), 59);
    EXPECT_TRUE(Company::CheckHasPlatformLicense("deckbox"));
    // The licence was added twice but is held once.
    EXPECT_EQ(Company::Data().platformLicenses.size(), 1U);
    SavesController::OnSaveEvent().emit();
    // Comparing the text as well shows that a record which is loaded and saved without changes is
    // written identically.
    EXPECT_EQ(SavesController::GetFile(Company::FileKey, ""), first);
}

TEST_F(CompanyFixture, AnEmptyNameIsKeptAndNoneIsWrittenAsNone)
{
    // A name that is present but empty differs from a missing one, which would give the default
    // name.
    SavesController::SetFile(Company::FileKey, R"({"name":""})");
    Load();
    EXPECT_EQ(Company::GetCompanyName(), "");
    SavesController::OnSaveEvent().emit();
    EXPECT_NE(SavesController::GetFile(Company::FileKey, "").find(R"("currentProject":null)"), std::string::npos);
}

TEST_F(CompanyFixture, ARecordThatCannotBeReadLeavesTheCompanyAsItWas)
{
    Load();
    Company::AddGame(MakeGame("Moles", "Small", 1, 1));
    // A wrong type, text cut off in the middle and a fraction where a whole number belongs.
    for (const std::string bad : { R"({"gamesList":7})", "{\"name\":", R"({"maxTechnology":1.5})" }) {
        SavesController::SetFile(Company::FileKey, bad);
        // Called on the existing controller, because Load() would replace it and lose the game
        // whose survival is checked. The count staying at 1 shows that a failed load does not wipe
        // the games list.
        EXPECT_THROW(company->LoadData(), RecordError) << bad;
        EXPECT_EQ(Company::GetGamesNumber(), 1) << bad;
    }
}

} // namespace
} // namespace brannoch::testing
