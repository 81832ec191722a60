#include "player/ScriptedPlayer.h"

#include "app/world/CompaniesAppLink.h"
#include "app/world/ConsoleReleaseLink.h"
#include "app/world/ConsolesLink.h"
#include "app/world/GameWorld.h"
#include "chronicle/achievements/Achievements.h"
#include "core/company/CompanyDataController.h"
#include "core/data/Company.h"
#include "core/data/CompanyUpgrade.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GameFeature.h"
#include "core/data/GameGenre.h"
#include "core/finances/FinancesController.h"
#include "core/random/GlobalRandom.h"
#include "core/random/RandomGenerator.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "development/consoles/ConsoleCreationController.h"
#include "development/consoles/release/ConsoleReleaseController.h"
#include "development/creation/Creation.h"
#include "development/engines/EngineDevelopmentController.h"
#include "development/incremental/IncrementalFeaturesSelectionController.h"
#include "development/postproduction/PostProductionStageController.h"
#include "development/preproduction/EmployeeResponsibleAspectsPanel.h"
#include "development/preproduction/PreProductionStageController.h"
#include "development/production/ProductionStageController.h"
#include "development/prototyping/PrototypingStageController.h"
#include "development/release/ReleaseStageController.h"
#include "interface/hud/UIController.h"
#include "interface/tutorial/TutorialController.h"
#include "market/companies/CompaniesController.h"
#include "market/companiesapp/CompanyPurchase.h"
#include "market/events/RandomEventPanel.h"
#include "market/marketing/MarketingController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"
#include "studio/employees/EmployeesController.h"
#include "studio/employees/StaffActions.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/OwnEngineOnboardingController.h"
#include "studio/research/ResearchSelection.h"
#include "studio/research/Researches.h"
#include "studio/upgrades/OfficeMoves.h"
#include "studio/upgrades/OfficeUpgrades.h"
#include "studio/upgrades/Upgrades.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string_view>

namespace brannoch {

namespace {
using Production = ProductionStageController;

/// What the player keeps in hand whatever it buys: two months of the office and the salaries.
std::int64_t Reserve(const GameWorld& world)
{
    return 2 * (world.OfficeExpenses() + world.TotalSalary()) + 100'000;
}

std::int64_t Spendable(const GameWorld& world)
{
    return FinancesController::Balance() - Reserve(world);
}

constexpr std::array<std::string_view, 8> TitleWords { "Lantern", "Copper", "Tide", "Orbit", "Hollow", "Ember", "Drift",
    "Quarry" };
constexpr std::array<std::string_view, 8> TitleEnds { "Keep", "Run", "Pools", "Courier", "Garden", "Signal", "Harbour",
    "Crown" };
/// Where the careful player puts a technology in its order of research: its own engine, then the cheap ones that
/// make each game worth more (sequels, localisation), then what leads to bigger games, its own console, better
/// engines and more platforms, then the rest by price.
constexpr std::int64_t OtherResearch = 10'000'000'000'000;
std::int64_t Rank(const ResearchTechnology& technology)
{
    static constexpr std::array<std::string_view, 8> first { "own_engine", "sequels_and_prequels", "localization",
        "game_size.", "own_console", "graphics_technology", "engine_", "platforms_number" };
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (technology.key.starts_with(first.at(i)))
            return static_cast<std::int64_t>(i) * 1'000'000'000'000;
    }
    return OtherResearch + ResearchSelection::NextLevelCosts(technology).money;
}

/// Whether the studio released a game with `theme` on its newest engine (or, before it has one, with no engine): the
/// critics notice a theme served again on the same engine.
bool ThemeUsedOnNewestEngine(const std::string& theme)
{
    const std::int32_t newest = CompanyDataController::GetEnginesNumber() - 1;
    return std::ranges::any_of(CompanyDataController::GetGamesList(), [&](const Game& game) {
        return std::max(game.engine, -1) == newest && std::ranges::find(game.themes, theme) != game.themes.end();
    });
}

/// The rating of a game of its own that the careful player makes a sequel of.
constexpr float SequelRating = 8;

/// The rating of a small game of its own that the completionist makes an indie sequel of.
constexpr float IndieSequelRating = 7;

/// The least hardware the careful player builds a console with.
constexpr float MinConsoleSlider = 20;

/// The marketing screen's funding slider, at its far end.
constexpr std::int32_t FundingSteps = 200;

/// What the search budget of the staff screen goes up by.
constexpr std::int32_t SearchBudget = 100'000;
} // namespace

ScriptedPlayer::ScriptedPlayer(std::int32_t seed, Strategy strategy, SaveInfo::Difficulty difficulty)
    : _seed(seed)
    , _strategy(strategy)
    , _difficulty(difficulty)
    , _choices(static_cast<std::uint32_t>(seed) * 2'654'435'761u + static_cast<std::uint32_t>(strategy))
{
    // As the program does: the interface's delayed steps run on the frames.
    _tweens = FrameClock::Instance().onFrame.connect([](double seconds) { Tweener::Instance().Update(seconds); });
}

ScriptedPlayer::~ScriptedPlayer()
{
    Leave();
    _tweens.disconnect();
    RandomGenerator::SetEntropySource({});
}

void ScriptedPlayer::SeedDraws()
{
    // The company's seed is drawn from the shared generator: seeding it makes the whole career repeat.
    GlobalRandom::Seed(_seed);
    // The draws the game takes from the machine (review scores, random picks) follow the seed too, so that the
    // same seed plays the same career.
    RandomGenerator::SetEntropySource(
        [state = static_cast<std::uint64_t>(static_cast<std::uint32_t>(_seed))]() mutable {
            std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        });
}

bool ScriptedPlayer::FoundCompany(const std::string& name)
{
    SeedDraws();
    CompanyCreationController::NewCompany company;
    company.name = name;
    company.difficulty = _difficulty;
    if (!CompanyCreationController::CreateSave(company))
        return false;
    if (!Enter())
        return false;
    // A new company opens on the tutorial's first page, and no random event strikes while it runs: the players
    // know the game and take the page's skip button.
    if (TutorialController::InTutorial() && TutorialController::TutorialPage() == 0)
        TutorialController::Instance().SkipTutorial();
    _foundingDay = TimeController::TotalDays();
    return true;
}

std::int32_t ScriptedPlayer::DaysPlayed() const
{
    return TimeController::TotalDays() - _foundingDay;
}

bool ScriptedPlayer::Enter()
{
    _world = std::make_unique<GameWorld>();
    if (!_world->Load()) {
        _world.reset();
        return false;
    }
    _links.push_back(PrototypingStageController::Instance().OnSelectionQueued().connect(
        [this] { _prototypeSelectionQueued = true; }));
    _links.push_back(
        PrototypingStageController::Instance().OnResultsQueued().connect([this] { _prototypeResultsQueued = true; }));
    _links.push_back(
        PreProductionStageController::Instance().onStarted.connect([this] { _preProductionQueued = true; }));
    _links.push_back(Production::Instance().onStarted.connect([this] { _productionQueued = true; }));
    _links.push_back(
        PostProductionStageController::Instance().onOpenRequested.connect([this] { _postProductionQueued = true; }));
    _links.push_back(CompaniesController::Instance().onShowCompaniesRevenue.connect([this] { _revenueQueued = true; }));
    // A stage that was waiting when the game was left is asked for again as the screens would show it.
    if (const GameProject* project = CompanyDataController::GetCurrentProject()) {
        if (project->stage == -1 && project->prototypingFeatures.empty())
            _prototypeSelectionQueued = true;
    }
    return true;
}

bool ScriptedPlayer::ContinueCompany()
{
    if (SavesController::GetSaveId() < 0)
        return false;
    SeedDraws();
    if (!Enter())
        return false;
    _foundingDay = TimeController::TotalDays();
    return true;
}

bool ScriptedPlayer::Reenter()
{
    Leave();
    return Enter();
}

void ScriptedPlayer::Leave()
{
    for (sigc::connection& link : _links)
        link.disconnect();
    _links.clear();
    _world.reset();
    _prototypeSelectionQueued = _prototypeResultsQueued = _preProductionQueued = _productionQueued
        = _postProductionQueued = _revenueQueued = false;
    _productionRetryDay = 0;
}

void ScriptedPlayer::PlayDay()
{
    if (!_world || _career.bankrupt)
        return;
    Answer();
    const double asideBefore = _timeAsideMs ? _timeAsideMs() : 0;
    const auto dayStart = std::chrono::steady_clock::now();
    TimeController::Instance().Tick();
    RunSeconds(0.25);
    const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - dayStart).count();
    _gameMs += spent - (_timeAsideMs ? _timeAsideMs() - asideBefore : 0);
    Answer();
    if (FinancesController::Instance().BankruptcyShown()) {
        _career.bankrupt = true;
        _career.bankruptDay = DaysPlayed();
    }
}

