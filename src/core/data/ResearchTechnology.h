#pragma once

#include "core/conditions/GameCondition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brannoch {

/// A technology of the research tree: what level 1 and each further level cost, and the conditions under which it
/// can be researched. A feature of the same key is unlocked by it.
struct ResearchTechnology {
    std::string key;
    /// "engine" marks the engine technologies.
    std::string categoryKey;
    std::string titleKey;
    std::string iconKey;
    std::int32_t researchPointsRequired = 0;
    std::int64_t moneyRequired = 0;
    std::int32_t daysRequired = 0;
    std::vector<std::string> appearanceConditions;
    bool isMultiLevel = false;
    std::int32_t defaultLevel = 0;
    std::int32_t maxLevel = 1;
    /// The costs of levels 2, 3, ...: entry 0 is level 2.
    std::vector<std::int32_t> researchPointsPerLevel;
    std::vector<std::int64_t> moneyPerLevel;
    std::vector<std::int32_t> daysPerLevel;

    /// The kinds of unmet condition that a technology not yet available may show the player, greyed.
    static const std::vector<std::string>& DisplayableConditionTypes();

    /// Parses the appearance conditions, in order. Throws ConditionFormatError.
    void GenerateConditions();
    /// Whether every condition holds, asking no further after the first that does not. An entry of an unknown
    /// type is logged and makes the technology unavailable.
    bool CheckAvailability() const;
    /// The parsed conditions that do not hold, in order; entries of an unknown type are left out.
    std::vector<const GameCondition*> GetUnmetConditions() const;
    /// Whether the technology may be shown, greyed with what it still lacks, while it is not available.
    bool CheckCanDisplayUnavaialble() const;

    std::int32_t GetMaxLevel() const { return isMultiLevel ? maxLevel : 1; }
    std::int32_t GetResearchPointsForLevel(std::int32_t level) const;
    std::int64_t GetMoneyForLevel(std::int32_t level) const;
    std::int32_t GetDaysForLevel(std::int32_t level) const;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("categoryKey", self.categoryKey);
        field("titleKey", self.titleKey);
        field("iconKey", self.iconKey);
        field("researchPointsRequired", self.researchPointsRequired);
        field("moneyRequired", self.moneyRequired);
        field("daysRequired", self.daysRequired);
        field("appearanceConditions", self.appearanceConditions);
        field("isMultiLevel", self.isMultiLevel);
        field("defaultLevel", self.defaultLevel);
        field("maxLevel", self.maxLevel);
        field("researchPointsPerLevel", self.researchPointsPerLevel);
        field("moneyPerLevel", self.moneyPerLevel);
        field("daysPerLevel", self.daysPerLevel);
    }

private:
    std::vector<std::shared_ptr<const GameCondition>> _conditions;
};

} // namespace brannoch
