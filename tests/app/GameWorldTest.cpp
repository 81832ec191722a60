/*
 * Plays the assembled game world through the same controllers as the game and checks what survives
 * leaving and loading. A typical test founds a save, enters, changes the studio, saves, leaves and
 * enters again, then compares the state or the deciphered slot files. The controllers are reached
 * through static calls and go away with the world, so values needed after Leave are copied first.
 * Days are ticked by hand, and frames run just where a test asks for them.
 */
#include "app/world/GameWorld.h"

#include "app/world/CompaniesLink.h"

#include "chronicle/achievements/Achievements.h"
#include "chronicle/actions/EventsHistoryController.h"
#include "chronicle/actions/RecentActionsController.h"
#include "chronicle/news/News.h"
#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/GameFeature.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "development/analysis/AnalysisController.h"
#include "development/cards/ProjectCards.h"
#include "development/day/DevelopmentController.h"
#include "development/postproduction/PostProductionStageController.h"
#include "development/preproduction/PreProductionStageController.h"
#include "development/production/ProductionStageController.h"
#include "development/prototyping/PrototypingStageController.h"
#include "development/rating/RatingController.h"
#include "development/release/ReleaseStageController.h"
#include "development/reviews/ReviewsController.h"
#include "market/companies/CompaniesController.h"
#include "market/marketing/MarketingController.h"
#include "market/names/GameReleasesController.h"
#include "market/sales/SalesController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/Tweener.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/employees/EmployeesController.h"
#include "studio/finances/ShopApp.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"
#include "studio/upgrades/Upgrades.h"

#include <memory>

