/*
 * Defines one row of the feature table as plain data, with its costs, its effects on the four
 * aspects and the flags that decide when it is offered. DataManager holds these rows and finds
 * them by key, and Fields names each member for whatever reads or writes a row.
 */
#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A development feature built into a game in prototyping or production. A feature that is not unlocked by
/// default becomes available once the research technology of the same key is researched.
struct GameFeature {
    // Links the row to other data: the research technology that unlocks it and the pairs in
    // DataManager's compatibility matrix name features by key, so a renamed key has to change
    // there too.
    std::string key;
    std::string categoryKey;
    std::string titleKey;
    std::string iconKey;
    std::int32_t timeRequired = 0;
    std::int32_t moneyRequired = 0;
    IntDictionary genresCompatibility;
    std::int32_t gameplayEffect = 0;
    std::int32_t visualsEffect = 0;
    std::int32_t narrativeEffect = 0;
    std::int32_t polishEffect = 0;
    // The one flag that separates the two phases: false means production, so a feature cannot be
    // marked for both.
    bool isPrototypingFeature = false;
    bool unlockedByDefault = false;
    bool requireEngineSupport = false;
    std::int32_t timelineInputTop = 0;
    std::int32_t timelineInputBottom = 0;
    std::int32_t timelineOutputTop = 0;
    std::int32_t timelineOutputBottom = 0;
    // Not derived from upgradeKey: a row that sets only the key still reads as no upgrade.
    bool isUpgrade = false;
    std::string upgradeKey;

    bool operator==(const GameFeature&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("categoryKey", self.categoryKey);
        field("titleKey", self.titleKey);
        field("iconKey", self.iconKey);
        field("timeRequired", self.timeRequired);
        field("moneyRequired", self.moneyRequired);
        field("genresCompatibility", self.genresCompatibility);
        field("gameplayEffect", self.gameplayEffect);
        field("visualsEffect", self.visualsEffect);
        field("narrativeEffect", self.narrativeEffect);
        field("polishEffect", self.polishEffect);
        field("isPrototypingFeature", self.isPrototypingFeature);
        field("unlockedByDefault", self.unlockedByDefault);
        field("requireEngineSupport", self.requireEngineSupport);
        field("timelineInputTop", self.timelineInputTop);
        field("timelineInputBottom", self.timelineInputBottom);
        field("timelineOutputTop", self.timelineOutputTop);
        field("timelineOutputBottom", self.timelineOutputBottom);
        field("isUpgrade", self.isUpgrade);
        field("upgradeKey", self.upgradeKey);
    }
};

} // namespace brannoch
