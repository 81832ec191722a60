#pragma once

namespace brannoch {

struct GamingPlatform;

/// How a platform's market share moves from one week to the next over its life: a catalogue platform grows towards
/// its start share and then rises or fades with age, a player's console climbs with its rating for a quarter, holds
/// for another and then declines. Each curve takes its random factor as an argument, so that the developers' tools
/// can draw them whole; the market draws the factor.
class PopularityCurves {
public:
    /// The share the platform holds next week, or -1 when it falls below its minimum and leaves the market.
    /// `factor` is drawn in [0.8, 1.2].
    static float Platform(const GamingPlatform& platform, float share, int days, float factor);
    /// The share the console holds next week, or -1 when it is down to 5 % and leaves the market. `rating` is out
    /// of 10 and `factor` is drawn in [0.97, 1.03].
    static float Console(float share, int days, float rating, float factor);
    /// A permanent platform wanders a little around its share, within its minimum and 100.
    static float Permanent(const GamingPlatform& platform, float share, float factor);

    /// The share below which a console leaves the market.
    static constexpr float ConsoleFloor = 5;
};

} // namespace brannoch
