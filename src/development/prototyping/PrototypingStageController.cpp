/*
 * Runs the prototype stage in two halves: choosing and pricing the features, then showing the
 * results. StartPrototypingMiniGame only emits a signal; the choice itself begins with
 * OpenSelection, passes through the optional incremental step to ShowPrototypingFeaturesSelection,
 * and ends in ConfirmButtonClick, which writes the project and moves the stage on.
 * FinishPrototypingStage likewise announces the results, which OpenResults works out and
 * ResultsContinueButtonClick steps through. The formulas read a fresh snapshot of the studio from
 * CurrentStudio, while the slot numbers and _totals carry over from call to call. Timed steps run
 * on the Tweener under this object's address.
 */
#include "development/prototyping/PrototypingStageController.h"

#include "core/balance/Conversions.h"
#include "core/balance/GameBalanceAlgorithms.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/random/RandomGenerator.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "development/analysis/AnalysisController.h"
#include "development/day/DevelopmentController.h"
#include "development/day/DevelopmentServices.h"
#include "development/incremental/IncrementalFeaturesSelectionController.h"
#include "development/prototyping/PrototypePayment.h"
#include "interface/tutorial/TutorialController.h"
#include "platform/time/Tweener.h"
#include "studio/employees/EmployeesController.h"
#include "studio/upgrades/Upgrades.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
using Algorithms = GameBalanceAlgorithms;

// For callers that cannot go on without a project: a missing one throws here. CurrentStudio and
// AvailableFeatures look the project up themselves because they accept having none.
GameProject& Project()
{
    GameProject* project = CompanyDataController::GetCurrentProject();
    if (project == nullptr)
        throw std::logic_error("There is no game project to prototype");
    return *project;
}

/// The studio and its project as the prototype's formulas see them.
Algorithms::Studio CurrentStudio()
{
    Algorithms::Studio studio;
    // Without a time controller in the scene the formulas see day 1.
    studio.totalDays = TimeController::Exists() ? TimeController::TotalDays() : 1;
    // With no staff in the scene these fields keep the defaults of the Studio struct.
    if (EmployeesController::Exists()) {
        studio.employees = EmployeesController::GetEmployeesNumber();
        studio.activeEmployees = EmployeesController::GetActiveEmployeesNumber();
        studio.averageDesign = EmployeesController::GetAverageDesign();
        studio.averageTechnology = EmployeesController::GetAverageTechnology();
    }
    studio.developmentSpeedMultiplier = DevelopmentController::DevelopmentSpeedMultiplier();
    studio.developmentSpeedLevel = Upgrades::GetSpecialResearchLevel("development_speed");
    const GameProject* project = CompanyDataController::GetCurrentProject();
    studio.hasProject = project != nullptr;
    if (project != nullptr) {
        studio.project.gameSize = project->game.gameSize;
        studio.project.engine = project->game.engine;
        studio.project.engineUsabilityLevel = CompanyDataController::GetEngine(project->game.engine).usabilityLevel;
        studio.project.graphicsTechnology = project->game.graphicsTechnology;
        // The effects are read by position with at(), so a project's list must hold at least eight
        // entries; a shorter one throws. ConfirmButtonClick writes eight zeros when there was no
        // incremental step.
        studio.project.costIncreasePercent = project->incrementalFeatureEffects.at(6);
        studio.project.timeIncreasePercent = project->incrementalFeatureEffects.at(7);
    }
    return studio;
}

// Reduces each feature to its time and money, the two values the balance formulas take, in the
// order given.
std::vector<Algorithms::FeatureCost> Costs(const std::vector<const GameFeature*>& features)
{
    std::vector<Algorithms::FeatureCost> costs;
    for (const GameFeature* feature : features)
        costs.push_back({ feature->timeRequired, feature->moneyRequired });
    return costs;
}

/// The `count` features that take longest; ties keep the catalogue's order.
std::vector<const GameFeature*> Longest(std::vector<const GameFeature*> features, std::int32_t count)
{
    std::stable_sort(features.begin(), features.end(),
        [](const GameFeature* a, const GameFeature* b) { return a->timeRequired > b->timeRequired; });
    // A negative count becomes 0 and one beyond the list is cut to its size, so the resize can
    // only shrink and never adds null pointers. The list came in by value, so the caller's order
    // is untouched.
    features.resize(std::min(features.size(), static_cast<std::size_t>(std::max(count, 0))));
    return features;
}

