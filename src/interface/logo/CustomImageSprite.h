#pragma once

#include "core/saves/SerializableDictionary.h"
#include "interface/logo/Vector2Int.h"

#include <string>
#include <vector>

namespace brannoch {

/// A picture on a logo: a sprite placed, sized, turned and coloured on the logo's canvas.
class CustomImageSprite {
public:
    /// The layer as the logo stores it, in the text of its "image" entry.
    struct SaveData {
        Vector2Int position; // the centre's offset from the canvas centre, y upwards
        Vector2Int scale { 100, 100 }; // width and height in logo units
        int rotation = 0; // degrees, counter-clockwise
        std::string spriteKey;
        std::vector<Color> colors { Color { 1, 1, 1, 1 } };
        int gradientAngle = 0;

        bool operator==(const SaveData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("position", self.position);
            field("scale", self.scale);
            field("rotation", self.rotation);
            field("spriteKey", self.spriteKey);
            field("colors", self.colors);
            field("gradientAngle", self.gradientAngle);
        }
    };

    /// Reads the layer's text; throws RecordError when it is not a layer.
    void Set(const std::string& json);
    std::string Get() const;
    void SetSprite(const std::string& key) { data.spriteKey = key; }

    SaveData data;
};

} // namespace brannoch
