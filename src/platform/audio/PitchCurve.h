#pragma once

namespace brannoch {

/// How a requested pitch becomes a playback speed. The interface asks for pitches up to 30 (a click at 20, sweeps
/// that move between 2 and 20), far past what still sounds like the same sound. Up to `Knee` a pitch plays as
/// asked; above it the curve bends on a logarithmic scale so that `Highest` lands on `Ceiling`. It rises
/// everywhere, so a series of rising or falling pitches still rises or falls, only over a narrower range.
class PitchCurve {
public:
    static constexpr float Knee = 1.5f;
    static constexpr float Highest = 30.0f;
    static constexpr float Ceiling = 4.0f;
    static constexpr float Lowest = 0.05f;

    /// The playback speed for `pitch`; 0 (nothing plays) for a pitch that is not a positive number.
    static float Speed(float pitch);
};

} // namespace brannoch
