#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A key concept of a game, chosen in pre-production, with its fit to genres and to the other key concepts.
struct GameKeyFeature {
    std::string key;
    std::string titleKey;
    std::string iconKey;
    std::int32_t gameplayEffect = 0;
    std::int32_t visualsEffect = 0;
    std::int32_t narrativeEffect = 0;
    std::int32_t polishEffect = 0;
    IntDictionary keyFeaturesCompatibility;
    IntDictionary genresCompatibility;

    bool operator==(const GameKeyFeature&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("titleKey", self.titleKey);
        field("iconKey", self.iconKey);
        field("gameplayEffect", self.gameplayEffect);
        field("visualsEffect", self.visualsEffect);
        field("narrativeEffect", self.narrativeEffect);
        field("polishEffect", self.polishEffect);
        field("keyFeaturesCompatibility", self.keyFeaturesCompatibility);
        field("genresCompatibility", self.genresCompatibility);
    }
};

} // namespace brannoch
