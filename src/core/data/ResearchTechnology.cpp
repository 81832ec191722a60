/*
 * Turns a technology's condition texts into parsed conditions and answers from them whether it is
 * available or may at least be shown greyed. GenerateConditions has to run first: until then the
 * condition list is empty, and CheckAvailability returns true for an empty list. The cost getters
 * don't use the conditions and share one lookup.
 */
#include "core/data/ResearchTechnology.h"

#include "core/conditions/GameProgress.h"
#include "core/data/DataManager.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace brannoch {

namespace {
/// The cost of a level: from the per-level list for the levels it covers, else the level-1 value.
template <typename Cost>
Cost CostForLevel(
    const ResearchTechnology& technology, std::int32_t level, Cost first, const std::vector<Cost>& perLevel)
{
    // With a first cost of 100 and the list {200, 300}, level 2 gives 200, level 3 gives 300, and
    // level 4, which would need three entries, falls back to 100. The level > 1 test must come
    // first, as level 1 would otherwise index entry -1.
    if (technology.isMultiLevel && level > 1 && perLevel.size() >= static_cast<std::size_t>(level - 1))
        return perLevel.at(static_cast<std::size_t>(level - 2));
    return first;
}
} // namespace

const std::vector<std::string>& ResearchTechnology::DisplayableConditionTypes()
{
    static const std::vector<std::string> types { "game_days_passed", "character_level", "games_developed",
        "employees_number", "date_passed" };
    return types;
}

void ResearchTechnology::GenerateConditions()
{
    // Built aside and moved in at the end, so a text that throws while being parsed leaves the
    // earlier conditions in place.
    std::vector<std::shared_ptr<const GameCondition>> conditions;
    conditions.reserve(appearanceConditions.size());
    for (const std::string& text : appearanceConditions)
        conditions.push_back(GameCondition::Parse(text));
    _conditions = std::move(conditions);
}

bool ResearchTechnology::CheckAvailability() const
{
    for (const auto& condition : _conditions) {
        if (!condition) {
            Log::Error("Condition is null: " + key);
            return false;
        }
        if (!condition->IsMet())
            return false;
    }
    return true;
}

std::vector<const GameCondition*> ResearchTechnology::GetUnmetConditions() const
{
    // The pointers are borrowed from _conditions and may dangle once GenerateConditions runs again
    // or the technology is destroyed.
    std::vector<const GameCondition*> unmet;
    for (const auto& condition : _conditions) {
        if (condition && !condition->IsMet())
            unmet.push_back(condition.get());
    }
    return unmet;
}

bool ResearchTechnology::CheckCanDisplayUnavaialble() const
{
    if (categoryKey == "engine")
        return false;
    // An entry that could not be parsed is a need the player can never see met.
    if (std::any_of(_conditions.begin(), _conditions.end(), [](const auto& condition) { return !condition; }))
        return false;
    const std::vector<const GameCondition*> unmet = GetUnmetConditions();
    // At most two needs may be open; with three the technology stays hidden, whatever their kinds.
    if (unmet.size() > 2)
        return false;
    const auto& displayable = DisplayableConditionTypes();
    return std::all_of(unmet.begin(), unmet.end(), [&displayable](const GameCondition* condition) {
        if (std::find(displayable.begin(), displayable.end(), condition->Type()) != displayable.end())
            return true;
        if (condition->Type() != "feature_level")
            return false;
        // A feature_level need may be shown only when the player already has the feature, by
        // default or by research, so that just its level is lacking. An unknown feature has a null
        // record and then counts only if researched.
        const std::string& feature = condition->Values().at(0);
        const GameFeature* record = DataManager::GetFeature(feature);
        return (record && record->unlockedByDefault) || GameProgress::Current().IsTechnologyResearched(feature);
    });
}

std::int32_t ResearchTechnology::GetResearchPointsForLevel(std::int32_t level) const
{
    return CostForLevel(*this, level, researchPointsRequired, researchPointsPerLevel);
}

std::int64_t ResearchTechnology::GetMoneyForLevel(std::int32_t level) const
{
    return CostForLevel(*this, level, moneyRequired, moneyPerLevel);
}

std::int32_t ResearchTechnology::GetDaysForLevel(std::int32_t level) const
{
    return CostForLevel(*this, level, daysRequired, daysPerLevel);
}

} // namespace brannoch
