#pragma once

namespace brannoch {

/// A panel that stretches over its parent along one axis, but no further than a largest size: the surplus goes
/// into its paddings, on the side it does not stick to.
class StretchMaxSize {
public:
    /// Where the panel sticks along the axis: to its start (bottom or left), its centre or its end (top or right).
    enum class Stick { Start, Center, End };

    /// The two paddings after the limit; the panel's offsets are `start` and minus `end`.
    struct Paddings {
        float start;
        float end;
    };

    /// `parentSize` is the parent's size along the axis; `maxSize` 0 or less is no limit.
    static Paddings Apply(float parentSize, float startPadding, float endPadding, float maxSize, Stick stick);
};

} // namespace brannoch
