/*
 * Supplies the stock looks of a glass button and the blend between two looks. A blend mixes each
 * field linearly, limits the image channels and multiplies the glass channels by the stacking
 * factor; colour and scale stay outside that factor.
 */
#include "interface/graphics/GlassState.h"

#include <algorithm>

namespace brannoch {

namespace {
float Lerp(float a, float b, float t)
{
    return a + t * (b - a);
}

// Colour is not a parameter, so it keeps the struct's opaque white, and the z scale stays 1.
GlassState Look(float fillet, float elevation, float opacity, float vibrancy, float brightness, float flatten,
    float scaleX, float scaleY)
{
    GlassState state;
    state.filletCurvature = fillet;
    state.elevation = elevation;
    state.foregroundOpacity = opacity;
    state.vibrancy = vibrancy;
    state.brightness = brightness;
    state.flatten = flatten;
    state.transform = { scaleX, scaleY, 1 };
    return state;
}
} // namespace

GlassState GlassState::DefaultBase()
{
    return Look(1, 0, 0.05f, 0.2f, 0, 0, 1, 1);
}

GlassState GlassState::DefaultHover()
{
    return Look(1.08f, 0.06f, 0.08f, 0.28f, 0.12f, 0.08f, 1.03f, 0.99f);
}

GlassState GlassState::DefaultPressPeak()
{
    return Look(1.16f, 0.12f, 0.11f, 0.38f, 0.22f, 0.14f, 0.98f, 1.06f);
}

GlassState GlassState::DefaultPressHold()
{
    return Look(1.1f, 0.09f, 0.095f, 0.32f, 0.16f, 0.1f, 0.995f, 1.02f);
}

GlassState GlassState::Interpolate(const GlassState& a, const GlassState& b, float t, float k, const Limits& limits)
{
    // An ease that overshoots is cut here, so a look never passes `b`.
    t = std::clamp(t, 0.0f, 1.0f);
    GlassState look;
    look.transform = { Lerp(a.transform.x, b.transform.x, t), Lerp(a.transform.y, b.transform.y, t),
        Lerp(a.transform.z, b.transform.z, t) };
    look.color = { Lerp(a.color.r, b.color.r, t), Lerp(a.color.g, b.color.g, t), Lerp(a.color.b, b.color.b, t),
        Lerp(a.color.a, b.color.a, t) };
    // Curvature and elevation have no entry in the limits, so the factor scales them freely.
    look.filletCurvature = Lerp(a.filletCurvature, b.filletCurvature, t) * k;
    look.elevation = Lerp(a.elevation, b.elevation, t) * k;
    const float opacity
        = std::clamp(Lerp(a.foregroundOpacity, b.foregroundOpacity, t), limits.minOpacity, limits.maxOpacity) * k;
    // The second limit catches what the factor pushed out: with the default limits, 0.8 at a
    // factor of 1.5 gives 1.2 and is cut to 1.
    look.foregroundOpacity = std::clamp(opacity, limits.minOpacity, limits.maxOpacity);
    // Limited before the factor only, so a stacked press may pass the limit: 1.5 at a factor of
    // 1.5 gives 2.25, above the default maximum of 2.
    look.vibrancy = std::clamp(Lerp(a.vibrancy, b.vibrancy, t), limits.minVibrancy, limits.maxVibrancy) * k;
    look.brightness = std::clamp(Lerp(a.brightness, b.brightness, t), limits.minBrightness, limits.maxBrightness) * k;
    look.flatten = std::clamp(Lerp(a.flatten, b.flatten, t), limits.minFlatten, limits.maxFlatten) * k;
    return look;
}

} // namespace brannoch
