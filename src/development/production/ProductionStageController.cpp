/*
 * Takes a project from the check that its production can be paid for to the paid start of that
 * production. StartProductionStage tests the cheapest permitted choice and queues the screen, and
 * OpenProductionStage locks saving and stores the limits for the pages. The pages run from
 * prototype features through production features to the timeline, with a way back from the last
 * two, and share one selection list. Quotes are worked out from the studio as it is at that
 * moment. TimelineConfirmButtonClick then pays, writes the project, switches the stage and unlocks
 * saving.
 */
#include "development/production/ProductionStageController.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"
#include "development/day/DevelopmentController.h"
#include "development/prototyping/PrototypingStageController.h"
#include "interface/hud/UIController.h"
#include "interface/tutorial/TutorialController.h"
#include "studio/employees/EmployeesController.h"
#include "studio/upgrades/Upgrades.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
constexpr const char* SlotsUpgrade = "production_slots";

// Throws rather than returning null, so callers can use the reference without a check.
GameProject& CurrentProject()
{
    GameProject* project = CompanyDataController::Exists() ? CompanyDataController::GetCurrentProject() : nullptr;
    if (!project)
        throw std::logic_error("Production without a project");
    return *project;
}

std::vector<GameBalanceAlgorithms::FeatureCost> CostsOf(const std::vector<const GameFeature*>& features)
{
    std::vector<GameBalanceAlgorithms::FeatureCost> costs;
    for (const GameFeature* feature : features)
        costs.push_back({ feature->timeRequired, feature->moneyRequired });
    return costs;
}

bool Contains(const std::vector<const GameFeature*>& features, const std::string& key)
{
    return std::any_of(features.begin(), features.end(), [&key](const GameFeature* f) { return f->key == key; });
}

const GameFeature* FindIn(const std::vector<const GameFeature*>& features, const std::string& key)
{
    const auto found
        = std::find_if(features.begin(), features.end(), [&key](const GameFeature* f) { return f->key == key; });
    return found == features.end() ? nullptr : *found;
}

// Works on its own copy, so the caller's order is untouched; the stable sort keeps equally dear
// features in their given order.
std::vector<const GameFeature*> CheapestFirst(std::vector<const GameFeature*> features)
{
    std::stable_sort(features.begin(), features.end(),
        [](const GameFeature* a, const GameFeature* b) { return a->moneyRequired < b->moneyRequired; });
    return features;
}
} // namespace

ProductionStageController::ProductionStageController() = default;

ProductionStageController::~ProductionStageController()
{
    // A scene that goes while the stage's screen is open (a restored backup, the menu) gives saving back, unsaved:
    // the next scene must be able to save, and the project stays before its production.
    if (_page != Page::Closed && SavesController::Exists())
        SavesController::UnlockSave(false);
}

// Gathers the inputs of the balance formulas afresh on each call. Where a controller does not
// exist the day falls back to 1, the research level to 0, and the staff figures keep their initial
// values.
GameBalanceAlgorithms::Studio ProductionStageController::CurrentStudio()
{
    GameBalanceAlgorithms::Studio studio;
    studio.totalDays = TimeController::Exists() ? TimeController::TotalDays() : 1;
    if (EmployeesController::Exists()) {
        studio.employees = EmployeesController::GetEmployeesNumber();
        studio.activeEmployees = EmployeesController::GetActiveEmployeesNumber();
        studio.averageDesign = EmployeesController::GetAverageDesign();
        studio.averageTechnology = EmployeesController::GetAverageTechnology();
    }
    studio.developmentSpeedLevel = Upgrades::Exists() ? Upgrades::GetSpecialResearchLevel("development_speed") : 0;
    studio.developmentSpeedMultiplier = DevelopmentController::DevelopmentSpeedMultiplier();
    const GameProject* project = CompanyDataController::Exists() ? CompanyDataController::GetCurrentProject() : nullptr;
    studio.hasProject = project != nullptr;
    if (project) {
        const Game& game = project->game;
        studio.project.gameSize = game.gameSize;
        studio.project.engine = game.engine;
        // A negative engine number means no engine and counts as usability 0, with no lookup made.
        studio.project.engineUsabilityLevel
            = game.engine >= 0 ? CompanyDataController::GetEngine(game.engine).usabilityLevel : 0;
        studio.project.graphicsTechnology = game.graphicsTechnology;
        // Entries 6 and 7 are the project's percentages of extra cost and extra time; at() throws
        // when the list is shorter than that.
        studio.project.costIncreasePercent = project->incrementalFeatureEffects.at(6);
        studio.project.timeIncreasePercent = project->incrementalFeatureEffects.at(7);
    }
    return studio;
}

