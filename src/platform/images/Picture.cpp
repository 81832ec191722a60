/*
 * Gives checked access to pixels in one row-by-row array and creates blank pictures; both `Pixel`
 * forms share the same bounds check.
 */
#include "platform/images/Picture.h"

#include <stdexcept>
#include <string>

namespace brannoch {

namespace {
std::size_t Offset(const Picture& picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        throw std::out_of_range("No pixel at " + std::to_string(x) + ", " + std::to_string(y));
    // Widened before multiplying, so large pictures do not overflow int. In a picture 10 wide,
    // pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
    const std::size_t offset
        = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4;
    // The fields are public, so `rgba` may be shorter than the size promises.
    if (offset + 4 > picture.rgba.size())
        throw std::out_of_range("The picture holds fewer pixels than its size");
    return offset;
}
} // namespace

const std::uint8_t* Picture::Pixel(int x, int y) const
{
    return rgba.data() + Offset(*this, x, y);
}

std::uint8_t* Picture::Pixel(int x, int y)
{
    return rgba.data() + Offset(*this, x, y);
}

Picture Picture::Blank(int width, int height)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("A picture cannot have a negative size");
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return picture;
}

} // namespace brannoch
