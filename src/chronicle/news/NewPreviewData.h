#pragma once

#include "core/saves/SerializableDictionary.h"

#include <string>

namespace brannoch {

/// How the news app draws the rows of one kind of news: a two-colour gradient or a picture behind the title, and
/// the icon shown when an item brings none of its own.
struct NewPreviewData {
    std::string newType;
    Color gradientColor1;
    Color gradientColor2;
    float gradientAngle = 0;
    bool usePreviewSprite = false;
    std::string previewSpriteKey;
    bool useIcon = false;
    std::string iconKey;
};

} // namespace brannoch