// Used by both StartProductionStage and OpenProductionStage, so the affordability check and the
// pages follow the same rules. The order inside matters: the lists must be complete before their
// sizes and costs go into the limits.
ProductionStageController::Limits ProductionStageController::Measure(
    const GameProject& project, const GameBalanceAlgorithms::Studio& studio)
{
    Limits limits;
    for (const std::string& key : project.prototypingFeatures) {
        // A key that DataManager does not know is skipped, so the counts below cover known
        // features only.
        if (const GameFeature* feature = DataManager::GetFeature(key))
            limits.prototyping.push_back(feature);
    }

    const std::vector<std::string> supported = CompanyDataController::GetEngine(project.game.engine).supportedFeatures;
    for (const GameFeature* feature : DataManager::GetProductionFeatures()) {
        if (!feature->requireEngineSupport
            || std::find(supported.begin(), supported.end(), feature->key) != supported.end())
            limits.production.push_back(feature);
    }
    // A feature that an upgrade on offer improves gives way to the upgrade.
    std::vector<std::string> upgraded;
    for (const GameFeature* feature : limits.production) {
        if (feature->isUpgrade)
            upgraded.push_back(feature->upgradeKey);
    }
    // The improved keys are collected before anything is erased, so the result does not depend on
    // list order. If B improves A and C improves B, both A and B go and C stays.
    std::erase_if(limits.production, [&upgraded](const GameFeature* feature) {
        return std::find(upgraded.begin(), upgraded.end(), feature->key) != upgraded.end();
    });

    const auto prototypingCount = static_cast<std::int32_t>(limits.prototyping.size());
    const std::int32_t level = Upgrades::Exists() ? Upgrades::GetSpecialResearchLevel(SlotsUpgrade) : 0;
    const auto prototypingCosts = CostsOf(limits.prototyping);
    limits.baseMaxPrototyping
        = GameBalanceAlgorithms::GetProductionMaxPrototypingFeaturesNumber(studio, prototypingCosts);
    // Every second level of the upgrade adds a slot, beginning with the first: levels 1 to 4 add
    // 1, 1, 2 and 2.
    limits.maxPrototyping = limits.baseMaxPrototyping + (level + 1) / 2;
    // A project never has to keep more features of its prototype than it has.
    limits.minPrototyping
        = std::min(GameBalanceAlgorithms::GetProductionMinPrototypingFeaturesNumber(studio), prototypingCount);
    // Prototype features count only as far as they may be chosen: 5 of them with a maximum of 3,
    // plus 10 production features, make 13 available.
    limits.available
        = std::min(limits.maxPrototyping, prototypingCount) + static_cast<std::int32_t>(limits.production.size());
    limits.baseMaxFeatures = GameBalanceAlgorithms::GetProductionMaxFeaturesNumber(studio, CostsOf(limits.production));
    // Here the full level is added. The base maximum is kept beside the raised one because the
    // cost formula is given the base, while the selection is held to the raised limit.
    limits.maxFeatures = level + limits.baseMaxFeatures;
    limits.minFeatures = GameBalanceAlgorithms::GetProductionMinFeaturesNumber(studio, limits.available);
    return limits;
}

// The balance may fall below zero as far as the loan limit: with 100 in hand and a limit of 500, a
// cost of 600 passes and 601 does not.
bool ProductionStageController::Affordable(std::int64_t cost)
{
    return FinancesController::Balance() - cost >= -FinancesController::MaxLoan();
}

