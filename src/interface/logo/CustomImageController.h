#pragma once

#include "core/saves/SerializableDictionary.h"
#include "interface/logo/Vector2Int.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The logo of a game, the player's or a rival's: a square canvas with a coloured background and a stack of
/// picture and word layers, kept as one JSON text in the game record, the data tables and the presets. These are
/// its rules: reading with its defaults, the default logo of a theme and the rewrites for a new theme or title.
class CustomImageController {
public:
    /// Stands for the title of the game that the logo belongs to, so a preset or a sequel can carry its title.
    static constexpr const char* GameTitlePlaceholder = "{{GAME_TITLE}}";
    static constexpr const char* ThemeSpritePrefix = "theme.";
    static constexpr const char* ImageLayer = "image";
    static constexpr const char* TextLayer = "text";
    static constexpr float DefaultSpriteProportion = 0.75f;

    /// The logo as stored; each layer is the JSON text of an image or text layer, keyed by its kind.
    struct SaveData {
        Vector2Int resolution { 1000, 1000 };
        std::string backgroundSpriteKey;
        std::vector<Color> backgroundColors { Color { 1, 1, 1, 0 } };
        int backgroundGradientAngle = 0;
        std::vector<KeyValuePairStringString> imageObjects;

        bool operator==(const SaveData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("resolution", self.resolution);
            field("backgroundSpriteKey", self.backgroundSpriteKey);
            field("backgroundColors", self.backgroundColors);
            field("backgroundGradientAngle", self.backgroundGradientAngle);
            field("imageObjects", self.imageObjects);
        }
    };

    /// The logo to draw, or nothing (logged) when the text is no logo or its canvas has no size: logos come from
    /// editable tables and imported saves, and a broken one must not stop the screen that shows it.
    static std::optional<SaveData> Read(const std::string& logoJson);
    static std::string Write(const SaveData& logo);

    static std::string GetDefaultGameLogo(const std::string& theme);
    /// One picture as a logo: the default shape with a layer `proportion` of the canvas wide and high.
    static std::string SpriteLogo(const std::string& key, float proportion = DefaultSpriteProportion);

    /// Every theme picture of the logo switched to `currentTheme`. The rewrites return their input unchanged when
    /// an argument is empty or the logo cannot be read, so a missing theme or title never damages a stored logo.
    static std::string ApplyThemeToLogoData(const std::string& logoJson, const std::string& currentTheme);
    /// Every text layer reading exactly `gameTitle` turned into the placeholder.
    static std::string ReplaceGameTitleWithPlaceholder(const std::string& logoJson, const std::string& gameTitle);
    /// Every placeholder text layer showing `newGameTitle`.
    static std::string ApplyGameTitlePlaceholderToLogoData(
        const std::string& logoJson, const std::string& newGameTitle);
};

} // namespace brannoch
