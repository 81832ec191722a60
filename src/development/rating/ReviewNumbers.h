#pragma once

#include <array>
#include <cstdint>

namespace brannoch {

/// The four critics' scores for a rating: mostly the rating itself, some a point apart, a few two below, nudged
/// until their mean lies within a quarter of the rating.
class ReviewNumbers {
public:
    static std::array<std::int32_t, 4> ByRating(float rating);
};

} // namespace brannoch
