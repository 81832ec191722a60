#pragma once

#include "interface/animation/AnimatedElement.h"

namespace brannoch {

/// The straight way from `a` to `b` at `t` (0 at `a`, 1 at `b`), component by component.
inline float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

inline Vec2 Lerp(Vec2 a, Vec2 b, float t)
{
    return { Lerp(a.x, b.x, t), Lerp(a.y, b.y, t) };
}

inline Vec3 Lerp(Vec3 a, Vec3 b, float t)
{
    return { Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t) };
}

inline Rgba Lerp(Rgba a, Rgba b, float t)
{
    return { Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t) };
}

} // namespace brannoch
