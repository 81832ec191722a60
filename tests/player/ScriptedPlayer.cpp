#include "player/ScriptedPlayer.h"

#include "app/world/GameWorld.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/GameFeature.h"
#include "core/finances/FinancesController.h"
#include "core/random/GlobalRandom.h"
#include "core/random/RandomGenerator.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "development/creation/Creation.h"
#include "development/incremental/IncrementalFeaturesSelectionController.h"
#include "development/postproduction/PostProductionStageController.h"
#include "development/preproduction/PreProductionStageController.h"
#include "development/production/ProductionStageController.h"
#include "development/prototyping/PrototypingStageController.h"
#include "development/release/ReleaseStageController.h"
#include "menu/CompanyCreationController.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"
#include "studio/employees/EmployeesController.h"
#include "studio/employees/StaffActions.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/Researches.h"
#include "studio/upgrades/OfficeMoves.h"
#include "studio/upgrades/OfficeUpgrades.h"

#include <array>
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
/// What the search budget of the staff screen goes up by.
constexpr std::int32_t SearchBudget = 100'000;
} // namespace

ScriptedPlayer::ScriptedPlayer(std::int32_t seed)
    : _seed(seed)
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

bool ScriptedPlayer::FoundCompany(const std::string& name)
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
    CompanyCreationController::NewCompany company;
    company.name = name;
    if (!CompanyCreationController::CreateSave(company))
        return false;
    return Enter();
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
    // A stage that was waiting when the game was left is asked for again as the screens would show it.
    if (const GameProject* project = CompanyDataController::GetCurrentProject()) {
        if (project->stage == -1 && project->prototypingFeatures.empty())
            _prototypeSelectionQueued = true;
    }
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
        = _postProductionQueued = false;
    _productionRetryDay = 0;
}

void ScriptedPlayer::PlayDay()
{
    if (!_world || _career.bankrupt)
        return;
    Answer();
    TimeController::Instance().Tick();
    RunSeconds(0.25);
    Answer();
    if (FinancesController::Instance().BankruptcyShown())
        _career.bankrupt = true;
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
    const GameProject* project = CompanyDataController::GetCurrentProject();
    if (project != nullptr && project->stage == GameProject::StageReady)
        ReleaseReadyGame();
    if (!CompanyDataController::HasProject() && Creation::CheckAvailability())
        StartNextGame();
    MoveOffice();
    Hire();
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

void ScriptedPlayer::StartNextGame()
{
    Creation creation;
    creation.ResetCreation(false);
    const auto& themes = Researches::GetUnlockedThemes();
    const auto& genres = DataManager::GetGenreKeys();
    if (themes.empty() || genres.empty())
        return;
    const std::size_t n = static_cast<std::size_t>(_career.gamesStarted);
    creation.ThemeSelectionClick(0);
    creation.SelectTheme(themes.at(n % themes.size()));
    creation.GenreSelectionClick(0);
    creation.SelectGenre(genres.at((n / 2) % genres.size()));
    creation.SetName(NextTitle());
    creation.Platforms().UpdatePlatformsList();
    // The cheapest platform the studio may make games for: the first one without a licence, else the first.
    std::string platform;
    for (const std::string& key : creation.Platforms().Platforms()) {
        if (platform.empty() || (DataManager::CheckPlatform(key) && DataManager::GetPlatform(key).licensePrice == 0)) {
            platform = key;
            if (DataManager::CheckPlatform(key) && DataManager::GetPlatform(key).licensePrice == 0)
                break;
        }
    }
    if (platform.empty())
        return;
    creation.Platforms().SelectPlatform(platform);
    if (creation.ContinueButtonClick() != Creation::ContinueResult::Continued)
        return;
    const std::vector<std::int32_t> engines = creation.EngineRows();
    if (!engines.empty())
        creation.SelectEngine(engines.back());
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(DataManager::GRAPHICS_TECHNOLOGIES.size()); ++id) {
        if (creation.GraphicsTechnologyShown(id)) {
            creation.SelectGraphicsTechnology(id);
            break;
        }
    }
    creation.SelectSize(0);
    if (creation.GetDevelopmentPrice() > Spendable(*_world))
        return;
    if (creation.CreateButtonClick() && creation.ConfirmLogoClick())
        ++_career.gamesStarted;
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
    // The cheapest features first, as many as the slots hold.
    for (const GameFeature* feature : PrototypingStageController::AvailableFeatures()) {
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
    _preProductionQueued = false;
    PreProductionStageController& pre = PreProductionStageController::Instance();
    if (pre.CurrentPage() == PreProductionStageController::Page::KeyFeatures) {
        pre.SelectFeature(true, 0);
        pre.SelectFeature(false, 0);
        if (!pre.ConfirmFeaturesClick())
            return;
    }
    pre.AspectSliderValueChanged({ 40, 20, 20, 20 });
    pre.ConfirmDevelopmentAspects();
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
            const bool first = production.SelectedFeatures().empty();
            if (production.SelectFeature(feature->key) != Production::Refusal::None)
                continue;
            // The first feature stays whenever the studio can pay it at all: a game needs one.
            if (production.FeaturesQuote().money > (first ? FinancesController::Balance() : budget))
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
    post.ConfirmButtonClick();
}

void ScriptedPlayer::ReleaseReadyGame()
{
    ReleaseStageController& release = _world->Release();
    if (!release.ReleaseGame())
        return;
    release.Opened();
    release.PreviewContinueButtonClick();
    release.GameAspectsContinueButtonClick();
    release.PriceConfirmClick(1);
    release.ProgressAnimationsEnded();
    release.ProgressContinueClick();
    release.RatingAnimationsEnded();
    release.CloseRatingClick();
    if (release.CloseRatingCategories())
        ++_career.gamesReleased;
    RunSeconds(0.25);
}

void ScriptedPlayer::Hire()
{
    using Staff = EmployeesController;
    const int seats = Staff::GetOfficeCapacity();
    if (Staff::GetEmployeesNumber() >= seats)
        return;
    if (Staff::GetSearchEmployeesNumber() > 0) {
        Staff::ClearNewSearchResults();
        for (int index = 0; index < Staff::GetSearchEmployeesNumber(); ++index) {
            Employee* candidate = Staff::GetSearchEmployee(index);
            if (candidate == nullptr || candidate->state.hired)
                continue;
            // Someone whose year of pay the studio has in hand, beyond its reserve.
            if (12 * candidate->salary > Spendable(*_world))
                continue;
            if (StaffActions::Hire(*candidate, seats)) {
                ++_career.hires;
                return;
            }
        }
    }
    if (!Staff::IsSearching() && Spendable(*_world) > 20 * SearchBudget
        && FinancesController::RemoveMoney(SearchBudget, FinancesController::ExpenseType::EmployeesSearch))
        Staff::StartSearch(SearchBudget, Staff::SearchDays);
}

void ScriptedPlayer::MoveOffice()
{
    if (EmployeesController::GetEmployeesNumber() < EmployeesController::GetOfficeCapacity()
        || OfficesController::GetOfficeLevel() >= OfficesController::GetMaxOfficeLevel())
        return;
    const Office& next = OfficesController::GetOffice(OfficesController::GetOfficeLevel() + 1);
    // A move the studio can pay for with a year of its new rent still in hand.
    if (next.price + 12 * next.expenses > Spendable(*_world))
        return;
    OfficeUpgrades offices(OfficeMoves::Current(), *_world);
    offices.ResetSelection();
    if (offices.BuyButtonClick() == OfficeUpgrades::Result::Bought)
        ++_career.officeMoves;
}

} // namespace brannoch
