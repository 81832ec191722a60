#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace brannoch {

/// One award of the day: whether the player won it, and the winner. A player's game is named by its id in decimal,
/// a player's console by its title and the player company by the empty text; a rival's game, platform or company
/// by its key.
struct AwardResult {
    bool player = false;
    std::string winner;

    bool operator==(const AwardResult&) const = default;
};

/// The five awards of one award day, in the order the ceremony reveals them. Built fresh on the day and never
/// stored: what lasts is the award texts, the prize, the news item and the statistics.
struct AwardResults {
    static constexpr std::size_t Count = 5;

    /// The year the awards are for.
    int year = 0;
    AwardResult BestIndieGame;
    AwardResult BestMediumGame;
    AwardResult BestGame;
    AwardResult BestConsole;
    AwardResult BestCompany;

    /// The award at a place of the ceremony (0 to 4); throws std::out_of_range for another.
    const AwardResult& At(std::size_t index) const;
    /// The category key of a place: "best_indie_game", ..., "company_of_the_year".
    static const std::string& CategoryKey(std::size_t index);

    bool operator==(const AwardResults&) const = default;
};

} // namespace brannoch