namespace brannoch {
namespace {

/// The save folder with the scene changer around it, so that a company is founded the way the menu founds one, and
/// the real components of the game scene play it.
class GameWorldTest : public testing::SaveFolderFixture {
protected:
    GameWorldTest()
        : scenes(loader, &saving)
    {
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }
    ~GameWorldTest() override
    {
        // The world has to go while the scene controller and the save folder still exist. The
        // resets then clear the shared state that the next test would otherwise inherit.
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    /// Every file of the slot, deciphered where it is enciphered (the cipher starts each file differently).
    std::map<std::string, std::string> SlotFiles(int slot) const
    {
        std::map<std::string, std::string> files;
        // The folder is listed in no fixed order, but the map sorts by name, so two snapshots
        // compare directly. Subfolders are skipped. The themes file is read as it lies on the
        // disk, the others through the cipher.
        for (const auto& entry : std::filesystem::directory_iterator(Slot(slot))) {
            if (!entry.is_regular_file())
                continue;
            const std::string name = entry.path().filename().string();
            files[name] = name == DataManager::SlotThemesFile ? ReadRaw(entry.path()) : Plain(entry.path());
        }
        return files;
    }
    void Enter()
    {
        // An old world must have been dropped by Leave, because the new one is built before the
        // assignment would release it. The assertion ends this helper alone, not the calling test.
        world = std::make_unique<GameWorld>();
        ASSERT_TRUE(world->Load());
    }
    void Leave() { world.reset(); }
    void PlayDays(int days)
    {
        // Each tick is one day, and no frames run in between. Work that waits for frames, such as
        // the monthly backup, needs RunFrames afterwards.
        for (int day = 0; day < days; ++day)
            TimeController::Instance().Tick();
    }

    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

// The first part gives many controllers something to store, the second checks each value after a
// load, and the last saves again at once. Since no day passes between load and save, a file that
// differs shows a value that was lost or changed on the way.
TEST_F(GameWorldTest, PlaySaveLoadAndSaveAgainGivesTheSameFiles)
{
    CompanyCreationController::NewCompany company;
    // The spaces around the name are deliberate: the company must be called "Tidewrack Games"
    // without them.
    company.name = "  Tidewrack Games ";
    ASSERT_TRUE(CompanyCreationController::CreateSave(company));
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 1);
    EXPECT_EQ(loader.requests.size(), 0u) << "the scene changer loads the game after its fade";

    Enter();
    EXPECT_EQ(CompanyDataController::GetCompanyName(), "Tidewrack Games");
    PlayDays(75); // into March: two monthly charges and many market days
    FinancesController::AddMoney(12345, FinancesController::IncomeType::Game);
    FinancesController::AddFans(880);
    ASSERT_TRUE(ShopApp::TakeDebt(1, 2, *world));
    // One million goes into a research whose last argument is five million, so it is stored part
    // way. The reload has to show the 1,000,000 as invested money.
    world->CompanyUpgrades().SpendMoney("sales_boost", 1000000, 5000000);
    FinancesController::AddMoney(5000000, FinancesController::IncomeType::Game);
    PlayDays(3);
    EXPECT_EQ(Researches::GetUnlockedThemes().size(), 4u) << "a new company starts with four themes";
    Researches::AddResearchPoints(17);
    world->Offices().UpdateOffice(1);
    Employee hire;
    hire.name = "Noor Ellison";
    hire.salary = 45000;
    hire.state.hired = true;
    hire.state.completedStudies = { "study_drawing_workshop" };
    EmployeesController::HireEmployee(hire);
    // The search starts just before three days are played, which is why the reload expects
    // SearchDays - 3 days left.
    EmployeesController::StartSearch(300000, EmployeesController::SearchDays);
    PlayDays(3);
    // A contract taken on the last day is stored while it runs.
    ASSERT_TRUE(world->Tasks().TakeTask(0));
    // These values are copied while the world lives, and the checks after the reload compare
    // against them. The contract is taken after the last played day, so its daysPassed must come
    // back as 0.
    const std::string task = CompanyDataController::GetTaskInfo().key;
    const int research = Researches::GetResearchPoints();
    const ContractTasks::Offers offers = ContractTasks::GetOffers();
    const std::vector<Employee> staff = EmployeesController::GetEmployees();
    const int days = TimeController::TotalDays();
    const std::int64_t balance = FinancesController::Balance();
    const auto platforms = GameStateController::GetAvailablePlatforms();
    // The critics rate a game and remember what the public has now seen.
    Game rated;
    rated.title = "Tide Pools";
    rated.genres = { DataManager::GetGenreKeys().at(0) };
    rated.themes = { Researches::GetUnlockedThemes().at(0) };
    rated.platforms = { platforms.at(0) };
    rated.engine = -1;
    rated.gameSize = "Small";
    rated.mechanicsAndFeatures = { DataManager::GetFeatures().at(0).key, DataManager::GetFeatures().at(1).key };
    rated.keyConceptFeatures = { DataManager::GetKeyFeatures().at(0).key, DataManager::GetKeyFeatures().at(1).key };
    // The game is rated without being added to the company. What matters is the side effect: the
    // rating controller now remembers its features as used, and that memory has to survive the
    // load.
    const RatingController::Ratings ratings = RatingController::CalculateRatingsAndReviews(rated);
    for (const std::string& review : ratings.reviews)
        EXPECT_FALSE(review.empty());
    // The fits come from the stages that work them out.
    std::vector<const GameFeature*> prototyped;
    // Only the features marked for prototyping take part in that rate, so the list is filtered
    // before the stage is asked. The casts to float match the type in which the aspects are kept.
    for (const std::string& key : rated.mechanicsAndFeatures) {
        if (DataManager::GetFeature(key)->isPrototypingFeature)
            prototyped.push_back(DataManager::GetFeature(key));
    }
    EXPECT_EQ(RatingController::Aspects().At("prototypingFeaturesCompatibilityRate"),
        static_cast<float>(
            PrototypingStageController::CalculateFeatureCompatibilityRate(prototyped, rated.genres).rate));
    EXPECT_EQ(RatingController::Aspects().At("keyFeaturesCompatibilityRate"),
        static_cast<float>(PreProductionStageController::CalculateKeyFeaturesCompatibilityRate(&rated)));
    // Expenses and upgrade level are set on the same marketing type, so the reload can tell that
    // both were stored under its key.
    MarketingController::SetGamesOnSaleExpenses(MarketingController::MarketingTypes().at(0).key, 4'000);
    MarketingController::Upgrade(MarketingController::MarketingTypes().at(0));
    // The chronicle: a news item filed under the player, the deeds reported so far and a written event.
    News::AddNew("project_announcement", "x_announcement", "game_announcement_text", "icon.marketing",
        { "Tidewrack Games", "Tide Pools" }, {}, true);
    EventsHistoryController::WriteEvent({ TimeController::GetDateString(), "flood", { "north" } });
    const std::vector<New> news = world->Feed().Items();
    const auto actions = world->RecentActions().Actions();
    EXPECT_FALSE(actions.empty()) << "the loan was reported";
    const auto events = world->EventsHistory().Events();
    // The achievements sample the studio at load; a sample of today's changes makes the reloaded files alike.
    Achievements::DailyUpdate();
    // From here on nothing may change the studio, or the two sets of files would differ for a
    // reason other than the load.
    SavesController::Save();
    Leave();
    const auto first = SlotFiles(0);
    // The later loop compares whatever files it finds, so the important ones are required by name
    // here. Without this a file that was never written would go unnoticed.
    ASSERT_TRUE(first.count("finances_data.json") && first.count("time_data.json") && first.count("company_data.json")
        && first.count("game_state.json") && first.count("special_researches_progress.json")
        && first.count("researches_data.json") && first.count("employees_data.json") && first.count("rating_data.json")
        && first.count("marketing_data.json"));

    StartSaves(); // the program ends and starts again
    ASSERT_EQ(SavesController::GetSaveId(), 0);
    Enter();
    EXPECT_EQ(TimeController::TotalDays(), days);
    EXPECT_EQ(FinancesController::Balance(), balance);
    EXPECT_EQ(FinancesController::Fans(), 880);
    EXPECT_EQ(Researches::GetResearchPoints(), research);
    EXPECT_EQ(OfficesController::GetOfficeLevel(), 1);
    EXPECT_EQ(world->OfficeExpenses(), OfficesController::GetOffice(1).expenses);
    EXPECT_EQ(GameStateController::GetAvailablePlatforms(), platforms);
    EXPECT_EQ(EmployeesController::GetEmployees(), staff);
    EXPECT_TRUE(EmployeesController::IsSearching());
    EXPECT_EQ(EmployeesController::SearchDaysLeft(), EmployeesController::SearchDays - 3);
    EXPECT_EQ(FinancesController::GetDebtSum(), 5000000);
    EXPECT_EQ(CompanyDataController::GetTaskInfo().key, task);
    EXPECT_EQ(CompanyDataController::GetTaskInfo().daysPassed, 0);
    EXPECT_TRUE(world->Tasks().CardShowing());
    EXPECT_TRUE(world->Cards().Task().Shown()) << "the running contract's card shows again";
    EXPECT_EQ(ContractTasks::GetOffers(), offers);
    EXPECT_EQ(world->CompanyUpgrades().GetSpecialResearchProgress("sales_boost").investedMoney, 1000000);
    EXPECT_TRUE(world->CompanyUpgrades().UpgradesUnlocked());
    EXPECT_TRUE(RatingController::CheckFeatureUsed(rated.mechanicsAndFeatures[0]));
    EXPECT_TRUE(RatingController::CheckFeatureUsed(rated.graphicsTechnology));
    EXPECT_EQ(MarketingController::GetGamesOnSaleExpenses(MarketingController::MarketingTypes().at(0).key), 4'000);
    EXPECT_EQ(MarketingController::GetUpgradeLevel(MarketingController::MarketingTypes().at(0)), 1);
    EXPECT_EQ(world->Feed().Items(), news);
    // The company keeps its own news as positions in the feed. The item added above was the last
    // one, so with 5 items in the feed the last stored position is 4.
    EXPECT_EQ(CompanyDataController::Data().news.back(), static_cast<std::int32_t>(news.size() - 1));
    EXPECT_EQ(world->RecentActions().Actions(), actions);
    EXPECT_EQ(world->EventsHistory().Events(), events);
    SavesController::Save();
    Leave();
    const auto second = SlotFiles(0);
    // A file missing from the second save makes at() throw, and an extra one is caught by the size
    // check below.
    for (const auto& [name, text] : first)
        EXPECT_EQ(second.at(name), text) << name;
    EXPECT_EQ(second.size(), first.size());
}

TEST_F(GameWorldTest, LeavingTheSceneLeavesNothingBehind)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    EXPECT_TRUE(SavesController::InGameScene());
    Leave();
    EXPECT_FALSE(SavesController::InGameScene());
    // These controllers must all be gone, because a leftover one could carry its values into the
    // next save that is opened.
    EXPECT_FALSE(TimeController::Exists() || FinancesController::Exists() || CompanyDataController::Exists()
        || GameStateController::Exists() || RatingController::Exists() || ReviewsController::Exists());
    Enter(); // and a second visit finds the game as it was
    EXPECT_TRUE(DataLoadingOrderController::DataLoaded());
}

TEST_F(GameWorldTest, RivalsSeeTheReleaseDayOfTheirLatestGameOnceTheQuarterHasReleasedIt)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    PlayDays(100); // past the first quarter's releases
    const auto& released = GameReleasesController::Instance().ReleasedGames();
    // The front game is read below, so an empty list has to stop the test first.
    ASSERT_FALSE(released.empty());
    const CompanyGame& game = released.front();
    EXPECT_EQ(
        world->CompaniesServicesLink().RivalGameReleaseDays(game.key), TimeController::GetDateDays(game.releaseDate));
    // A game that no rival has released gives an empty answer rather than day 0.
    EXPECT_EQ(world->CompaniesServicesLink().RivalGameReleaseDays("no_such_game"), std::nullopt);
}

TEST_F(GameWorldTest, ABankruptStudioRestoresItsMonthlyBackupAndNothingOfTheBankruptGameIsWritten)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    PlayDays(31); // the first of February charges the month and backs up the slot after the day
    RunFrames(10);
    ASSERT_EQ(SavesController::Backups().size(), 1u);
    const std::string backupDate = SavesController::Backups().front().gameDate;
    int reloads = 0;
    // The listener refers to a local counter, so it is disconnected before the test ends. It also
    // must not count anything from the second visit.
    auto reload = SavesController::OnGameSceneReloadRequested().connect([&] { ++reloads; });

