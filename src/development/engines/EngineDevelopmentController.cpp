/*
 * Leads the player through the four pages of a new engine, prices the choices and turns them into
 * an engine with a running development process. Open clears everything, then NextButtonClick and
 * BackButtonClick move the page, and the pages share one set of choices. Each change of a choice
 * runs UpdateBottomPanel, which stores the price and days that FinishCreation later charges and
 * schedules. The cost functions look up research, the staff's speed and what earlier engines used,
 * so the same choice can cost less in a later engine.
 */
#include "development/engines/EngineDevelopmentController.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/GameEngine.h"
#include "core/data/GameFeature.h"
#include "core/finances/FinancesController.h"
#include "core/saves/BlankText.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/tutorial/TutorialController.h"
#include "studio/finances/ActionReports.h"
#include "studio/research/OwnEngineOnboardingController.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {
// Both sides must move together: the base price of 25,000 plus 25,000 for technology 0 makes
// 50,000.
static_assert(EngineDevelopmentController::BasePrice + EngineDevelopmentController::GraphicsTechnologiesPrices[0]
        == OwnEngineOnboardingController::MinimumFirstEngineCost,
    "the onboarding tops up to the price of the cheapest engine");
// Graphics ids index the catalogue and the price table alike, so a technology added to the
// catalogue needs its own price entry.
static_assert(
    EngineDevelopmentController::GraphicsTechnologiesPrices.size() == DataManager::GRAPHICS_TECHNOLOGIES.size());

/// Something an earlier engine of the studio had is this many times quicker to build again.
constexpr float UsedDaysDivisor = 3;

/// The studio's development speed: all employees, no post-production, no console.
float StaffSpeed()
{
    return Researches::StaffSpeed();
}

/// Days at the studio's speed, rounded up; a third of them for what an earlier engine had.
std::int32_t SpedUpDays(float days, bool used)
{
    const float speed = StaffSpeed();
    // Written as a negation so that a speed that is not a number is refused as well as zero and
    // below.
    if (!(speed > 0))
        throw std::domain_error("The staff's speed must be above zero");
    float value = days / speed;
    if (used)
        value /= UsedDaysDivisor;
    // Rounding comes last, after both divisions: 10 days at speed 2 make 5, and for a used entry
    // 1.67, which becomes 2.
    return Conversions::Truncate(std::ceil(value));
}

// The key is either a feature's own key or an entry built by QualityEntry.
bool Used(const std::string& key)
{
    return CompanyDataController::CheckEngineFeatureUsed(key);
}

// Takes the index counted from 0, unlike ChainKey: "coding" at index 2, which is level 3, gives
// "coding.2".
std::string QualityEntry(std::string_view quality, std::int32_t index)
{
    return fmt::format("{}.{}", quality, index);
}

// Takes the level counted from 1, as in "engine_coding_level_3".
std::string ChainKey(std::string_view quality, std::int32_t level)
{
    return fmt::format("engine_{}_level_{}", quality, level);
}

/// The catalogue's features of one stage that need an engine's support; an upgrade in the list stands in for the
/// feature it upgrades.
std::vector<const GameFeature*> EngineFeatures(std::vector<const GameFeature*> features, bool upgradesStandIn)
{
    // This runs before the upgrades are gathered, so an upgrade that needs no engine support does
    // not push its base off the list.
    std::erase_if(features, [](const GameFeature* feature) { return !feature->requireEngineSupport; });
    if (!upgradesStandIn)
        return features;
    // The keys are gathered before anything is erased. If B upgrades A and C upgrades B, both A
    // and B go and C alone stays.
    std::vector<std::string> upgraded;
    for (const GameFeature* feature : features)
        if (feature->isUpgrade)
            upgraded.push_back(feature->upgradeKey);
    std::erase_if(features,
        [&](const GameFeature* feature) { return std::ranges::find(upgraded, feature->key) != upgraded.end(); });
    return features;
}
} // namespace

EngineDevelopmentController::EngineDevelopmentController() = default;

EngineDevelopmentController::~EngineDevelopmentController() = default;

