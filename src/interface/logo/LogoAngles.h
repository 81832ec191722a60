#pragma once

namespace brannoch {

/// How the logo editor's angle sliders (0 to 1) stand for angles in whole degrees. A slider shows the angle
/// a = trunc(v x 360) - 180; the rotation slider shows a layer's turn clockwise, while the layer stores it
/// counter-clockwise.
class LogoAngles {
public:
    /// A real toward zero as a whole number of logo units or degrees; throws std::out_of_range when it has none.
    static int Trunc(double value);
    /// The angle a slider at `value` stands for, -180 to 180.
    static int SliderAngle(float value);
    /// Where a slider stands for `angle`.
    static float SliderValue(int angle);
    /// The clockwise angle the rotation slider shows for a layer turned `rotation` degrees counter-clockwise,
    /// -180 to 179.
    static int RotationSliderAngle(int rotation);
    /// The layer's rotation for a rotation slider angle.
    static int RotationOf(int sliderAngle) { return -sliderAngle; }
};

} // namespace brannoch
