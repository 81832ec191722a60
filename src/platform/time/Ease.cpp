/*
 * Maps linear progress to eased progress, one formula per curve, each running from 0 at t = 0 to 1
 * at t = 1. It does not clamp t, so the caller keeps it in range.
 */
#include "platform/time/Ease.h"

#include <cmath>

namespace brannoch {

float Evaluate(Ease ease, float t, float overshoot)
{
    const float s = overshoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        const float u = t - 1;
        return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f)
            return 8 * t * t * t * t;
        const float u = t - 1;
        return 1 - 8 * u * u * u * u;
    }
    case Ease::InBack:
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        const float u = t - 1;
        // Passes 1 before it settles: at t = 0.5 with s = 1.70158, u is -0.5 and the result is
        // about 1.088.
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
        const float k = s * 1.525f;
        float u = t * 2;
        // Each half has its own formula and both meet at 0.5 when t = 0.5, where u = 1 takes the
        // second one.
        if (u < 1)
            return 0.5f * (u * u * ((k + 1) * u - k));
        u -= 2;
        return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

} // namespace brannoch
