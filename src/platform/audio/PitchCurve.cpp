/*
 * Maps a pitch to a playback speed.
 */
#include "platform/audio/PitchCurve.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

float PitchCurve::Speed(float pitch)
{
    if (!std::isfinite(pitch) || pitch <= 0)
        return 0;
    if (pitch <= Knee)
        return std::max(pitch, Lowest);
    // The exponent is about 0.327, so a pitch of 20 plays at roughly 3.5.
    static const float bend = std::log(Ceiling / Knee) / std::log(Highest / Knee);
    return Knee * std::pow(std::min(pitch, Highest) / Knee, bend);
}

} // namespace brannoch
