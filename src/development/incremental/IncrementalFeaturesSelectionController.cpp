/*
 * Lets the player set feature levels, turns them into extra time and money, and writes the result
 * into the current project. Both Start methods go through Open, which builds the rows, and each
 * level change then runs RecalculateValues to refresh the shared totals. In first-step mode the
 * confirm only hands over to a callback, and payment comes later through
 * FinalizeIncrementalWithValues; otherwise the confirm pays itself. Both routes end in Pay, which
 * stores _totals, so a recalculation has to come before it.
 */
#include "development/incremental/IncrementalFeaturesSelectionController.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "development/prototyping/PrototypePayment.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
// Without a Researches instance the level is 0, which leaves every row with a key fixed and no
// feature counted as unlocked.
std::int32_t ResearchLevel(const std::string& key)
{
    return Researches::Exists() ? Researches::GetTechnologyLevel(key) : 0;
}

/// Money toward zero; a sum that has no place in 64 bits is an error.
std::int64_t TruncateMoney(double value)
{
    // The negated comparison also catches NaN, for which any comparison is false. The limit lies
    // just under the largest 64-bit value, because casting a double beyond that range is
    // undefined.
    if (!(std::abs(value) < 9.2e18))
        throw std::out_of_range("The prototype's money has no place in the books");
    return static_cast<std::int64_t>(std::trunc(value));
}
} // namespace

std::string IncrementalFeaturesSelectionController::Row::FeatureKey() const
{
    return feature == nullptr ? std::string() : feature->key;
}

IncrementalFeaturesSelectionController::IncrementalFeaturesSelectionController(DevelopmentServices& services)
    : _services(services)
{ }

IncrementalFeaturesSelectionController::~IncrementalFeaturesSelectionController() = default;

bool IncrementalFeaturesSelectionController::HasAnyIncrementalFeatureUnlocked()
{
    const auto& features = DataManager::GetIncrementalFeatures();
    return std::any_of(
        features.begin(), features.end(), [](const GameIncrementalFeature& f) { return ResearchLevel(f.key) > 1; });
}

void IncrementalFeaturesSelectionController::StartFeaturesSelectionAsFirstStep(
    std::int32_t basePrototypingDays, std::int64_t basePrototypingMoney, std::function<void()> onProceedToPrototyping)
{
    _isFirstStep = true;
    _onProceedToPrototyping = std::move(onProceedToPrototyping);
    // Only the callback of the mode being opened is kept, so a confirm cannot run one left from an
    // earlier opening.
    _onConfirmAction = nullptr;
    Open(basePrototypingDays, basePrototypingMoney);
}

void IncrementalFeaturesSelectionController::StartFeaturesSelection(
    std::int32_t startTime, std::int64_t startMoney, std::function<void()> onConfirmAction)
{
    _isFirstStep = false;
    _onConfirmAction = std::move(onConfirmAction);
    _onProceedToPrototyping = nullptr;
    Open(startTime, startMoney);
}

void IncrementalFeaturesSelectionController::Open(std::int32_t startTime, std::int64_t startMoney)
{
    _startTime = startTime;
    _startMoney = startMoney;
    _rows.clear();
    for (const GameIncrementalFeature& feature : DataManager::GetIncrementalFeatures()) {
        Row row;
        // The row keeps the address of the catalogue entry, not a copy, so it is valid only while
        // that entry stays in place.
        row.feature = &feature;
        row.maxLevel = feature.key.empty() ? 1 : ResearchLevel(feature.key);
        _rows.push_back(row);
    }
    _totals = {};
    RecalculateValues();
    _shown = true;
}

void IncrementalFeaturesSelectionController::ShowAgain()
{
    // The confirm cleared this flag but kept _onProceedToPrototyping, so setting it again makes
    // the next confirm run the same callback. Rows and start values are not rebuilt.
    _isFirstStep = true;
    _shown = true;
}

bool IncrementalFeaturesSelectionController::OnSliderValueChanged(std::size_t row, float value)
{
    Row& target = _rows.at(row);
    if (!target.Movable())
        return false;
    // With a highest level of 5, a value of 2.5 becomes 2, 3.5 becomes 4 and 7 is held at 5. The
    // Movable check above ensures that the lower bound does not exceed the upper one.
    const std::int32_t level = std::clamp(Conversions::RoundHalfToEven(value), target.MinLevel(), target.maxLevel);
    if (level == target.currentLevel)
        return false;
    target.currentLevel = level;
    RecalculateValues();
    return true;
}

