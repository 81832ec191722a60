/*
 * Blends a graphic's colours linearly into the tint for one point, by a method chosen from their
 * number.
 */
#include "interface/logo/LogoColouring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brannoch {

namespace {
Color Mix(const Color& from, const Color& to, float t)
{
    return { from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
        from.a + (to.a - from.a) * t };
}
} // namespace

Color LogoColouring::ColourAt(std::span<const Color> colors, int gradientAngle, float x, float y)
{
    if (colors.empty())
        return { 1, 1, 1, 1 };
    if (colors.size() == 1)
        return colors[0];
    if (colors.size() < 4) {
        const float radians = static_cast<float>(gradientAngle) * std::numbers::pi_v<float> / 180.0f;
        // At 0 degrees t equals y and at 90 it equals x. At 45 the corner (1, 1) gives about 1.21,
        // which the clamp holds to 1.
        const float t = std::clamp(0.5f + std::sin(radians) * (x - 0.5f) + std::cos(radians) * (y - 0.5f), 0.0f, 1.0f);
        return Mix(colors[1], colors[0], t);
    }
    const Color left = Mix(colors[0], colors[1], y);
    // Corners run clockwise from bottom-left, so the right edge goes from index 3 up to 2.
    const Color right = Mix(colors[3], colors[2], y);
    return Mix(left, right, x);
}

} // namespace brannoch