// The designer is reset before the signal goes out, so that listeners read the fresh name page and
// not the last visit's choices.
void EngineDevelopmentController::StartEngineCreation()
{
    if (!Exists())
        return;
    Instance().Open();
    Instance().onStarted.emit();
}

// The costs.

std::int64_t EngineDevelopmentController::GetMinimumFirstEngineCost()
{
    return BasePrice + GraphicsTechnologiesPrices[0];
}

// The price grows faster than the money required: four times the money weighs eight times as much.
// For 100 the weight is 1000 / 12, rounded up to 84, so the feature costs 420,000 when new and
// 84,000 when used before.
std::int64_t EngineDevelopmentController::CalculateFeaturePrice(const GameFeature& feature)
{
    const std::int64_t unit = Used(feature.key) ? 1000 : 5000;
    const float weight = std::pow(static_cast<float>(feature.moneyRequired), 1.5f) / 12.0f;
    return unit * Conversions::Truncate(std::ceil(weight));
}

// The square root flattens long features: a time of 30 gives 5.48, so 6 days at speed 1, or 2 if
// used before.
std::int32_t EngineDevelopmentController::CalculateFeatureDays(const GameFeature& feature)
{
    return SpedUpDays(std::sqrt(static_cast<float>(feature.timeRequired)), Used(feature.key));
}

// A used technology costs a fifth, so index 3 falls from 250,000 to 50,000. An index outside the
// table throws.
std::int64_t EngineDevelopmentController::CalculateGraphicsTechnologyPrice(std::size_t index)
{
    const std::int64_t price = GraphicsTechnologiesPrices.at(index);
    return Used(QualityEntry("graphics", static_cast<std::int32_t>(index))) ? price / 5 : price;
}

std::int32_t EngineDevelopmentController::CalculateGraphicsTechnologyDays(std::size_t index)
{
    return SpedUpDays(static_cast<float>(GraphicsTechnologiesDays.at(index)),
        Used(QualityEntry("graphics", static_cast<std::int32_t>(index))));
}

// A quality may be researched as one technology with levels or as a chain with one technology per
// level; the higher of the two counts.
std::int32_t EngineDevelopmentController::GetEngineTechnologyLevelWithFallback(std::string_view qualityKey)
{
    const std::int32_t levelled = Researches::GetTechnologyLevel("engine_" + std::string(qualityKey));
    std::int32_t chained = 1;
    // The chain starts at level 2 and ends at the first gap: with levels 2, 3 and 5 researched it
    // gives 3.
    for (std::int32_t level = 2; Researches::CheckTechnologyResearched(ChainKey(qualityKey, level)); ++level)
        chained = level;
    return std::max({ levelled, chained, 1 });
}

// The technology with levels wins over the chain, and a level found in neither costs nothing. In
// the chain the level is part of the key, so the entry holds a single price.
std::int64_t EngineDevelopmentController::GetEngineTechnologyMoneyForLevel(
    std::string_view qualityKey, std::int32_t level)
{
    const ResearchTechnology* technology = nullptr;
    if (Researches::TryGetTechnology("engine_" + std::string(qualityKey), technology))
        return technology->GetMoneyForLevel(level);
    if (Researches::TryGetTechnology(ChainKey(qualityKey, level), technology))
        return technology->moneyRequired;
    return 0;
}

// Looks the level up in the same order as its money, so that price and days come from the same
// technology.
std::int32_t EngineDevelopmentController::GetEngineTechnologyDaysForLevel(
    std::string_view qualityKey, std::int32_t level)
{
    const ResearchTechnology* technology = nullptr;
    if (Researches::TryGetTechnology("engine_" + std::string(qualityKey), technology))
        return technology->GetDaysForLevel(level);
    if (Researches::TryGetTechnology(ChainKey(qualityKey, level), technology))
        return technology->daysRequired;
    return 0;
}