/// The `count` features that cost least; ties keep the catalogue's order.
std::vector<const GameFeature*> Cheapest(std::vector<const GameFeature*> features, std::int32_t count)
{
    std::stable_sort(features.begin(), features.end(),
        [](const GameFeature* a, const GameFeature* b) { return a->moneyRequired < b->moneyRequired; });
    features.resize(std::min(features.size(), static_cast<std::size_t>(std::max(count, 0))));
    return features;
}

// The count must not be zero; both callers deal with the empty case first. The fraction is
// dropped: a sum of 185 over 3 gives 61.
std::int32_t Mean(std::int64_t sum, std::size_t count)
{
    return Conversions::Truncate(static_cast<double>(sum) / static_cast<double>(count));
}
} // namespace

PrototypingStageController::PrototypingStageController(DevelopmentServices& services)
    : _services(services)
{ }

PrototypingStageController::~PrototypingStageController()
{
    // The delayed callbacks capture this object, so they have to be dropped before its members go.
    Tweener::Instance().Kill(this);
    // A scene that goes while the results are open gives saving back, unsaved.
    if (_resultsOpen && SavesController::Exists())
        SavesController::UnlockSave(false);
}

const std::vector<std::string>& PrototypingStageController::FeatureCategoryKeys()
{
    static const std::vector<std::string> keys { "feature_category_mechanics", "feature_category_world",
        "feature_category_story" };
    return keys;
}

std::int32_t PrototypingStageController::ExpansionSlots()
{
    return Upgrades::GetSpecialResearchLevel("prototyping_slots");
}

std::vector<const GameFeature*> PrototypingStageController::AvailableFeatures(const std::string& categoryKey)
{
    const GameProject* project = CompanyDataController::GetCurrentProject();
    // Without a project the engine check below runs against a default engine.
    const GameEngine engine
        = project == nullptr ? GameEngine() : CompanyDataController::GetEngine(project->game.engine);
    std::vector<const GameFeature*> features;
    for (const GameFeature* feature : DataManager::GetPrototypingFeatures()) {
        if (!categoryKey.empty() && feature->categoryKey != categoryKey)
            continue;
        // A feature that needs the engine's support is passed over unless the project's engine
        // lists its key.
        if (feature->requireEngineSupport
            && std::find(engine.supportedFeatures.begin(), engine.supportedFeatures.end(), feature->key)
                == engine.supportedFeatures.end())
            continue;
        features.push_back(feature);
    }
    // An available upgrade replaces the feature it upgrades.
    std::vector<std::string> upgraded;
    // The replaced keys are gathered before anything is erased, so a chain works in one go: if B
    // upgrades A and C upgrades B, and all three are available, only C is left.
    for (const GameFeature* feature : features) {
        if (feature->isUpgrade)
            upgraded.push_back(feature->upgradeKey);
    }
    std::erase_if(features, [&upgraded](const GameFeature* feature) {
        return std::find(upgraded.begin(), upgraded.end(), feature->key) != upgraded.end();
    });
    return features;
}

std::int32_t PrototypingStageController::MinFeaturesNumber() const
{
    // Relies on the number of available features stored by OpenSelection or ComputeSlots; before
    // either has run it is 0.
    return Algorithms::GetMinPrototypingFeaturesNumber(CurrentStudio(), _availableFeatures);
}

void PrototypingStageController::StartPrototypingMiniGame()
{
    // The flag stays set until Close, so repeated calls while a selection is waiting or open do
    // not queue a second one.
    if (_selectionPending)
        return;
    // A prototype that the books cannot pay even at its cheapest waits, as one does for a balance of zero.
    const std::vector<const GameFeature*> available = AvailableFeatures();
    const Algorithms::Studio studio = CurrentStudio();
    const auto count = Algorithms::GetMinPrototypingFeaturesNumber(studio, static_cast<std::int32_t>(available.size()));
    // The lower bound of the price: the smallest permitted number of features, taken from the
    // cheap end of the list. If even this is out of reach, no choice by the player could be paid.
    const auto cheapest = Costs(Cheapest(available, count));
    const auto base = Algorithms::GetMaxPrototypingFeaturesNumber(studio, Costs(available));
    if (!PrototypePayment::Affordable(Algorithms::GetPrototypingDaysAndMoney(studio, cheapest, base).money)) {
        // The pending flag is still false here, so a later call tests the balance again.
        Project().paused = true;
        return;
    }
    _selectionPending = true;
    _selectionQueued.emit();
}

