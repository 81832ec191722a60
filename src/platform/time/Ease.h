#pragma once

namespace brannoch {

/// The ease curves of interface animations.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

/// The eased value of `t` in [0, 1]. Back curves overshoot by `overshoot` (the customary 1.70158 by default).
float Evaluate(Ease ease, float t, float overshoot = 1.70158f);

} // namespace brannoch