std::int64_t EngineDevelopmentController::CalculatePrice() const
{
    std::int64_t sum = BasePrice;
    for (const std::int32_t id : _selectedGraphicsTechnologies)
        sum += CalculateGraphicsTechnologyPrice(static_cast<std::size_t>(id));
    for (std::size_t i = 0; i < QualityKeys.size(); ++i) {
        const std::int32_t index = _qualitySettingLevels.at(i);
        // Index 0 is level 1, which is part of the base price.
        if (index == 0)
            continue;
        const std::int64_t money = GetEngineTechnologyMoneyForLevel(QualityKeys[i], index + 1);
        // Half the research money for a new level, a tenth for a used one: with 40,000 that is
        // 20,000 or 4,000.
        sum += Used(QualityEntry(QualityKeys[i], index)) ? money / 10 : money / 2;
    }
    for (const GameFeature* feature : _selectedFeatures)
        sum += CalculateFeaturePrice(*feature);
    // Cut down to whole thousands, never rounded up.
    return sum / 1000 * 1000;
}

std::int32_t EngineDevelopmentController::CalculateDays() const
{
    // The base days are not divided by the staff's speed; the other parts are, and each is rounded
    // up on its own before it is added.
    std::int64_t sum = BaseDays;
    for (const std::int32_t id : _selectedGraphicsTechnologies)
        sum += CalculateGraphicsTechnologyDays(static_cast<std::size_t>(id));
    for (std::size_t i = 0; i < QualityKeys.size(); ++i) {
        const std::int32_t index = _qualitySettingLevels.at(i);
        if (index == 0)
            continue;
        sum += SpedUpDays(static_cast<float>(GetEngineTechnologyDaysForLevel(QualityKeys[i], index + 1)),
            Used(QualityEntry(QualityKeys[i], index)));
    }
    for (const GameFeature* feature : _selectedFeatures)
        sum += CalculateFeatureDays(*feature);
    // Big engines take longer, but less than in proportion.
    const float days = std::pow(static_cast<float>(sum), DaysExponent);
    // A sum of 100 gives 79 days. The lower limit lifts the bare base of 5, which the power cuts
    // to 4, back to 5, and the upper one holds from a sum of about 265 on.
    return std::clamp(Conversions::Truncate(days), MinDays, MaxDays);
}

// The name page.

void EngineDevelopmentController::Open()
{
    _page = Page::Name;
    _name.clear();
    // The latest engine is asked for only when there is one; otherwise the suggestions start from
    // an empty name.
    const bool hasEngine = CompanyDataController::GetEnginesNumber() > 0;
    _suggestions = StringUtility::GetEngineNameSuggestions(
        hasEngine ? std::string_view(CompanyDataController::GetLatestEngine().name) : std::string_view());
    _selectedGraphicsTechnologies.clear();
    _qualitySettingLevels.fill(0);
    _selectedFeatures.clear();
    _shownFeatures.clear();
    // Both stay at zero through the name page, until CreateButtonClick works out the first
    // figures.
    _price = 0;
    _days = 0;
}

// Only fills in the name; CheckName still decides whether it may be used. An id past the
// suggestions throws.
void EngineDevelopmentController::NameSuggestionClick(std::size_t id)
{
    _name = _suggestions.at(id);
}

bool EngineDevelopmentController::CheckName(const std::string& text)
{
    return !BlankText::IsBlank(text) && CompanyDataController::CheckUniqueName(text);
}

bool EngineDevelopmentController::CreateButtonClick()
{
    if (_page != Page::Name || !CheckName())
        return false;
    _page = Page::Graphics;
    // Coming back to the name page and going on again also passes here, so the earlier choices are
    // lost.
    _selectedGraphicsTechnologies.clear();
    _qualitySettingLevels.fill(0);
    _selectedFeatures.clear();
    _shownFeatures.clear();
    // Runs after the reset, so the page starts at 25,000 and 5 days.
    UpdateBottomPanel();
    // The tutorial's page that asks for a first engine gives way to the one about its choices.
    TutorialController::TryMoveNextPage(16);
    return true;
}

// The graphics and quality page.

bool EngineDevelopmentController::GraphicsTechnologyShown(std::size_t index)
{
    if (index >= DataManager::GRAPHICS_TECHNOLOGIES.size())
        return false;
    return index <= 1
        || Researches::CheckTechnologyResearched(
            "graphics_technology_" + std::string(DataManager::GRAPHICS_TECHNOLOGIES[index]));
}

