#pragma once

#include "core/saves/SerializableDictionary.h"

#include <string>

namespace brannoch {

/// One look a console can take: a body, a portable console or a gamepad, drawn as up to three stacked sprite
/// layers. The background keeps its own colours; the main layer and, when there is one, the additional layer are
/// white pictures that take the colours the player picks.
struct ConsoleDesign {
    bool hasBackground = false;
    std::string backgroundSpriteKey;
    Color backgroundColor { 1, 1, 1, 1 };
    std::string mainColorSpriteKey;
    Color defaultMainColor { 1, 1, 1, 1 };
    bool hasAdditionalColor = false;
    std::string additionalColorSpriteKey;
    Color defaultAdditionalColor { 50.0f / 255, 50.0f / 255, 50.0f / 255, 1 };

    bool operator==(const ConsoleDesign&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("hasBackground", self.hasBackground);
        field("backgroundSpriteKey", self.backgroundSpriteKey);
        field("backgroundColor", self.backgroundColor);
        field("mainColorSpriteKey", self.mainColorSpriteKey);
        field("defaultMainColor", self.defaultMainColor);
        field("hasAdditionalColor", self.hasAdditionalColor);
        field("additionalColorSpriteKey", self.additionalColorSpriteKey);
        field("defaultAdditionalColor", self.defaultAdditionalColor);
    }
};

} // namespace brannoch
