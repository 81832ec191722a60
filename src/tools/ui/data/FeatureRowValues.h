#pragma once

#include "core/sprites/RuntimeSpritesController.h"
#include "tools/InvariantNumber.h"

#include <QLatin1String>
#include <QString>
#include <cstdint>
#include <string>

namespace brannoch {

// How the data editor's rows read and show their values.

/// The image source of a sprite, or nothing when no sprite has that key.
inline QString SpriteSource(const std::string& sprite)
{
    if (!RuntimeSpritesController::HasSprite(sprite))
        return {};
    return QStringLiteral("image://sprite/") + QString::fromStdString(sprite);
}

/// The image source of a feature's icon: the sprite of its key, the atom while the key is still empty, and nothing
/// when no sprite has that key.
inline QString FeatureIconSource(const std::string& key)
{
    return SpriteSource(key.empty() ? "icon.atom" : key);
}

/// An aspect effect as typed: 0 when it is no whole number.
inline std::int32_t FeatureEffectOf(const QString& text)
{
    return InvariantNumber::ParseInt(text.toStdString()).value_or(0);
}

/// Sets one of the text fields a feature and a key feature share (its keys and its four aspect effects); false when
/// `field` is none of them. The effects keep the text as typed on screen; the record holds what it reads as (0 for
/// no number).
template <typename Feature> bool SetFeatureText(Feature& feature, const QString& field, const QString& text)
{
    if (field == QLatin1String("gameplayEffect"))
        feature.gameplayEffect = FeatureEffectOf(text);
    else if (field == QLatin1String("visualsEffect"))
        feature.visualsEffect = FeatureEffectOf(text);
    else if (field == QLatin1String("narrativeEffect"))
        feature.narrativeEffect = FeatureEffectOf(text);
    else if (field == QLatin1String("polishEffect"))
        feature.polishEffect = FeatureEffectOf(text);
    else if (field == QLatin1String("titleKey"))
        feature.titleKey = text.toStdString();
    else if (field == QLatin1String("key"))
        feature.key = text.toStdString();
    else if (field == QLatin1String("iconKey"))
        feature.iconKey = text.toStdString();
    else
        return false;
    return true;
}

} // namespace brannoch