void EngineDevelopmentController::SelectGraphicsTechnology(std::int32_t id)
{
    // Negative ids are refused before the cast, which would turn them into huge indices.
    if (id < 0 || !GraphicsTechnologyShown(static_cast<std::size_t>(id)))
        throw std::out_of_range("That graphics technology is not offered");
    // A second choice of the same id is ignored, so that it is not paid for twice.
    if (!IsGraphicsTechnologySelected(id))
        _selectedGraphicsTechnologies.push_back(id);
    UpdateBottomPanel();
}

void EngineDevelopmentController::DeselectGraphicsTechnology(std::int32_t id)
{
    std::erase(_selectedGraphicsTechnologies, id);
    UpdateBottomPanel();
}

bool EngineDevelopmentController::IsGraphicsTechnologySelected(std::int32_t id) const
{
    return std::ranges::find(_selectedGraphicsTechnologies, id) != _selectedGraphicsTechnologies.end();
}

std::int32_t EngineDevelopmentController::QualityTop(std::size_t id)
{
    // Turns a level into an index: level 4 gives 3, and level 1 gives 0.
    return std::max(GetEngineTechnologyLevelWithFallback(QualityKeys.at(id)) - 1, 0);
}

bool EngineDevelopmentController::ClickQualitySettingButton(std::size_t id, int step)
{
    const std::int32_t current = _qualitySettingLevels.at(id);
    // A step that goes too far lands on the limit. At the top already, a step up changes nothing
    // and the answer is false.
    const std::int32_t next = std::clamp(current + step, 0, QualityTop(id));
    if (next == current)
        return false;
    _qualitySettingLevels.at(id) = next;
    UpdateBottomPanel();
    return true;
}

// The feature pages.

std::vector<const GameFeature*> EngineDevelopmentController::PrototypingList()
{
    return EngineFeatures(DataManager::GetPrototypingFeatures(), true);
}

std::vector<const GameFeature*> EngineDevelopmentController::ProductionList()
{
    return EngineFeatures(DataManager::GetProductionFeatures(), true);
}

void EngineDevelopmentController::SelectFeature(const GameFeature& feature)
{
    // Chosen features are told apart by key, but the list keeps the address, so the feature must
    // stay in place for as long as it is chosen.
    if (!IsFeatureSelected(feature.key))
        _selectedFeatures.push_back(&feature);
    UpdateBottomPanel();
}

void EngineDevelopmentController::DeselectFeature(const GameFeature& feature)
{
    std::erase_if(_selectedFeatures, [&](const GameFeature* chosen) { return chosen->key == feature.key; });
    UpdateBottomPanel();
}

bool EngineDevelopmentController::IsFeatureSelected(const std::string& key) const
{
    return std::ranges::any_of(_selectedFeatures, [&](const GameFeature* chosen) { return chosen->key == key; });
}

// Adds to what is already chosen, so the choices made on the other feature page stay.
void EngineDevelopmentController::SelectAllButtonClick()
{
    for (const GameFeature* feature : _shownFeatures)
        if (!IsFeatureSelected(feature->key))
            SelectFeature(*feature);
}

// Has to follow every change of a choice, because FinishCreation uses the stored figures without
// working them out again. A change in the staff's speed shows only after the next call.
void EngineDevelopmentController::UpdateBottomPanel()
{
    _price = CalculatePrice();
    _days = CalculateDays();
}

EngineDevelopmentController::NextResult EngineDevelopmentController::NextButtonClick()
{
    // A feature page with nothing to offer is passed by; when none is left, the engine is finished at once. A
    // refused finish leaves the player where they were.
    const auto finish = [this] {
        return FinishCreation() == FinishResult::Created ? NextResult::Finished : NextResult::FinishRefused;
    };
    switch (_page) {
    case Page::Name:
        return CreateButtonClick() ? NextResult::Moved : NextResult::Refused;
    case Page::Graphics: {
        // An engine needs at least one graphics technology; quality levels and features may stay
        // as they are.
        if (_selectedGraphicsTechnologies.empty())
            return NextResult::Refused;
        std::vector<const GameFeature*> prototyping = PrototypingList();
        if (!prototyping.empty()) {
            _page = Page::PrototypingFeatures;
            _shownFeatures = std::move(prototyping);
            return NextResult::Moved;
        }
        std::vector<const GameFeature*> production = EngineFeatures(DataManager::GetProductionFeatures(), false);
        if (production.empty())
            return finish();
        _page = Page::ProductionFeatures;
        _shownFeatures = std::move(production);
        return NextResult::Moved;
    }
    case Page::PrototypingFeatures: {
        std::vector<const GameFeature*> production = ProductionList();
        if (production.empty())
            return finish();
        _page = Page::ProductionFeatures;
        _shownFeatures = std::move(production);
        return NextResult::Moved;
    }
    case Page::ProductionFeatures:
        return finish();
    }
    return NextResult::Refused;
}

