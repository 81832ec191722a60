/*
 * Builds the components of the game scene, wires them to one another and answers the questions
 * they ask across their borders. The constructor makes links and components in member order, then
 * registers the world and a set of callbacks with classes that are reached through static calls;
 * the destructor takes registrations back before the members go. Load() runs the order that fills
 * the components from the slot. Most of the other methods pass one question on to the component
 * that knows, and several fall back to an empty studio's value when it does not exist.
 * StaffSpeed() instead gathers figures from several components for one shared formula.
 */
#include "app/world/GameWorld.h"

#include "app/world/AccountsLink.h"
#include "app/world/AnalysisLink.h"
#include "app/world/AwardsLink.h"
#include "app/world/ClockLink.h"
#include "app/world/CompaniesAppLink.h"
#include "app/world/CompaniesLink.h"
#include "app/world/ConsoleReleaseLink.h"
#include "app/world/ConsolesLink.h"
#include "app/world/DevelopmentLink.h"
#include "app/world/GameReleaseLink.h"
#include "app/world/HudLink.h"
#include "app/world/LoadOrder.h"
#include "app/world/MarketingLink.h"
#include "app/world/OfficesLink.h"
#include "app/world/PeriodSteps.h"
#include "app/world/ProjectCardsLink.h"
#include "app/world/RandomEventsLink.h"
#include "app/world/RatingLink.h"
#include "app/world/ReleasesLink.h"
#include "app/world/SalesLink.h"
#include "app/world/SandboxLink.h"
#include "app/world/SideProcessLink.h"
#include "app/world/TutorialLink.h"
#include "app/world/WorkdayLink.h"
#include "chronicle/achievements/Achievements.h"
#include "chronicle/actions/EventsHistoryController.h"
#include "chronicle/actions/RecentActionsController.h"
#include "chronicle/history/EnginesHistory.h"
#include "chronicle/history/History.h"
#include "chronicle/leaderboards/LeaderboardsController.h"
#include "chronicle/news/News.h"
#include "chronicle/reports/EndYearPanel.h"
#include "chronicle/reports/Reports.h"
#include "chronicle/statistics/StatisticsController.h"
#include "core/balance/BalanceValuesController.h"
#include "core/balance/GameBalanceAlgorithms.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/market/GameStateController.h"
#include "core/math/CustomMath.h"
#include "core/mods/ModdingManager.h"
#include "core/random/GameRandom.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/services/AnalyticsController.h"
#include "core/services/AutoSaveErrorReporter.h"
#include "core/services/CrashlyticsTools.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/DevelopmentTools.h"
#include "core/time/TimeController.h"
#include "development/analysis/AnalysisController.h"
#include "development/cards/ProjectCards.h"
#include "development/day/DevelopmentController.h"
#include "development/incremental/IncrementalFeaturesSelectionController.h"
#include "development/postproduction/PostProductionStageController.h"
#include "development/preproduction/PreProductionStageController.h"
#include "development/process/SideProcessDay.h"
#include "development/production/ProductionStageController.h"
#include "development/prototyping/PrototypingStageController.h"
#include "development/rating/RatingController.h"
#include "development/release/ReleaseStageController.h"
#include "development/reviews/ReviewsController.h"
#include "development/workday/EmployeesWorkday.h"
#include "interface/animation/Animations.h"
#include "interface/desktop/AppsManager.h"
#include "interface/desktop/CircularMenu.h"
#include "interface/hud/UIController.h"
#include "market/companies/CompaniesController.h"
#include "market/companies/CompanyValue.h"
#include "market/marketing/MarketingController.h"
#include "market/names/GameReleasesController.h"
#include "market/sales/SalesController.h"
#include "platform/files/FileSystem.h"
#include "platform/time/Tweener.h"
#include "studio/contracts/ContractTasks.h"
#include "studio/employees/EmployeesController.h"
#include "studio/finances/ShopApp.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/OwnEngineOnboardingController.h"
#include "studio/research/Researches.h"
#include "studio/upgrades/Upgrades.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <stdexcept>

