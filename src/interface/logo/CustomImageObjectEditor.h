#pragma once

#include "core/saves/SerializableDictionary.h"
#include "interface/logo/CustomImageSprite.h"
#include "interface/logo/CustomImageText.h"
#include "interface/logo/Vector2Int.h"

#include <string>
#include <vector>

namespace brannoch {

/// One layer on the logo editor's canvas: a picture or a line of words that the player taps to select, drags to
/// move (snapping to the centre lines), resizes with its edge and corner handles and turns with its knob. Every
/// change lands at once in the layer's record, in whole logo units and whole degrees.
class CustomImageObjectEditor {
public:
    enum class Handle { Width, Height, Size };
    enum class Tap { Selected, Deselected, Kept };

    /// Degrees of turn per logo unit of sideways drag on the knob.
    static constexpr float RotationSensitivity = 0.2f;
    /// How near a centre line (in logo units) a dragged layer snaps onto it.
    static constexpr int AlignmentDistance = 3;

    /// Which centre lines a move snapped onto, for the editor to flash them.
    struct Snap {
        bool vertical = false;
        bool horizontal = false;
    };

    explicit CustomImageObjectEditor(bool isSprite)
        : isSprite(isSprite)
    { }

    /// Reads a layer's text into the matching record; throws RecordError when it is not one.
    void Set(const std::string& json);
    /// The layer as the logo stores it: "image" or "text" with the layer's text.
    KeyValuePairStringString Get() const;

    Vector2Int& Position() { return isSprite ? imageSprite.data.position : imageText.data.position; }
    const Vector2Int& Position() const { return isSprite ? imageSprite.data.position : imageText.data.position; }
    Vector2Int& Scale() { return isSprite ? imageSprite.data.scale : imageText.data.scale; }
    const Vector2Int& Scale() const { return isSprite ? imageSprite.data.scale : imageText.data.scale; }
    int& Rotation() { return isSprite ? imageSprite.data.rotation : imageText.data.rotation; }
    int Rotation() const { return isSprite ? imageSprite.data.rotation : imageText.data.rotation; }
    std::vector<Color>& Colors() { return isSprite ? imageSprite.data.colors : imageText.data.colors; }
    const std::vector<Color>& Colors() const { return isSprite ? imageSprite.data.colors : imageText.data.colors; }
    int& GradientAngle() { return isSprite ? imageSprite.data.gradientAngle : imageText.data.gradientAngle; }
    int GradientAngle() const { return isSprite ? imageSprite.data.gradientAngle : imageText.data.gradientAngle; }

    /// A tap on the body: selects a layer that is not selected, deselects a selected one, except right after a
    /// drag, whose release is no tap.
    Tap TapBody();
    void Select() { selected = true; }
    void Deselect() { selected = false; }

    /// A drag of the body or a handle begins; until `ReleaseTapGuard` (a quarter second after its end) a tap does
    /// not deselect.
    void BeginDrag();
    void EndDrag();
    void ReleaseTapGuard() { canBeDisabled = true; }

    /// Moves the layer by a pointer movement in logo units (x right, y up). The drag keeps the pointer's own
    /// place, so a slow drag moves as far as a fast one and a layer leaves a centre line once the pointer is more
    /// than the snapping distance away. Nothing happens while the layer is not selected.
    Snap Move(float dx, float dy, bool alignX, bool alignY);
    /// Resizes by a pointer movement in the canvas's frame, turned into the layer's own rotated frame first.
    void Resize(Handle handle, float dx, float dy);
    /// Turns the layer by a sideways pointer movement: to the right turns it clockwise. The stored rotation is
    /// 0 to 359.
    void Rotate(float dx);

    bool isSprite = true;
    CustomImageSprite imageSprite;
    CustomImageText imageText;
    bool selected = false;
    bool canBeDisabled = true;

private:
    /// The drag so far: where it began and how far the pointer went, so truncation never eats a slow movement.
    struct Drag {
        bool active = false;
        Vector2Int position;
        Vector2Int scale;
        int rotation = 0;
        float x = 0;
        float y = 0;
    };
    void Start();

    Drag _drag;
};

} // namespace brannoch
