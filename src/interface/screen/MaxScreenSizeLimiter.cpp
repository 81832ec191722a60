/*
 * Limits each axis on its own, then expresses box and margins as fractions of the canvas.
 */
#include "interface/screen/MaxScreenSizeLimiter.h"

#include <cmath>

namespace brannoch {

namespace {
struct Span {
    float margin;
    float box;
};

Span Limit(float size, float limit)
{
    if (limit > 0 && size > limit)
        return { (size - limit) / 2, limit };
    return { 0, size };
}
} // namespace

bool MaxScreenSizeLimiter::TargetAnchors(float width, float height, float maxWidth, float maxHeight, Anchors& anchors)
{
    // Both sizes are divisors below; on this return `anchors` keeps its old contents.
    if (width <= 0 || height <= 0)
        return false;
    // A width of 2400 limited to 1920 leaves margins of 240, so the anchors run from 0.1 to 0.9.
    const Span x = Limit(width, maxWidth);
    const Span y = Limit(height, maxHeight);
    anchors = { x.margin / width, y.margin / height, (x.box + x.margin) / width, (y.box + y.margin) / height };
    return true;
}

bool MaxScreenSizeLimiter::Differs(const Anchors& current, const Anchors& next)
{
    constexpr float tolerance = 1e-5f;
    return std::fabs(current.minX - next.minX) > tolerance || std::fabs(current.minY - next.minY) > tolerance
        || std::fabs(current.maxX - next.maxX) > tolerance || std::fabs(current.maxY - next.maxY) > tolerance;
}

} // namespace brannoch
