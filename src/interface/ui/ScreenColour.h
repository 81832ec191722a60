#pragma once

#include "core/data/Color32.h"
#include "core/saves/SerializableDictionary.h"

#include <QColor>

namespace brannoch {

/// A colour of the rules with four channels from 0 to 1 (`Color`, `Rgba`) as Qt Quick draws it.
template <typename Colour> QColor ToQColor(const Colour& colour)
{
    return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
}

/// A colour of four 8-bit channels as Qt Quick draws it.
inline QColor ToQColor(const Color32& colour)
{
    return QColor(colour.r, colour.g, colour.b, colour.a);
}

/// A colour picked on screen as the rules take it, `Color` or `Rgba`.
template <typename Colour = Color> Colour FromQColor(const QColor& colour)
{
    return { static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()), static_cast<float>(colour.blueF()),
        static_cast<float>(colour.alphaF()) };
}

} // namespace brannoch
