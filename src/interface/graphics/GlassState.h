#pragma once

namespace brannoch {

/// One look of a glass button: the curvature and height of its glass body, its colour, the glass image's channels
/// and its scale.
struct GlassState {
    struct Color {
        float r = 1, g = 1, b = 1, a = 1;
    };
    struct Scale {
        float x = 1, y = 1, z = 1;
    };
    /// How far each glass channel may go.
    struct Limits {
        float minOpacity = 0, maxOpacity = 1;
        float minVibrancy = -1, maxVibrancy = 2;
        float minBrightness = -1, maxBrightness = 1;
        float minFlatten = 0, maxFlatten = 1;
    };

    float filletCurvature = 1;
    float elevation = 0;
    Color color;
    float foregroundOpacity = 0.05f;
    float vibrancy = 0.2f;
    float brightness = 0;
    float flatten = 0;
    Scale transform;

    static GlassState DefaultBase();
    static GlassState DefaultHover();
    static GlassState DefaultPressPeak();
    static GlassState DefaultPressHold();

    /// The look between `from` and `to` at progress `t` (limited to 0..1), with every glass channel multiplied by
    /// the click-stacking factor `stack`. Opacity is limited again after the factor; the others are not.
    static GlassState Interpolate(
        const GlassState& from, const GlassState& to, float t, float stack, const Limits& limits);
};

} // namespace brannoch
