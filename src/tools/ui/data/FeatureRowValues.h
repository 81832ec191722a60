#pragma once

#include "core/sprites/RuntimeSpritesController.h"
#include "tools/InvariantNumber.h"

#include <QString>
#include <cstdint>
#include <string>

namespace brannoch {

// How the feature and key feature rows of the data editor read and show their values.

/// The image source of a feature's icon: the sprite of its key, the atom while the key is still empty, and nothing
/// when no sprite has that key.
inline QString FeatureIconSource(const std::string& key)
{
    const std::string sprite = key.empty() ? "icon.atom" : key;
    if (!RuntimeSpritesController::LoadSprite(sprite))
        return {};
    return QStringLiteral("image://sprite/") + QString::fromStdString(sprite);
}

/// An aspect effect as typed: 0 when it is no whole number.
inline std::int32_t FeatureEffectOf(const QString& text)
{
    return InvariantNumber::ParseInt(text.toStdString()).value_or(0);
}

} // namespace brannoch