void ScriptedPlayer::PlayDays(std::int32_t days)
{
    for (std::int32_t day = 0; day < days && !_career.bankrupt; ++day)
        PlayDay();
}

void ScriptedPlayer::PlayYears(std::int32_t years)
{
    // Until the same day and month of the year `years` on.
    const auto date
        = [] { return TimeController::Year() * 10'000 + TimeController::Month() * 100 + TimeController::Day(); };
    const int until = date() + years * 10'000;
    while (_world && !_career.bankrupt && date() < until)
        PlayDay();
}

void ScriptedPlayer::RunSeconds(double seconds)
{
    for (double passed = 0; passed < seconds; passed += 0.05)
        FrameClock::Instance().Advance(0.05);
}

std::int32_t ScriptedPlayer::Pick(std::int32_t count)
{
    if (count <= 1)
        return 0;
    return std::uniform_int_distribution<std::int32_t>(0, count - 1)(_choices);
}

bool ScriptedPlayer::Chance(double share)
{
    return std::uniform_real_distribution<double>(0, 1)(_choices) < share;
}

void ScriptedPlayer::Answer()
{
    if (_prototypeSelectionQueued)
        AnswerPrototypeSelection();
    if (_prototypeResultsQueued)
        AnswerPrototypeResults();
    if (_preProductionQueued)
        AnswerPreProduction();
    if (_productionQueued)
        AnswerProduction();
    if (_postProductionQueued)
        AnswerPostProduction();
    if (_revenueQueued) {
        // The owned companies' quarterly report holds the clock until its one button pays the income out.
        _revenueQueued = false;
        CompaniesController::Instance().CollectCompaniesRevenue();
    }
    const GameProject* project = CompanyDataController::GetCurrentProject();
    if (project != nullptr && project->stage == GameProject::StageReady) {
        // The careful player lets the team fix the bugs first, as the project card shows them, for two months at most.
        if (_readyDay < 0)
            _readyDay = TimeController::TotalDays();
        if (_strategy != Strategy::Careful || project->game.bugs <= 0 || TimeController::TotalDays() - _readyDay >= 60)
            ReleaseReadyGame();
    }
    ReleaseFinishedConsole();
    AnswerSoldOutConsole();
    AnswerRandomEvent();
    // The careful player reads the reviews on the day of a release and begins nothing else: the research app shows
    // what has come within reach only on a day the staff is free.
    const bool reviewDay = _strategy == Strategy::Careful && TimeController::TotalDays() == _releaseDay;
    if (!reviewDay && !CompanyDataController::HasProject() && CompanyDataController::CheckTeamFree()) {
        // The studio's first engine is a road every player is led down: research it, then build it.
        if (OwnEngineOnboardingController::IsOwnEngineResearchFocused())
            Research();
        else if (OwnEngineOnboardingController::IsOwnEngineCreationRequired())
            BuildEngine();
        else if (Creation::CheckAvailability()) {
            bool busy = false;
            switch (_strategy) {
            case Strategy::Careful:
                busy = (_researchDue && Research()) || BuildEngine() || DesignConsole();
                break;
            case Strategy::Random:
                busy = (Chance(0.3) && Research()) || (Chance(0.05) && BuildEngine())
                    || (Chance(0.02) && DesignConsole());
                break;
            case Strategy::Worst:
                break;
            }
            _researchDue = false;
            // The staff works on a game before a console: the careful player leaves the team to its console.
            if (_strategy == Strategy::Careful && CompanyDataController::HasConsoleProject())
                busy = true;
            if (!busy)
                StartNextGame();
        }
    }
    MoveOffice();
    Hire();
    if (_strategy == Strategy::Careful && TimeController::Day() == 1) {
        Market();
        BuyRival();
        Upgrade();
    }
    NoteMilestones();
}

void ScriptedPlayer::Market()
{
    // The marketing app, once researched: the careful player opens every channel it can pay for, upgrades them, and
    // funds its games on sale in full while a year of that costs a tenth of what it may spend; else it funds none.
    if (!MarketingController::IsAppUnlocked())
        return;
    for (const MarketingController::MarketingType& type : MarketingController::MarketingTypes()) {
        const std::int32_t level = MarketingController::GetUpgradeLevel(type);
        if (level >= MarketingController::MaxLevel)
            continue;
        const std::int64_t money = level < 0
            ? type.unlockPrice
            : static_cast<std::int64_t>(MarketingController::GetUpgradeMoney(level)) * type.expensesMultiplier;
        const std::int32_t points
            = level < 0 ? type.unlockResearchPoints : MarketingController::GetUpgradeResearchPoints(level);
        if (money * 20 > Spendable(*_world) || Researches::GetResearchPoints() < points + 200)
            continue;
        if (FinancesController::RemoveMoney(money, FinancesController::ExpenseType::Marketing)
            && Researches::RemoveResearchPoints(points))
            MarketingController::Upgrade(type);
    }
    std::int64_t full = 0;
    for (const MarketingController::MarketingType& type : MarketingController::MarketingTypes()) {
        if (MarketingController::GetUpgradeLevel(type) >= 0)
            full += MarketingController::BudgetOfSteps(FundingSteps, type.expensesMultiplier);
    }
    const bool fund = 52 * full * 10 <= Spendable(*_world);
    for (const MarketingController::MarketingType& type : MarketingController::MarketingTypes()) {
        const bool open = MarketingController::GetUpgradeLevel(type) >= 0;
        MarketingController::SetGamesOnSaleExpenses(
            type.key, fund && open ? MarketingController::BudgetOfSteps(FundingSteps, type.expensesMultiplier) : 0);
    }
}

void ScriptedPlayer::Upgrade()
{
    // The upgrades app: the careful player buys the next level of what makes its staff produce more points when
    // the money is a tenth of what it may spend and the research points leave the wallet half full.
    // The completionist buys the others too, after those two, and once nothing is left to research it spends the
    // whole wallet on them.
    if (!Upgrades::Exists() || !Upgrades::Instance().UpgradesUnlocked())
        return;
    const std::int32_t share = Completing() && _career.researchDoneDay >= 0 ? 1 : 2;
    std::vector<std::string> keys { "technology_points", "design_points" };
    if (Completing()) {
        for (const CompanyUpgrade& upgrade : DataManager::GetCompanyUpgrades()) {
            if (std::ranges::find(keys, upgrade.key) == keys.end())
                keys.push_back(upgrade.key);
        }
    }
    for (const std::string& key : keys) {
        const CompanyUpgrade* upgrade = Upgrades::Upgrade(key);
        if (upgrade == nullptr)
            continue;
        const SpecialResearchProgress& record = Upgrades::Instance().GetSpecialResearchProgress(key);
        if (record.level >= Upgrades::LevelsNumber(*upgrade))
            continue;
        const std::int32_t points = upgrade->GetResearchCost(record.level + 1) - record.investedResearchPoints;
        const std::int64_t money = upgrade->GetMoneyCost(record.level + 1) - record.investedMoney;
        if (money * 10 > Spendable(*_world) || share * points > Researches::GetResearchPoints())
            continue;
        Upgrades::Instance().SpendResearchPoints(key, static_cast<float>(points), static_cast<float>(points));
        Upgrades::Instance().SpendMoney(key, static_cast<float>(money), money);
        Upgrades::Instance().TryCompleteSpecialResearch(key);
    }
}

void ScriptedPlayer::BuyRival()
{
    // A rival is an investment: the careful player offers for the one that pays back soonest what it costs, at the
    // chance the purchase panel opens on, when the offer is a quarter of what it may spend. While its next console
    // is due and not yet begun, it saves for the console instead.
    if (Researches::CheckTechnologyResearched("own_console") && !CompanyDataController::HasConsoleProject()
        && DaysPlayed() >= _nextConsoleDay)
        return;
    std::string best; // the list is a copy: keep the key, not the record
    double bestYears = 0;
    CompanyPurchase purchase(_world->CompaniesApp());
    for (const Company& company : CompaniesController::GetCompanies()) {
        if (company.bought || company.buyDelay > 0)
            continue;
        purchase.Open(company.key);
        const std::int64_t income = CompanyPurchase::MonthlyIncome(company);
        if (purchase.Offer() > Spendable(*_world) / 4 || income <= 0)
            continue;
        const double years = static_cast<double>(purchase.Offer()) / (12.0 * static_cast<double>(income));
        if (best.empty() || years < bestYears) {
            best = company.key;
            bestYears = years;
        }
    }
    if (best.empty())
        return;
    purchase.Open(best);
    if (purchase.MakeOffer() == CompanyPurchase::Outcome::Accepted)
        ++_career.companiesBought;
}

bool ScriptedPlayer::Collected(const std::string& key) const
{
    return _world && _world->StudioAchievements().Progress(key) >= 1;
}

bool ScriptedPlayer::Completing() const
{
    return _completionist && _strategy == Strategy::Careful && Collected("max_rating.3");
}

bool ScriptedPlayer::IndieDue() const
{
    // The indie award goes to the best small game of the year, and the rivals' best small games rate 9 or more in
    // most years: a small game has a chance once the studio has outgrown its small games. The completionist makes
    // one a year until it wins.
    return Completing() && !Collected("best_indie_game") && _indieYear != TimeController::Year();
}

void ScriptedPlayer::NoteMilestones()
{
    if (_career.firstEngineDay < 0 && CompanyDataController::GetEnginesNumber() > 0)
        _career.firstEngineDay = DaysPlayed();
    if (_career.researchDoneDay >= 0 || TimeController::Day() != 1)
        return;
    const Researches& research = Researches::Instance();
    const bool technologyLeft = std::ranges::any_of(research.Technologies(), [](const ResearchTechnology& technology) {
        return !Researches::IsFullyResearched(technology, Researches::GetTechnologyLevel(technology.key));
    });
    const bool themeLeft = std::ranges::any_of(DataManager::GetGameThemes(),
        [](const GameTheme& theme) { return !Researches::CheckThemeUnlocked(theme.key); });
    if (!technologyLeft && !themeLeft)
        _career.researchDoneDay = DaysPlayed();
}

std::string ScriptedPlayer::NextTitle()
{
    for (std::size_t n = static_cast<std::size_t>(_career.gamesStarted);; ++n) {
        std::string title = std::string(TitleWords.at(n % TitleWords.size())) + " "
            + std::string(TitleEnds.at((n / TitleWords.size()) % TitleEnds.size()));
        if (n >= TitleWords.size() * TitleEnds.size())
            title += " " + std::to_string(n / (TitleWords.size() * TitleEnds.size()) + 1);
        if (CompanyDataController::CheckUniqueName(title))
            return title;
    }
}

void ScriptedPlayer::ChooseThemeAndGenre(Creation& creation)
{
    const auto& themes = Researches::GetUnlockedThemes();
    const std::vector<std::string> genres = DataManager::GetGenreKeys();
    const auto choose = [&creation](const std::string& theme, const std::string& genre) {
        creation.ThemeSelectionClick(0);
        creation.SelectTheme(theme);
        creation.GenreSelectionClick(0);
        creation.SelectGenre(genre);
    };
    if (_strategy == Strategy::Random) {
        choose(themes.at(static_cast<std::size_t>(Pick(static_cast<std::int32_t>(themes.size())))),
            genres.at(static_cast<std::size_t>(Pick(static_cast<std::int32_t>(genres.size())))));
        return;
    }
    // The careful player weighs every pairing by the fit the picker shows, else by the reviews its own games on it
    // had, else by curiosity; it leaves the themes of its last games alone, and those it served on its newest engine
    // where it has others, as the critics ask. The worst player
    // takes the worst fit it can see, and otherwise makes the same game again.
    std::string bestTheme;
    std::string bestGenre;
    double best = -1e9;
    for (const std::string& theme : themes) {
        const bool recent = std::ranges::find(_recentThemes, theme) != _recentThemes.end();
        const bool served = _strategy == Strategy::Careful && ThemeUsedOnNewestEngine(theme);
        for (const std::string& genre : genres) {
            choose(theme, genre);
            const std::optional<std::int32_t> fit = creation.ThemeAndGenreCompatibility();
            const auto lesson = _lessons.find(theme + "." + genre);
            double score = 0;
            if (_strategy == Strategy::Worst) {
                score = fit ? 100.0 - *fit : (!_recentThemes.empty() && theme == _recentThemes.back() ? 50.0 : 0.0);
            } else {
                score = 6.3 + std::uniform_real_distribution<double>(0, 0.4)(_choices);
                if (lesson != _lessons.end())
                    score = lesson->second.total / static_cast<float>(lesson->second.games);
                if (fit)
                    score = (score + *fit / 10.0) / 2 + (*fit >= 80 ? 1.0 : 0.0) - (*fit < 55 ? 2.0 : 0.0);
                if (recent)
                    score -= 3;
                else if (served)
                    score -= 1;
            }
            if (score > best) {
                best = score;
                bestTheme = theme;
                bestGenre = genre;
            }
        }
    }
    choose(bestTheme, bestGenre);
}

void ScriptedPlayer::ChoosePlatforms(Creation& creation)
{
    PlatformSelector& selector = creation.Platforms();
    selector.UpdatePlatformsList();
    const std::vector<std::string> platforms = selector.Platforms();
    const auto licence = [](const std::string& key) {
        return DataManager::CheckPlatform(key) ? DataManager::GetPlatform(key).licensePrice : 0;
    };
    std::vector<std::string> order = platforms;
    if (_strategy == Strategy::Random)
        std::ranges::shuffle(order, _choices);
    else if (_strategy == Strategy::Worst)
        std::ranges::reverse(order); // the least popular first
    // The careful player takes the most popular platforms it can licence with a tenth of what it may spend.
    std::int64_t budget = Spendable(*_world) / 10;
    for (const std::string& key : order) {
        if (static_cast<int>(selector.SelectedPlatforms().size()) >= selector.MaxNumberOfPlatforms())
            break;
        if (_strategy == Strategy::Careful && licence(key) > budget)
            continue;
        if (selector.SelectPlatform(key) >= 0)
            budget -= licence(key);
        if (_strategy == Strategy::Random && Chance(0.5))
            break;
    }
    // Whoever found nothing takes the cheapest one there is.
    if (selector.SelectedPlatforms().empty() && !platforms.empty())
        selector.SelectPlatform(*std::ranges::min_element(
            platforms, [&](const std::string& a, const std::string& b) { return licence(a) < licence(b); }));
}

void ScriptedPlayer::ChooseSecondPage(Creation& creation)
{
    const std::vector<std::int32_t> engines = creation.EngineRows();
    if (!engines.empty()) {
        if (_strategy == Strategy::Random)
            creation.SelectEngine(
                engines.at(static_cast<std::size_t>(Pick(static_cast<std::int32_t>(engines.size())))));
        else if (_strategy == Strategy::Worst)
            creation.SelectEngine(engines.front());
        else
            creation.SelectEngine(engines.back());
    }
    std::vector<std::int32_t> graphics;
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(DataManager::GRAPHICS_TECHNOLOGIES.size()); ++id) {
        if (creation.GraphicsTechnologyShown(id))
            graphics.push_back(id);
    }
    if (!graphics.empty()) {
        std::int32_t chosen = graphics.front();
        if (_strategy == Strategy::Random)
            chosen = graphics.at(static_cast<std::size_t>(Pick(static_cast<std::int32_t>(graphics.size()))));
        else if (_strategy == Strategy::Careful) {
            // The best the engine draws whose price is a small share of what the studio may spend.
            for (const std::int32_t id : graphics) {
                if (Creation::graphicsTechnologiesPrices.at(static_cast<std::size_t>(id)) * 40 <= Spendable(*_world))
                    chosen = id;
            }
        }
        creation.SelectGraphicsTechnology(chosen);
    }
    const std::size_t sizes = creation.SizesOffered();
    std::size_t size = 0;
    if (_strategy == Strategy::Random)
        size = static_cast<std::size_t>(Pick(static_cast<std::int32_t>(sizes)));
    else if (_strategy == Strategy::Worst)
        size = sizes - 1;
    else if (sizes > 2 && Spendable(*_world) > 12'000'000)
        size = 2;
    else if (sizes > 1 && Spendable(*_world) > 2'000'000)
        size = 1;
    if (IndieDue())
        size = 0;
    creation.SelectSize(size);
    // A size the studio cannot pay for is stepped down by the careful player.
    while (_strategy == Strategy::Careful && size > 0 && creation.GetDevelopmentPrice() * 3 > Spendable(*_world))
        creation.SelectSize(--size);
    if (creation.TargetAudienceShown()) {
        std::int32_t bestAudience = creation.SelectedTargetAudience();
        std::int32_t bestFit = -1;
        for (std::size_t turn = 0; turn < Creation::TargetAudiences.size(); ++turn) {
            std::int32_t fit = 0;
            for (const Creation::AudienceFit& circle : creation.TargetAudienceCompatibility())
                fit += circle.value;
            if (_strategy == Strategy::Worst)
                fit = -fit;
            if (fit > bestFit) {
                bestFit = fit;
                bestAudience = creation.SelectedTargetAudience();
            }
            creation.TargetAudienceButtonClick();
        }
        std::int32_t target = bestAudience;
        if (_strategy == Strategy::Random)
            target = Pick(static_cast<std::int32_t>(Creation::TargetAudiences.size()));
        for (std::size_t turn = 0;
             turn < Creation::TargetAudiences.size() && creation.SelectedTargetAudience() != target; ++turn)
            creation.TargetAudienceButtonClick();
    }
}

