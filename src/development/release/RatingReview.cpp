/*
 * Makes up reviewer names from fixed word lists and computes the bell pitch and start times of the
 * review cards. The overloads without a generator seed their own from entropy; passing one in lets
 * the caller control the sequence of draws.
 */
#include "development/release/RatingReview.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

// The number in the type must match the list: a word removed without lowering it would leave an
// empty entry that can still be drawn. The same holds for the two lists below.
const std::array<std::string_view, 30> RatingReview::Adjectives
    = { "Mighty", "Silent", "Witty", "Clever", "Swift", "Bold", "Brave", "Quirky", "Lazy", "Sassy", "Epic", "Funky",
          "Crazy", "Shy", "Grumpy", "Happy", "Wild", "Sneaky", "Cheerful", "Mystic", "Chill", "Angry", "Sleepy",
          "Fearless", "Loyal", "Proud", "Eager", "Gentle", "Stubborn", "Playful" };

const std::array<std::string_view, 30> RatingReview::Nouns
    = { "Penguin", "Dragon", "Fox", "Bear", "Wolf", "Hawk", "Lion", "Eagle", "Shark", "Tiger", "Panda", "Unicorn",
          "Wizard", "Knight", "Ninja", "Alien", "Pirate", "Squirrel", "Otter", "Robot", "Phoenix", "Cobra", "Monkey",
          "Dolphin", "Raven", "Griffin", "Sloth", "Bison", "Viper", "Badger" };

const std::array<std::string_view, 20> RatingReview::RealNames
    = { "Alex", "Jordan", "Taylor", "Casey", "Drew", "Morgan", "Riley", "Jamie", "Cameron", "Avery", "Chris", "Sam",
          "Elliot", "Dana", "Skyler", "Charlie", "Devon", "Peyton", "Quinn", "Emerson" };

namespace {
// The upper bound of the draw is exclusive, so each index is valid; an empty list has no index to
// draw and throws.
std::string Pick(RandomGenerator& random, std::span<const std::string_view> list)
{
    if (list.empty())
        throw std::invalid_argument("Nothing to pick from");
    return std::string(list[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(list.size())))]);
}
} // namespace

std::string RatingReview::GenerateNickname()
{
    RandomGenerator random = RandomGenerator::FromEntropy();
    return GenerateNickname(random);
}

std::string RatingReview::GenerateNickname(RandomGenerator& random)
{
    // Draws 0 to 4, with 4 falling to the default form, a pair such as "Brave Fox".
    switch (random.Range(0, 5)) {
    case 0: {
        // The words are drawn into locals one after the other because the order in which function
        // arguments are evaluated is not fixed. Two draws inside one call could swap, and the same
        // generator state would then give different names.
        std::string adjective = Pick(random, Adjectives);
        std::string noun = Pick(random, Nouns);
        return fmt::format("{}{}{}", adjective, noun, random.Range(1, 1000));
    }
    case 1: {
        std::string adjective = Pick(random, Adjectives);
        return adjective + "_" + Pick(random, Nouns);
    }
    case 2: {
        std::string name = Pick(random, RealNames);
        return fmt::format("{}{}", name, random.Range(1, 1000));
    }
    case 3: {
        std::string name = Pick(random, RealNames);
        return name + "_" + Pick(random, Adjectives);
    }
    default: {
        std::string adjective = Pick(random, Adjectives);
        return adjective + " " + Pick(random, Nouns);
    }
    }
}

std::string RatingReview::RandomFromList(std::span<const std::string_view> list)
{
    RandomGenerator random = RandomGenerator::FromEntropy();
    return Pick(random, list);
}

// The tenth root makes the rise gentle: star 1 plays at 1.0, star 2 at about 1.07 and star 10 at
// about 1.26.
float RatingReview::BellPitch(std::int32_t star)
{
    return std::pow(static_cast<float>(star), 0.1f);
}

// Adds up the durations of the cards before each one. Scores of 7, 8, 6 and 9 from 0.25 start at
// 0.25, 3.65, 7.25 and 10.45; the last score moves no start. Since Duration sets the spacing,
// changing it shifts every card after the first.
std::array<float, 4> RatingReview::CardStarts(const std::array<std::int32_t, 4>& scores, float first)
{
    std::array<float, 4> starts {};
    float start = first;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        starts[i] = start;
        start += Duration(scores[i]);
    }
    return starts;
}

} // namespace brannoch
