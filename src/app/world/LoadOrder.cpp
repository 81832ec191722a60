/*
 * Builds the list of named load steps for the game scene, one lambda per component. The position
 * in the list is the only statement of what depends on what: nothing here checks that an earlier
 * step has run. Building the list loads nothing; the reading happens when the caller runs the
 * steps from first to last. The first two steps call static functions, while the others reach
 * their component through the world's accessors.
 */
#include "app/world/LoadOrder.h"

#include "app/world/ConsolesLink.h"
#include "app/world/GameWorld.h"
#include "app/world/MarketingLink.h"
#include "app/world/RandomEventsLink.h"
#include "app/world/TutorialLink.h"
#include "chronicle/achievements/Achievements.h"
#include "chronicle/actions/EventsHistoryController.h"
#include "chronicle/actions/RecentActionsController.h"
#include "chronicle/news/News.h"
#include "chronicle/reports/Reports.h"
#include "chronicle/statistics/StatisticsController.h"
#include "core/balance/BalanceValuesController.h"
#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/random/GameRandom.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "development/analysis/AnalysisController.h"
#include "development/consoles/ConsoleCreationController.h"
#include "development/day/DevelopmentController.h"
#include "development/rating/RatingController.h"
#include "development/workday/EmployeesWorkday.h"
#include "interface/tutorial/TutorialController.h"
#include "market/companies/CompaniesController.h"
#include "market/events/RandomEventsController.h"
#include "market/marketing/MarketingController.h"
#include "market/names/GameReleasesController.h"
#include "market/sales/SalesController.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"
#include "studio/upgrades/Upgrades.h"

namespace brannoch {

// The steps capture the world by reference, so it must outlive the returned list and its copies.
// Accessors are called inside the lambdas, so a component has to be there when its step runs, not
// when the list is built. The difficulty is likewise read as the offices load: Hard passes true,
// any other value false. Put a new step after those whose data it reads, as statistics stand after
// sales.
std::vector<DataLoadingOrderController::Step> LoadOrder(GameWorld& world)
{
    // The tunable values come before everything, the catalogue before the company, the books and the clock before
    // the company record, the market after the rival companies, development after sales and statistics.
    return {
        { "tunable values", [] { BalanceValuesController::LoadBalanceValues(); } },
        { "random source", [] { GameRandom::InitializeFromSave(); } },
        { "game data", [&world] { world.LoadCatalogue(); } },
        { "finances", [&world] { world.Finances().LoadData(); } },
        { "clock", [&world] { world.Clock().LoadData(); } },
        { "company record", [&world] { world.Company().LoadData(); } },
        { "staff",
            [&world] {
                // Employees and workday share one step, so no other component can load between
                // them and the workday values always follow the staff.
                world.Employees().LoadData();
                world.Workday().LoadValues();
            } },
        { "research", [&world] { world.Research().LoadData(); } },
        { "events history", [&world] { world.EventsHistory().LoadData(); } },
        { "compatibility knowledge", [&world] { world.Analysis().LoadData(); } },
        { "marketing", [&world] { world.Marketing().Controller().LoadData(); } },
        { "random events", [&world] { world.RandomEvents().Controller().LoadData(); } },
        { "rating", [&world] { world.Rating().LoadData(); } },
        { "rival companies", [&world] { world.Companies().LoadData(); } },
        { "rival releases", [&world] { world.Releases().LoadData(); } },
        { "company upgrades", [&world] { world.CompanyUpgrades().LoadData(); } },
        { "platform market", [&world] { world.Market().LoadGameState(); } },
        { "sales",
            [&world] {
                // The scene start of sales has to precede the reading of its data; one shared step
                // keeps the two in this order wherever the step is moved.
                world.Sales().StartScene();
                world.Sales().LoadData();
            } },
        { "statistics", [&world] { world.Statistics().LoadData(); } },
        { "yearly books", [&world] { world.Books().LoadData(); } },
        { "contract tasks", [&world] { world.Tasks().LoadData(); } },
        { "development", [&world] { world.Development().LoadData(); } },
        { "offices",
            [&world] { world.Offices().LoadData(SavesController::GetDifficulty() == SaveInfo::Difficulty::Hard); } },
        { "news feed", [&world] { world.Feed().LoadData(); } },
        { "achievements", [&world] { world.StudioAchievements().LoadData(); } },
        { "recent actions", [&world] { world.RecentActions().Start(); } },
        { "console designs", [&world] { world.Consoles().Designer().LoadData(); } },
        { "tutorial progress", [&world] { world.Tutorial().Controller().LoadData(); } },
    };
}

} // namespace brannoch
