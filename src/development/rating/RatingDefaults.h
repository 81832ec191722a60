#pragma once

#include <cstdint>

namespace brannoch {

/// What the critics measure a company without history against, and what an input they could not measure counts as.
struct RatingDefaults {
    static constexpr std::int32_t MinBestPoints = 30;
    static constexpr std::int32_t MinBestAspect = 3000;
    static constexpr float NoRatingYet = 6;
    static constexpr std::int32_t NeutralFit = 60;
    static constexpr std::int32_t NoThemeRepeat = 1000;
};

} // namespace brannoch