    // The removal asks for the whole balance and 50 million more, and the negative income adds
    // another 50 million of loss. The check is then called directly instead of waiting for a day
    // to trigger it.
    FinancesController::RemoveMoney(
        FinancesController::Balance() + 50'000'000, FinancesController::ExpenseType::Office, true);
    FinancesController::AddMoney(-50'000'000, FinancesController::IncomeType::Game);
    FinancesController::Instance().CheckForBankruptcy();
    ASSERT_TRUE(FinancesController::Instance().BankruptcyShown());
    world->RestoreBackup(0);
    EXPECT_EQ(reloads, 1) << "the game is loaded again from the restored slot";
    // This save must not write the bankrupt state over the slot that was just restored; the date
    // and the balance after the reload would show it.
    SavesController::Save(); // a focus loss before the scene reloads
    Leave();
    reload.disconnect();

    Enter();
    EXPECT_EQ(TimeController::GetDateString(), backupDate);
    EXPECT_GE(FinancesController::Balance(), 0) << "the bankrupt game never reached the slot";
    EXPECT_TRUE(SavesController::Backups().empty()) << "the restored backup is used up";
}

TEST_F(GameWorldTest, ABackupRestoredInTheGameStopsTheOldGameBeforeTheRestoredSlotIsRead)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    PlayDays(31);
    RunFrames(10);
    ASSERT_EQ(SavesController::Backups().size(), 1u);
    PlayDays(4);
    bool stoppedWhenRead = false;
    // The flag is sampled at the moment the save is reported as loaded. Checking after
    // RestoreBackup returns would not tell whether the clock stopped before or after the slot was
    // read.
    auto read
        = SavesController::OnSaveLoadedEvent().connect([&] { stoppedWhenRead = TimeController::Instance().Stopped(); });