std::int32_t ScriptedPlayer::SequelParent() const
{
    // A hit of its own whose themes it has not used lately nor on its newest engine, made on an older engine, whose
    // points its last game beat by a fifth (the history shows both): the careful player makes its sequel on the new
    // engine, as the critics reward a sequel that outgrows its predecessor.
    // The completionist's indie game is the sequel of its best small game where one is free, made when the studio
    // was young: the critics reward a sequel that outgrows its predecessor, and a small game of today outgrows those
    // of its first years many times over.
    const auto submenu = Creation::GetSubmenu();
    if (_strategy != Strategy::Careful || std::ranges::find(submenu, Creation::MenuEntry::Sequel) == submenu.end())
        return -1;
    const bool indie = IndieDue();
    Creation creation;
    creation.ResetCreation(true);
    const std::int32_t newest = CompanyDataController::GetEnginesNumber() - 1;
    const Game& last = CompanyDataController::GetGame(CompanyDataController::GetGamesNumber() - 1);
    const auto points = [](const Game& game) { return game.technology + game.design; };
    std::int32_t parent = -1;
    float best = indie ? IndieSequelRating : SequelRating;
    for (const std::int32_t id : creation.SequelGames()) {
        const Game& game = CompanyDataController::GetGame(id);
        if (game.sequelMade || game.engine >= newest || game.themes.empty() || game.rating < best
            || (indie ? game.gameSize != "Small" : 5 * points(last) < 6 * points(game))
            || std::ranges::any_of(game.themes, ThemeUsedOnNewestEngine)
            || std::ranges::find(_recentThemes, game.themes.front()) != _recentThemes.end())
            continue;
        best = game.rating;
        parent = id;
    }
    return parent;
}

