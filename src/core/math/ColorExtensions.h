#pragma once

#include "core/saves/SerializableDictionary.h"

#include <string>

namespace brannoch {

/// Colours as the rich labels write them.
class ColorExtensions {
public:
    /// "#RRGGBBAA" in upper-case hexadecimal; each channel (0 to 1) is scaled to 255 and rounded, halves to even.
    static std::string ToHex(const Color& color);
};

} // namespace brannoch