    // The clock is set running first, so a stopped clock in the listener has to come from the
    // restore.
    TimeController::Instance().ClickTimeButton(TimeController::SpeedNormal);
    ASSERT_TRUE(world->RestoreBackup(0));
    read.disconnect();
    EXPECT_TRUE(stoppedWhenRead);
    // No day of the old game runs on the restored slot while the scene change takes its frames.
    const int day = TimeController::TotalDays();
    RunFrames(60);
    EXPECT_EQ(TimeController::TotalDays(), day);
    Leave();
    Enter();
    EXPECT_FALSE(TimeController::Instance().Stopped()) << "the restored game runs";
}

} // namespace
} // namespace brannoch

namespace brannoch {
namespace {

TEST_F(GameWorldTest, HiringNeedsASeatInTheOfficeTheStudioOccupies)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    EXPECT_EQ(EmployeesController::GetOfficeCapacity(), 1) << "the first office seats the founder alone";
    world->Offices().UpdateOffice(2);
    // The capacity has to follow the office just moved into, not the one in which the company was
    // founded.
    EXPECT_EQ(EmployeesController::GetOfficeCapacity(), OfficesController::GetOffice(2).capacity);
}

} // namespace
} // namespace brannoch

namespace brannoch {
namespace {

TEST_F(GameWorldTest, TheFinishingChoiceOfAProjectIsStoredWithIt)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    // With all technologies researched, the tiles clicked below do not depend on what a new
    // company starts with.
    world->Research().ResearchAllTechnologies();
    Game game;
    game.title = "Copper Tides";
    game.gameSize = "Small";
    CompanyDataController::SetGameProject(game);
    GameProject& project = *CompanyDataController::GetCurrentProject();
    // Stage 2 at 100 percent is finished production, so a single day is enough to raise the
    // request for the finishing screen.
    project.stage = 2;
    project.stageProgress = 100;
    int asked = 0;
    auto link = world->PostProduction().onOpenRequested.connect([&] { ++asked; });
    PlayDays(1);
    link.disconnect();
    ASSERT_EQ(asked, 1) << "the end of production asks for the finishing screen";
    PostProductionStageController& stage = world->PostProduction();
    stage.Opened();
    stage.ClickTile(PostProductionStageController::Group::Sound, 0);
    // Tile 2 stores the level at index 1 of the multiplayer list, while sound tile 0 stores index
    // 0. The tile numbers of the two groups therefore do not map to their lists in the same way.
    stage.ClickTile(PostProductionStageController::Group::Multiplayer, 2);
    ASSERT_TRUE(stage.ConfirmButtonClick());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->stage, 3);
    // `project` is a reference into the company's data and cannot be used after Leave, so the
    // expected value is a copy.
    const GameProject stored = *CompanyDataController::GetCurrentProject();
    SavesController::Save();
    Leave();

