#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The texts the games and consoles histories write alike.
class HistoryTexts {
public:
    /// "Game of the year 1999, Best indie game 2001": each award key shown in the player's language with its year.
    static std::string AwardsText(const std::vector<std::string>& awards);
    /// The rating to two decimals at most and " / 10": "7.5 / 10".
    static std::string RatingText(float rating);
    /// A week of the revenue chart by its place in the sales, the first being 1, with its whole figure:
    /// "Week 3: 1,500,000$".
    static std::string WeekText(std::size_t week, std::int64_t revenue);
};

} // namespace brannoch
