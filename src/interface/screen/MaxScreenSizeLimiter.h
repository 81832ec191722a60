#pragma once

namespace brannoch {

/// Keeps a panel from growing beyond a largest width or height on wide or tall screens: past the limit it stays
/// centred and the rest of the canvas is margin.
class MaxScreenSizeLimiter {
public:
    /// Anchors as fractions of the canvas, from the bottom left.
    struct Anchors {
        float minX = 0;
        float minY = 0;
        float maxX = 1;
        float maxY = 1;
    };

    /// The anchors for a canvas of `width` x `height` with the limits (0 or less: no limit), or nothing to do when
    /// the canvas has no size.
    static bool TargetAnchors(float width, float height, float maxWidth, float maxHeight, Anchors& anchors);
    /// Whether `next` differs from `current` enough to be written (a steady layout is left alone).
    static bool Differs(const Anchors& current, const Anchors& next);
};

} // namespace brannoch
