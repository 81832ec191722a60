#pragma once

#include "core/saves/SerializableDictionary.h"
#include "interface/logo/Vector2Int.h"

#include <string>
#include <vector>

namespace brannoch {

/// A line of words on a logo, most often the game's title, in one of the player's fonts.
class CustomImageText {
public:
    enum class Alignment { Centre = 0, Left = 1, Right = 2 };

    /// The layer as the logo stores it, in the text of its "text" entry.
    struct SaveData {
        Vector2Int position;
        Vector2Int scale { 600, 200 };
        int rotation = 0;
        std::vector<Color> colors { Color { 1, 1, 1, 1 } };
        int gradientAngle = 0;
        std::string text;
        int font = 0; // position in the player's font list
        std::vector<bool> style { false, false }; // bold, italic
        int alignment = 0;

        bool operator==(const SaveData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("position", self.position);
            field("scale", self.scale);
            field("rotation", self.rotation);
            field("colors", self.colors);
            field("gradientAngle", self.gradientAngle);
            field("text", self.text);
            field("font", self.font);
            field("style", self.style);
            field("alignment", self.alignment);
        }
    };

    /// Reads the layer's text; throws RecordError when it is not a layer.
    void Set(const std::string& json);
    std::string Get() const;
    void SetText(const std::string& text) { data.text = text; }
    void SetFont(int font) { data.font = font; }

    /// The font to draw with: the stored one, or the default font when a table or an imported save names a
    /// position that is not in the list.
    int FontIndex() const;
    /// A style list shorter than two draws the normal style.
    bool Bold() const;
    bool Italic() const;
    /// Any value other than left or right draws centred.
    Alignment DrawnAlignment() const;

    SaveData data;
};

} // namespace brannoch