// Steps back past a feature page that has nothing to offer, as the way forward does. Selected
// features are kept; only the shown list is replaced or cleared.
bool EngineDevelopmentController::BackButtonClick()
{
    switch (_page) {
    case Page::Name:
        return false;
    case Page::Graphics:
        _page = Page::Name;
        return true;
    case Page::PrototypingFeatures:
        _page = Page::Graphics;
        _shownFeatures.clear();
        return true;
    case Page::ProductionFeatures: {
        std::vector<const GameFeature*> prototyping = PrototypingList();
        if (prototyping.empty()) {
            _page = Page::Graphics;
            _shownFeatures.clear();
        } else {
            _page = Page::PrototypingFeatures;
            _shownFeatures = std::move(prototyping);
        }
        return true;
    }
    }
    return false;
}

// Everything that can refuse comes first, so a refusal changes nothing. Page and choices are left
// standing after a success too.
EngineDevelopmentController::FinishResult EngineDevelopmentController::FinishCreation()
{
    // Checked again because the name can be set on any page, not just the first.
    if (!CheckName())
        return FinishResult::InvalidName;
    // A balance equal to the price is enough.
    if (FinancesController::Balance() < _price)
        return FinishResult::Unaffordable;

    // An upgrade brings the feature it upgrades, also one the list did not show. A base that the catalogue does not
    // know, or that is already in the list, is passed over: an edited table may name anything, or go in a circle.
    std::vector<const GameFeature*> features = _selectedFeatures;
    // Goes by index because the list grows inside the loop, which would break iterators. Added
    // bases are visited in turn, so a chain of upgrades is followed down to its first feature.
    // Working on a copy leaves the player's selection and the price as they were shown.
    for (std::size_t i = 0; i < features.size(); ++i) {
        if (!features[i]->isUpgrade)
            continue;
        const GameFeature* base = DataManager::GetFeature(features[i]->upgradeKey);
        if (base == nullptr
            || std::ranges::any_of(features, [&](const GameFeature* chosen) { return chosen->key == base->key; }))
            continue;
        features.push_back(base);
    }

    GameEngine engine;
    engine.name = _name;
    // The positions follow QualityKeys, so reordering those keys would mix up the levels here. The
    // stored values are indices, with 0 for level 1.
    engine.codingLevel = _qualitySettingLevels[0];
    engine.graphicsLevel = _qualitySettingLevels[1];
    engine.optimizationLevel = _qualitySettingLevels[2];
    engine.usabilityLevel = _qualitySettingLevels[3];
    engine.graphicsTechnologies = _selectedGraphicsTechnologies;
    for (const GameFeature* feature : features)
        engine.supportedFeatures.push_back(feature->key);
    // The same day count goes to the development process below, so the date and the process agree.
    engine.releaseDate = TimeController::GetDateString(TimeController::GetDateDays() + _days);
    // Copied before the engine is moved away, since its name is not to be relied on afterwards.
    const std::string name = engine.name;
    const std::int64_t price = _price;
    const std::int32_t days = _days;

    CompanyDataController::AddEngine(std::move(engine));
    CompanyDataController::AddDevelopmentProcess(
        name, false, "development", "development_finished", "icon.game_engine", days, true);
    ActionReports::Current().ReportAction("EngineCreation", { name });
    OwnEngineOnboardingController::OnFirstEngineDevelopmentStarted();
    FinancesController::RemoveMoney(price, FinancesController::ExpenseType::Development);
    return FinishResult::Created;
}

} // namespace brannoch
