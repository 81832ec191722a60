/*
 * Follows a game project through its prototype: a played day queues the feature selection, the
 * player chooses and confirms, further days queue the results, and those lead on to
 * pre-production. The controllers are single instances and the company, balance and analysis data
 * are shared state, so the order of calls matters: a selection or result screen is opened after
 * the day that queued it. Some tests skip the screens and call the rate, width and rounding
 * calculations directly with numbers that can be checked by hand. Others leave the studio midway
 * or alter the saved project to cover interrupted and outdated states.
 */
#include "development/prototyping/PrototypingStageController.h"
#include "studio/StudioWorldFixture.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "development/analysis/AnalysisController.h"
#include "development/incremental/IncrementalFeaturesSelectionController.h"
#include "development/production/ProductionStageController.h"
#include "studio/research/Researches.h"

#include <cmath>

namespace brannoch::testing {
namespace {

using Controller = PrototypingStageController;

class PrototypingStageControllerTest : public StudioWorldFixture {
protected:
    // Founds a company with a small project that has no engine (-1) and whose starting stage is
    // already at 100, so the next played day ends that stage. One test calls this again after
    // Leave() to begin anew, which is why it must not rely on a fresh fixture object.
    void SetUp() override
    {
        Found();
        Game game;
        game.title = "Lantern Drift";
        game.gameSize = "Small";
        game.engine = -1;
        game.genres = { "rpg" };
        game.themes = { "space" };
        CompanyDataController::SetGameProject(game);
        Project().stageProgress = 100;
        Controller::Instance().OnSelectionQueued().connect([this] { ++queued; });
        Controller::Instance().OnResultsQueued().connect([this] { ++resultsQueued; });
    }

    // Looks the project up on each call, so after Leave() and another SetUp() it yields the new
    // company's project. A project must have been set before.
    static GameProject& Project() { return *CompanyDataController::GetCurrentProject(); }
    // The key has to be in the loaded catalogue, since the result is dereferenced at once.
    static const GameFeature& Feature(const std::string& key) { return *DataManager::GetFeature(key); }
    static void SetBalance(std::int64_t balance)
    {
        // Books the difference to the present balance: going from 5,000 to 1 adds -4,999.
        FinancesController::AddMoney(balance - FinancesController::Balance(), FinancesController::IncomeType::Game);
    }
    /// Plays the starting stage's last day and opens the selection it queued.
    Controller& OpenSelection()
    {
        PlayDays(1);
        Controller& controller = Controller::Instance();
        // Holds only if queued was 0 before the day, so a test that opens a second selection has
        // to reset the counter first.
        EXPECT_EQ(queued, 1);
        controller.OpenSelection();
        return controller;
    }

