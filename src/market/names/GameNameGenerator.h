#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brannoch {

struct GameGenre;
struct GameTheme;

/// The names the world invents: titles for a theme and a genre, and the names of small studios. It serves the rival
/// releases' filler games and the player's new-game wizard. Neither name is checked for uniqueness; the callers ask
/// again when they need one.
class GameNameGenerator {
public:
    /// Picks an index from 0 to `count` - 1.
    using Draw = std::function<std::int32_t(std::int32_t count)>;

    /// Draws from the interface's shared generator.
    static std::string GenerateGameName(const GameTheme& theme, const GameGenre& genre);
    static std::string GenerateStudioName();

    /// The same with the draws taken from `draw`, in the order: word, pattern, then the pattern's own words.
    static std::string GenerateGameName(const GameTheme& theme, const GameGenre& genre, const Draw& draw);
    static std::string GenerateStudioName(const Draw& draw);

    /// "deep_sea" gives "Deep sea".
    static std::string ThemeWord(const std::string& themeKey);
};

} // namespace brannoch