bool ProductionStageController::StartProductionStage()
{
    // A repeated call while the stage is queued reports success without emitting onStarted again;
    // the flag is cleared when the timeline is confirmed.
    if (_queued)
        return true;
    GameProject& project = CurrentProject();
    const GameBalanceAlgorithms::Studio studio = CurrentStudio();
    const Limits limits = Measure(project, studio);

    // The cheapest production the pages allow: the fewest prototype features and then the fewest features in all,
    // each time the cheapest ones.
    const std::vector<const GameFeature*> prototyping = CheapestFirst(limits.prototyping);
    // Taking this many from the front stays in range because Measure caps the minimum at the
    // number of prototype features.
    std::vector<const GameFeature*> chosen(
        prototyping.begin(), prototyping.begin() + std::max<std::int32_t>(limits.minPrototyping, 0));
    const std::int64_t firstPage
        = GameBalanceAlgorithms::GetProductionDaysAndMoney(studio, CostsOf(chosen), limits.baseMaxPrototyping).money;
    // Only prototype features that could still be chosen join the rest. With 5 of them, a minimum
    // of 2 and a maximum of 4, the first two are chosen, the next two compete with the production
    // features and the fifth is left out.
    std::vector<const GameFeature*> rest(prototyping.begin() + static_cast<std::ptrdiff_t>(chosen.size()),
        prototyping.begin()
            + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(prototyping.size()), limits.maxPrototyping));
    rest.insert(rest.end(), limits.production.begin(), limits.production.end());
    rest = CheapestFirst(std::move(rest));
    // Fills up to the overall minimum with the cheapest remaining features, and ends early if they
    // run out.
    for (const GameFeature* feature : rest) {
        if (static_cast<std::int32_t>(chosen.size()) >= limits.minFeatures)
            break;
        chosen.push_back(feature);
    }
    // The first page and the whole choice are priced with different caps, so both amounts have to
    // be affordable for the player to get through the pages.
    const std::int64_t whole
        = GameBalanceAlgorithms::GetProductionDaysAndMoney(studio, CostsOf(chosen), limits.baseMaxFeatures).money;
    if (!Affordable(firstPage) || !Affordable(whole)) {
        // The project is paused and nothing is queued, so a later call tests the costs again from
        // the start.
        project.paused = true;
        return false;
    }
    _queued = true;
    onStarted.emit();
    return true;
}

void ProductionStageController::OpenProductionStage()
{
    // Saving stays locked while the choices are open; TimelineConfirmButtonClick or the destructor
    // releases it.
    SavesController::LockSave(true);
    GameProject& project = CurrentProject();
    const Limits limits = Measure(project, CurrentStudio());
    _page = Page::PrototypingFeatures;
    _selectedFeatures.clear();
    _prototypingFeatureKeys = project.prototypingFeatures;
    // These lists and the selection hold plain pointers that the stage does not own, so the
    // features must stay in place while it is open.
    _prototypingFeatures = limits.prototyping;
    _productionFeatures = limits.production;
    _baseMaxPrototypingFeatures = limits.baseMaxPrototyping;
    _maxPrototypingFeatures = limits.maxPrototyping;
    _minPrototypingFeatures = limits.minPrototyping;
    _availableFeatures = limits.available;
    _baseMaxFeatures = limits.baseMaxFeatures;
    _maxFeatures = limits.maxFeatures;
    _minFeatures = limits.minFeatures;
    _daysRequired = 0;
    _moneyRequired = 0;
    _selCategory = 0;
    _timelineGameAspectValues = {};
    // An empty list clears blocks left from an earlier production and keeps the chosen view.
    _timeline.InitializeTimelineFeatures({}, _timelineCompact);
    TutorialController::TryMoveNextPage(10);
}

bool ProductionStageController::IsSelected(const std::string& key) const
{
    return Contains(_selectedFeatures, key);
}

// The selection mixes both kinds of feature, so the prototype ones are told apart by their flag.
std::int32_t ProductionStageController::ChosenPrototypingCount() const
{
    return static_cast<std::int32_t>(std::count_if(_selectedFeatures.begin(), _selectedFeatures.end(),
        [](const GameFeature* feature) { return feature->isPrototypingFeature; }));
}

