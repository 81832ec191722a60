#include "interface/logo/LogoAngles.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace brannoch {

int LogoAngles::Trunc(double value)
{
    const double whole = std::trunc(value);
    if (!std::isfinite(whole) || whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        throw std::out_of_range("A logo measure does not fit a whole number");
    return static_cast<int>(whole);
}

int LogoAngles::SliderAngle(float value)
{
    return Trunc(value * 360.0f) - 180;
}

float LogoAngles::SliderValue(int angle)
{
    return static_cast<float>(angle) / 360.0f + 0.5f;
}

int LogoAngles::RotationSliderAngle(int rotation)
{
    // The turn reduced into 0..360 first, so any stored whole number shows as one slider place.
    const long long w = -180LL - rotation;
    const long long reduced = ((w % 360) + 360) % 360;
    return static_cast<int>(reduced) - 180;
}

} // namespace brannoch
