#pragma once

#include "core/company/CompanyServices.h"
#include "core/conditions/GameProgress.h"
#include "core/finances/FinancesServices.h"
#include "core/market/MarketWorld.h"
#include "core/saves/GameSceneSaves.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "studio/finances/ActionReports.h"

#include <memory>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

class AccountsLink;
class Achievements;
class AnalysisController;
class AnalysisLink;
class AwardsLink;
class ClockLink;
class CompaniesController;
class CompaniesLink;
class EventsHistoryController;
class EnginesHistory;
class CompanyDataController;
class ConsoleReleaseLink;
class ConsolesLink;
class ContractTasks;
class DataManager;
class DevelopmentController;
class DevelopmentLink;
class DevelopmentTools;
class EmployeesController;
class EndYearPanel;
class EmployeesWorkday;
class FinancesController;
class GameReleaseLink;
class GameReleasesController;
class GameStateController;
class History;
class HudLink;
class IncrementalFeaturesSelectionController;
class LeaderboardsController;
class MarketingLink;
class CompaniesAppLink;
class News;
class OfficesLink;
class PrototypingStageController;
class SideProcessDay;
class SideProcessLink;
class OfficesController;
class ProjectCards;
class ProjectCardsLink;
class PreProductionStageController;
class ProductionStageController;
class RatingController;
class RatingLink;
class PostProductionStageController;
class RandomEventsLink;
class RecentActionsController;
class ReleasesLink;
class ReleaseStageController;
class Researches;
class ReviewsController;
class SalesController;
class SalesLink;
class StatisticsController;
class Reports;
class SandboxLink;
class TimeController;
class TutorialLink;
class UIController;
class Upgrades;
class WorkdayLink;

