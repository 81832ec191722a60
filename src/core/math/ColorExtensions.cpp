#include "core/math/ColorExtensions.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
unsigned Channel(float value)
{
    // Outside 0 to 1 a channel is held at the nearest end, so the text always has two digits per channel.
    const double scaled = std::nearbyint(static_cast<double>(value * 255.0f));
    return static_cast<unsigned>(std::clamp(std::isnan(scaled) ? 0.0 : scaled, 0.0, 255.0));
}
} // namespace

std::string ColorExtensions::ToHex(const Color& color)
{
    return fmt::format(
        "#{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
}

} // namespace brannoch
