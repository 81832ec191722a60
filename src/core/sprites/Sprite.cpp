/*
 * Tells the picture format from the end of a file name; case matters, so "a.SVG" counts as Png.
 */
#include "core/sprites/Sprite.h"

namespace brannoch {

Sprite::Format Sprite::FormatOf(const std::string& fileName)
{
    constexpr std::string_view svg = ".svg";
    const bool vector
        = fileName.size() >= svg.size() && fileName.compare(fileName.size() - svg.size(), svg.size(), svg) == 0;
    return vector ? Format::Svg : Format::Png;
}

} // namespace brannoch
