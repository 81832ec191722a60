/*
 * Maps the ceremony's places 0 to 4 to the awards and to their category keys; the switch and the
 * key table must keep the same order, or a winner would appear under another category.
 */
#include "market/awards/AwardResults.h"

#include <stdexcept>

namespace brannoch {

const AwardResult& AwardResults::At(std::size_t index) const
{
    switch (index) {
    case 0:
        return BestIndieGame;
    case 1:
        return BestMediumGame;
    case 2:
        return BestGame;
    case 3:
        return BestConsole;
    case 4:
        return BestCompany;
    default:
        throw std::out_of_range("There is no award at place " + std::to_string(index));
    }
}

const std::string& AwardResults::CategoryKey(std::size_t index)
{
    static const std::array<std::string, Count> keys { "best_indie_game", "best_medium_game", "game_of_the_year",
        "platform_of_the_year", "company_of_the_year" };
    // Throws std::out_of_range from 5 upwards, as At does.
    return keys.at(index);
}

} // namespace brannoch