    Enter();
    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_EQ(*CompanyDataController::GetCurrentProject(), stored);
    EXPECT_EQ(stored.game.soundTechnology, PostProductionStageController::GetSoundTechnologies()[0].key);
    EXPECT_EQ(stored.game.multiplayer, PostProductionStageController::GetMultiplayerLevels()[1].key);
}

} // namespace
} // namespace brannoch

namespace brannoch {
namespace {

TEST_F(GameWorldTest, AnAnalysisRunsThroughSavesAndTheDaysAndRaisesResearchMeanwhile)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    Game game;
    game.title = "Orbit Courier";
    game.themes = { "space" };
    game.genres = { "action" };
    game.platforms = { "pc" };
    // The game is put straight into the company's list, where it becomes number 0, so no ceremony
    // is needed before it can be analysed.
    CompanyDataController::AddGame(game);
    world->Analysis().AnalyseGame(CompanyDataController::GetGameForUpdate(0));
    ASSERT_TRUE(AnalysisController::HasActiveAnalysis());
    const int research = Researches::GetResearchPoints();
    PlayDays(2);
    SavesController::Save();
    Leave();

    Enter();
    EXPECT_TRUE(AnalysisController::HasActiveAnalysis());
    EXPECT_TRUE(CompanyDataController::GetGame(0).analysisMade);
    std::string revealed;
    // The listener is connected after the second Enter, because the analysis object of the first
    // visit went away with its world.
    world->Analysis().AnalysisFinished().connect(
        [&revealed](const std::string& title, const std::vector<AnalysisFinding>&) { revealed = title; });
    // Two days had passed before the save, so playing the full maximum now is sure to cover what
    // is left of the analysis.
    PlayDays(AnalysisController::MaxAnalysisDays);
    EXPECT_EQ(revealed, "Orbit Courier");
    EXPECT_FALSE(AnalysisController::HasActiveAnalysis());
    EXPECT_GT(Researches::GetResearchPoints(), research);
    EXPECT_TRUE(AnalysisController::CheckThemeAndGenre("space", "action"));
    SavesController::Save();
    Leave();

    Enter();
    // A further load shows that the findings themselves are stored, not just the fact that an
    // analysis ran.
    EXPECT_TRUE(AnalysisController::CheckPlatformAndGenreCombination("pc", "action"));
}

/// A small game of the first genre, past its prototype, with three of the prototyping features on offer.
GameProject& StartProject(const std::string& size)
{
    Game game;
    game.title = "Lantern Keep";
    game.gameSize = size;
    game.engine = -1;
    game.genres = { DataManager::GetGenreKeys().front() };
    CompanyDataController::SetGameProject(game);
    GameProject& project = *CompanyDataController::GetCurrentProject();
    project.stage = 0;
    project.stageProgress = 100;
    // At most three keys are taken, in the order of the data: the size is tested before each push,
    // so later features are passed over.
    for (const GameFeature* feature : DataManager::GetPrototypingFeatures()) {
        if (project.prototypingFeatures.size() < 3)
            project.prototypingFeatures.push_back(feature->key);
    }
    // The result refers to the company's own project. Edits through it reach the game, and it must
    // not be used once the world is left.
    return project;
}

TEST_F(GameWorldTest, PreProductionAndProductionMoveTheProjectOnAndSurviveALoad)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    FinancesController::AddMoney(2'000'000, FinancesController::IncomeType::Game);
    GameProject& project = StartProject("Small");
    SavesController::LockSave(false); // as the prototype's results hold it

