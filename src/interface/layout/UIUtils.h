#pragma once

#include "core/saves/SerializableDictionary.h"

namespace brannoch {

/// Helpers that screens of every kind share: keeping a rectangle inside the screen's safe area and the colour of
/// a compatibility value.
class UIUtils {
public:
    struct Vector2 {
        float x = 0;
        float y = 0;
        bool operator==(const Vector2&) const = default;
    };
    /// A rectangle of the screen in pixels: its lower-left corner and its size.
    struct ScreenRect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    /// The reference canvas at interface scale 1.
    static constexpr Vector2 CanvasSize { 1920, 1080 };

    /// Moves the centre-anchored `position` of a `size` rectangle so that it lies inside `safeArea` of a screen
    /// `screenWidth` x `screenHeight` pixels, on a canvas of `canvas` units (1920 x 1080 divided by the interface
    /// scale). A rectangle larger than the safe area keeps its lower-left edge inside.
    static Vector2 ClampRectToSafeArea(Vector2 position, Vector2 size, const ScreenRect& safeArea, float screenWidth,
        float screenHeight, Vector2 canvas);
    /// The same on the canvas of interface scale `scaleFactor`.
    static Vector2 ClampRectToSafeArea(Vector2 position, Vector2 size, const ScreenRect& safeArea, float screenWidth,
        float screenHeight, float scaleFactor);

    /// From orange-red for poor compatibility (20 or less) to green for good (above 80), in five bands.
    static Color GetCompatibilityColor(int compatibility);
};

} // namespace brannoch