ProductionStageController::Refusal ProductionStageController::SelectPrototypingFeature(const std::string& key)
{
    const GameFeature* feature = FindIn(_prototypingFeatures, key);
    // An unknown or already chosen key changes nothing and is not reported as a refusal. The price
    // is not tested here either, only when the player continues.
    if (!feature || IsSelected(key))
        return Refusal::None;
    if (ChosenPrototypingCount() >= _maxPrototypingFeatures)
        return Refusal::Count;
    _selectedFeatures.push_back(feature);
    return Refusal::None;
}

void ProductionStageController::DeselectPrototypingFeature(const std::string& key)
{
    DeselectFeature(key);
}

// Fills in days, money and a refusal over cost; the callers add count and maximum. The cap is the
// base maximum, without the slots gained by the upgrade.
ProductionStageController::Quote ProductionStageController::QuoteFor(
    const std::vector<const GameFeature*>& features, std::int32_t cap) const
{
    Quote quote;
    const GameBalanceAlgorithms::DaysAndMoney cost
        = GameBalanceAlgorithms::GetProductionDaysAndMoney(CurrentStudio(), CostsOf(features), cap);
    quote.days = cost.days;
    quote.money = cost.money;
    if (!Affordable(cost.money))
        quote.refusal = Refusal::Cost;
    return quote;
}

ProductionStageController::Quote ProductionStageController::PrototypingQuote() const
{
    std::vector<const GameFeature*> chosen;
    std::copy_if(_selectedFeatures.begin(), _selectedFeatures.end(), std::back_inserter(chosen),
        [](const GameFeature* feature) { return feature->isPrototypingFeature; });
    Quote quote = QuoteFor(chosen, _baseMaxPrototypingFeatures);
    quote.count = ChosenPrototypingCount();
    // The displayed maximum never exceeds what is on offer: 2 prototype features with a limit of 4
    // show 2.
    quote.max = std::min(static_cast<std::int32_t>(_prototypingFeatures.size()), _maxPrototypingFeatures);
    // A wrong count replaces a refusal over cost, so when both apply the player is told about the
    // count.
    if (quote.count < _minPrototypingFeatures || quote.count > _maxPrototypingFeatures)
        quote.refusal = Refusal::Count;
    return quote;
}

std::int32_t ProductionStageController::Compatibility() const
{
    std::vector<const GameFeature*> chosen;
    std::copy_if(_selectedFeatures.begin(), _selectedFeatures.end(), std::back_inserter(chosen),
        [](const GameFeature* feature) { return feature->isPrototypingFeature; });
    // With nothing chosen the answer is 0, and the project, whose absence would throw, is not
    // asked for.
    if (chosen.empty())
        return 0;
    return PrototypingStageController::CalculateFeatureCompatibilityRate(chosen, CurrentProject().game.genres).rate;
}

ProductionStageController::Refusal ProductionStageController::PrototypingFeaturesIntegrationContinueClick()
{
    if (_page != Page::PrototypingFeatures)
        return Refusal::None;
    const Quote quote = PrototypingQuote();
    // A refusal leaves the page as it was and is handed back for the screen to show.
    if (quote.refusal != Refusal::None)
        return quote.refusal;
    _page = Page::Features;
    _selCategory = 0;
    return Refusal::None;
}

void ProductionStageController::BackToPrototypingFeaturesSelection()
{
    // Only the page changes: production features already chosen stay in the selection, and the
    // quote is tested again on the way forward.
    if (_page == Page::Features)
        _page = Page::PrototypingFeatures;
}

std::vector<const GameFeature*> ProductionStageController::CategoryFeatures(int id) const
{
    std::vector<const GameFeature*> features;
    // An id outside the category list gives an empty result; the sign is tested before the
    // conversion to an unsigned type, where -1 would become huge.
    if (id < 0 || static_cast<std::size_t>(id) >= featureCategoryKeys.size())
        return features;
    const std::string& category = featureCategoryKeys[static_cast<std::size_t>(id)];
    std::copy_if(_productionFeatures.begin(), _productionFeatures.end(), std::back_inserter(features),
        [&category](const GameFeature* feature) { return feature->categoryKey == category; });
    return features;
}

