#pragma once

#include "interface/animation/AnimatedElement.h"

#include <QColor>

namespace brannoch {

/// A colour of a screen's settings as the rules take it.
inline Rgba ToRgba(const QColor& color)
{
    return { static_cast<float>(color.redF()), static_cast<float>(color.greenF()), static_cast<float>(color.blueF()),
        static_cast<float>(color.alphaF()) };
}

} // namespace brannoch
