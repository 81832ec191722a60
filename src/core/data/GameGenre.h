#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A genre a game can be made in, and how much each of the four aspects weighs for it.
struct GameGenre {
    std::string key;
    std::string titleKey;
    std::string iconKey;
    std::int32_t gameplayImportance = 0;
    std::int32_t visualsImportance = 0;
    std::int32_t narrativeImportance = 0;
    std::int32_t polishImportance = 0;

    bool operator==(const GameGenre&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("titleKey", self.titleKey);
        field("iconKey", self.iconKey);
        field("gameplayImportance", self.gameplayImportance);
        field("visualsImportance", self.visualsImportance);
        field("narrativeImportance", self.narrativeImportance);
        field("polishImportance", self.polishImportance);
    }
};

} // namespace brannoch
