#pragma once

#include <cstdint>

namespace brannoch {

/// A colour of four 8-bit channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

} // namespace brannoch