bool PrototypingStageController::OpenSelection()
{
    // The choice is emptied and the available features are counted before either branch, since
    // MinFeaturesNumber depends on that count.
    _selectionOpen = true;
    _selectedFeatures.clear();
    const std::vector<const GameFeature*> available = AvailableFeatures();
    _availableFeatures = static_cast<std::int32_t>(available.size());
    if (IncrementalFeaturesSelectionController::HasAnyIncrementalFeatureUnlocked()
        && IncrementalFeaturesSelectionController::Exists()) {
        _incrementalStepShown = true;
        const Algorithms::Studio studio = CurrentStudio();
        const std::int32_t n = Algorithms::GetMinPrototypingFeaturesNumber(studio, _availableFeatures);
        // The incremental step needs days and money to work on before any feature is picked, so it
        // gets an estimate from the smallest permitted set made of the longest features.
        const auto base = Algorithms::GetPrototypingDaysAndMoney(studio, Costs(Longest(available, n)));
        // The feature selection follows only when the incremental step calls back. The slots are
        // worked out then, because they depend on the time multiplier chosen there.
        IncrementalFeaturesSelectionController::Instance().StartFeaturesSelectionAsFirstStep(
            base.days, base.money, [this] { ShowPrototypingFeaturesSelection(); });
        _changed.emit();
        return true;
    }
    _incrementalStepShown = false;
    // With no incremental step the time multiplier is neutral, and
    // ShowPrototypingFeaturesSelection will not compute the slots again.
    ComputeSlots(1);
    ShowPrototypingFeaturesSelection();
    return false;
}

void PrototypingStageController::ComputeSlots(float timeMultiplier)
{
    const std::vector<const GameFeature*> available = AvailableFeatures();
    _availableFeatures = static_cast<std::int32_t>(available.size());
    // The two limits are kept apart: the price formula gets the base number, while the player may
    // fill the base plus the upgrade's slots. A base of 3 with upgrade level 2 allows 5 features,
    // still priced against 3.
    _baseMaxFeaturesNumber
        = Algorithms::GetMaxPrototypingFeaturesNumber(CurrentStudio(), Costs(available), timeMultiplier);
    _maxFeaturesNumber = _baseMaxFeaturesNumber + ExpansionSlots();
}

void PrototypingStageController::ShowPrototypingFeaturesSelection()
{
    // Runs on each return from the incremental step, so a changed time multiplier changes the
    // slots as well.
    if (_incrementalStepShown && IncrementalFeaturesSelectionController::Exists()) {
        const auto bonuses = IncrementalFeaturesSelectionController::Instance().GetCalculatedBonuses();
        ComputeSlots(bonuses.timeMultiplier);
    }
    // The old choice may no longer fit the new slots, so it is dropped. Choice and totals are
    // reset before ChangeCategory, because that call emits the change signal and listeners should
    // find the fresh values.
    _selectedFeatures.clear();
    _totals = Totals();
    ChangeCategory(0);
    TutorialController::TryMoveNextPage(7);
}

void PrototypingStageController::ChangeCategory(std::int32_t id)
{
    const auto& keys = FeatureCategoryKeys();
    // Valid ids are 0 to 2, the positions in FeatureCategoryKeys; the check comes before any state
    // changes, so a bad id leaves the old category in place.
    if (id < 0 || static_cast<std::size_t>(id) >= keys.size())
        throw std::out_of_range("There is no feature category " + std::to_string(id));
    _selCategory = id;
    _categoryFeatures = AvailableFeatures(keys.at(static_cast<std::size_t>(id)));
    _changed.emit();
}

bool PrototypingStageController::IsSelected(const GameFeature& feature) const
{
    // Compares addresses, not keys: a copy of a selected feature does not count as selected.
    return std::find(_selectedFeatures.begin(), _selectedFeatures.end(), &feature) != _selectedFeatures.end();
}

