/*
 * Turns pointer gestures into changes of one layer's record, picture or text as isSprite says.
 * Move, Resize and Rotate each add the movement to _drag and work out the result afresh from the
 * values Start captured, so truncation does not build up. They use _drag.x and _drag.y with
 * different meanings, so each gesture needs its own BeginDrag and EndDrag.
 */
#include "interface/logo/CustomImageObjectEditor.h"

#include "interface/logo/CustomImageController.h"
#include "interface/logo/LogoAngles.h"

#include <cmath>
#include <numbers>

namespace brannoch {

void CustomImageObjectEditor::Set(const std::string& json)
{
    if (isSprite)
        imageSprite.Set(json);
    else
        imageText.Set(json);
}

KeyValuePairStringString CustomImageObjectEditor::Get() const
{
    if (isSprite)
        return { CustomImageController::ImageLayer, imageSprite.Get() };
    return { CustomImageController::TextLayer, imageText.Get() };
}

CustomImageObjectEditor::Tap CustomImageObjectEditor::TapBody()
{
    if (!selected) {
        Select();
        return Tap::Selected;
    }
    if (!canBeDisabled)
        return Tap::Kept;
    Deselect();
    return Tap::Deselected;
}

void CustomImageObjectEditor::Start()
{
    _drag = { true, Position(), Scale(), Rotation(), 0, 0 };
}

void CustomImageObjectEditor::BeginDrag()
{
    canBeDisabled = false;
    Start();
}

void CustomImageObjectEditor::EndDrag()
{
    // Still false after the drag, so the tap from its release gives Tap::Kept.
    canBeDisabled = false;
    _drag.active = false;
}

CustomImageObjectEditor::Snap CustomImageObjectEditor::Move(float dx, float dy, bool alignX, bool alignY)
{
    Snap snap;
    if (!selected)
        return snap;
    if (!_drag.active)
        Start();
    _drag.x += dx;
    _drag.y += dy;
    // From position 10, a drag of -8 gives 2, which snaps to 0; at -14 it gives -4 and the layer
    // is free again, since _drag.x keeps the unsnapped distance.
    Vector2Int moved { LogoAngles::Trunc(static_cast<double>(_drag.position.x) + _drag.x),
        LogoAngles::Trunc(static_cast<double>(_drag.position.y) + _drag.y) };
    if (alignX && std::abs(moved.x) <= AlignmentDistance) {
        moved.x = 0;
        snap.vertical = true;
    }
    if (alignY && std::abs(moved.y) <= AlignmentDistance) {
        moved.y = 0;
        snap.horizontal = true;
    }
    Position() = moved;
    return snap;
}

void CustomImageObjectEditor::Resize(Handle handle, float dx, float dy)
{
    if (!_drag.active)
        Start();
    // Into the layer's frame: x along its width, y along its height, both turned with it.
    const double radians = _drag.rotation * std::numbers::pi / 180.0;
    // For a layer turned 90 degrees, a pointer moving up by 10 adds 10 along its width.
    _drag.x += static_cast<float>(dx * std::cos(radians) + dy * std::sin(radians));
    _drag.y += static_cast<float>(-dx * std::sin(radians) + dy * std::cos(radians));
    const double along = _drag.x;
    const double across = _drag.y;
    Vector2Int size = _drag.scale;
    switch (handle) {
    case Handle::Width:
        size.x += LogoAngles::Trunc(along);
        break;
    case Handle::Height:
        size.y += LogoAngles::Trunc(-across);
        break;
    case Handle::Size: {
        // The larger movement leads and the other side follows by the ratio at the drag's start:
        // from 600 by 200, 30 along the width gives 630 by 210. The max avoids division by zero.
        const double ratio = static_cast<double>(size.x) / std::max(size.y, 1);
        if (std::abs(along) > std::abs(across)) {
            size.x += LogoAngles::Trunc(along);
            // A layer of no width has no proportion to keep: its height stays.
            if (ratio != 0)
                size.y += LogoAngles::Trunc(along / ratio);
        } else {
            size.x -= LogoAngles::Trunc(across * ratio);
            size.y -= LogoAngles::Trunc(across);
        }
        break;
    }
    }
    Scale() = size;
}

void CustomImageObjectEditor::Rotate(float dx)
{
    if (!_drag.active)
        Start();
    _drag.x += dx;
    const int angle = LogoAngles::Trunc(_drag.rotation - RotationSensitivity * static_cast<double>(_drag.x));
    // A negative angle has a negative remainder in C++, hence the added 360: rotation 10 after a
    // drag of 100 gives -10, stored as 350.
    Rotation() = ((angle % 360) + 360) % 360;
}

} // namespace brannoch
