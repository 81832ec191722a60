#include "app/world/GameWorld.h"

#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/scenes/SceneTestParts.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "development/analysis/AnalysisController.h"
#include "development/cards/ProjectCards.h"
#include "development/prototyping/PrototypingStageController.h"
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
        world.reset();
        Tweener::Instance().KillAll();
        GameRandom::Reset();
        BalanceValuesController::Reset();
    }

    /// Every file of the slot, deciphered where it is enciphered (the cipher starts each file differently).
    std::map<std::string, std::string> SlotFiles(int slot) const
    {
        std::map<std::string, std::string> files;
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
        world = std::make_unique<GameWorld>();
        ASSERT_TRUE(world->Load());
    }
    void Leave() { world.reset(); }
    void PlayDays(int days)
    {
        for (int day = 0; day < days; ++day)
            TimeController::Instance().Tick();
    }

    testing::FakeSceneLoader loader;
    testing::SavingLog saving;
    ScenesController scenes;
    std::unique_ptr<GameWorld> world;
};

TEST_F(GameWorldTest, PlaySaveLoadAndSaveAgainGivesTheSameFiles)
{
    CompanyCreationController::NewCompany company;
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
    EmployeesController::StartSearch(300000, EmployeesController::SearchDays);
    PlayDays(3);
    // A contract taken on the last day is stored while it runs.
    ASSERT_TRUE(world->Tasks().TakeTask(0));
    const std::string task = CompanyDataController::GetTaskInfo().key;
    const int research = Researches::GetResearchPoints();
    const ContractTasks::Offers offers = ContractTasks::GetOffers();
    const std::vector<Employee> staff = EmployeesController::GetEmployees();
    const int days = TimeController::TotalDays();
    const std::int64_t balance = FinancesController::Balance();
    const auto platforms = GameStateController::GetAvailablePlatforms();
    SavesController::Save();
    Leave();
    const auto first = SlotFiles(0);
    ASSERT_TRUE(first.count("finances_data.json") && first.count("time_data.json") && first.count("company_data.json")
        && first.count("game_state.json") && first.count("special_researches_progress.json")
        && first.count("researches_data.json") && first.count("employees_data.json"));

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
    SavesController::Save();
    Leave();
    const auto second = SlotFiles(0);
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
    EXPECT_FALSE(TimeController::Exists() || FinancesController::Exists() || CompanyDataController::Exists()
        || GameStateController::Exists());
    Enter(); // and a second visit finds the game as it was
    EXPECT_TRUE(DataLoadingOrderController::DataLoaded());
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
    auto reload = SavesController::OnGameSceneReloadRequested().connect([&] { ++reloads; });

    FinancesController::RemoveMoney(
        FinancesController::Balance() + 50'000'000, FinancesController::ExpenseType::Office, true);
    FinancesController::AddMoney(-50'000'000, FinancesController::IncomeType::Game);
    FinancesController::Instance().CheckForBankruptcy();
    ASSERT_TRUE(FinancesController::Instance().BankruptcyShown());
    world->RestoreBackup(0);
    EXPECT_EQ(reloads, 1) << "the game is loaded again from the restored slot";
    SavesController::Save(); // a focus loss before the scene reloads
    Leave();
    reload.disconnect();

    Enter();
    EXPECT_EQ(TimeController::GetDateString(), backupDate);
    EXPECT_GE(FinancesController::Balance(), 0) << "the bankrupt game never reached the slot";
    EXPECT_TRUE(SavesController::Backups().empty()) << "the restored backup is used up";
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
    EXPECT_EQ(EmployeesController::GetOfficeCapacity(), OfficesController::GetOffice(2).capacity);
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
    CompanyDataController::GetCurrentProject()->stageProgress = 100;
    PlayDays(1);
    PrototypingStageController& prototyping = PrototypingStageController::Instance();
    prototyping.OpenSelection();
    for (const char* key : { "simple_controls", "save_system" })
        ASSERT_TRUE(prototyping.SelectFeature(*DataManager::GetFeature(key)));
    ASSERT_EQ(prototyping.ConfirmButtonClick(), PrototypingStageController::ConfirmResult::Confirmed);
    PlayDays(2);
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
    EXPECT_EQ(SlotFiles(0), first);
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
    CompanyDataController::AddGame(game);
    world->Analysis().AnalyseGame(CompanyDataController::GetGameForUpdate(0));
    ASSERT_TRUE(world->HasActiveAnalysis());
    const int research = Researches::GetResearchPoints();
    PlayDays(2);
    SavesController::Save();
    Leave();

    Enter();
    EXPECT_TRUE(world->HasActiveAnalysis());
    EXPECT_TRUE(CompanyDataController::GetGame(0).analysisMade);
    std::string revealed;
    world->Analysis().AnalysisFinished().connect(
        [&revealed](const std::string& title, const std::vector<AnalysisFinding>&) { revealed = title; });
    PlayDays(AnalysisController::MaxAnalysisDays);
    EXPECT_EQ(revealed, "Orbit Courier");
    EXPECT_FALSE(world->HasActiveAnalysis());
    EXPECT_GT(Researches::GetResearchPoints(), research);
    EXPECT_TRUE(AnalysisController::CheckThemeAndGenre("space", "action"));
    SavesController::Save();
    Leave();

    Enter();
    EXPECT_TRUE(AnalysisController::CheckPlatformAndGenreCombination("pc", "action"));
}

} // namespace
} // namespace brannoch
