#pragma once

#include "core/saves/SerializableDictionary.h"

#include <string>

namespace brannoch {

/// A theme a game can be about, with how well it fits each genre and each target audience (0 to 100, 60 neutral).
struct GameTheme {
    std::string key;
    std::string titleKey;
    IntDictionary genresCompatibility;
    IntDictionary targetAudienceCompatibility;

    bool operator==(const GameTheme&) const = default;
    const std::string& ToString() const { return key; }

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("titleKey", self.titleKey);
        field("genresCompatibility", self.genresCompatibility);
        field("targetAudienceCompatibility", self.targetAudienceCompatibility);
    }
};

} // namespace brannoch
