#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>

namespace brannoch {

/// The small round badge that says how well two things fit (a theme and a genre, a platform and a genre, two key
/// features) or how much an aspect matters to a genre. A compatibility (0 to 100, 60 neutral) shows in five coloured
/// bands with a frowning, neutral or smiling face and a percentage; an importance shows one to four dots on a blue
/// that deepens with the tier. These are its rules; the screens draw what they decide.
class CompatibilityCircle {
public:
    /// What the circle shows besides its colour.
    enum class Mode : std::int8_t { Icon = 0, Text = 1, IconAndText = 2 };
    /// The face a compatibility shows; none for an importance.
    enum class Face : std::int8_t { None = 0, Negative = 1, Neutral = 2, Positive = 3 };

    static constexpr Color ImportanceColorLow { 0.28F, 0.52F, 0.96F, 1.0F };
    static constexpr Color ImportanceColorHigh { 0.05F, 0.72F, 1.0F, 1.0F };
    /// The alpha, in two hexadecimal digits, of the dots beyond the tier.
    static constexpr const char* InactiveDotAlphaHex = "22";
    /// A pairing that the catalogue does not rate counts as neutral.
    static constexpr int NeutralValue = 60;

    /// What one circle looks like for a value or an importance.
    struct Look {
        /// Red, green and blue of the background; its alpha is the circle's own and stays.
        Color colour;
        Face face = Face::None;
        /// The percentage or the dots (rich text); empty in the mode `Icon`.
        std::string text;
        /// What the bars that the circle drives show, 0 to 1.
        float progress = 0;

        bool operator==(const Look&) const = default;
    };

    static bool ShowsIcon(Mode mode) { return mode != Mode::Text; }
    static bool ShowsText(Mode mode) { return mode != Mode::Icon; }

    /// The band colour of a compatibility value (alpha 1).
    static Color BandColor(int value);
    static Face FaceFor(int value);
    /// The value to the nearest multiple of 5 (halves to even), followed by "%": 62 gives "60%", 63 gives "65%".
    static std::string ValueText(int value);
    static Look ForValue(int value, Mode mode);

    /// Importance tier 1 to 4 of a genre's weight for an aspect.
    static int WeightToTier(int weight);
    /// Tier full dots, then the faint ones that make up four.
    static std::string GetImportanceDotsText(int tier);
    /// The blue between the low and the high importance colour for a tier (alpha 1).
    static Color ImportanceColor(int tier);
    static Look ForImportance(int weight, Mode mode);

    /// Brings an importance kept on the older 0 to 100 scale to the 0 to 60 scale; up to 60 it is unchanged.
    static int NormalizeImportanceWeight(int storedValue);
};

} // namespace brannoch