    int queued = 0;
    int resultsQueued = 0;
};

TEST_F(PrototypingStageControllerTest, ASmallGameWithoutEngineChoosesTwoOfTheOfferedFeaturesAndStartsItsPrototype)
{
    Controller& controller = OpenSelection();
    EXPECT_FALSE(controller.IncrementalStepShown());
    EXPECT_EQ(controller.BaseMaxFeaturesNumber(), 2);
    EXPECT_EQ(controller.MaxFeaturesNumber(), 2);
    EXPECT_EQ(controller.MinFeaturesNumber(), 2);
    // The project has no engine, so features that need engine support must not be offered.
    for (const GameFeature* feature : controller.CategoryFeatures())
        EXPECT_FALSE(feature->requireEngineSupport) << feature->key;
    // With nothing chosen yet the possible rate spans its whole range.
    EXPECT_EQ(controller.CurrentTotals().minRate, 10);
    EXPECT_EQ(controller.CurrentTotals().maxRate, 100);

    const GameFeature& controls = Feature("simple_controls");
    const GameFeature& saves = Feature("save_system");
    ASSERT_TRUE(controller.SelectFeature(controls));
    EXPECT_FALSE(controller.SelectFeature(controls)) << "a feature is chosen once";
    EXPECT_EQ(controller.ConfirmButtonClick(), Controller::ConfirmResult::TooFewFeatures);
    ASSERT_TRUE(controller.SelectFeature(saves));
    EXPECT_FALSE(controller.SelectFeature(Feature("dialogue_trees"))) << "no slot is left";
    EXPECT_EQ(controller.SelectedFeatures().size(), 2U);

    // Totals, balance and game are taken before confirming, because the confirmation spends the
    // money and changes the project.
    const auto totals = controller.CurrentTotals();
    EXPECT_GT(totals.days, 0);
    EXPECT_GT(totals.money, 0);
    const std::int64_t balance = FinancesController::Balance();
    // A copy, not a reference: the confirmation changes the project's game, and the old figures
    // are needed for comparison.
    const Game before = Project().game;
    ASSERT_EQ(controller.ConfirmButtonClick(), Controller::ConfirmResult::Confirmed);

    const GameProject& project = Project();
    EXPECT_EQ(project.stage, 0);
    EXPECT_EQ(project.prototypingFeatures, (std::vector<std::string> { "simple_controls", "save_system" }));
    EXPECT_EQ(FinancesController::Balance(), balance - totals.money);
    EXPECT_EQ(project.game.expenses, before.expenses + totals.money);
    EXPECT_EQ(project.game.profit, before.profit - totals.money);
    // Each feature adds its effect times its time over 250, divided separately: an effect of 50
    // with a time of 30 would add 6.
    EXPECT_EQ(project.game.gameplay,
        before.gameplay + controls.gameplayEffect * controls.timeRequired / 250
            + saves.gameplayEffect * saves.timeRequired / 250);
    EXPECT_EQ(project.incrementalFeatureEffects, std::vector<float>(8, 0.0f));
    // The fallback of 0 tells a level that was never stored from the stored level 1.
    for (const GameIncrementalFeature& feature : DataManager::GetIncrementalFeatures())
        EXPECT_EQ(project.game.incrementalFeatures.Get(feature.key, 0), 1);
    EXPECT_GT(project.stageAddProgress, 0);
    EXPECT_FALSE(controller.SelectionOpen());
}

TEST_F(PrototypingStageControllerTest, TheMoneyCheckAllowsDebtDownToTheLoanLimitAndNoFurther)
{
    Controller& controller = OpenSelection();
    controller.SelectFeature(Feature("simple_controls"));
    controller.SelectFeature(Feature("save_system"));
    const std::int64_t money = controller.CurrentTotals().money;
    // One unit short of what is allowed. With a loan limit of 10,000 and a price of 4,000 this is
    // -6,001, and paying would end at -10,001; the accepted case below starts at -6,000 and ends
    // exactly at -10,000.
    SetBalance(money - FinancesController::MaxLoan() - 1);
    EXPECT_EQ(controller.ConfirmButtonClick(), Controller::ConfirmResult::TooExpensive);
    // A refused confirmation leaves the project untouched and keeps the choice, so the second
    // click confirms the same two features.
    EXPECT_EQ(Project().stage, -1);
    EXPECT_TRUE(Project().prototypingFeatures.empty());
    SetBalance(money - FinancesController::MaxLoan());
    EXPECT_EQ(controller.ConfirmButtonClick(), Controller::ConfirmResult::Confirmed);
    EXPECT_EQ(FinancesController::Balance(), -FinancesController::MaxLoan());
}

TEST_F(PrototypingStageControllerTest, APrototypeTheBooksCannotPayEvenAtItsCheapestPausesTheProject)
{
    // The balance is positive, so the day asks for the selection; no choice could be paid, so it waits instead.
    SetBalance(1);
    // Scaled with the loan limit, so the price outgrows whatever credit the company has. With a
    // limit of 50,000 the multiplier would be 1000 * 2 * 50,000 / 10,000 = 10,000, ten times the
    // value put back below.
    const double multiplier = 1000.0 * 2 * static_cast<double>(FinancesController::MaxLoan()) / 10'000;
    BalanceValuesController::SetDouble("prototyping_money_multiplier", multiplier);
    PlayDays(1);
    EXPECT_TRUE(Project().paused);
    EXPECT_EQ(queued, 0);
    BalanceValuesController::SetDouble("prototyping_money_multiplier", 1000);
    // The finished stage is still waiting, so the next day checks the price again, lifts the pause
    // and queues the selection.
    PlayDays(1);
    EXPECT_FALSE(Project().paused);
    EXPECT_EQ(queued, 1);
}

TEST_F(PrototypingStageControllerTest, APrototypeOfNothingStillTakesADay)
{
    // A choice of nothing costs no days (a studio with no feature to offer); the day must not divide by zero.
    ASSERT_TRUE(IncrementalFeaturesSelectionController::Instance().FinalizeIncrementalWithValues(0, 0, {}));
    EXPECT_TRUE(std::isfinite(Project().stageAddProgress));
    // No days count as one day, so the progress per day is 100 divided by the staff speed: at
    // speed 4 it would be 25, and the staff's speed brings it back to 100 within the day.
    EXPECT_FLOAT_EQ(Project().stageAddProgress, 100 / world->StaffSpeed(false, false, false));
}

TEST_F(PrototypingStageControllerTest, ThePossibleRateNarrowsToTheTrueRateOnceEveryPairingIsKnown)
{
    Controller& controller = OpenSelection();
    const GameFeature& controls = Feature("simple_controls");
    const GameFeature& saves = Feature("save_system");
    controller.SelectFeature(controls);
    controller.SelectFeature(saves);
    // Two features and one genre make three pairings. Those still unknown count as 10 for the
    // lower bound and 100 for the upper one.
    EXPECT_EQ(controller.CurrentTotals().minRate, 10);
    EXPECT_EQ(controller.CurrentTotals().maxRate, 100);

    // The two keys are given in the opposite order to the selection; the pairing counts as known
    // either way.
    AnalysisController::AddPrototypingFeatures("save_system", "simple_controls");
    AnalysisController::AddPrototypingFeatureAndGenre("simple_controls", "rpg");
    // The knowledge was added outside the controller, so its state is refreshed before the totals
    // are read.
    controller.UpdateStateTexts();
    const std::int32_t pair = DataManager::GetFeatureCompatibility("simple_controls", "save_system");
    const std::int32_t known = controls.genresCompatibility.Get("rpg", 60);
    // Two pairings are known and one is open. With values of 70 and 80 the bounds would be (70 +
    // 80 + 10) / 3 = 53 and (70 + 80 + 100) / 3 = 83.
    EXPECT_EQ(controller.CurrentTotals().minRate, (pair + known + 10) / 3);
    EXPECT_EQ(controller.CurrentTotals().maxRate, (pair + known + 100) / 3);

    AnalysisController::AddPrototypingFeatureAndGenre("save_system", "rpg");
    controller.UpdateStateTexts();
    // The true rate is worked out from the features and genres alone, without regard to what the
    // studio knows; both bounds must meet it once nothing is open.
    const auto rate = Controller::CalculateFeatureCompatibilityRate({ &controls, &saves }, { "rpg" }).rate;
    EXPECT_EQ(controller.CurrentTotals().minRate, rate);
    EXPECT_EQ(controller.CurrentTotals().maxRate, rate);
}

TEST_F(PrototypingStageControllerTest, TheFeatureSetRateCountsEveryPairAndOnlyTheGenresAFeatureDefines)
{
    GameFeature a;
    a.key = "a";
    a.genresCompatibility.Set("rpg", 90);
    GameFeature b;
    b.key = "b"; // no genre map: no genre comparison
    GameFeature c;
    c.key = "c";
    c.genresCompatibility.Set("action", 10);

    // A single feature has no pair, and without a genre map there is nothing else to compare, so
    // the rate is 0 and not a division by zero.
    const auto none = Controller::CalculateFeatureCompatibilityRate({ &b }, { "rpg" });
    EXPECT_EQ(none.rate, 0);
    EXPECT_TRUE(none.comparisons.empty());

    // Pairs missing from the catalogue's matrix count as 60: (60 + 60 + 60 + 90 + 10) / 5.
    const auto set = Controller::CalculateFeatureCompatibilityRate({ &a, &b, &c }, { "rpg", "action" });
    // Three feature pairs, a with rpg and c with action. The genres that a and c do not define are
    // left out rather than counted with a default.
    ASSERT_EQ(set.comparisons.size(), 5U);
    EXPECT_EQ(set.rate, 56);
    // The distances from 55 are 45 for the 10, 35 for the 90 and 5 for each 60, which gives the
    // order checked here.
    EXPECT_EQ(set.comparisons.front().Compatibility, 10) << "the farthest from 55 comes first";
    EXPECT_EQ(set.comparisons.at(1).Compatibility, 90);
    EXPECT_TRUE(set.comparisons.front().IsGenre);
    EXPECT_EQ(set.comparisons.front().Genre, "action");
}

TEST(PrototypingRates, InsightsAndColours)
{
    struct Count {
        std::size_t features;
        std::size_t comparisons;
        std::size_t shown;
    };
    // All rows fit one insight more than there are features, held down to the number of
    // comparisons: 2 features with 5 comparisons show 3, with 2 comparisons only 2.
    for (const Count& c :
        { Count { 2, 2, 2 }, Count { 2, 5, 3 }, Count { 4, 12, 5 }, Count { 5, 15, 6 }, Count { 1, 0, 0 } })
        EXPECT_EQ(Controller::InsightsCount(c.features, c.comparisons), c.shown) << c.features << "/" << c.comparisons;

    // The pairs fit steps of 20 that start at 40, with everything below on step 0 and everything
    // from 100 up on step 4.
    for (const auto& [value, step] : std::vector<std::pair<int, int>> {
             { 0, 0 }, { 39, 0 }, { 40, 1 }, { 79, 2 }, { 99, 3 }, { 100, 4 }, { 130, 4 } })
        EXPECT_EQ(Controller::InsightColorStep(value), step) << value;

    // The widest range covers the full bar of 250, centred at 125.
    const auto full = Controller::UpdateCompatibilityRate(10, 100);
    EXPECT_FLOAT_EQ(full.maskWidth, 250);
    EXPECT_FLOAT_EQ(full.maskX, 125);
    // A range of no width still gets a mask of 15, placed so that it ends at the right edge: 242.5
    // + 7.5 = 250. The fill is shifted by the opposite amount, -117.5, so it stays in place while
    // the mask moves over it.
    const auto point = Controller::UpdateCompatibilityRate(100, 100);
    EXPECT_FLOAT_EQ(point.maskWidth, 15);
    EXPECT_FLOAT_EQ(point.maskX, 242.5f);
    EXPECT_FLOAT_EQ(point.fillX, 125 - 242.5f);
}

TEST_F(PrototypingStageControllerTest, TheResultsTeachEveryPairingRaiseTheLevelsAndHandOverToPreProduction)
{
    Controller& controller = OpenSelection();
    for (const char* key : { "simple_controls", "save_system" })
        controller.SelectFeature(Feature(key));
    ASSERT_EQ(controller.ConfirmButtonClick(), Controller::ConfirmResult::Confirmed);
    Project().stageProgress = 100;
    // Two days with the stage at 100: the second must not queue the results again.
    PlayDays(2);
    EXPECT_EQ(resultsQueued, 1) << "the results are queued once while they wait";

    controller.OpenResults();
    EXPECT_TRUE(SavesController::SaveLocked());
    // Opening the results is what teaches the pairings: one between the features and one for each
    // feature with the genre.
    EXPECT_TRUE(AnalysisController::CheckPrototypingFeatures("save_system", "simple_controls"));
    EXPECT_TRUE(AnalysisController::CheckPrototypingFeatureAndGenre("simple_controls", "rpg"));
    EXPECT_TRUE(AnalysisController::CheckPrototypingFeatureAndGenre("save_system", "rpg"));
    EXPECT_EQ(controller.ResultComparisons().size(), 3U);
    // Two features allow up to three insights, and there are exactly three comparisons.
    EXPECT_EQ(controller.ShownInsights(), 3U);

    // The continue button is refused until the insights and the rate have had their time to
    // appear.
    EXPECT_EQ(controller.ResultsContinueButtonClick(), Controller::ContinueResult::NotYet);
    RunSeconds(Controller::RateDelay(3) + 1.1);
    // Set after the results were opened, and still found as the old level below: the levels are
    // read when the button is clicked.
    CompanyDataController::GetFeatureLevels().Set("save_system", 1.9f);
    ASSERT_EQ(controller.ResultsContinueButtonClick(), Controller::ContinueResult::LevelsRaised);
    // The steps keep the order of the chosen features, so index 1 is the save system.
    const auto& steps = controller.LevelSteps();
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_FLOAT_EQ(steps.at(0).oldLevel, 1);
    EXPECT_FLOAT_EQ(steps.at(1).oldLevel, 1.9f);
    EXPECT_GT(steps.at(1).newLevel, 1.9f);
    // The raised level is stored at the click and does not wait for the animation.
    EXPECT_FLOAT_EQ(CompanyDataController::GetFeatureLevels().Get("save_system", 0), steps.at(1).newLevel);
    // The rows are still animating, so a further click changes nothing until the time below has
    // passed.
    EXPECT_EQ(controller.ResultsContinueButtonClick(), Controller::ContinueResult::Waiting);
    RunSeconds(2.5);
    EXPECT_EQ(controller.ResultsContinueButtonClick(), Controller::ContinueResult::PreProduction);
}

TEST_F(PrototypingStageControllerTest, AStudioLeftWhileAStageScreenHoldsSavingCanSaveInTheNextScene)
{
    // The prototype's results hold saving until pre-production is finished, the production stage until its timeline
    // is: a scene that goes in between (a restored backup, the menu) must not leave the next one unable to save.
    const auto openResults = [this] {
        // An assertion that fails in here ends only the lambda, so the test checks the save lock
        // again after calling it.
        Controller& controller = OpenSelection();
        for (const char* key : { "simple_controls", "save_system" })
            controller.SelectFeature(Feature(key));
        ASSERT_EQ(controller.ConfirmButtonClick(), Controller::ConfirmResult::Confirmed);
        Project().stageProgress = 100;
        PlayDays(2);
        controller.OpenResults();
    };
    openResults();
    ASSERT_TRUE(SavesController::SaveLocked());
    Leave();
    EXPECT_FALSE(SavesController::SaveLocked()) << "left at the results";

    SetUp(); // a new company, whose project waits for its prototype again
    // Needed because OpenSelection expects exactly 1. That also shows that the connections of the
    // earlier SetUp() are gone, as two live ones would count the signal twice.
    queued = 0;
    openResults();
    Controller& controller = Controller::Instance();
    RunSeconds(Controller::RateDelay(3) + 1.1);
    ASSERT_EQ(controller.ResultsContinueButtonClick(), Controller::ContinueResult::LevelsRaised);
    RunSeconds(2.5);
    ASSERT_EQ(controller.ResultsContinueButtonClick(), Controller::ContinueResult::PreProduction);
    ASSERT_TRUE(SavesController::SaveLocked());
    Leave();
    EXPECT_FALSE(SavesController::SaveLocked()) << "left in pre-production";

    SetUp();
    // Opened directly, without selection or results, so queued needs no reset this time.
    ProductionStageController::Instance().OpenProductionStage();
    ASSERT_TRUE(SavesController::SaveLocked());
    Leave();
    EXPECT_FALSE(SavesController::SaveLocked()) << "left in production";
}

TEST_F(PrototypingStageControllerTest, APrototypeNamingAFeatureTheCatalogueNoLongerHoldsStillShowsItsResults)
{
    Controller& controller = OpenSelection();
    for (const char* key : { "simple_controls", "save_system" })
        controller.SelectFeature(Feature(key));
    ASSERT_EQ(controller.ConfirmButtonClick(), Controller::ConfirmResult::Confirmed);
    // The slot was saved with a feature of custom data files that are switched off since.
    Project().prototypingFeatures.push_back("gone_feature");
    Project().stageProgress = 100;
    PlayDays(2);

    ASSERT_NO_THROW(controller.OpenResults());
    // One pair and two genre pairings, as for the two known features alone; the unknown key adds
    // no comparison and does not stop the screen.
    EXPECT_EQ(controller.ResultComparisons().size(), 3U) << "the known features are compared as before";
}

TEST_F(PrototypingStageControllerTest, IncrementalLevelsLengthenAndRaiseThePrototypeAndAreStoredWithIt)
{
    Researches& research = world->Research();
    // The slider can only go as far as the technology has been researched, so level 3 must be
    // reached before the selection opens.
    while (Researches::GetTechnologyLevel("extra_content") < 3)
        research.ResearchNextLevel("extra_content");
    ASSERT_TRUE(IncrementalFeaturesSelectionController::HasAnyIncrementalFeatureUnlocked());
    PlayDays(1);
    Controller& controller = Controller::Instance();
    ASSERT_TRUE(controller.OpenSelection());
    IncrementalFeaturesSelectionController& step = IncrementalFeaturesSelectionController::Instance();
    // With an incremental feature unlocked, opening the selection shows this step before the
    // features are chosen.
    ASSERT_TRUE(step.Shown());
    const auto& rows = step.Rows();
    std::size_t extra = 0;
    // The order of the rows is not assumed. If the key were absent, at() would throw and end the
    // search.
    while (rows.at(extra).FeatureKey() != "extra_content")
        ++extra;
    // The slider value is rounded to the nearest whole level, so 2.6 becomes 3.
    ASSERT_TRUE(step.OnSliderValueChanged(extra, 2.6f));
    EXPECT_EQ(rows.at(extra).currentLevel, 3);
    const GameIncrementalFeature& feature = *DataManager::GetIncrementalFeature("extra_content");
    // Level 1 is the base and adds nothing, so level 3 counts as two increases.
    EXPECT_FLOAT_EQ(step.GetTotals().time, feature.developmentTimeIncreasePerLevel * 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i != extra) {
            // Their technologies were not researched further, so one step up is refused.
            EXPECT_FALSE(step.StepLevel(i, 1)) << rows.at(i).FeatureKey() << " is fixed at level 1";
        }
    }

