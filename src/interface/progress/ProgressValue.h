#pragma once

namespace brannoch {

/// The fraction a progress bar or ring shows, from 0 to 1, and its eased move to a new fraction. The widget
/// advances its own move each frame; one with no move under way does no work.
///
/// A straight bar treats any value that is not a normal number (zero, subnormal, infinite, not a number) as 0 and
/// moves only for a change of at least half a percent; a ring only limits its values to 0..1 and moves for any
/// change that is not a rounding error.
class ProgressValue {
public:
    enum class Kind { Bar, Ring };
    static constexpr float DefaultTime = 0.25f;
    /// The smallest change a straight bar moves for; a smaller one is set at once.
    static constexpr float BarStep = 0.005f;

    explicit ProgressValue(Kind kind = Kind::Bar)
        : _kind(kind)
    { }

    float Value() const { return _value; }
    bool InTransition() const { return _inAnim; }
    float Target() const { return _targetValue; }

    /// Shows `value` at once and ends a move under way.
    void SetValue(float value);
    /// Moves to `value` over `time` seconds with an in-out quadratic ease, from the value shown now. A change too
    /// small to move for is set at once, and ends a move under way so that it cannot carry the bar elsewhere.
    void ValueTransition(float value, float time = DefaultTime);
    /// Stops a move where it stands.
    void EndAnim() { _inAnim = false; }
    /// Advances a move by `seconds`. False when no move runs any more (nothing to redraw after it).
    bool Advance(float seconds);

    /// A straight bar's reading of a value: 0 for anything that is not a normal number, then limited to 0..1.
    static float NormaliseBar(float value);
    static float Clamp01(float value);

    /// The length of a straight bar's fill along a track of `length`, `thickness` across: the fraction of the
    /// track, but with `keepThickness` never shorter than the thickness, so that a rounded fill stays a circle.
    static float FillLength(float value, float length, float thickness, bool keepThickness);

    /// Where a ring's round cap sits, from the ring's centre (x to the right, y upwards), and the angle of the
    /// cap's colour gradient in degrees. The fill starts at the bottom and runs clockwise.
    struct Cap {
        float x = 0;
        float y = 0;
        float gradientAngle = 0;
    };
    static Cap RingCap(float value, float radius, float width);

private:
    float Normalise(float value) const { return _kind == Kind::Bar ? NormaliseBar(value) : Clamp01(value); }

    Kind _kind;
    float _value = 0;
    bool _inAnim = false;
    float _startValue = 0;
    float _targetValue = 0;
    float _animLength = DefaultTime;
    float _animProgress = 0;
};

} // namespace brannoch