bool PrototypingStageController::SelectFeature(const GameFeature& feature)
{
    // Full slots and a repeated feature are both refused without a signal or any change to the
    // totals.
    if (static_cast<std::int32_t>(_selectedFeatures.size()) >= _maxFeaturesNumber || IsSelected(feature))
        return false;
    // Only the address is stored, so the feature passed in must outlive the selection, as an entry
    // of AvailableFeatures is meant to.
    _selectedFeatures.push_back(&feature);
    UpdateStateTexts();
    return true;
}

void PrototypingStageController::DeselectFeature(const GameFeature& feature)
{
    // Removing a feature that was not selected changes nothing in the list, but the totals are
    // still worked out and signalled.
    std::erase(_selectedFeatures, &feature);
    UpdateStateTexts();
}

void PrototypingStageController::UpdateStateTexts()
{
    // The price is set against the base slots, without those from the upgrade.
    const auto result
        = Algorithms::GetPrototypingDaysAndMoney(CurrentStudio(), Costs(_selectedFeatures), _baseMaxFeaturesNumber);
    Totals totals;
    totals.days = result.days;
    totals.money = result.money;
    if (_incrementalStepShown && IncrementalFeaturesSelectionController::Exists()) {
        const auto bonuses = IncrementalFeaturesSelectionController::Instance().GetCalculatedBonuses();
        // Days are rounded and money is cut, each after the base formula: 10 days at a multiplier
        // of 1.25 make 12.5, which rounds to the even 12.
        totals.days = Conversions::RoundHalfToEven(static_cast<float>(totals.days) * bonuses.timeMultiplier);
        totals.money = Conversions::Truncate(static_cast<double>(totals.money) * bonuses.costMultiplier);
    }
    // With nothing chosen the rates keep their defaults, the full range of 10 to 100.
    if (!_selectedFeatures.empty()) {
        const std::vector<std::string>& genres = Project().game.genres;
        // Pairings the studio has not learnt count as 10 for the low end and 100 for the high end,
        // so the gap between the two narrows as more is known.
        totals.minRate = CalculatePossibleCompatibilityRate(_selectedFeatures, genres, 10);
        totals.maxRate = CalculatePossibleCompatibilityRate(_selectedFeatures, genres, 100);
    }
    _totals = totals;
    _changed.emit();
}

void PrototypingStageController::BackToIncrementalFeaturesClick()
{
    if (!_incrementalStepShown || !IncrementalFeaturesSelectionController::Exists())
        return;
    // The choice is emptied before the step is shown again, since other bonuses may change the
    // slots and the price.
    _selectedFeatures.clear();
    ChangeCategory(_selCategory);
    UpdateStateTexts();
    IncrementalFeaturesSelectionController::Instance().ShowAgain();
    _changed.emit();
}

PrototypingStageController::ConfirmResult PrototypingStageController::ConfirmButtonClick()
{
    if (!_selectionOpen)
        throw std::logic_error("The prototype's selection is not open");
    // The refusals come before the first write, so a refused confirmation leaves the project as it
    // was and the selection open.
    if (static_cast<std::int32_t>(_selectedFeatures.size()) < MinFeaturesNumber())
        return ConfirmResult::TooFewFeatures;
    // Tests the totals last worked out by UpdateStateTexts, which already include the incremental
    // step's cost multiplier.
    if (!PrototypePayment::Affordable(_totals.money))
        return ConfirmResult::TooExpensive;
    GameProject& project = Project();
    project.prototypingFeatures.clear();
    for (const GameFeature* feature : _selectedFeatures) {
        project.prototypingFeatures.push_back(feature->key);
        // Effects weigh in by the feature's time: an effect of 50 on a feature with a time of 100
        // adds 20. They are added to what the game already has, so this loop must run once per
        // prototype.
        project.game.gameplay += feature->gameplayEffect * feature->timeRequired / 250;
        project.game.visuals += feature->visualsEffect * feature->timeRequired / 250;
        project.game.narrative += feature->narrativeEffect * feature->timeRequired / 250;
        project.game.polish += feature->polishEffect * feature->timeRequired / 250;
    }
    if (_incrementalStepShown && IncrementalFeaturesSelectionController::Exists()) {
        // The incremental controller takes over the final days and money, and the selection closes
        // and the stage switches only when it calls back. Pay is not called on this path.
        IncrementalFeaturesSelectionController::Instance().FinalizeIncrementalWithValues(
            _totals.days, _totals.money, [this] {
                Close();
                DevelopmentController::Instance().SwitchStage();
            });
        return ConfirmResult::Confirmed;
    }
    // No incremental step means neutral effects: eight zeros, so that CurrentStudio can read
    // positions 6 and 7, and level 1 for every incremental feature in the catalogue.
    project.incrementalFeatureEffects = std::vector<float>(8, 0.0f);
    IntDictionary levels;
    for (const GameIncrementalFeature& feature : DataManager::GetIncrementalFeatures())
        levels.Set(feature.key, 1);
    project.game.incrementalFeatures = std::move(levels);
    // The project's neutral effects are in place before the payment, and the payment is made
    // before the stage switches.
    PrototypePayment::Pay(_services, _totals.days, _totals.money);
    Close();
    DevelopmentController::Instance().SwitchStage();
    return ConfirmResult::Confirmed;
}