    // One counter serves both stages, so it should read 1 after pre-production starts and 2 after
    // the hand-over to production.
    int queued = 0;
    auto preShown = PreProductionStageController::Instance().onStarted.connect([&] { ++queued; });
    auto productionShown = ProductionStageController::Instance().onStarted.connect([&] { ++queued; });
    PreProductionStageController::Instance().StartPreProductionStage();
    PreProductionStageController& pre = PreProductionStageController::Instance();
    ASSERT_EQ(pre.CurrentPage(), PreProductionStageController::Page::KeyFeatures);
    EXPECT_FALSE(pre.ConfirmFeaturesClick()) << "both pools need a choice";
    ASSERT_TRUE(pre.SelectFeature(true, 0));
    ASSERT_TRUE(pre.SelectFeature(false, 2));
    ASSERT_TRUE(pre.ConfirmFeaturesClick());
    pre.AspectSliderValueChanged({ 100, 10, 10, 10 });
    ASSERT_TRUE(pre.ConfirmDevelopmentAspects()) << "a small game needs no managers";
    EXPECT_EQ(project.stage, 1);
    // The stored shares add up to 100: the three sliders at 10 come out as 15 each, and the one at
    // 100 gets the remaining 55.
    EXPECT_EQ(project.developmentAspects, (std::vector<std::int32_t> { 55, 15, 15, 15 }));
    EXPECT_EQ(project.developmentAspectsManagementEffectiveness, (std::vector<std::int32_t> { 100, 100, 100, 100 }));
    ASSERT_EQ(project.game.keyConceptFeatures.size(), 2u);
    EXPECT_EQ(project.game.keyConceptFeatures[0], pre.CurrentOffer().left[0].key);
    EXPECT_EQ(project.keyFeatureCompatibilityRate,
        PreProductionStageController::CalculateKeyFeaturesCompatibilityRate(&project.game));
    // The lock taken at the start of the test must be released by the confirmation, or the
    // progress made here could not be saved.
    EXPECT_FALSE(SavesController::SaveLocked());

    // Pre-production is marked as finished by hand, and the daily update then has to notice it and
    // start the next stage.
    project.stageProgress = 100;
    world->Development().DailyUpdate();
    EXPECT_EQ(queued, 2) << "the day hands the finished work over to production";
    ProductionStageController& production = ProductionStageController::Instance();
    production.OpenProductionStage();
    EXPECT_TRUE(SavesController::SaveLocked());
    for (const GameFeature* feature : production.PrototypingFeatures())
        production.SelectPrototypingFeature(feature->key);
    ASSERT_EQ(production.PrototypingFeaturesIntegrationContinueClick(), ProductionStageController::Refusal::None);
    // All features of all categories are tried, more than may fit. The quote below shows that the
    // selection stops at MaxFeatures instead of growing.
    for (int category = 0; category < static_cast<int>(production.featureCategoryKeys.size()); ++category) {
        for (const GameFeature* feature : production.CategoryFeatures(category))
            production.SelectFeature(feature->key);
    }
    // The quote is taken before the choice is confirmed, since the payment, the expenses and the
    // feature count are all checked against it.
    const ProductionStageController::Quote quote = production.FeaturesQuote();
    EXPECT_EQ(quote.count, production.MaxFeatures()) << "choosing stops at the last slot";
    ASSERT_EQ(production.ConfirmButtonClick(), ProductionStageController::Refusal::None);
    EXPECT_FALSE(production.TimelineConfirmButtonClick()) << "every block must be on the timeline";
    // Each pass drags the first waiting block far along the timeline and drops it. The loop ends
    // because a dropped block leaves the grid; if a block cannot be picked up, the assertion ends
    // the test instead of letting it spin.
    while (!production.Timeline().grid.features.empty()) {
        ASSERT_TRUE(production.Timeline().BeginDrag(production.Timeline().grid.features.front().Key()));
        production.Timeline().Drag(100'000, true);
        production.Timeline().EndDrag(true);
    }
    production.UpdateTimelineValues();
    // The balance is read right before the timeline is confirmed, so the difference afterwards is
    // the price of production and nothing else.
    const std::int64_t balance = FinancesController::Balance();
    ASSERT_TRUE(production.TimelineConfirmButtonClick());
    EXPECT_EQ(FinancesController::Balance(), balance - quote.money);
    EXPECT_EQ(project.game.expenses, quote.money);
    EXPECT_EQ(project.stage, 2);
    EXPECT_EQ(project.game.mechanicsAndFeatures.size(), static_cast<std::size_t>(quote.count));
    EXPECT_GT(project.stageAddProgress, 0);
    EXPECT_FALSE(SavesController::SaveLocked());
    preShown.disconnect();
    productionShown.disconnect();

    // A copy is needed because `project` refers to data that goes away with the world.
    const GameProject written = project;
    SavesController::Save();
    Leave();
    Enter();
    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_EQ(*CompanyDataController::GetCurrentProject(), written);
}

TEST_F(GameWorldTest, AProductionTheStudioCannotPayForWaits)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    GameProject& project = StartProject("Small");
    project.stage = 1;
    // Already at the end of what it may borrow: no production costs nothing.
    ASSERT_TRUE(FinancesController::RemoveMoney(FinancesController::Balance() + FinancesController::MaxLoan(),
        FinancesController::ExpenseType::Development, true));
    int queued = 0;
    auto shown = ProductionStageController::Instance().onStarted.connect([&] { ++queued; });
    ProductionStageController::Instance().StartProductionStage();
    EXPECT_EQ(queued, 0);
    // A refused start must pause the project and must not announce the stage, so the counter above
    // stays at 0.
    EXPECT_TRUE(project.paused) << "the project waits until the studio can pay the least production";
    shown.disconnect();
}

