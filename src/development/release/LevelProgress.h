#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

/// How a level row of the release screens runs from an old level to a new one: levels are reals whose whole part
/// is the level and whose fraction is the way to the next. A row shows the old level and its bar, fills the bar to
/// the new fraction or, on a level-up, to the end, and then writes the change as "Lvl. 3 -> 4".
struct LevelProgress {
    float start = 1;
    float end = 1;

    std::int32_t StartLevel() const;
    std::int32_t EndLevel() const;
    bool LevelUp() const { return StartLevel() < EndLevel(); }
    /// The bar's fraction at the start and where it goes.
    float StartFraction() const;
    float EndFraction() const;
    /// "Lvl. 3", then with the level-up's arrow and the new level.
    std::string StartText() const;
    std::string FinalText() const;
};

} // namespace brannoch
