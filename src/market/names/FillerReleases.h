#pragma once

#include "core/data/CompanyGame.h"

#include <functional>
#include <string>
#include <vector>

namespace brannoch {

/// The games of invented studios that fill a thin quarter, and the titles every release gets: a quarter with few
/// games of the table and of the player gets small, medium and big ones of its own, each with a generated title, a
/// theme and a genre that go together, a day in the quarter just ended and a middling rating.
class FillerReleases {
public:
    /// The game's key from its title's key: one no released, table or quarter's game has.
    using UniqueKey = std::function<std::string(const std::string& key)>;

    /// The title as it is when the player's name check accepts it, else its first accepted variant, else the title
    /// with a number.
    static std::string GetGameTitle(const std::string& title);
    /// The sizes of the games generated for a quarter with that many Small, Medium and AAA releases, in order.
    static std::vector<std::string> GetAdditionalReleaseSizes(int small, int medium, int aaa);
    /// A generated game of an invented studio, dated in the quarter just ended.
    static CompanyGame GenerateGame(const std::string& gameSize, const UniqueKey& uniqueKey);
};

} // namespace brannoch