namespace brannoch {

namespace {
/// Where the load order reports: the crash reports, the analytics and, once per slot, the mailed error report.
DataLoadingOrderController::Reports LoadReports()
{
    // None of these callbacks captures anything, so the reports hold no pointer into the world and
    // can be made before its later members exist.
    DataLoadingOrderController::Reports reports;
    reports.exception = [](const std::string& message) { CrashlyticsTools::LogException(message); };
    reports.loadError = [](const std::string& errorType) { AnalyticsController::LogSaveLoadError(errorType); };
    // The number of games is read when the callback runs, not when it is made, so the company
    // record must exist by then. The load is logged first and the user properties follow.
    reports.gameLoaded = [](bool newGame) {
        AnalyticsController::LogGameLoad(newGame);
        AnalyticsController::SetUserPropertiesAfterLoad(CompanyDataController::GetGamesNumber());
    };
    // The mail carries only the message; the error type is left out here and reaches the analytics
    // through loadError instead.
    reports.mailReport = [](const std::string& /*errorType*/, const std::string& message) {
        AutoSaveErrorReporter::TryReportSaveLoadError(message);
    };
    return reports;
}
} // namespace

// Members are made in the order the header declares them, whatever the order of this list, so a
// new member must be declared after all that its constructor dereferences. A link that takes *this
// gets a world whose later members are still null: its constructor may keep the reference but must
// not ask the world for a component yet. Since members go in reverse order, a component declared
// after its link is destroyed before it, and the _saves that the load order's callback uses
// outlives that order.
GameWorld::GameWorld()
    : _clockLink(std::make_unique<ClockLink>())
    , _accountsLink(std::make_unique<AccountsLink>())
    , _sandboxLink(std::make_unique<SandboxLink>(*_accountsLink))
    , _officesLink(std::make_unique<OfficesLink>(*this, *_accountsLink))
    , _hudLink(std::make_unique<HudLink>(*this))
    , _developmentLink(std::make_unique<DevelopmentLink>(*this))
    , _workdayLink(std::make_unique<WorkdayLink>(*this))
    , _sideProcessLink(std::make_unique<SideProcessLink>(*this))
    , _analysisLink(std::make_unique<AnalysisLink>(*this))
    , _projectCardsLink(std::make_unique<ProjectCardsLink>(*this, *_hudLink))
    , _ratingLink(std::make_unique<RatingLink>())
    , _gameReleaseLink(std::make_unique<GameReleaseLink>(*this))
    , _finances(std::make_unique<FinancesController>(*this))
    , _clock(std::make_unique<TimeController>(PeriodSteps(), _clockLink.get()))
    , _company(std::make_unique<CompanyDataController>(*this))
    , _market(std::make_unique<GameStateController>())
    , _research(std::make_unique<Researches>())
    , _development(std::make_unique<DevelopmentController>(*_developmentLink))
    , _offices(std::make_unique<OfficesController>())
    , _employees(std::make_unique<EmployeesController>())
    , _workday(std::make_unique<EmployeesWorkday>(*_workdayLink))
    , _tools(std::make_unique<DevelopmentTools>(_accountsLink.get()))
    , _tasks(std::make_unique<ContractTasks>(*this))
    , _upgrades(std::make_unique<Upgrades>(*_accountsLink))
    , _developmentDay(std::make_unique<SideProcessDay>(*_sideProcessLink, *_tasks))
    , _analysis(std::make_unique<AnalysisController>(*_analysisLink))
    , _cards(std::make_unique<ProjectCards>(*_projectCardsLink, *_tasks, *_developmentDay, Tweener::Instance()))
    , _rating(std::make_unique<RatingController>(*_ratingLink))
    , _reviews(std::make_unique<ReviewsController>())
    , _incrementalFeatures(std::make_unique<IncrementalFeaturesSelectionController>(*_developmentLink))
    , _prototyping(std::make_unique<PrototypingStageController>(*_developmentLink))
    , _preProduction(std::make_unique<PreProductionStageController>())
    , _production(std::make_unique<ProductionStageController>())
    , _postProduction(std::make_unique<PostProductionStageController>(*_developmentLink))
    , _release(std::make_unique<ReleaseStageController>(*_gameReleaseLink))
    , _marketingLink(std::make_unique<MarketingLink>(*this))
    , _salesLink(std::make_unique<SalesLink>(*this))
    , _sales(std::make_unique<SalesController>(*_salesLink))
    , _hud(std::make_unique<UIController>(*_hudLink, Tweener::Instance(), Animations::Instance(), true))
    , _companiesLink(std::make_unique<CompaniesLink>(*this))
    , _companies(std::make_unique<CompaniesController>(*_companiesLink))
    , _news(std::make_unique<News>())
    , _recentActions(std::make_unique<RecentActionsController>())
    , _eventsHistory(std::make_unique<EventsHistoryController>())
    , _consolesLink(std::make_unique<ConsolesLink>(*this))
    , _consoleReleaseLink(std::make_unique<ConsoleReleaseLink>(*this))
    , _tutorialLink(std::make_unique<TutorialLink>())
    , _releasesLink(std::make_unique<ReleasesLink>(*this))
    , _releases(std::make_unique<GameReleasesController>(*_releasesLink))
    , _randomEventsLink(std::make_unique<RandomEventsLink>(*this))
    , _companiesAppLink(std::make_unique<CompaniesAppLink>(*this))
    , _awardsLink(std::make_unique<AwardsLink>(*this))
    , _statistics(std::make_unique<StatisticsController>())
    , _reports(std::make_unique<Reports>())
    , _order(std::make_unique<DataLoadingOrderController>(LoadOrder(*this), LoadReports(), [this] { _saves.Loaded(); }))
    , _history(std::make_unique<History>())
    , _enginesHistory(std::make_unique<EnginesHistory>())
    , _achievements(std::make_unique<Achievements>(Achievements::SceneDefinitions()))
    , _leaderboards(std::make_unique<LeaderboardsController>())
    , _endYear(std::make_unique<EndYearPanel>())
{
    // Registered in the body, when every member has been made, so that a question coming back
    // through these interfaces finds its component in place.
    GameProgress::Connect(this);
    MarketWorld::Connect(this);
    ActionReports::Connect(this);
    // These two hand out raw pointers to links that the world still owns, which is why the
    // destructor connects nullptr before the links are destroyed.
    OfficeMoves::Connect(_officesLink.get());
    SandboxOwners::Connect(_sandboxLink.get());
    // The connection is kept in _links because the slot captures the world and uses _hud; the
    // destructor cuts it while both still exist. Any new slot that captures the world needs the
    // same treatment.
    _links.push_back(_upgrades->onUnlocked.connect([this] {
        _hud->ShowNotification("<b>" + LanguageController::GetCapString("office_upgrades_unlocked") + "</b>",
            "icon.upgrade", [] { AppsManager::OpenApp("Upgrades"); });
    }));
    // The HUD's research figure follows the wallet, and newly revealed technologies become its notification.
    _links.push_back(Researches::onResearchPointsChanged().connect(
        [this](std::int32_t points) { _hud->OnResearchPointsChanged(points); }));
    // The arguments are activeOnly, postProduction and forConsole, all off: research runs at the
    // general speed of the staff. The factor is worked out anew at each call, so hiring or an
    // upgrade counts from the next question on.
    Researches::SetStaffSpeedSource([this] { return StaffSpeed(false, false, false); });
    // The launcher points at the research app while the first own engine is to be researched.
    CircularMenu::SetHighlightResearchesSource(
        [] { return OwnEngineOnboardingController::ShouldHighlightResearchesButton(); });
    // The loans grow with the company's value and open up with its revenue.
    ShopApp::SetStandingSources(
        [] { return CompaniesController::Exists() ? CompanyValue::GetCompanyPrice() : std::int64_t { 0 }; },
        [] { return CompaniesController::Services().PlayerLastYearRevenue(); });
    // Hiring needs a free seat in the office the studio occupies.
    EmployeesController::SetOfficeCapacitySource(
        [] { return OfficesController::Exists() ? OfficesController::GetOfficeCapacity() : 1; });
    // The signal is reached through the class and not through a member, so the slot has to be kept
    // in _links like the others that use _hud.
    _links.push_back(Researches::onTechnologiesRevealed().connect([this](const Researches::Reveal& reveal) {
        _hud->ShowNotification(
            reveal.title, reveal.description, "icon.research", [] { AppsManager::OpenApp("Researches"); });
    }));
    // A raw pointer to the link that the world owns; the destructor sets it back to nullptr before
    // the link goes.
    StaffActions::SetStudyWallet(_accountsLink.get());
    // A backup restored over this game stops it before the restored slot is read.
    _links.push_back(SavesController::OnGameSceneStopRequested().connect([this] { _clock->Stop(); }));
    // A finished analysis goes into the books with its three pairs.
    _links.push_back(_analysis->AnalysisFinished().connect(
        [](const std::string& title, const std::vector<AnalysisFinding>& findings) {
            // The finding's fields are copied one by one into the books' own form, in the order
            // first key and icon, second key and icon, compatibility, the two localization flags
            // and the importance flag. The order of the arguments matters, as neighbours of the
            // same type would swap without a compile error. The loop takes as many findings as the
            // signal brings.
            Reports::GameAnalysisReport report;
            report.gameTitle = title;
            for (const AnalysisFinding& finding : findings) {
                report.combos.emplace_back(finding.key1, finding.icon1, finding.key2, finding.icon2,
                    finding.compatibility, finding.useLocalization1, finding.useLocalization2, finding.isImportance);
            }
            // The report is moved because it is not used again after this call.
            Reports::AddGameAnalysisReport(std::move(report));
        }));
    GameRandom::SetGameStateSource([]() -> std::optional<GameRandom::GameState> {
        // All three are checked before any is read, as the state below needs a figure from each.
        // If one is missing the answer is no state at all, never one that is partly filled.
        if (!TimeController::Exists() || !FinancesController::Exists() || !CompanyDataController::Exists())
            return std::nullopt;
        // Days, balance and number of games are taken at the moment of the call, so the source
        // follows the running game without being set again.
        return GameRandom::GameState { TimeController::TotalDays(), FinancesController::Balance(),
            CompanyDataController::GetGamesNumber(), true };
    });
    // The source can be asked while no company record exists; it then gives an empty name instead
    // of reaching for the record.
    StringUtility::SetCompanyNameSource(
        [] { return CompanyDataController::Exists() ? CompanyDataController::GetCompanyName() : std::string(); });
    // The fields are read each time the source is called, so a summary carries the name, balance
    // and date of that moment. The company record, the finances and the clock must exist when it
    // is asked for.
    SavesController::SetSummarySource([] {
        SavesController::SummaryFields fields;
        fields.companyName = CompanyDataController::GetCompanyName();
        fields.balance = FinancesController::Balance();
        fields.date = TimeController::GetDateString();
        return fields;
    });
}

// This body runs before any member is destroyed, so the components are still whole while the
// outside hooks are removed. The interfaces connected at the start of the constructor are let go
// here in the reverse order.
GameWorld::~GameWorld()
{
    // An empty source takes the place of the constructor's callback.
    EmployeesController::SetOfficeCapacitySource({});
    CircularMenu::SetHighlightResearchesSource({});
    // Destroying a sigc::connection does not disconnect its slot, so each one is cut by hand. Some
    // of the signals are static and do not go with the world, and their slots would otherwise keep
    // a dangling pointer to it.
    for (sigc::connection& link : _links)
        link.disconnect();
    StringUtility::SetCompanyNameSource({});
    GameRandom::SetGameStateSource({});
    StaffActions::SetStudyWallet(nullptr);
    SandboxOwners::Connect(nullptr);
    OfficeMoves::Connect(nullptr);
    ActionReports::Connect(nullptr);
    MarketWorld::Connect(nullptr);
    GameProgress::Connect(nullptr);
}

bool GameWorld::Load()
{
    // The steps, the reports and the callback that tells _saves of the loading were all given to
    // the order in the constructor, so nothing has to be passed here. The scene's components are
    // made by then but not yet filled from the slot.
    return _order->Load();
}

void GameWorld::LoadCatalogue()
{
    // Until this runs _catalogue is null. The catalogue starts with the built-in genres and an
    // empty list of company upgrades, and gets the mods only if their manager exists; otherwise it
    // is given nullptr. On a second call the new catalogue is constructed before the old one is
    // destroyed.
    _catalogue = std::make_unique<DataManager>(DataManager::SceneGenres(), std::vector<CompanyUpgrade> {},
        ModdingManager::Exists() ? &ModdingManager::Instance() : nullptr);
    _catalogue->LoadData();
}

// The books.

std::int64_t GameWorld::OfficeExpenses() const
{
    return OfficesController::GetOffice().expenses;
}

std::int64_t GameWorld::TotalSalary() const
{
    // Without an employees controller there is nobody to pay, so the monthly books get 0 instead
    // of a call into a missing component.
    return EmployeesController::Exists() ? EmployeesController::GetTotalSalary() : 0;
}

std::int64_t GameWorld::DebtMonthlyPayment(int type, int sum) const
{
    return ShopApp::GetDebtMonthlyPayment(type, sum);
}

std::int64_t GameWorld::DebtAddMoney(int type, int sum) const
{
    return ShopApp::GetDebtAddMoney(type, sum);
}

std::int64_t GameWorld::CompanyPrice() const
{
    // The same figure that the constructor gives the shop as the company's standing for its loans,
    // there with a check that the companies exist.
    return CompanyValue::GetCompanyPrice();
}

int GameWorld::Difficulty() const
{
    // The answer is the enumerator's underlying number, so reordering the difficulty enum would
    // change what the finances receive.
    return static_cast<int>(SavesController::GetDifficulty());
}

int GameWorld::BackupsCount() const
{
    return static_cast<int>(SavesController::Backups().size());
}

std::vector<std::string> GameWorld::BackupNames() const
{
    // The names keep the order of Backups(), so a name's position is the index that
    // RestoreBackup() takes, as long as the list has not changed in between. Each shows the game
    // date and the formatted balance with a dollar sign.
    std::vector<std::string> names;
    for (const SaveInfo::BackupData& backup : SavesController::Backups())
        names.push_back(fmt::format("{}  ·  {}$", backup.gameDate, StringUtility::FormatInt(backup.balance)));
    return names;
}

bool GameWorld::RestoreBackup(int index)
{
    const auto& backups = SavesController::Backups();
    // With three backups the indices 0 to 2 pass, while -1 and 3 return false and leave the game
    // as it is. With no backups every index is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= backups.size())
        return false;
    // The outcome of the loading is handed back as it is, so false can also mean that a valid
    // index failed to load.
    return SavesController::LoadBackup(backups[static_cast<std::size_t>(index)], -1);
}

void GameWorld::MakeBackup()
{
    SavesController::MakeBackup();
}

void GameWorld::ShowExpense(const std::string& key, std::int64_t thousands)
{
    // The caller counts in thousands and the HUD in single units: 25 becomes 25000. The product is
    // computed in 64 bits, since thousands already has that width.
    _hud->ShowExpense(key, thousands * 1000, false);
}

bool GameWorld::ScreenBlocked() const
{
    return UIController::CheckScreenBlocked();
}

void GameWorld::LoadMainMenu()
{
    ScenesController::LoadMainMenu();
}

// The company record.

void GameWorld::AddPlatformGame(const std::string& platformKey, int gameId)
{
    GameStateController::AddPlatformGame(platformKey, gameId);
}

bool GameWorld::CheckRivalGameName(const std::string& name) const
{
    return GameReleasesController::CheckGameName(name);
}

bool GameWorld::CheckPlatformName(const std::string& name) const
{
    return DataManager::CheckPlatformName(name);
}

float GameWorld::ConsoleStaffSpeed() const
{
    // StaffSpeed() reads the employees controller without checking for it, so this test has to
    // come first. The fallback 1 is a neutral factor that leaves a duration unchanged.
    if (!EmployeesController::Exists())
        return 1;
    // The same factor as the console's days use (the sandbox's speed included), so that the project takes the
    // designer's number of days.
    return StaffSpeed(false, false, true);
}

// The progress that unlock conditions read.

float GameWorld::CharacterLevel() const
{
    // The fallback is level 1, whereas the counts below fall back to 0; a condition that asks for
    // level 1 is thus met even without employees.
    return EmployeesController::Exists() ? EmployeesController::GetCharacterLevel() : 1;
}

bool GameWorld::IsTechnologyResearched(const std::string& key) const
{
    // The check for existence must stay on the left: && then skips the lookup when there is no
    // research, and the technology counts as not researched.
    return Researches::Exists() && Researches::CheckTechnologyResearched(key);
}

std::int32_t GameWorld::TotalDays() const
{
    // StaffSpeed() takes its day from here too, so without a clock its formula works with day 0.
    return TimeController::Exists() ? TimeController::TotalDays() : 0;
}

std::int32_t GameWorld::EmployeesNumber() const
{
    return EmployeesController::Exists() ? EmployeesController::GetEmployeesNumber() : 0;
}

std::int32_t GameWorld::GamesDeveloped() const
{
    return CompanyDataController::Exists() ? CompanyDataController::GetGamesNumber() : 0;
}

std::int32_t GameWorld::FeatureLevel(const std::string& key) const
{
    // Like the character's level, a feature's level falls back to 1 and not to 0 when there is no
    // company record.
    return CompanyDataController::Exists() ? CompanyDataController::GetFeatureLevel(key) : 1;
}

// The platform market's view of the companies.

bool GameWorld::CompanyBankrupted(const std::string& company) const
{
    return CompaniesController::CompanyBankrupted(company);
}

std::string GameWorld::GetCompanyName(const std::string& company) const
{
    return CompaniesController::GetCompanyName(company);
}

void GameWorld::AddConsole(const std::string& company, const std::string& platform)
{
    CompaniesController::AddConsole(company, platform);
}

std::string GameWorld::PlayerCompanyName() const
{
    return CompanyDataController::Exists() ? CompanyDataController::GetCompanyName() : std::string();
}

std::vector<MarketConsole> GameWorld::PlayerConsoles() const
{
    std::vector<MarketConsole> consoles;
    // Without a company record the market sees a player who has no consoles, not an error.
    if (!CompanyDataController::Exists())
        return consoles;
    // Only these four values of a console go to the market, in the order that MarketConsole takes
    // them; a field added there must be added here at the matching place.
    for (const PlayerConsole& console : CompanyDataController::GetConsolesList())
        consoles.push_back({ console.title, console.rating, console.releaseDate, console.popularity });
    return consoles;
}

bool GameWorld::ConsoleOnSale(const std::string& title) const
{
    // A console is looked up by its title alone, here and when its sales are stopped, so both
    // calls must be given the same spelling.
    return _sales->CheckConsoleOnSale(title);
}

void GameWorld::StopConsoleSales(const std::string& title)
{
    _sales->StopConsoleSales(title);
}

void GameWorld::AddNew(const MarketNews& news)
{
    // The item is unpacked into separate arguments, whose order has to follow the signature of
    // News::AddNew: title, text and icon keys stand side by side.
    News::AddNew(
        news.type, news.titleKey, news.textKey, news.iconKey, news.parameters, news.companies, news.aboutPlayer);
}

void GameWorld::ReportAction(const std::string& type, std::vector<std::string> parameters)
{
    // Callers name the deed by text, which keeps the enum out of their interfaces. ParseType gives
    // an empty optional for an unknown name, and the throw below then comes before anything is
    // recorded.
    const std::optional<RecentActionsController::ActionType> action = RecentActionsController::ParseType(type);
    if (!action)
        throw std::invalid_argument("There is no kind of deed called \"" + type + "\"");
    // The parameters are moved only after the name has been accepted, and are not used again.
    RecentActionsController::ReportAction(*action, std::move(parameters));
}

// The studio's speed factor.

float GameWorld::StaffSpeed(bool activeOnly, bool postProduction, bool forConsole) const
{
    // The formula gets a snapshot of the studio instead of reaching for the components itself. The
    // employees, the development and the upgrades are read without a check, so they must exist
    // when this is called; only the day and the project have a fallback.
    GameBalanceAlgorithms::Studio studio;
    studio.totalDays = TotalDays();
    // Both the whole staff and the active part are filled in whatever activeOnly says, because the
    // choice between them is left to the formula.
    studio.employees = EmployeesController::GetEmployeesNumber();
    studio.activeEmployees = EmployeesController::GetActiveEmployeesNumber();
    studio.averageDesign = EmployeesController::GetAverageDesign();
    studio.averageTechnology = EmployeesController::GetAverageTechnology();
    studio.developmentSpeedMultiplier = DevelopmentController::DevelopmentSpeedMultiplier();
    studio.developmentSpeedLevel = Upgrades::GetSpecialResearchLevel("development_speed");
    // Without a company record the studio counts as having no project; the order of the two tests
    // keeps HasProject() from being called then.
    studio.hasProject = CompanyDataController::Exists() && CompanyDataController::HasProject();
    // The three flags go through unchanged. Development, research and the console project share
    // this one call, so a change to the snapshot above shifts the pace of them all.
    return GameBalanceAlgorithms::GetEmployeesDevelopmentTimeDecrease(studio, activeOnly, postProduction, forConsole);
}

// The development cards of the main screen.

void GameWorld::EnableDevelopmentProcessPanel()
{
    // The company record asks for this through CompanyServices and so needs to know nothing of the
    // cards.
    _cards->Process().Enable();
}

void GameWorld::EnableConsoleDevelopmentPanel()
{
    _cards->Console().Enable();
}

void GameWorld::DisableDevelopmentPanel()
{
    // Closes the project's card, not the process or console card that the two methods above
    // enable. The release of a game ends up here as well, through
    // GameReleaseLink::CloseProjectCard().
    _cards->Project().Disable();
}

} // namespace brannoch