void ScriptedPlayer::StartNextGame()
{
    Creation creation;
    const std::int32_t parent = SequelParent();
    creation.ResetCreation(parent >= 0);
    if (parent >= 0) {
        creation.SequelSelectGame(parent);
        if (!creation.SequelContinueButtonClick())
            return;
        if (!CompanyDataController::CheckUniqueName(creation.Name()))
            creation.SetName(NextTitle());
    } else {
        if (Researches::GetUnlockedThemes().empty() || DataManager::GetGenreKeys().empty())
            return;
        ChooseThemeAndGenre(creation);
        creation.SetName(NextTitle());
    }
    ChoosePlatforms(creation);
    if (creation.Platforms().SelectedPlatforms().empty())
        return;
    if (creation.ContinueButtonClick() != Creation::ContinueResult::Continued)
        return;
    ChooseSecondPage(creation);
    // The careful player keeps its reserve; the others spend what the balance holds.
    if (creation.GetDevelopmentPrice()
        > (_strategy == Strategy::Careful ? Spendable(*_world) : FinancesController::Balance()))
        return;
    const bool indie = IndieDue();
    if (creation.CreateButtonClick() && creation.ConfirmLogoClick()) {
        ++_career.gamesStarted;
        if (indie)
            _indieYear = TimeController::Year();
    }
}

