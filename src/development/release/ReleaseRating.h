#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brannoch {

/// What the critics made of a release: the four scores, their reviews and the rating.
struct ReleaseRating {
    std::array<std::int32_t, 4> scores {};
    std::array<std::string, 4> reviews;
    float rating = 0;
};

} // namespace brannoch