TEST_F(GameWorldTest, APrototypeInProgressAndTheFeatureLevelsItRaisedSurviveASaveAndALoad)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    Game game;
    game.title = "Lantern Drift";
    game.gameSize = "Small";
    game.engine = -1;
    game.genres = { "rpg" };
    CompanyDataController::SetGameProject(game);
    // The first stage is marked as complete so that one played day leads to the choice of features
    // for the prototype.
    CompanyDataController::GetCurrentProject()->stageProgress = 100;
    PlayDays(1);
    PrototypingStageController& prototyping = PrototypingStageController::Instance();
    prototyping.OpenSelection();
    for (const char* key : { "simple_controls", "save_system" })
        ASSERT_TRUE(prototyping.SelectFeature(*DataManager::GetFeature(key)));
    ASSERT_EQ(prototyping.ConfirmButtonClick(), PrototypingStageController::ConfirmResult::Confirmed);
    PlayDays(2);
    // The level is set directly to a fraction, so the reload would show a value rounded to a whole
    // number.
    CompanyDataController::GetFeatureLevels().Set("save_system", 2.25f);
    const GameProject project = *CompanyDataController::GetCurrentProject();
    SavesController::Save();
    Leave();
    const auto first = SlotFiles(0);

    Enter();
    EXPECT_EQ(*CompanyDataController::GetCurrentProject(), project);
    EXPECT_FLOAT_EQ(CompanyDataController::GetFeatureLevels().Get("save_system", 0), 2.25f);
    SavesController::Save();
    Leave();
    // Whole snapshots are compared here, names and contents at once. That works because no day is
    // played between the load and the second save.
    EXPECT_EQ(SlotFiles(0), first);
}

} // namespace
} // namespace brannoch

namespace brannoch {
namespace {

// Three snapshots frame the ceremony: before it, during it after a refused save, and after it has
// ended. The first two must agree on the company's record and the last must differ.
TEST_F(GameWorldTest, AReleasedGameIsStoredOnlyOnceTheCeremonyEnds)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    Game game;
    game.title = "Copper Tides";
    game.gameSize = "Small";
    game.genres = { "action" };
    game.themes = { "space" };
    game.technology = 40;
    game.design = 25;
    CompanyDataController::SetGameProject(game);
    CompanyDataController::GetCurrentProject()->stage = GameProject::StageReady;
    SavesController::Save();
    const auto before = SlotFiles(0);

    ReleaseStageController& release = world->Release();
    ASSERT_TRUE(release.ReleaseGame());
    // Each step of the ceremony is accepted only in its turn, so the calls follow the pages:
    // preview, aspects, price, progress and rating. The calls that end the animations stand in for
    // the screen.
    release.Opened();
    ASSERT_TRUE(release.PreviewContinueButtonClick());
    ASSERT_TRUE(release.GameAspectsContinueButtonClick());
    ASSERT_TRUE(release.PriceConfirmClick(1));
    release.ProgressAnimationsEnded();
    ASSERT_TRUE(release.ProgressContinueClick());
    release.RatingAnimationsEnded();
    ASSERT_TRUE(release.CloseRatingClick());
    SavesController::Save(); // refused while the ceremony runs
    const auto during = SlotFiles(0);
    EXPECT_EQ(during.at("company_data.json"), before.at("company_data.json")) << "nothing of the ceremony is stored";
    // Closing the categories is the last step. It has to end the ceremony and store the release
    // without a further Save from the test.
    ASSERT_TRUE(release.CloseRatingCategories());
    const Game released = CompanyDataController::GetLastGame();
    Leave();
    // The files are read after Leave, but before the second Enter, so nothing from the next visit
    // can account for the difference.
    EXPECT_NE(SlotFiles(0).at("company_data.json"), during.at("company_data.json")) << "the release saved";