void PrototypingStageController::Close()
{
    _selectionOpen = false;
    // Lets StartPrototypingMiniGame queue a selection again.
    _selectionPending = false;
    if (IncrementalFeaturesSelectionController::Exists())
        IncrementalFeaturesSelectionController::Instance().Hide();
    _selectionClosed.emit();
}

std::int32_t PrototypingStageController::GetFeatureCompatibility(
    const GameFeature& featureA, const GameFeature& featureB)
{
    return DataManager::GetFeatureCompatibility(featureA.key, featureB.key);
}

std::int32_t PrototypingStageController::GetGenreCompatibility(const GameFeature& feature, const std::string& genre)
{
    // A genre the feature does not list counts as 60. HasGenreCompatibilityDefined tells a listed
    // 60 from this fallback.
    const std::int32_t* value = feature.genresCompatibility.Find(genre);
    return value == nullptr ? 60 : *value;
}

bool PrototypingStageController::HasGenreCompatibilityDefined(const GameFeature& feature, const std::string& genre)
{
    return feature.genresCompatibility.Contains(genre);
}

std::int32_t PrototypingStageController::CalculatePossibleCompatibilityRate(
    const std::vector<const GameFeature*>& features, const std::vector<std::string>& genres,
    std::int32_t defaultCompatibility)
{
    // Averages every pair of features and every feature with every genre. For two features known
    // to fit at 80 and one genre unknown for both, a default of 10 gives 100 / 3 = 33 and a
    // default of 100 gives 280 / 3 = 93.
    std::int64_t sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < features.size(); ++i) {
        for (std::size_t j = i + 1; j < features.size(); ++j) {
            const GameFeature& a = *features.at(i);
            const GameFeature& b = *features.at(j);
            sum += AnalysisController::CheckPrototypingFeatures(a.key, b.key) ? GetFeatureCompatibility(a, b)
                                                                              : defaultCompatibility;
            ++count;
        }
    }
    for (const GameFeature* feature : features) {
        for (const std::string& genre : genres) {
            sum += AnalysisController::CheckPrototypingFeatureAndGenre(feature->key, genre)
                ? GetGenreCompatibility(*feature, genre)
                : defaultCompatibility;
            ++count;
        }
    }
    // One feature and no genres make no combination, so the default itself is the answer.
    return count == 0 ? defaultCompatibility : Mean(sum, count);
}

PrototypingStageController::RangeBar PrototypingStageController::UpdateCompatibilityRate(
    std::int32_t min, std::int32_t max)
{
    // Maps rates of 10 to 100 onto 0 to 1, with a as the window's left edge and w as its width.
    // Rates 10 and 55 give a = 0 and w = 0.5: a mask 125 wide centred at 62.5, with the fill at
    // 62.5.
    const float a = (static_cast<float>(min) - 10) / 90;
    const float w = (static_cast<float>(max) - 10) / 90 - a;
    RangeBar bar;
    // The mask is at least 15 wide, so equal rates still show. The centre stays half of that, 7.5,
    // from either end of the track.
    bar.maskWidth = std::max(250 * w, 15.0f);
    bar.maskX = std::clamp(250 * (a + w / 2), 7.5f, 242.5f);
    // Moves the fill against the mask, which keeps the fill centred on the track at 125.
    bar.fillX = 125 - bar.maskX;
    return bar;
}