void ScriptedPlayer::AnswerPrototypeSelection()
{
    PrototypingStageController& prototyping = PrototypingStageController::Instance();
    if (!CompanyDataController::HasProject())
        return;
    if (!prototyping.SelectionOpen() && !prototyping.OpenSelection())
        return;
    IncrementalFeaturesSelectionController& incremental = IncrementalFeaturesSelectionController::Instance();
    if (incremental.Shown())
        incremental.ConfirmButtonClick();
    // The cheapest features first, as many as the slots hold; the random player takes them in any order.
    std::vector<const GameFeature*> features = PrototypingStageController::AvailableFeatures();
    if (_strategy == Strategy::Random)
        std::ranges::shuffle(features, _choices);
    for (const GameFeature* feature : features) {
        if (static_cast<std::int32_t>(prototyping.SelectedFeatures().size()) >= prototyping.MinFeaturesNumber())
            break;
        prototyping.SelectFeature(*feature);
        if (prototyping.CurrentTotals().money > Spendable(*_world))
            prototyping.DeselectFeature(*feature);
    }
    if (prototyping.ConfirmButtonClick() == PrototypingStageController::ConfirmResult::Confirmed)
        _prototypeSelectionQueued = false;
}

void ScriptedPlayer::AnswerPrototypeResults()
{
    PrototypingStageController& prototyping = PrototypingStageController::Instance();
    prototyping.OpenResults();
    for (int wait = 0; wait < 200; ++wait) {
        if (prototyping.ResultsContinueButtonClick() == PrototypingStageController::ContinueResult::PreProduction)
            break;
        RunSeconds(0.5);
    }
    _prototypeResultsQueued = false;
}

void ScriptedPlayer::AnswerPreProduction()
{
    PreProductionStageController& pre = PreProductionStageController::Instance();
    if (pre.CurrentPage() == PreProductionStageController::Page::KeyFeatures) {
        const auto& offer = pre.CurrentOffer();
        int left = 0;
        int right = 0;
        if (_strategy == Strategy::Random) {
            left = Pick(static_cast<std::int32_t>(offer.left.size()));
            right = Pick(static_cast<std::int32_t>(offer.right.size()));
        } else {
            // The pair whose fit the screen shows best (worst, for the worst player).
            std::int32_t best = -1;
            for (int l = 0; l < static_cast<int>(offer.left.size()); ++l) {
                for (int r = 0; r < static_cast<int>(offer.right.size()); ++r) {
                    pre.SelectFeature(true, l);
                    pre.SelectFeature(false, r);
                    const std::optional<std::int32_t> known = pre.KnownPairValue();
                    const std::int32_t value
                        = _strategy == Strategy::Worst ? 100 - known.value_or(40) : known.value_or(60);
                    if (value > best) {
                        best = value;
                        left = l;
                        right = r;
                    }
                }
            }
        }
        pre.SelectFeature(true, left);
        pre.SelectFeature(false, right);
        if (!pre.ConfirmFeaturesClick())
            return;
    }
    // The sliders follow the genre's importance of each aspect where the studio has learnt it.
    std::array<float, 4> sliders { 25, 25, 25, 25 };
    for (std::size_t aspect = 0; aspect < sliders.size(); ++aspect) {
        if (_strategy == Strategy::Random)
            sliders.at(aspect) = static_cast<float>(1 + Pick(100));
        else if (const std::optional<std::int32_t> known = pre.KnownAspectImportance(aspect))
            sliders.at(aspect)
                = static_cast<float>(_strategy == Strategy::Worst ? std::max(1, 11 - *known) : std::max(1, *known));
        else if (_strategy == Strategy::Worst)
            sliders.at(aspect) = aspect == 3 ? 100.0f : 5.0f;
    }
    pre.AspectSliderValueChanged(sliders);
    if (!pre.ConfirmDevelopmentAspects())
        return;
    // A bigger game asks who is responsible for each aspect: the listed employees take them in turn.
    if (pre.CurrentPage() == PreProductionStageController::Page::Employees) {
        EmployeeResponsibleAspectsPanel& panel = pre.Employees();
        const std::vector<int> listed = panel.Listed();
        for (int aspect = 0; aspect < 4 && !listed.empty(); ++aspect) {
            panel.AreaClick(aspect);
            panel.SelectListEmployee(listed.at(static_cast<std::size_t>(aspect) % listed.size()));
        }
        if (!pre.ConfirmDevelopmentAspects())
            return;
    }
    _preProductionQueued = false;
}