    Enter();
    EXPECT_FALSE(CompanyDataController::HasProject());
    ASSERT_EQ(CompanyDataController::GetGamesNumber(), 1);
    EXPECT_EQ(CompanyDataController::GetLastGame(), released);
    EXPECT_GT(released.rating, 0);
    EXPECT_FALSE(released.ratingAnalysis.empty());
}

TEST_F(GameWorldTest, AReleasedGameSellsAndItsSalesSurviveASaveAndALoad)
{
    ASSERT_TRUE(CompanyCreationController::CreateSave({}));
    Enter();
    Game game;
    game.title = "Brine Lanterns";
    game.gameSize = "Small";
    game.genres = { "action" };
    game.themes = { "space" };
    game.technology = 40;
    game.design = 25;
    CompanyDataController::SetGameProject(game);
    CompanyDataController::GetCurrentProject()->stage = GameProject::StageReady;
    ReleaseStageController& release = world->Release();
    ASSERT_TRUE(release.ReleaseGame());
    release.Opened();
    ASSERT_TRUE(release.PreviewContinueButtonClick());
    ASSERT_TRUE(release.GameAspectsContinueButtonClick());
    ASSERT_TRUE(release.PriceConfirmClick(1));
    release.ProgressAnimationsEnded();
    ASSERT_TRUE(release.ProgressContinueClick());
    release.RatingAnimationsEnded();
    ASSERT_TRUE(release.CloseRatingClick());
    ASSERT_TRUE(release.CloseRatingCategories());
    ASSERT_EQ(world->Sales().GetGamesOnSaleIDs(), std::vector<std::int32_t> { 0 });
    EXPECT_GT(CompanyDataController::GetGame(0).popularity, 0);

    // Revenue is added up from the sale events, independently of the game's record. The game
    // carries no expenses here, so its profit has to equal this sum.
    std::int64_t booked = 0;
    auto listener = SalesController::ON_COPIES_SOLD().connect(
        [&](std::int64_t, std::int64_t revenue, const std::string&) { booked += revenue; });
    PlayDays(10); // past the first week
    listener.disconnect();
    const Game sold = CompanyDataController::GetGame(0);
    EXPECT_GT(sold.copiesSold, 0);
    EXPECT_EQ(sold.profit, booked);
    EXPECT_EQ(sold.daysOnSale, 10);
    // Revenue is kept by week, so ten days on sale need at least two entries.
    EXPECT_GE(sold.revenue.size(), 2u) << "a week has turned";
    ASSERT_FALSE(world->Feed().Items().empty());
    EXPECT_EQ(world->Feed().Items().back().title, "company_first_game_title") << "the first game is in the news";
    EXPECT_EQ(world->Feed().Items().back().parameters.at(1), "Brine Lanterns");
    // The studio's progress counts the achievements of its own day only from the next sample, as the load's.
    Achievements::DailyUpdate();
    SavesController::Save();
    Leave();
    // The snapshot is taken with the world gone, and it must contain the sales file, or the
    // comparison after the reload would say nothing about sales.
    const auto first = SlotFiles(0);
    ASSERT_TRUE(first.count("sales_data.json"));

    Enter();
    EXPECT_EQ(world->Sales().GetGamesOnSaleIDs(), std::vector<std::int32_t> { 0 });
    EXPECT_EQ(CompanyDataController::GetGame(0), sold);
    SavesController::Save();
    Leave();
    const auto second = SlotFiles(0);
    for (const auto& [name, text] : first)
        EXPECT_EQ(second.at(name), text) << name;

    // Matching files do not prove that the sales run again, so one more day is played and has to
    // sell further copies.
    Enter();
    PlayDays(1);
    EXPECT_GT(CompanyDataController::GetGame(0).copiesSold, sold.copiesSold) << "and it goes on selling";
}

} // namespace
} // namespace brannoch
