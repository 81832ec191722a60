#pragma once

#include "core/data/GameTheme.h"
#include "core/data/GamingPlatform.h"

#include <vector>

namespace brannoch {

/// The themes and platforms that the loaded slot's mods add to the catalogue, in the order the mods were loaded.
class ModRecordSource {
public:
    virtual ~ModRecordSource() = default;

    virtual std::vector<GameTheme> ThemeMods() const = 0;
    virtual std::vector<GamingPlatform> PlatformMods() const = 0;
};

} // namespace brannoch