    ASSERT_TRUE(step.ConfirmButtonClick());
    EXPECT_FALSE(step.Shown());
    controller.SelectFeature(Feature("simple_controls"));
    controller.SelectFeature(Feature("save_system"));
    const float t = step.GetCalculatedBonuses().timeMultiplier;
    // Read before the confirmation, while the selection is still open.
    const auto totals = controller.CurrentTotals();
    EXPECT_GT(t, 1);
    ASSERT_EQ(controller.ConfirmButtonClick(), Controller::ConfirmResult::Confirmed);
    const GameProject& project = Project();
    EXPECT_EQ(project.stage, 0);
    // In the stored effects index 7 holds the added development time and index 0 the added design
    // points, again for two levels above the base.
    EXPECT_FLOAT_EQ(project.incrementalFeatureEffects.at(7), feature.developmentTimeIncreasePerLevel * 2);
    EXPECT_FLOAT_EQ(project.incrementalFeatureEffects.at(0), feature.designPointsIncreasePerLevel * 2);
    EXPECT_EQ(project.game.incrementalFeatures.Get("extra_content", 0), 3);
    // A feature left alone is stored with its base level 1, not omitted.
    EXPECT_EQ(project.game.incrementalFeatures.Get("playtesting", 0), 1);
    EXPECT_GT(totals.days, 0);
}

TEST_F(PrototypingStageControllerTest, TheIncrementalTimeRoundsHalvesToEvenAndTheMoneyToWholeThousands)
{
    IncrementalFeaturesSelectionController& step = IncrementalFeaturesSelectionController::Instance();
    Researches& research = world->Research();
    while (Researches::GetTechnologyLevel("extra_content") < 3)
        research.ResearchNextLevel("extra_content");
    // Starts the step directly with a chosen time and price, so the rounding can be checked
    // without a selection.
    step.StartFeaturesSelection(25, 10'999, {});
    EXPECT_EQ(step.NewMoney(), 10'000) << "even without an increase the money is whole thousands";
    std::size_t extra = 0;
    while (step.Rows().at(extra).FeatureKey() != "extra_content")
        ++extra;
    // Guards the arithmetic below: if the catalogue held another percentage, the test would stop
    // here and not at a puzzling total.
    ASSERT_FLOAT_EQ(DataManager::GetIncrementalFeature("extra_content")->developmentTimeIncreasePerLevel, 6);
    // 25 days and 6 % make 26.5 (just below it in single precision): 26 days. 75 days and 12 % make 84.
    step.OnSliderValueChanged(extra, 2);
    EXPECT_EQ(step.NewTime(), 26);
    EXPECT_EQ(step.NewMoney(), 11'000) << "10,999 and 6 % are 11,658: whole thousands below";
    // A new start replaces the time and price of the previous one; level 3 then adds 2 * 6 %, and
    // 75 * 1.12 = 84.
    step.StartFeaturesSelection(75, 0, {});
    step.OnSliderValueChanged(extra, 3);
    EXPECT_EQ(step.NewTime(), 84);
}

} // namespace
} // namespace brannoch::testing
