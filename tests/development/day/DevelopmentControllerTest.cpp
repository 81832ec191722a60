/*
 * Runs a real DevelopmentController day by day against fake services and checks how stages fill,
 * pause and hand over to the next. DayWorld answers the controller's questions from plain fields
 * and writes its requests to a journal. The tests put the current project into a state directly,
 * run days, then compare the journal and the project's fields. The project is reached through
 * static company calls, so controller and test work on the same object. The last tests look at the
 * speed factors the controller works out during a day.
 */
#include "development/day/DevelopmentController.h"
#include "development/day/DevelopmentServices.h"
#include "studio/research/ResearchFixture.h"

#include "core/random/GameRandom.h"

#include <cmath>

namespace brannoch::testing {
namespace {

/// The rest of the scene as the day sees it, with a journal of what the day asked of it.
class DayWorld : public DevelopmentServices {
public:
    float speed = 1;
    bool working = true;
    bool awards = false;
    // Returned by StartPostProduction: true makes the controller wait for a confirm, false makes
    // it pass over the stage.
    bool postProductionOptions = true;
    std::vector<std::string> journal;

    float StaffSpeed(bool, bool, bool) const override { return speed; }
    bool AnyEmployeeWorking() const override { return working; }
    bool AwardsShown() const override { return awards; }
    void StartPrototypingMiniGame() override { journal.emplace_back("prototyping selection"); }
    void FinishPrototypingStage() override { journal.emplace_back("prototyping results"); }
    void StartProductionStage() override { journal.emplace_back("production"); }
    bool StartPostProduction() override
    {
        journal.emplace_back("post-production?");
        return postProductionOptions;
    }
    void StartPreProductionStage() override { journal.emplace_back("pre-production"); }
    void ReleaseGame() override { journal.emplace_back("release"); }
    void LogStageCompleted(const std::string& stage) override { journal.push_back("logged " + stage); }
    // Leaves no journal entry, so change notifications never disturb the exact lists the tests
    // compare.
    void ProjectChanged(bool) override { }
    // Unlike the four daily entries below, this one is not filtered out by Days(), so a card
    // refresh would show up in a test's expected list.
    void RefreshCards() override { journal.emplace_back("cards"); }
    void EmployeesUpdate() override { journal.emplace_back("employees"); }
    void UpdateDevelopmentProcess() override { journal.emplace_back("process"); }
    void UpdateTask() override { journal.emplace_back("task"); }
    void UpdateConsoleDevelopment() override { journal.emplace_back("console"); }
};

class DevelopmentControllerTest : public ResearchFixture {
protected:
    // The random seed is fixed because pre-production progress is drawn at random. The journal is
    // cleared last, so nothing the setup asked of the day reaches a test.
    DevelopmentControllerTest()
        : development(day)
    {
        GameRandom::Initialize(11);
        development.LoadData();
        SetBalance(100'000);
        Game game;
        game.title = "Harbour Lights";
        game.gameSize = "Small";
        game.engine = -1;
        CompanyDataController::SetGameProject(game);
        day.journal.clear();
    }
    // The random generator is global, so it is reset here rather than left seeded for the next
    // test.
    ~DevelopmentControllerTest() override { GameRandom::Reset(); }

    // Dereferences the current project unchecked, which relies on the constructor having set one.
    GameProject& Project() { return *CompanyDataController::GetCurrentProject(); }
    /// Runs days, keeping only what the stage machine asked for.
    std::vector<std::string> Days(int days)
    {
        // Each call starts from an empty journal, so requests made between two calls, for example
        // by SwitchStage, are not returned.
        day.journal.clear();
        for (int i = 0; i < days; ++i)
            development.DailyUpdate();
        std::vector<std::string> screens;
        for (const std::string& entry : day.journal) {
            if (entry != "employees" && entry != "process" && entry != "task" && entry != "console")
                screens.push_back(entry);
        }
        return screens;
    }

    // Declared before the controller because members are built in this order and the controller is
    // constructed from it; it also outlives the controller on destruction.
    DayWorld day;
    DevelopmentController development;
};

TEST_F(DevelopmentControllerTest, TheDayRunsItsPartsInOrder)
{
    development.DailyUpdate();
    EXPECT_EQ(day.journal, (std::vector<std::string> { "employees", "process", "task", "console" }));
}

// Staff speed 3 and multiplier 4 are set to show that neither counts here. If either did, 100
// would come sooner and the hand-over would fall inside the first five days. The fifth day fills
// the stage and the sixth opens the selection.
TEST_F(DevelopmentControllerTest, TheStartTakesFiveDaysWhateverTheSpeedAndOpensOnTheSixth)
{
    day.speed = 3;
    DevelopmentController::SetDevelopmentSpeedMultiplier(4);
    EXPECT_TRUE(Days(5).empty());
    EXPECT_FLOAT_EQ(Project().stageProgress, 100);
    EXPECT_TRUE(DevelopmentController::InDevelopmentStage());
    EXPECT_EQ(Days(1), (std::vector<std::string> { "prototyping selection" }));
    // The multiplier is also stored in the saves; the fallback of 0 would expose a missing entry.
    EXPECT_EQ(SavesController::GetFloat(DevelopmentController::SpeedKey, 0), 4);
}

// The balance is tested when a full stage is about to hand over. At 0 the project is paused and no
// longer counts as in development; a balance of 1 is enough for the next day to lift the pause and
// hand over at once.
TEST_F(DevelopmentControllerTest, NoMoneyPausesTheHandOverUntilThereIsSome)
{
    Project().stageProgress = 100;
    SetBalance(0);
    EXPECT_TRUE(Days(1).empty());
    EXPECT_TRUE(Project().paused);
    EXPECT_FALSE(DevelopmentController::InDevelopmentStage());
    SetBalance(1);
    EXPECT_EQ(Days(1), (std::vector<std::string> { "prototyping selection" }));
    EXPECT_FALSE(Project().paused);
}

TEST_F(DevelopmentControllerTest, AStageEndsAtAHundredAndHandsOverTheNextDay)
{
    Project().stage = 0;
    Project().stageProgress = 99.5f;
    // 99.5 plus 3 at speed 1 would be 102.5, but progress stops at exactly 100 and the hand-over
    // waits for another day.
    Project().stageAddProgress = 3;
    EXPECT_TRUE(Days(1).empty());
    EXPECT_FLOAT_EQ(Project().stageProgress, 100);
    day.awards = true;
    EXPECT_TRUE(Days(2).empty()) << "the awards hold the results back";
    day.awards = false;
    EXPECT_EQ(Days(1), (std::vector<std::string> { "prototyping results" }));
}

// Idle staff and lack of money differ: here progress stays at 40 and the pause flag stays off.
TEST_F(DevelopmentControllerTest, WithNobodyWorkingTheProjectStandsStillUnpaused)
{
    day.working = false;
    Project().stageProgress = 40;
    Days(3);
    EXPECT_FLOAT_EQ(Project().stageProgress, 40);
    EXPECT_FALSE(Project().paused);
}

TEST_F(DevelopmentControllerTest, PostProductionIsSkippedWhenItHasNothingToOffer)
{
    Project().stage = 2;
    Project().stageProgress = 100;
    day.postProductionOptions = false;
    // With no options the controller asks, logs the stage as completed and moves from 2 straight
    // to 4 within one day.
    EXPECT_EQ(Days(1), (std::vector<std::string> { "post-production?", "logged post_production" }));
    EXPECT_EQ(Project().stage, 4);

    Project().stage = 2;
    Project().stageProgress = 100;
    day.postProductionOptions = true;
    EXPECT_EQ(Days(1), (std::vector<std::string> { "post-production?" }));
    // When there are options, the day merely opens the choice; this call is what moves the project
    // from 2 to 3.
    development.SwitchStage(); // its confirm
    EXPECT_EQ(Project().stage, 3);
    Project().stageProgress = 100;
    EXPECT_EQ(Days(1), (std::vector<std::string> { "logged post_production" }));
    EXPECT_EQ(Project().stage, 4);
    Project().stageProgress = 100;
    EXPECT_TRUE(Days(3).empty()) << "a finished project waits for its release";
    EXPECT_FLOAT_EQ(Project().stageProgress, 100);
}

TEST_F(DevelopmentControllerTest, StageProgressFollowsTheStageFormulas)
{
    day.speed = 2;
    Project().stageAddProgress = 5;
    // These stages share one formula, stageAddProgress times staff speed: 5 * 2 = 10.
    for (const int stage : { 0, 2, 3 }) {
        Project().stage = stage;
        EXPECT_FLOAT_EQ(development.CalculateStageProgress(Project()), 10) << stage;
    }
    Project().stage = 4;
    EXPECT_FLOAT_EQ(development.CalculateStageProgress(Project()), 0);
    Project().stage = 1;
    // An effect of 50 in this slot becomes the time factor 1.5. A small game draws from 4 up to 6,
    // so with speed 2 the result lies from 12 up to 18.
    Project().incrementalFeatureEffects[7] = 50;
    const float small = development.CalculateStageProgress(Project());
    EXPECT_GE(small, 1.5f * 4 * 2);
    EXPECT_LT(small, 1.5f * 6 * 2);
    Project().game.gameSize = "Huge";
    const float other = development.CalculateStageProgress(Project());
    EXPECT_GE(other, 4);
    // With speed 2 applied the lowest draw of 4 would already give 8, so staying below 7 shows
    // that the factors are left out.
    EXPECT_LT(other, 7) << "an unknown size ignores the staff and the time effect";
}

} // namespace
} // namespace brannoch::testing

namespace brannoch::testing {
namespace {

// The fixture is visible here because reopening an unnamed namespace in the same source file
// continues the same one. Progress of 10 keeps the stage far from its hand-over, so this is an
// ordinary pre-production day.
TEST_F(DevelopmentControllerTest, TheDayComputesTheProjectMultipliersBeforeTheStaffWorks)
{
    Project().stage = 1;
    Project().stageProgress = 10;
    Project().game.graphicsTechnology = "3d_level_5";
    Project().keyFeatureCompatibilityRate = 80;
    Project().developmentAspects = { 60, 0, 0, 40 };
    Project().developmentAspectsManagementEffectiveness = { 40, 100, 100, 100 };
    development.DailyUpdate();
    const WorkdayMultipliers& factors = development.ProjectMultipliers();
    EXPECT_FLOAT_EQ(factors.featureLevels, 1.65f);
    EXPECT_FLOAT_EQ(factors.featurePrice, 1.0f);
    EXPECT_FLOAT_EQ(factors.engine, 0.97f) << "no engine, no game released";
    EXPECT_FLOAT_EQ(factors.stage, std::pow(100.0f, 0.3f) / 4.25f);
    // Effectiveness 40 gives 0.4^0.8, about 0.48, which is raised to the floor of 0.5.
    EXPECT_FLOAT_EQ(factors.aspectManagement[0], 0.5f);
    EXPECT_NEAR(factors.technology, 1.3333f, 1e-4);

    // A paused project keeps yesterday's factors.
    Project().game.graphicsTechnology = "text";
    // A full stage with a zero balance brings about the pause. The graphics were changed just
    // before, so a recalculation would no longer read the level behind 1.65.
    Project().stageProgress = 100;
    SetBalance(0);
    development.DailyUpdate();
    ASSERT_TRUE(Project().paused);
    EXPECT_FLOAT_EQ(development.ProjectMultipliers().featureLevels, 1.65f);

    CompanyDataController::AddConsole({});
    CompanyDataController::AddConsole({});
    // Two consoles give about 1.143; the test below expects exactly 1 without a company set up.
    EXPECT_FLOAT_EQ(DevelopmentController::GetConsoleGrowthMultiplier(), std::pow(1.16f, 0.9f));
}

// A plain TEST, so no fixture prepares company data and the static getters must fall back to a
// neutral 1.
TEST(DevelopmentControllerFactors, CompanyFactorsWithoutTheirComponentsAreOne)
{
    EXPECT_FLOAT_EQ(DevelopmentController::GetTechnologyPointsMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(DevelopmentController::GetDesignPointsMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(DevelopmentController::GetConsoleGrowthMultiplier(), 1.0f);
}

} // namespace
} // namespace brannoch::testing
