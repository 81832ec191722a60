/*
 * Turns whole-number scores into the colour, face, rich text and bar fill of a badge.
 * Compatibility values go through separate limits for colour and face, while an importance weight
 * is first cut to a tier that decides everything else. No state is kept between calls, so a result
 * depends on the arguments alone.
 */
#include "development/compatibility/CompatibilityCircle.h"

#include "core/balance/Conversions.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {

constexpr const char* Dot = "\u2022";
constexpr int DotCount = 4;

std::string Dots(int count)
{
    std::string dots;
    for (int i = 0; i < count; ++i)
        dots += Dot;
    return dots;
}

} // namespace

Color CompatibilityCircle::BandColor(int value)
{
    if (value <= 20)
        return { 1.0F, 0.2F, 0.0F, 1.0F };
    if (value <= 40)
        return { 1.0F, 0.6F, 0.0F, 1.0F };
    if (value <= 60)
        return { 1.0F, 0.9F, 0.0F, 1.0F };
    if (value <= 80)
        return { 0.6F, 0.9F, 0.4F, 1.0F };
    return { 0.2F, 0.8F, 0.2F, 1.0F };
}

CompatibilityCircle::Face CompatibilityCircle::FaceFor(int value)
{
    // These limits do not line up with the colour bands: 35 is orange and 63 is light green, yet
    // both get the neutral face.
    if (value < 31)
        return Face::Negative;
    if (value <= 65)
        return Face::Neutral;
    return Face::Positive;
}

std::string CompatibilityCircle::ValueText(int value)
{
    return fmt::format("{}%", Conversions::RoundHalfToEven(static_cast<double>(value) / 5.0) * 5);
}

CompatibilityCircle::Look CompatibilityCircle::ForValue(int value, Mode mode)
{
    Look look;
    look.colour = BandColor(value);
    look.face = ShowsIcon(mode) ? FaceFor(value) : Face::None;
    if (ShowsText(mode))
        look.text = ValueText(value);
    // The bar takes the unrounded value, so 62 fills 0.62 beside the text "60%".
    look.progress = static_cast<float>(value) / 100.0F;
    return look;
}

int CompatibilityCircle::WeightToTier(int weight)
{
    if (weight <= 15)
        return 1;
    if (weight <= 25)
        return 2;
    if (weight <= 40)
        return 3;
    return 4;
}

std::string CompatibilityCircle::GetImportanceDotsText(int tier)
{
    // With no faint dots left the alpha tag is dropped; tier 1 gives one full dot, the tag, then
    // three faint ones.
    if (tier >= DotCount)
        return Dots(DotCount);
    const int full = std::max(tier, 0);
    return Dots(full) + fmt::format("<alpha=#{}>", InactiveDotAlphaHex) + Dots(DotCount - full);
}

Color CompatibilityCircle::ImportanceColor(int tier)
{
    const float t = std::clamp(static_cast<float>(tier - 1) / 3.0F, 0.0F, 1.0F);
    const auto mix = [t](float low, float high) { return low + (high - low) * t; };
    return { mix(ImportanceColorLow.r, ImportanceColorHigh.r), mix(ImportanceColorLow.g, ImportanceColorHigh.g),
        mix(ImportanceColorLow.b, ImportanceColorHigh.b), 1.0F };
}

CompatibilityCircle::Look CompatibilityCircle::ForImportance(int weight, Mode mode)
{
    const int tier = WeightToTier(weight);
    Look look;
    look.colour = ImportanceColor(tier);
    if (ShowsText(mode))
        look.text = GetImportanceDotsText(tier);
    look.progress = static_cast<float>(tier) * 0.25F;
    return look;
}

int CompatibilityCircle::NormalizeImportanceWeight(int storedValue)
{
    if (storedValue <= 60)
        return storedValue;
    // 100 gives about 59.99 and so 60. Stored values up to 100 end at 60 or below, so a second
    // pass leaves them alone.
    return Conversions::RoundHalfToEven(static_cast<double>(static_cast<float>(storedValue) / 1.667F));
}

} // namespace brannoch
