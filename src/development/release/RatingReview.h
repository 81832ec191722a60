#pragma once

#include "core/random/RandomGenerator.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brannoch {

/// One critic's review on the release screens: a made-up nickname, the text typed out, and the stars that light up
/// one by one with a bell. The card's timings are here so that the screens can start the next card after this one.
class RatingReview {
public:
    static const std::array<std::string_view, 30> Adjectives;
    static const std::array<std::string_view, 30> Nouns;
    static const std::array<std::string_view, 20> RealNames;

    /// A made-up reviewer nickname in one of five forms.
    static std::string GenerateNickname();
    static std::string GenerateNickname(RandomGenerator& random);
    /// A member of the list drawn uniformly with the cards' own generator.
    static std::string RandomFromList(std::span<const std::string_view> list);

    /// How long a card with that score takes from its start to its last star.
    static float Duration(std::int32_t score) { return static_cast<float>(score) * 0.2f + 2; }
    /// When star `star` (1 to the score) turns on, and when its bell rings, after the card's start.
    static float StarTime(std::int32_t star) { return 1.7f + 0.2f * static_cast<float>(star - 1); }
    static float BellTime(std::int32_t star) { return 1.85f + 0.2f * static_cast<float>(star - 1); }
    /// The bell rises with each star.
    static float BellPitch(std::int32_t star);
    /// The start of each of the release's four cards: the first after a quarter second, each next one when the one
    /// before has ended.
    static std::array<float, 4> CardStarts(const std::array<std::int32_t, 4>& scores, float first = 0.25f);
};

} // namespace brannoch