std::int32_t PrototypingStageController::CostColorStep(std::int32_t value)
{
    // Each upper bound belongs to its own step: 20 is step 0, 21 is step 1, and anything above 80
    // is step 4.
    if (value <= 20)
        return 0;
    if (value <= 40)
        return 1;
    if (value <= 60)
        return 2;
    if (value <= 80)
        return 3;
    return 4;
}

// The results.

void PrototypingStageController::FinishPrototypingStage()
{
    // Repeated calls queue the results once; the flag is cleared when the player goes on to
    // pre-production.
    if (_resultsPending)
        return;
    _resultsPending = true;
    _resultsQueued.emit();
}

PrototypingStageController::CompatibilityRate PrototypingStageController::CalculateFeatureCompatibilityRate(
    const std::vector<const GameFeature*>& features, const std::vector<std::string>& genres)
{
    CompatibilityRate result;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < features.size(); ++i) {
        for (std::size_t j = i + 1; j < features.size(); ++j) {
            Comparison pair;
            pair.Feature1 = features.at(i);
            pair.Feature2 = features.at(j);
            pair.Compatibility = GetFeatureCompatibility(*pair.Feature1, *pair.Feature2);
            sum += pair.Compatibility;
            result.comparisons.push_back(pair);
        }
    }
    for (const GameFeature* feature : features) {
        for (const std::string& genre : genres) {
            // Unlike the estimate during selection, a genre the feature does not list is left out
            // altogether: it does not weigh on the rate, is not shown and is not learnt.
            if (!HasGenreCompatibilityDefined(*feature, genre))
                continue;
            Comparison combination;
            combination.Feature1 = feature;
            combination.Genre = genre;
            combination.IsGenre = true;
            combination.Compatibility = GetGenreCompatibility(*feature, genre);
            sum += combination.Compatibility;
            result.comparisons.push_back(combination);
        }
    }
    // With nothing to compare the rate stays 0, and Mean is spared a division by zero.
    if (result.comparisons.empty())
        return result;
    result.rate = Mean(sum, result.comparisons.size());
    result.comparisons = SortAndRandomizeByDistanceTo55(std::move(result.comparisons));
    return result;
}

std::vector<PrototypingStageController::Comparison> PrototypingStageController::SortAndRandomizeByDistanceTo55(
    std::vector<Comparison> comparisons)
{
    // The most telling values, far from the middle either way, come first; equal ones in a fresh random order.
    RandomGenerator random = RandomGenerator::FromEntropy();
    std::vector<std::pair<std::uint32_t, Comparison>> keyed;
    // Each comparison draws its random number once, before sorting. Drawing inside the comparison
    // function would give std::sort an inconsistent order.
    for (Comparison& comparison : comparisons)
        keyed.emplace_back(random.NextUInt32(), std::move(comparison));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // 90 and 20 are both 35 away from 55, so they tie and the random number decides; 60 is
        // only 5 away and comes after them.
        const int da = std::abs(a.second.Compatibility - 55);
        const int db = std::abs(b.second.Compatibility - 55);
        return da != db ? da > db : a.first < b.first;
    });
    std::vector<Comparison> sorted;
    for (auto& [order, comparison] : keyed)
        sorted.push_back(std::move(comparison));
    return sorted;
}

std::size_t PrototypingStageController::InsightsCount(std::size_t features, std::size_t comparisons)
{
    // Two, three or four features show at most 3, 4 or 5 insights, and any other number at most 6,
    // but never more than there are comparisons.
    const std::size_t byFeatures = features >= 2 && features <= 4 ? features + 1 : 6;
    return std::min({ comparisons, byFeatures, std::size_t { 10 } });
}

std::int32_t PrototypingStageController::InsightColorStep(std::int32_t value)
{
    // Five colours: a value of 100 or more takes the last, never one beyond it.
    return std::clamp(Conversions::Truncate(static_cast<double>(value) / 20 - 1), 0, 4);
}

