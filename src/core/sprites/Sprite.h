#pragma once

#include <memory>
#include <string>

namespace brannoch {

/// A picture as the game keeps it: the encoded bytes of a PNG or an SVG file. The screen that shows it decodes it
/// at the size it needs, so vector pictures stay sharp at every interface scale.
struct Sprite {
    enum class Format { Png, Svg };

    Format format = Format::Png;
    std::string bytes;

    /// The format a file name stands for: ".svg" is vector, anything else is read as a bitmap.
    static Format FormatOf(const std::string& fileName);
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace brannoch
