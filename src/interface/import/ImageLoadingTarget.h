#pragma once

#include "core/data/Vector2.h"
#include "platform/images/Picture.h"

namespace brannoch {

/// The player's picture inside the crop dialog: moved by dragging and zoomed by the wheel, pinches or the zoom
/// buttons, with its centre and edges snapping into place near the crop frame. Positions are offsets of the
/// picture's centre from the centre of the visible area, in interface units.
class ImageLoadingTarget {
public:
    static constexpr float CenterSnapThreshold = 15;
    static constexpr float EdgeSnapThreshold = 10;
    static constexpr float MinScale = 0.5f;
    static constexpr float MaxScale = 4;
    /// The zoom one notch of the wheel adds.
    static constexpr float ScrollStep = 0.05f;
    /// How near the zoom must come to the fitting scale to settle on it.
    static constexpr float FitTolerance = 0.05f;
    static constexpr int CropSide = 512;

    /// A rectangle on screen, y growing downwards.
    struct Rect {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    ImageLoadingTarget(float visibleWidth, float visibleHeight);

    /// Sizes the target so that a picture of this size covers a square of the target's smaller side, and resets
    /// the pan and the zoom.
    void SetImage(int pictureWidth, int pictureHeight);
    void Drag(float dx, float dy);
    void Scroll(float amount);
    void ApplyScaleDelta(float step);
    /// The second finger came down `distance` away from the first.
    void BeginPinch(float distance);
    void MovePinch(float distance);

    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    float Scale() const { return _scale; }
    Vector2 Pan() const { return _pan; }
    /// Where the picture shows and at what zoom: the pan and the zoom after snapping.
    Vector2 DisplayedPosition() const { return _displayed; }
    float DisplayedScale() const { return _displayedScale; }

    /// The picture's rectangle on screen for a visible area and the shown position and zoom.
    Rect PictureRect(const Rect& visible, Vector2 position, float scale) const;
    /// The part of `source` under the crop frame as a square picture: each output pixel samples the picture
    /// bilinearly at its point of the frame, and is transparent where the picture does not reach.
    static Picture Crop(const Picture& source, const Rect& frame, const Rect& picture, int side = CropSide);

private:
    void Place();
    void ShowScale();
    float PlaceAxis(float pan, float visible, float size) const;

    Vector2 _visible;
    Vector2 _size;
    float _scale = 1;
    Vector2 _pan;
    Vector2 _displayed;
    float _displayedScale = 1;
    float _pinchDistance = 0;
    float _pinchScale = 1;
};

} // namespace brannoch