float PrototypingStageController::RateDelay(std::size_t insights)
{
    // Three quarters of a second for each insight and half a second on top: 3 insights give 2.75
    // seconds.
    return static_cast<float>(insights) * 0.75f + 0.5f;
}

void PrototypingStageController::OpenResults()
{
    SavesController::LockSave(true);
    _resultsOpen = true;
    // The flags of an earlier showing are reset, since ResultsContinueButtonClick decides by them
    // what a click does.
    _compatibilityResultsShown = false;
    _progressAnimationStarted = false;
    _progressShown = false;
    _levelSteps.clear();
    const GameProject& project = Project();
    std::vector<const GameFeature*> features;
    for (const std::string& key : project.prototypingFeatures) {
        // A feature that the catalogue no longer holds (custom data switched off since the prototype began) is
        // left out of the comparison, as the rating leaves it out.
        if (const GameFeature* feature = DataManager::GetFeature(key))
            features.push_back(feature);
    }
    // The comparisons hold pointers to the catalogue's features, so those must stay in place while
    // the results are read.
    _result = CalculateFeatureCompatibilityRate(features, project.game.genres);
    // Every comparison is learnt, shown or not. Without the studio's knowledge in the scene there is none to grow.
    for (const Comparison& comparison : _result.comparisons) {
        if (!AnalysisController::Exists())
            break;
        if (comparison.IsGenre)
            AnalysisController::AddPrototypingFeatureAndGenre(comparison.Feature1->key, comparison.Genre);
        else
            AnalysisController::AddPrototypingFeatures(comparison.Feature1->key, comparison.Feature2->key);
    }
    _insights = InsightsCount(features.size(), _result.comparisons.size());
    // The rate counts up for a second after the insights, and shows for a second before the player may go on.
    Tweener::Instance().Kill(this);
    // With 3 insights a click is accepted after 3.75 seconds; until then it returns NotYet.
    Tweener::Instance().Delay(this, RateDelay(_insights) + 1, [this] {
        _compatibilityResultsShown = true;
        _changed.emit();
    });
    _changed.emit();
}

PrototypingStageController::ContinueResult PrototypingStageController::ResultsContinueButtonClick()
{
    if (!_resultsOpen)
        return ContinueResult::Waiting;
    if (!_compatibilityResultsShown)
        return ContinueResult::NotYet;
    // The first accepted click raises the levels. The flag is set first and keeps later clicks
    // from raising them again.
    if (!_progressAnimationStarted) {
        _progressAnimationStarted = true;
        AnimateFeaturesProgress();
        return ContinueResult::LevelsRaised;
    }
    if (!_progressShown)
        return ContinueResult::Waiting;
    // Reached once the level rows have played. Clearing the open flag makes any further click
    // return Waiting, and the listeners hear that the results are done before pre-production
    // starts.
    _resultsPending = false;
    _resultsOpen = false;
    _resultsDone.emit();
    _services.StartPreProductionStage();
    return ContinueResult::PreProduction;
}

std::vector<PrototypingStageController::LevelStep> PrototypingStageController::AnimateFeaturesProgress()
{
    // Each call raises the levels anew, so it must run once for each prototype.
    _levelSteps.clear();
    FloatDictionary& levels = CompanyDataController::GetFeatureLevels();
    const GameProject& project = Project();
    for (std::size_t i = 0; i < project.prototypingFeatures.size(); ++i) {
        const std::string& key = project.prototypingFeatures.at(i);
        LevelStep step;
        step.feature = key;
        // A feature with no level on record starts from 1.
        step.oldLevel = levels.Get(key, 1.0f);
        step.newLevel = Algorithms::CalculatePrototypingFeatureProgress(step.oldLevel);
        // The rows follow one another a second apart, at 0.35, 1.35, 2.35 and so on, but the new
        // levels are stored at once and do not wait for them.
        step.delay = static_cast<float>(i) + 0.35f;
        levels.Set(key, step.newLevel);
        _levelSteps.push_back(step);
    }
    // Fires one second after the last row starts: with 3 features that row starts at 2.35 and the
    // player may go on at 3.35.
    Tweener::Instance().Delay(this, static_cast<float>(_levelSteps.size()) + 0.35f, [this] {
        _progressShown = true;
        _changed.emit();
    });
    _changed.emit();
    return _levelSteps;
}

} // namespace brannoch