/// The studio's world in the game scene: it owns the scene's components and the links that answer what each of them
/// asks of the others, and loads them from the slot in the fixed order. Made with the scene's page and gone with it, so
/// leaving the game leaves nothing behind. Parts of the studio that the scene does not hold answer as an empty studio
/// would.
class GameWorld final : public FinancesServices,
                        public CompanyServices,
                        public GameProgress,
                        public MarketWorld,
                        public ActionReports {
public:
    GameWorld();
    ~GameWorld() override;
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    /// Runs the load order once; false when it failed (the order then holds the failure's text).
    bool Load();
    DataLoadingOrderController& Order() { return *_order; }

    FinancesController& Finances() { return *_finances; }
    TimeController& Clock() { return *_clock; }
    CompanyDataController& Company() { return *_company; }
    GameStateController& Market() { return *_market; }
    ContractTasks& Tasks() { return *_tasks; }
    Upgrades& CompanyUpgrades() { return *_upgrades; }
    SideProcessDay& DevelopmentDay() { return *_developmentDay; }
    Researches& Research() { return *_research; }
    DevelopmentController& Development() { return *_development; }
    ProjectCards& Cards() { return *_cards; }
    OfficesController& Offices() { return *_offices; }
    EmployeesController& Employees() { return *_employees; }
    /// The staff's working day, which the development step runs after the project's progress.
    EmployeesWorkday& Workday() { return *_workday; }
    /// The compatibility knowledge and the analyses of released games.
    AnalysisController& Analysis() { return *_analysis; }
    /// The critics, who rate a released game and write its reviews.
    RatingController& Rating() { return *_rating; }
    PostProductionStageController& PostProduction() { return *_postProduction; }
    ReleaseStageController& Release() { return *_release; }
    /// The shop: the released games and consoles on sale.
    SalesController& Sales() { return *_sales; }
    /// Marketing and what it asks of the world.
    MarketingLink& Marketing() { return *_marketingLink; }
    /// The rival companies in the running game.
    CompaniesController& Companies() { return *_companies; }
    /// What the rival companies ask of the scene.
    CompaniesLink& CompaniesServicesLink() { return *_companiesLink; }
    News& Feed() { return *_news; }
    RecentActionsController& RecentActions() { return *_recentActions; }
    ConsoleReleaseLink& ConsoleRelease() { return *_consoleReleaseLink; }
    EventsHistoryController& EventsHistory() { return *_eventsHistory; }
    /// The console designer and the console looks.
    ConsolesLink& Consoles() { return *_consolesLink; }
    /// What the companies app asks of the chronicle.
    CompaniesAppLink& CompaniesApp() { return *_companiesAppLink; }
    /// The tutorial, which leads a new player to the first engine.
    TutorialLink& Tutorial() { return *_tutorialLink; }
    /// The rival games released each quarter.
    GameReleasesController& Releases() { return *_releases; }
    /// The random events: their scheduler and their dialog.
    RandomEventsLink& RandomEvents() { return *_randomEventsLink; }
    /// The yearly awards and their ceremony.
    AwardsLink& Awards() { return *_awardsLink; }
    EndYearPanel& EndYear() { return *_endYear; }
    /// The studio's money, fans and research points, for the developer tools and the studies.
    AccountsLink& Accounts() { return *_accountsLink; }
    /// The achievements and their app's state.
    Achievements& StudioAchievements() { return *_achievements; }
    LeaderboardsController& Leaderboards() { return *_leaderboards; }
    /// The play statistics: totals, the company's figures by period and the last 30 days.
    StatisticsController& Statistics() { return *_statistics; }
    /// The yearly books, the analyses of released games and the collections from bought rivals.
    Reports& Books() { return *_reports; }
    /// Makes the catalogue from the built-in genres and loads it.
    void LoadCatalogue();

    // FinancesServices
    std::int64_t OfficeExpenses() const override;
    std::int64_t TotalSalary() const override;
    std::int64_t DebtMonthlyPayment(int type, int sum) const override;
    std::int64_t DebtAddMoney(int type, int sum) const override;
    std::int64_t CompanyPrice() const override;
    int Difficulty() const override;
    int BackupsCount() const override;
    std::vector<std::string> BackupNames() const override;
    bool RestoreBackup(int index) override;
    void MakeBackup() override;
    void ShowExpense(const std::string& key, std::int64_t thousands) override;
    bool ScreenBlocked() const override;
    void LoadMainMenu() override;

    // CompanyServices
    void AddPlatformGame(const std::string& platformKey, int gameId) override;
    bool CheckRivalGameName(const std::string& name) const override;
    bool CheckPlatformName(const std::string& name) const override;
    float ConsoleStaffSpeed() const override;
    void EnableDevelopmentProcessPanel() override;
    void EnableConsoleDevelopmentPanel() override;
    void DisableDevelopmentPanel() override;

    // ActionReports (and the release's): the deed by its type's name; throws std::invalid_argument for another.
    void ReportAction(const std::string& type, std::vector<std::string> parameters) override;

    // GameProgress
    float CharacterLevel() const override;
    bool IsTechnologyResearched(const std::string& key) const override;
    std::int32_t TotalDays() const override;
    std::int32_t EmployeesNumber() const override;
    std::int32_t GamesDeveloped() const override;
    std::int32_t FeatureLevel(const std::string& key) const override;

    // MarketWorld
    bool CompanyBankrupted(const std::string& company) const override;
    std::string GetCompanyName(const std::string& company) const override;
    void AddConsole(const std::string& company, const std::string& platform) override;
    std::string PlayerCompanyName() const override;
    std::vector<MarketConsole> PlayerConsoles() const override;
    bool ConsoleOnSale(const std::string& title) const override;
    void StopConsoleSales(const std::string& title) override;
    void AddNew(const MarketNews& news) override;

    /// How much faster than one person the staff works: the studio's speed factor that the development, the
    /// analyses, the side process and the console project share.
    float StaffSpeed(bool activeOnly, bool postProduction, bool forConsole) const;

private:
    // The hold on the save service is made first and let go last: nothing of a scene that is not whole reaches
    // the slot, and its writers go with it.
    GameSceneSaves _saves;
    std::unique_ptr<DataManager> _catalogue; // made by its load step
    // The answers that the components below are made with.
    std::unique_ptr<ClockLink> _clockLink;
    std::unique_ptr<AccountsLink> _accountsLink;
    std::unique_ptr<SandboxLink> _sandboxLink;
    std::unique_ptr<OfficesLink> _officesLink;
    std::unique_ptr<HudLink> _hudLink;
    std::unique_ptr<DevelopmentLink> _developmentLink;
    std::unique_ptr<WorkdayLink> _workdayLink;
    std::unique_ptr<SideProcessLink> _sideProcessLink;
    std::unique_ptr<AnalysisLink> _analysisLink;
    std::unique_ptr<ProjectCardsLink> _projectCardsLink;
    std::unique_ptr<RatingLink> _ratingLink;
    std::unique_ptr<GameReleaseLink> _gameReleaseLink;
    std::unique_ptr<FinancesController> _finances;
    std::unique_ptr<TimeController> _clock;
    std::unique_ptr<CompanyDataController> _company;
    std::unique_ptr<GameStateController> _market;
    std::unique_ptr<Researches> _research;
    std::unique_ptr<DevelopmentController> _development;
    std::unique_ptr<OfficesController> _offices;
    std::unique_ptr<EmployeesController> _employees;
    std::unique_ptr<EmployeesWorkday> _workday;
    std::unique_ptr<DevelopmentTools> _tools;
    std::unique_ptr<ContractTasks> _tasks;
    std::unique_ptr<Upgrades> _upgrades;
    std::unique_ptr<SideProcessDay> _developmentDay;
    std::unique_ptr<AnalysisController> _analysis;
    std::unique_ptr<ProjectCards> _cards;
    std::unique_ptr<RatingController> _rating;
    std::unique_ptr<ReviewsController> _reviews;
    std::unique_ptr<IncrementalFeaturesSelectionController> _incrementalFeatures;
    std::unique_ptr<PrototypingStageController> _prototyping;
    std::unique_ptr<PreProductionStageController> _preProduction;
    std::unique_ptr<ProductionStageController> _production;
    std::unique_ptr<PostProductionStageController> _postProduction;
    std::unique_ptr<ReleaseStageController> _release;
    std::unique_ptr<MarketingLink> _marketingLink;
    std::unique_ptr<SalesLink> _salesLink;
    std::unique_ptr<SalesController> _sales;
    std::unique_ptr<UIController> _hud; // starts itself once the order has loaded
    std::unique_ptr<CompaniesLink> _companiesLink;
    std::unique_ptr<CompaniesController> _companies;
    std::unique_ptr<News> _news;
    std::unique_ptr<RecentActionsController> _recentActions;
    std::unique_ptr<EventsHistoryController> _eventsHistory;
    std::unique_ptr<ConsolesLink> _consolesLink;
    std::unique_ptr<ConsoleReleaseLink> _consoleReleaseLink;
    std::unique_ptr<TutorialLink> _tutorialLink;
    std::unique_ptr<ReleasesLink> _releasesLink;
    std::unique_ptr<GameReleasesController> _releases;
    std::unique_ptr<RandomEventsLink> _randomEventsLink;
    std::unique_ptr<CompaniesAppLink> _companiesAppLink;
    std::unique_ptr<AwardsLink> _awardsLink;
    std::unique_ptr<StatisticsController> _statistics;
    std::unique_ptr<Reports> _reports;
    std::unique_ptr<DataLoadingOrderController> _order;
    std::vector<sigc::connection> _links;
    std::unique_ptr<History> _history;
    std::unique_ptr<EnginesHistory> _enginesHistory;
    std::unique_ptr<Achievements> _achievements;
    std::unique_ptr<LeaderboardsController> _leaderboards;
    std::unique_ptr<EndYearPanel> _endYear;
};

} // namespace brannoch
