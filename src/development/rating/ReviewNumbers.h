#pragma once

#include <array>
#include <cstdint>

namespace brannoch {

/// The four critics' scores for a rating: mostly the rating itself, some a point apart, a few two below, nudged
/// until their mean lies within a quarter of the rating.
class ReviewNumbers {
public:
    static std::array<std::int32_t, 4> ByRating(float rating);
    /// The scores of a release whose points summed to `raw` before they were held to 1..10 as `rating`: a sum at or
    /// past either end has every critic give that end, anything between goes by the rating.
    static std::array<std::int32_t, 4> ForRating(float raw, float rating);
};

} // namespace brannoch
