#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brannoch {

/// What a rival release runs on and how it looks: the platforms of the current market it comes out for, and a
/// graphics technology that fits its size and year and keeps pace with the player's research.
class ReleasePlatforms {
public:
    /// How many platforms a game of that size gets in that year.
    static std::size_t GetPlatformsCount(const std::string& gameSize, int year);
    /// The platforms for a game of that size from the developer, from the market's platforms of today.
    static std::vector<std::string> GetPlatforms(const std::string& gameSize, const std::string& developer, int year);
    /// The graphics technologies the player has without a gap, counting "2d_level_1", which every studio has.
    static int GetResearchedGraphicsLevel();
    /// The graphics technology key for a game of that size in that year against the player's level.
    static std::string GetGraphicsTechnology(const std::string& gameSize, int year, int researchedLevel);
};

} // namespace brannoch