void ProductionStageController::ChangeCategory(int id)
{
    if (id >= 0 && static_cast<std::size_t>(id) < featureCategoryKeys.size())
        _selCategory = id;
}

ProductionStageController::Refusal ProductionStageController::SelectFeature(const std::string& key)
{
    const GameFeature* feature = FindIn(_productionFeatures, key);
    if (!feature || IsSelected(key))
        return Refusal::None;
    // Prototype features fill these slots too: with a maximum of 8 and 3 prototype features
    // chosen, 5 are left.
    if (static_cast<std::int32_t>(_selectedFeatures.size()) >= _maxFeatures)
        return Refusal::Count;
    _selectedFeatures.push_back(feature);
    return Refusal::None;
}

// Serves both feature pages and the timeline. The block goes along with the feature, and on the
// timeline page the values are counted again because its former neighbours now meet.
void ProductionStageController::DeselectFeature(const std::string& key)
{
    const auto removed = std::erase_if(_selectedFeatures, [&key](const GameFeature* f) { return f->key == key; });
    if (removed > 0) {
        _timeline.RemoveTimelineFeature(key);
        if (_page == Page::Timeline)
            UpdateTimelineValues();
    }
}

ProductionStageController::Quote ProductionStageController::FeaturesQuote() const
{
    // Prices the whole selection, prototype features included, so this amount replaces the first
    // page's quote rather than adding to it.
    Quote quote = QuoteFor(_selectedFeatures, _baseMaxFeatures);
    quote.count = static_cast<std::int32_t>(_selectedFeatures.size());
    quote.max = _maxFeatures;
    if (quote.count < _minFeatures || quote.count > _maxFeatures)
        quote.refusal = Refusal::Count;
    return quote;
}

ProductionStageController::Refusal ProductionStageController::ConfirmButtonClick()
{
    if (_page != Page::Features)
        return Refusal::None;
    const Quote quote = FeaturesQuote();
    if (quote.refusal != Refusal::None)
        return quote.refusal;
    // The days and money agreed here are stored, and TimelineConfirmButtonClick charges and
    // schedules by them.
    _daysRequired = quote.days;
    _moneyRequired = quote.money;
    _page = Page::Timeline;
    InitializeTimelineFeatures();
    // The timeline page slides in first.
    TutorialController::TryMoveNextPageAfter(11, 0.25f);
    return Refusal::None;
}

void ProductionStageController::BackToFeaturesSelection()
{
    if (_page == Page::Timeline)
        _page = Page::Features;
}

void ProductionStageController::InitializeTimelineFeatures()
{
    // Entering the timeline puts the blocks back in the grid, so an order made before going back
    // to the features is lost and its values start again from zero.
    _timelineGameAspectValues = {};
    _timeline.InitializeTimelineFeatures(_selectedFeatures, _timelineCompact);
}

void ProductionStageController::UpdateTimelineCompactView(bool fullView)
{
    _timelineCompact = !fullView;
    _timeline.SetCompactView(_timelineCompact);
}

// The timeline does not report its own changes, so this has to be called after a drag for the
// aspect values to follow. The formula must return at least four values, otherwise at() throws.
void ProductionStageController::UpdateTimelineValues()
{
    const DevelopmentTimeline::Connections connections = _timeline.CountConnections();
    const std::vector<std::int32_t> values
        = GameBalanceAlgorithms::GetTimelineValues(connections.correct, connections.incorrect);
    for (std::size_t i = 0; i < _timelineGameAspectValues.size(); ++i)
        _timelineGameAspectValues[i] = values.at(i);
}

