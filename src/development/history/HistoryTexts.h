#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The texts the games and consoles histories write alike.
class HistoryTexts {
public:
    /// The statistics page of a game or a console.
    struct Statistics {
        std::string revenueText;
        std::string expensesText;
        /// The weeks with revenue above 0, oldest first.
        std::vector<std::int64_t> weeks;
        /// Each of those weeks' place in the sales, the first being 1, and its whole figure ("Week 3: 1,500,000$").
        std::vector<int> weekNumbers;
        std::vector<std::string> weekTexts;
    };

    /// The statistics of weekly revenues and the expenses: none while no week earned anything.
    static std::optional<Statistics> StatisticsOf(const std::vector<std::int64_t>& revenue, std::int64_t expenses);
    /// "Game of the year 1999, Best indie game 2001": each award key shown in the player's language with its year.
    static std::string AwardsText(const std::vector<std::string>& awards);
    /// The rating to two decimals at most and " / 10": "7.5 / 10".
    static std::string RatingText(float rating);
    /// A week of the revenue chart by its place in the sales, the first being 1, with its whole figure:
    /// "Week 3: 1,500,000$".
    static std::string WeekText(std::size_t week, std::int64_t revenue);
};

} // namespace brannoch