bool IncrementalFeaturesSelectionController::StepLevel(std::size_t row, int direction)
{
    const Row& target = _rows.at(row);
    if (!target.Movable())
        return false;
    if (direction < 0 && target.currentLevel <= target.MinLevel())
        return false;
    if (direction > 0 && target.currentLevel >= target.maxLevel)
        return false;
    // Only the sign of the direction counts: any negative value is one step down, anything else
    // one step up.
    return OnSliderValueChanged(row, static_cast<float>(target.currentLevel + (direction < 0 ? -1 : 1)));
}

IncrementalFeaturesSelectionController::Totals IncrementalFeaturesSelectionController::Sum(const std::vector<Row>& rows)
{
    Totals totals;
    for (const Row& row : rows) {
        const GameIncrementalFeature* feature = nullptr;
        if (row.feature == nullptr || !DataManager::TryGetIncrementalFeature(row.feature->key, feature))
            continue;
        // Level 1 is the free base, so level 3 of a feature with 5 percent cost per level adds 10
        // percent.
        const auto k = static_cast<float>(row.currentLevel - 1);
        if (!(k > 0))
            continue;
        totals.technology += feature->technologyPointsIncreasePerLevel * k;
        totals.design += feature->designPointsIncreasePerLevel * k;
        totals.time += feature->developmentTimeIncreasePerLevel * k;
        totals.cost += feature->developmentCostIncreasePerLevel * k;
        totals.aspects.at(0) += feature->gameplayIncreasePerLevel * k;
        totals.aspects.at(1) += feature->visualsIncreasePerLevel * k;
        totals.aspects.at(2) += feature->narrativeIncreasePerLevel * k;
        totals.aspects.at(3) += feature->polishIncreasePerLevel * k;
    }
    return totals;
}

// Always starts from _startTime and _startMoney, so repeated calls do not compound. 20 days with
// 15 percent more time become 23; 123,456 with 10 percent more cost becomes 135,801 and is then
// cut to full thousands, 135,000.
void IncrementalFeaturesSelectionController::RecalculateValues()
{
    _totals = Sum(_rows);
    // The time is worked out in single precision, the money in double, as the prototype's totals are.
    const float time = static_cast<float>(_startTime) * (1 + _totals.time / 100);
    _newTime = Conversions::RoundHalfToEven(time);
    const double money = static_cast<double>(_startMoney) * (1 + static_cast<double>(_totals.cost) / 100);
    const std::int64_t whole = TruncateMoney(money);
    _newMoney = whole / 1000 * 1000;
}

IncrementalFeaturesSelectionController::Bonuses IncrementalFeaturesSelectionController::GetCalculatedBonuses() const
{
    const Totals totals = Sum(_rows);
    return { totals.technology, totals.design, 1 + totals.time / 100, 1 + totals.cost / 100 };
}

bool IncrementalFeaturesSelectionController::ConfirmButtonClick()
{
    if (_isFirstStep) {
        // Mode and visibility change before the callback runs, so a callback that shows the step
        // again is not undone afterwards.
        _isFirstStep = false;
        _shown = false;
        if (_onProceedToPrototyping)
            _onProceedToPrototyping();
        return true;
    }
    RecalculateValues();
    if (!PrototypePayment::Affordable(_newMoney))
        return false;
    if (_onConfirmAction)
        _onConfirmAction();
    return Pay(_newTime, _newMoney);
}

bool IncrementalFeaturesSelectionController::FinalizeIncrementalWithValues(
    std::int32_t days, std::int64_t money, const std::function<void()>& onComplete)
{
    _startTime = days;
    _startMoney = money;
    // The days and money passed in already contain the increase and are paid as they are; this
    // call is here to refresh the _totals that Pay stores.
    RecalculateValues();
    if (!PrototypePayment::Affordable(money))
        return false;
    Pay(days, money);
    _shown = false;
    if (onComplete)
        onComplete();
    return true;
}

bool IncrementalFeaturesSelectionController::Pay(std::int32_t days, std::int64_t money)
{
    PrototypePayment::Pay(_services, days, money);
    // The pointer is used without a check, so a current project must exist by now.
    GameProject& project = *CompanyDataController::GetCurrentProject();
    // The order is a contract with the readers of this array: post-production takes the cost
    // percentage from index 6 and the time percentage from index 7.
    project.incrementalFeatureEffects = { _totals.design, _totals.technology, _totals.aspects.at(0),
        _totals.aspects.at(1), _totals.aspects.at(2), _totals.aspects.at(3), _totals.cost, _totals.time };
    IntDictionary levels;
    for (const Row& row : _rows)
        levels.Set(row.FeatureKey(), row.currentLevel);
    project.game.incrementalFeatures = std::move(levels);
    return true;
}

} // namespace brannoch