void ScriptedPlayer::AnswerProduction()
{
    // Until the studio can pay for a production the screen stays, and the player looks at it again a month on.
    if (TimeController::TotalDays() < _productionRetryDay)
        return;
    _productionRetryDay = TimeController::TotalDays() + 30;
    Production& production = Production::Instance();
    production.OpenProductionStage();
    for (const GameFeature* feature : production.PrototypingFeatures())
        production.SelectPrototypingFeature(feature->key);
    if (production.PrototypingFeaturesIntegrationContinueClick() != Production::Refusal::None)
        return;
    const std::int64_t budget = Spendable(*_world) / 2;
    for (int category = 0; category < static_cast<int>(production.featureCategoryKeys.size()); ++category) {
        production.ChangeCategory(category);
        for (const GameFeature* feature : production.CategoryFeatures(category)) {
            // As many as the page asks for are taken whatever the strategy; the rest as it likes.
            const bool needed = production.SelectedFeatures().empty()
                || production.FeaturesQuote().refusal == Production::Refusal::Count;
            if (!needed && (_strategy == Strategy::Worst || (_strategy == Strategy::Random && Chance(0.5))))
                continue;
            if (production.SelectFeature(feature->key) != Production::Refusal::None)
                continue;
            // A needed feature stays whenever the studio can pay it at all.
            if (production.FeaturesQuote().money > (needed ? FinancesController::Balance() : budget))
                production.DeselectFeature(feature->key);
        }
    }
    if (production.ConfirmButtonClick() != Production::Refusal::None)
        return;
    // Every block goes to the far end of the strip, as a drag past its end puts it.
    while (!production.Timeline().grid.features.empty()) {
        if (!production.Timeline().BeginDrag(production.Timeline().grid.features.front().Key()))
            return;
        production.Timeline().Drag(100'000, true);
        production.Timeline().EndDrag(true);
    }
    production.UpdateTimelineValues();
    if (production.TimelineConfirmButtonClick()) {
        _productionQueued = false;
        _productionRetryDay = 0;
    }
}

void ScriptedPlayer::AnswerPostProduction()
{
    _postProductionQueued = false;
    PostProductionStageController& post = _world->PostProduction();
    post.Opened();
    if (_strategy == Strategy::Careful)
        ChooseExtras(post);
    if (post.ConfirmButtonClick())
        return;
    // What the balance cannot carry goes again: the game is finished without extras.
    post.InitSoundTechnologies();
    post.InitAnticheat();
    post.InitLocalization();
    post.InitMultiplayer();
    post.InitCloudServices();
    post.ConfirmButtonClick();
}

void ScriptedPlayer::ChooseExtras(PostProductionStageController& post)
{
    // The careful player buys the best of each extra it has researched while they all cost a tenth of what it may
    // spend and their weekly fees a tenth of it over a year: sound, multiplayer, and anti-cheat beside the
    // multiplayer (without it the critics call anti-cheat a nuisance), the cloud services and the localisation.
    using Group = PostProductionStageController::Group;
    const std::int64_t budget = Spendable(*_world) / 10;
    const std::int64_t feeCap = Spendable(*_world) / 10 / 52;
    if (budget <= 0)
        return;
    const auto fits = [&](const PostProductionStageController::Tile& tile) {
        const PostProductionStageController::Totals totals = post.CalculateValues();
        return tile.unlocked && !tile.selected && totals.money + tile.price <= budget
            && totals.fee + tile.fee <= feeCap;
    };
    const auto best = [&](Group group) {
        const std::vector<PostProductionStageController::Tile>& tiles = post.Tiles(group);
        for (std::size_t id = tiles.size(); id-- > 0;) {
            if (fits(tiles.at(id))) {
                post.ClickTile(group, id);
                return id > 0 || group == Group::Sound;
            }
        }
        return false;
    };
    best(Group::Sound);
    if (best(Group::Multiplayer))
        best(Group::AntiCheat);
    for (std::size_t id = 0; id < post.Tiles(Group::Cloud).size(); ++id) {
        if (fits(post.Tiles(Group::Cloud).at(id)))
            post.ClickTile(Group::Cloud, id);
    }
    if (post.LocalizationUnlocked()) {
        const std::int64_t before = post.CalculateValues().money;
        std::int32_t steps = post.localizationMoneyMax;
        while (steps > 0 && before + steps * PostProductionStageController::LocalizationMoneyStep > budget)
            --steps;
        post.SetLocalizationBudget(steps, steps > 0 ? post.localizationTimeMax : 0);
    }
}

void ScriptedPlayer::ReleaseReadyGame()
{
    ReleaseStageController& release = _world->Release();
    if (!release.ReleaseGame())
        return;
    release.Opened();
    release.PreviewContinueButtonClick();
    release.GameAspectsContinueButtonClick();
    // At the recommended price; the worst player asks the most the slider allows.
    float price = 1;
    if (_strategy == Strategy::Worst)
        price = ReleaseStageController::MaxPriceShare;
    else if (_strategy == Strategy::Random)
        price = std::uniform_real_distribution<float>(
            ReleaseStageController::MinPriceShare, ReleaseStageController::MaxPriceShare)(_choices);
    release.PriceConfirmClick(price);
    release.ProgressAnimationsEnded();
    release.ProgressContinueClick();
    release.RatingAnimationsEnded();
    release.CloseRatingClick();
    if (release.CloseRatingCategories()) {
        _readyDay = -1;
        ++_career.gamesReleased;
        const int count = CompanyDataController::GetGamesNumber();
        if (count > 0) {
            const Game& game = CompanyDataController::GetGame(count - 1);
            _career.ratings.push_back(game.rating);
            if (game.gameSize == "AAA" && _career.firstAAADay < 0)
                _career.firstAAADay = DaysPlayed();
            // What the reviews taught: how this pairing rates.
            if (!game.themes.empty() && !game.genres.empty()) {
                Lesson& lesson = _lessons[game.themes.front() + "." + game.genres.front()];
                lesson.total += game.rating;
                ++lesson.games;
                _recentThemes.push_back(game.themes.front());
                if (_recentThemes.size() > 2)
                    _recentThemes.erase(_recentThemes.begin());
            }
        }
        _researchDue = true;
        _releaseDay = TimeController::TotalDays();
    }
    RunSeconds(0.25);
}

bool ScriptedPlayer::Research()
{
    if (!Researches::Exists() || !CompanyDataController::CheckTeamFree())
        return false;
    const bool focus = OwnEngineOnboardingController::IsOwnEngineResearchFocused();
    if (focus)
        OwnEngineOnboardingController::EnsureResourcesIfNeeded();
    ResearchSelection selection(focus);
    std::vector<const ResearchTechnology*> offered = Researches::Instance().AvailableTechnologies();
    if (_strategy == Strategy::Random)
        std::ranges::shuffle(offered, _choices);
    else {
        // The careful player reads the tree toward bigger games, its own console, better engines and more
        // platforms first, and the cheapest of the rest after them.
        const auto rank = [](const ResearchTechnology* technology) { return Rank(*technology); };
        std::ranges::stable_sort(offered, {}, rank);
    }
    // What it spends: a quarter of what it may spend, and a focus always goes ahead.
    const std::int64_t keep
        = FinancesController::Balance() - (focus ? 0 : std::max<std::int64_t>(0, Spendable(*_world) / 4));
    // A full office needs research points for the move as well: the careful player keeps them back.
    std::int32_t keepPoints = 0;
    if (_strategy == Strategy::Careful && !focus
        && EmployeesController::GetEmployeesNumber() >= EmployeesController::GetOfficeCapacity()
        && OfficesController::GetOfficeLevel() < OfficesController::GetMaxOfficeLevel())
        keepPoints = OfficesController::GetOffice(OfficesController::GetOfficeLevel() + 1).researchPoints;
    std::int32_t picked = 0;
    for (const ResearchTechnology* technology : offered) {
        if (focus && technology->key != OwnEngineOnboardingController::OwnEngineKey)
            continue;
        if (selection.SelectTechnology(technology->key)) {
            if (!focus && (selection.GetAvailableMoney() < keep || selection.GetAvailableResearchPoints() < keepPoints))
                selection.DeselectTechnology(technology->key);
            else if (++picked >= 3)
                break;
        } else if (_strategy == Strategy::Careful && Rank(*technology) < OtherResearch) {
            // What it wants most is out of reach: it saves its points up for it rather than spend them elsewhere.
            break;
        }
    }
    if (!focus && picked < 3) {
        for (const GameTheme& theme : DataManager::GetGameThemes()) {
            if (Researches::CheckThemeUnlocked(theme.key) || !selection.SelectTheme(theme.key))
                continue;
            if (selection.GetAvailableMoney() < keep || selection.GetAvailableResearchPoints() < keepPoints)
                selection.DeselectTheme(theme.key);
            else
                break;
        }
    }
    if (!selection.CanConfirm())
        return false;
    ResearchSelection::Confirmed confirmed;
    if (!selection.Confirm(Researches::StaffSpeed(), confirmed))
        return false;
    ++_career.researches;
    return true;
}

bool ScriptedPlayer::BuildEngine()
{
    if (!Researches::CheckTechnologyResearched(OwnEngineOnboardingController::OwnEngineKey)
        || !CompanyDataController::CheckTeamFree())
        return false;
    const bool first = OwnEngineOnboardingController::IsOwnEngineCreationRequired();
    if (first)
        OwnEngineOnboardingController::EnsureResourcesIfNeeded();
    else if (_strategy == Strategy::Worst || DaysPlayed() < _nextEngineDay)
        return false;
    // A new engine every four years or so, with what research has brought since.
    _nextEngineDay = DaysPlayed() + 4 * 365;
    // The designer is the engine screen's, made afresh with each opening.
    EngineDevelopmentController designer;
    EngineDevelopmentController::StartEngineCreation();
    designer.NameSuggestionClick(0);
    for (int n = 2; !CompanyDataController::CheckUniqueName(designer.Name()) && n < 100; ++n)
        designer.OnNameInputChanged(CompanyDataController::GetCompanyName() + " Engine " + std::to_string(n));
    if (!designer.CreateButtonClick())
        return false;
    const std::int64_t budget = first ? FinancesController::Balance() : Spendable(*_world) / 4;
    for (std::size_t id = 0; id < DataManager::GRAPHICS_TECHNOLOGIES.size(); ++id) {
        if (EngineDevelopmentController::GraphicsTechnologyShown(id))
            designer.SelectGraphicsTechnology(static_cast<std::int32_t>(id));
    }
    if (!first) {
        for (std::size_t quality = 0; quality < EngineDevelopmentController::QualityKeys.size(); ++quality) {
            while (designer.ClickQualitySettingButton(quality, +1)) { }
        }
    }
    // What the budget does not cover goes again, the dearest graphics first, then the quality levels.
    for (std::int32_t id = static_cast<std::int32_t>(DataManager::GRAPHICS_TECHNOLOGIES.size()) - 1;
         id > 0 && designer.CalculatePrice() > budget; --id)
        designer.DeselectGraphicsTechnology(id);
    for (std::size_t quality = 0; quality < EngineDevelopmentController::QualityKeys.size(); ++quality) {
        while (designer.CalculatePrice() > budget && designer.ClickQualitySettingButton(quality, -1)) { }
    }
    if (designer.SelectedGraphicsTechnologies().empty())
        designer.SelectGraphicsTechnology(0);
    const std::int32_t engines = CompanyDataController::GetEnginesNumber();
    for (int page = 0; page < 4; ++page) {
        if (!first && designer.CalculatePrice() < budget / 2)
            designer.SelectAllButtonClick();
        const EngineDevelopmentController::NextResult next = designer.NextButtonClick();
        if (next == EngineDevelopmentController::NextResult::Finished)
            break;
        if (next != EngineDevelopmentController::NextResult::Moved)
            return false;
    }
    if (CompanyDataController::GetEnginesNumber() <= engines)
        return false;
    ++_career.engines;
    return true;
}

bool ScriptedPlayer::DesignConsole()
{
    if (!Researches::CheckTechnologyResearched("own_console") || CompanyDataController::HasConsoleProject()
        || !CompanyDataController::CheckTeamFree() || DaysPlayed() < _nextConsoleDay)
        return false;
    // A console is a venture for a studio with money to spare: a quarter of it goes in at most.
    const std::int64_t budget = Spendable(*_world) / 4;
    if (budget < 5'000'000)
        return false;
    using Designer = ConsoleCreationController;
    using Group = Designer::OptionGroup;
    Designer& designer = _world->Consoles().Designer();
    designer.OpenConsoleCreation();
    designer.SetType(Designer::ConsoleType::Home);
    designer.NameSuggestionClick(0);
    for (int n = 2; designer.ConfirmConsoleName() != Designer::NameCheck::Accepted; ++n) {
        if (n > 100)
            return false;
        designer.SetName(CompanyDataController::GetCompanyName() + " Console " + std::to_string(n));
    }
    designer.NextButtonClick(); // the design page, with the looks it opens on
    constexpr std::array aspects { Designer::Aspect::Cpu, Designer::Aspect::Gpu, Designer::Aspect::Ram,
        Designer::Aspect::Storage };
    const auto setSliders = [&](float value) {
        for (const auto aspect : aspects)
            designer.SetSlider(aspect, value);
    };
    // What the careful player has researched goes in while it costs a third of the budget at most: the graphics
    // technologies, the best sound and anti-cheat, and the multiplayer and cloud services whose weekly fees a tenth
    // of its yearly means carries. Each adds days of work, and the days are what the staff turns into points.
    const auto tiles = [&](Group group) -> const std::vector<Designer::OptionTile>& { return designer.Tiles(group); };
    setSliders(0);
    const std::int64_t optionCap = budget / 3;
    const std::int64_t feeCap = Spendable(*_world) / 10 / 52;
    const auto fits = [&](const Designer::OptionTile& tile, Group group) {
        return tile.unlocked && !tile.selected && designer.CalculateValues().money + tile.price <= optionCap
            && designer.CalculateValues().serviceFee + tile.fee <= feeCap
            && (group != Group::Graphics || tile.price <= optionCap / 4);
    };
    for (const Group group : { Group::Graphics, Group::Cloud }) {
        for (std::size_t id = 0; id < tiles(group).size(); ++id) {
            if (fits(tiles(group).at(id), group))
                designer.ClickTile(group, id);
        }
    }
    for (const Group group : { Group::Sound, Group::AntiCheat, Group::Multiplayer }) {
        for (std::size_t id = tiles(group).size(); id-- > 0;) {
            if (fits(tiles(group).at(id), group)) {
                designer.ClickTile(group, id);
                break;
            }
        }
    }
    // Then the strongest hardware the rest of the budget pays for; a console with weak hardware is not worth the
    // studio's year, so below a fifth of the sliders it waits until it can afford a better one.
    float slider = Designer::SliderMax;
    for (; slider >= MinConsoleSlider; slider -= 5) {
        setSliders(slider);
        if (designer.CalculateValues().money <= budget)
            break;
    }
    if (slider < MinConsoleSlider)
        return false;
    _nextConsoleDay = DaysPlayed() + 4 * 365;
    designer.NextButtonClick();
    if (designer.FinishConsoleCreation() != Designer::Confirm::Created)
        return false;
    return true;
}

void ScriptedPlayer::ReleaseFinishedConsole()
{
    if (!CompanyDataController::HasConsoleProject() || CompanyDataController::GetConsoleProjectInfo().progress < 100)
        return;
    // The careful player lets the staff fix the bugs the card shows before it releases, for four months at most.
    if (_consoleReadyDay < 0)
        _consoleReadyDay = TimeController::TotalDays();
    if (_strategy == Strategy::Careful && CompanyDataController::GetConsoleProjectInfo().console.bugs > 0
        && TimeController::TotalDays() - _consoleReadyDay < 120)
        return;
    ConsoleReleaseController& release = _world->ConsoleRelease().Release();
    if (!release.ReleaseConsole())
        return;
    release.Opened();
    // A tenth of the balance in copies, at 1.4 times what one costs to make.
    if (!release.ProgressContinueClick(10, 1.4f) || !release.CopiesConfirmClick())
        return;
    release.RatingAnimationsEnded();
    const std::int32_t consoles = CompanyDataController::GetConsolesNumber();
    if (!release.CloseRatingClick() || CompanyDataController::GetConsolesNumber() <= consoles)
        return;
    _consoleReadyDay = -1;
    ++_career.consolesReleased;
    const float rating = CompanyDataController::GetConsole(consoles).rating;
    _career.bestConsoleRating = std::max(_career.bestConsoleRating, rating);
    if (rating >= 7 && _career.goodConsoleDay < 0)
        _career.goodConsoleDay = DaysPlayed();
}

void ScriptedPlayer::AnswerSoldOutConsole()
{
    // A console that sold its last copy asks, and holds the clock until answered: the careful player makes more
    // with a tenth of the balance, as at its release, while that leaves its reserve in hand; else it stops the sales.
    if (!UIController::Exists() || !UIController::Instance().ConsoleAdditionalCopiesShown())
        return;
    UIController& hud = UIController::Instance();
    if (_strategy == Strategy::Careful && FinancesController::Balance() / 10 <= Spendable(*_world)) {
        hud.ProduceMoreCopiesClick();
        hud.ConsoleAdditionalCopiesSliderValueChanged(10);
        if (hud.AdditionalCopies() > 0) {
            hud.ConfirmAdditionalCopiesProduction();
            return;
        }
        hud.CancelAdditionalCopiesProduction();
    }
    hud.StopConsoleSalesClick();
}

void ScriptedPlayer::AnswerRandomEvent()
{
    // A random event's dialog holds the screen, and no other event comes, until it is answered. Its close button
    // and its choices show only after their delays, as on the screen. A dilemma's choices come with what they cost
    // and the last one declines: the careful player takes the first the studio can pay for while the balance holds
    // twice its reserve, and else declines; the random player takes any, and the worst player always declines.
    RandomEventPanel* panel = RandomEventPanel::Current();
    if (panel == nullptr || !panel->Showing())
        return;
    if (panel->CloseShown()) {
        panel->Close();
        ++_career.randomEvents;
        return;
    }
    const auto count = static_cast<std::int32_t>(panel->Choices().size());
    if (panel->ChoicesLocked() || count == 0)
        return;
    std::vector<std::int32_t> order;
    switch (_strategy) {
    case Strategy::Careful:
        if (FinancesController::Balance() > 2 * Reserve(*_world))
            for (std::int32_t choice = 0; choice < count; ++choice)
                order.push_back(choice);
        break;
    case Strategy::Random:
        order.push_back(Pick(count));
        break;
    case Strategy::Worst:
        break;
    }
    order.push_back(count - 1);
    for (const std::int32_t choice : order) {
        panel->ClickDilemmaButton(choice);
        if (panel->ChoicesLocked())
            break;
    }
    if (!panel->Showing())
        ++_career.randomEvents;
}

void ScriptedPlayer::Hire()
{
    using Staff = EmployeesController;
    const int seats = Staff::GetOfficeCapacity();
    if (Staff::GetEmployeesNumber() >= seats)
        return;
    const bool reckless = _strategy == Strategy::Worst;
    if (Staff::GetSearchEmployeesNumber() > 0) {
        Staff::ClearNewSearchResults();
        for (int index = 0; index < Staff::GetSearchEmployeesNumber(); ++index) {
            Employee* candidate = Staff::GetSearchEmployee(index);
            if (candidate == nullptr || candidate->state.hired)
                continue;
            // Someone whose year of pay the studio has in hand, beyond its reserve; the worst player asks not.
            if (!reckless && 12 * candidate->salary > Spendable(*_world))
                continue;
            if (StaffActions::Hire(*candidate, seats)) {
                ++_career.hires;
                return;
            }
        }
    }
    const std::int64_t search = reckless ? 5 * SearchBudget : SearchBudget;
    if (!Staff::IsSearching() && (reckless ? FinancesController::Balance() > search : Spendable(*_world) > 4 * search)
        && FinancesController::RemoveMoney(search, FinancesController::ExpenseType::EmployeesSearch))
        Staff::StartSearch(search, Staff::SearchDays);
}

void ScriptedPlayer::MoveOffice()
{
    if (OfficesController::GetOfficeLevel() >= OfficesController::GetMaxOfficeLevel())
        return;
    const bool reckless = _strategy == Strategy::Worst;
    if (reckless ? _career.gamesReleased == 0
                 : EmployeesController::GetEmployeesNumber() < EmployeesController::GetOfficeCapacity())
        return;
    const Office& next = OfficesController::GetOffice(OfficesController::GetOfficeLevel() + 1);
    // A move the studio can pay for with a year of its new rent still in hand; the worst player moves whenever
    // the balance covers the price.
    if (reckless ? next.price > FinancesController::Balance() : next.price + 12 * next.expenses > Spendable(*_world))
        return;
    if (Researches::GetResearchPoints() < next.researchPoints)
        return;
    OfficeUpgrades offices(OfficeMoves::Current(), *_world);
    offices.ResetSelection();
    if (offices.BuyButtonClick() == OfficeUpgrades::Result::Bought) {
        ++_career.officeMoves;
        if (_career.secondOfficeDay < 0)
            _career.secondOfficeDay = DaysPlayed();
    }
}

} // namespace brannoch
