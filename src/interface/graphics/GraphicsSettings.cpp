/*
 * Holds the preset table and translates both ways between an index and a set of values.
 * Out-of-range numbers are limited on use, not in the fields.
 */
#include "interface/graphics/GraphicsSettings.h"

#include <algorithm>
#include <array>

namespace brannoch {

namespace {
// Rows must follow the order Low, Medium, High, since a row's position is its preset index.
constexpr std::array<GraphicsSettings, 3> presets { {
    { GraphicsSettings::BlurPerformance, GraphicsSettings::RefractionOn, false, 2, 20, true },
    { GraphicsSettings::BlurPerformance, GraphicsSettings::RefractionChromatic, true, 1, 60, true },
    { GraphicsSettings::BlurBalanced, GraphicsSettings::RefractionChromatic, true, 0, 120, true },
} };
} // namespace

std::optional<GraphicsSettings> GraphicsSettings::Preset(int index)
{
    if (index < Low || index > High)
        return std::nullopt;
    return presets.at(static_cast<std::size_t>(index));
}

int GraphicsSettings::PresetIndex() const
{
    // All six fields must match: the medium preset with its rate changed from 60 to 90 is Custom.
    const auto found = std::find(presets.begin(), presets.end(), *this);
    return found == presets.end() ? Custom : static_cast<int>(found - presets.begin());
}

int GraphicsSettings::AppliedDownsample() const
{
    return std::clamp(downsample, 0, 3);
}

int GraphicsSettings::AppliedBlurUpdateRate() const
{
    // A stored 10 applies as 20, and 240 as 144.
    return std::clamp(blurUpdateRate, 20, 144);
}

} // namespace brannoch
