/*
 * Defines a levelled feature as plain data: two texts to identify and title it, and eight
 * percentages that apply per level. The number of levels bought is not part of the record, so one
 * catalogue row can serve many games.
 */
#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A feature bought in levels during production; each level adds its percentages (5 means 5 %).
struct GameIncrementalFeature {
    std::string key;
    std::string titleKey;
    // A percentage, not a factor: 2.5 stands for 2.5 %, which is 0.025 in a multiplication. The
    // default 0 means that a level adds nothing.
    float technologyPointsIncreasePerLevel = 0;
    float designPointsIncreasePerLevel = 0;
    // Time and cost also grow with a positive value, so here a higher number is a price to pay
    // rather than a gain.
    float developmentTimeIncreasePerLevel = 0;
    float developmentCostIncreasePerLevel = 0;
    float gameplayIncreasePerLevel = 0;
    float visualsIncreasePerLevel = 0;
    float narrativeIncreasePerLevel = 0;
    float polishIncreasePerLevel = 0;

    bool operator==(const GameIncrementalFeature&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("titleKey", self.titleKey);
        field("technologyPointsIncreasePerLevel", self.technologyPointsIncreasePerLevel);
        field("designPointsIncreasePerLevel", self.designPointsIncreasePerLevel);
        field("developmentTimeIncreasePerLevel", self.developmentTimeIncreasePerLevel);
        field("developmentCostIncreasePerLevel", self.developmentCostIncreasePerLevel);
        field("gameplayIncreasePerLevel", self.gameplayIncreasePerLevel);
        field("visualsIncreasePerLevel", self.visualsIncreasePerLevel);
        field("narrativeIncreasePerLevel", self.narrativeIncreasePerLevel);
        field("polishIncreasePerLevel", self.polishIncreasePerLevel);
    }
};

} // namespace brannoch
