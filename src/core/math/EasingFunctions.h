#pragma once

namespace brannoch {

/// The two curves by which counting numbers and value bars move.
class EasingFunctions {
public:
    enum class Ease { Linear = 0, InOutQuad = 1 };

    static float GetEasedValue(Ease ease, float t) { return ease == Ease::InOutQuad ? InOutQuad(t) : Linear(t); }
    static float Linear(float t) { return t; }
    static float InOutQuad(float t)
    {
        if (t < 0.5f)
            return 2 * t * t;
        const float rest = 2 - 2 * t;
        return 1 - rest * rest / 2;
    }
};

} // namespace brannoch