// Shares out 100 percent among gameplay, visuals, narrative and polish by weighted effects. One
// feature with time plus money of 1000 weighs about 63.1; effects of 2, 1, 0 and -1 give raw
// values 126, 63, 0 and 0, and so shares of 66, 33, 0 and 0.
std::array<std::int32_t, 4> ProductionStageController::ProductionFeaturesEffect(
    const std::vector<const GameFeature*>& features)
{
    std::array<std::int64_t, 4> raw {};
    for (const GameFeature* feature : features) {
        // The exponent below one damps size: a feature that costs 100 times as much weighs only
        // about 16 times as much.
        const float weight = std::pow(static_cast<float>(feature->timeRequired + feature->moneyRequired), 0.6f);
        const std::array<std::int32_t, 4> effects { feature->gameplayEffect, feature->visualsEffect,
            feature->narrativeEffect, feature->polishEffect };
        // A feature that takes from an aspect adds nothing to it rather than pushing the others past 100 %.
        for (std::size_t a = 0; a < 4; ++a)
            raw[a] += Conversions::Truncate(weight * static_cast<float>(std::max(0, effects[a])));
    }
    const std::int64_t sum = raw[0] + raw[1] + raw[2] + raw[3];
    std::array<std::int32_t, 4> shares {};
    // No positive effect at all leaves four zeros and avoids a division by zero.
    if (sum == 0)
        return shares;
    // Integer division rounds down, so the shares can add up to a little less than 100;
    // multiplying first keeps the precision.
    for (std::size_t a = 0; a < 4; ++a)
        shares[a] = Conversions::Narrow(100 * raw[a] / sum);
    return shares;
}

bool ProductionStageController::TimelineConfirmButtonClick()
{
    // A block still in the grid or in the hand holds the production back, and nothing changes.
    if (_page != Page::Timeline || !_timeline.AllPlaced())
        return false;
    GameProject& project = CurrentProject();
    // Payment comes before the project is touched: if the money is refused, the project stays
    // unwritten and the timeline page stays open.
    if (!FinancesController::RemoveMoney(_moneyRequired, FinancesController::ExpenseType::Development, true))
        return false;
    project.game.expenses += _moneyRequired;
    project.game.profit -= _moneyRequired;
    // The list is replaced, not extended, and follows the order of selection rather than the order
    // on the strip.
    project.game.mechanicsAndFeatures.clear();
    for (const GameFeature* feature : _selectedFeatures)
        project.game.mechanicsAndFeatures.push_back(feature->key);
    project.timelineEffects.assign(_timelineGameAspectValues.begin(), _timelineGameAspectValues.end());
    const float speed
        = GameBalanceAlgorithms::GetEmployeesDevelopmentTimeDecrease(CurrentStudio(), false, false, false);
    // At least one day is assumed, which keeps the division below defined.
    const float days = static_cast<float>(std::max(1, _daysRequired));
    // Percent of the stage gained per day: 20 days with a factor of 0.5 give 100 / 20 / 0.5 = 10.
    // A factor of 0 or less is left out, which gives 5.
    project.stageAddProgress = speed > 0 ? 100 / days / speed : 100 / days;
    const std::array<std::int32_t, 4> effects = ProductionFeaturesEffect(_selectedFeatures);
    project.productionFeaturesEffect.assign(effects.begin(), effects.end());

    // Closing the page before saving is unlocked keeps the destructor from unlocking a second
    // time, and clearing the flag lets a later production be queued.
    _page = Page::Closed;
    _queued = false;
    if (UIController::Exists())
        UIController::Instance().CloseOverlayPanel();
    if (DevelopmentController::Exists())
        DevelopmentController::Instance().SwitchStage();
    // Unlocking comes after the switch of stage, so the save it allows holds the paid project in
    // its new stage.
    SavesController::UnlockSave(true);
    // The timeline is done with: its tutorial page and demonstration step aside until the game is finished.
    if (TutorialController::InTutorial() && TutorialController::TutorialPage() == TutorialController::TimelinePage)
        TutorialController::Instance().ClosePage();
    return true;
}

std::string ProductionStageController::Title() const
{
    const GameProject* project = CompanyDataController::Exists() ? CompanyDataController::GetCurrentProject() : nullptr;
    // Without a current project the title is the stage's name alone, so this can be called at any
    // time.
    const std::string title = project ? project->game.title + " | " : std::string();
    return title + LanguageController::GetCapString("production");
}

} // namespace brannoch
