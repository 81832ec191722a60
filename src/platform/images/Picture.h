#pragma once

#include <cstdint>
#include <vector>

namespace brannoch {

/// A decoded picture: 8-bit RGBA pixels, rows from the top, not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The four channels of the pixel at column `x`, row `y`; throws std::out_of_range outside the picture.
    const std::uint8_t* Pixel(int x, int y) const;
    std::uint8_t* Pixel(int x, int y);
    /// A transparent black picture of the size.
    static Picture Blank(int width, int height);
};

} // namespace brannoch
