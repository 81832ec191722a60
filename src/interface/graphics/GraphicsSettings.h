#pragma once

#include <optional>

namespace brannoch {

/// The six global settings that scale the interface's costly effects (the blur behind glass, its refraction and
/// glint, the moving backgrounds) to what the player's machine can draw.
struct GraphicsSettings {
    static constexpr int BlurPerformance = 0;
    static constexpr int BlurBalanced = 1;
    static constexpr int RefractionOff = 0;
    static constexpr int RefractionOn = 1;
    static constexpr int RefractionChromatic = 2;

    static constexpr int Low = 0;
    static constexpr int Medium = 1;
    static constexpr int High = 2;
    /// A stored combination that matches none of the presets.
    static constexpr int Custom = 3;

    // The defaults are the medium preset.
    int blurMode = BlurPerformance;
    int refraction = RefractionChromatic;
    bool animatedBackgrounds = true;
    int downsample = 1;
    int blurUpdateRate = 60;
    bool edgeGlint = true;

    /// The preset's values, or nothing for an index outside low..high.
    static std::optional<GraphicsSettings> Preset(int index);
    /// Low, medium or high when the values match one of them, else `Custom`.
    int PresetIndex() const;

    /// The blur's downsampling level as applied: stored values are limited to 0..3.
    int AppliedDownsample() const;
    /// The largest number of blur refreshes per second as applied: limited to 20..144.
    int AppliedBlurUpdateRate() const;

    bool operator==(const GraphicsSettings&) const = default;
};

} // namespace brannoch
