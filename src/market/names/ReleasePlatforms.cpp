/*
 * Chooses platforms and a graphics technology for a rival's game from its size, year and
 * developer. The methods keep no state; they read the market, the research and the data tables at
 * each call, and the caller passes the result of GetResearchedGraphicsLevel on to
 * GetGraphicsTechnology.
 */
#include "market/names/ReleasePlatforms.h"

#include "core/data/DataManager.h"
#include "core/data/GamingPlatform.h"
#include "core/market/GameStateController.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <array>

namespace brannoch {

namespace {

/// The graphics technology index that a game of that size reaches in that year on its own.
int YearTechnology(const std::string& gameSize, int year)
{
    // Small, Medium and AAA by the periods of the table: before 1996, 1996, then two years each from 1997.
    static constexpr std::array<std::array<int, 3>, 9> Levels { { { 0, 1, 1 }, { 0, 1, 2 }, { 1, 2, 3 }, { 2, 3, 4 },
        { 3, 4, 5 }, { 4, 5, 6 }, { 5, 6, 7 }, { 6, 7, 8 }, { 7, 8, 8 } } };
    // Integer division pairs the years from 1997: 2001 and 2002 both give 2 + 2 = 4. The last row
    // is held from 2009 on, because 2011 would otherwise give 9 and at() would throw.
    std::size_t period = 0;
    if (year >= 2009)
        period = 8;
    else if (year >= 1997)
        period = static_cast<std::size_t>(2 + (year - 1997) / 2);
    else if (year == 1996)
        period = 1;
    // Every size other than "Small" and "Medium" uses the AAA column.
    const std::size_t column = gameSize == "Small" ? 0 : gameSize == "Medium" ? 1 : 2;
    return Levels.at(period).at(column);
}

} // namespace

std::size_t ReleasePlatforms::GetPlatformsCount(const std::string& gameSize, int year)
{
    if (gameSize == "Small")
        return year < 1998 ? 1 : year < 2000 ? 2 : 3;
    if (gameSize == "Medium")
        return year < 1998 ? 2 : 3;
    return 3;
}

std::vector<std::string> ReleasePlatforms::GetPlatforms(
    const std::string& gameSize, const std::string& developer, int year)
{
    std::vector<std::string> candidates
        = GameStateController::Exists() ? GameStateController::GetAvailablePlatforms() : std::vector<std::string>();
    const std::size_t count = GetPlatformsCount(gameSize, year);
    // With no choice to make, the whole list goes back in market order, and the developer's own
    // platform is not moved to the front. An empty market ends here too.
    if (count >= candidates.size())
        return candidates;
    const auto own = std::find_if(candidates.begin(), candidates.end(), [&developer](const std::string& key) {
        return DataManager::CheckPlatform(key) && DataManager::GetPlatform(key).producer == developer;
    });
    std::vector<std::string> platforms;
    if (own != candidates.end())
        platforms.push_back(*own);
    for (const std::string& key : candidates) {
        if (platforms.size() >= count)
            break;
        if (own == candidates.end() || key != *own)
            platforms.push_back(key);
    }
    return platforms;
}

int ReleasePlatforms::GetResearchedGraphicsLevel()
{
    // The first level is where every studio starts; research begins at the one after it.
    int level = 1;
    if (!Researches::Exists())
        return level;
    // Counting stops at the first gap: with indices 2 and 4 researched but not 3, the level is 2.
    for (std::size_t index = 2; index < DataManager::GRAPHICS_TECHNOLOGIES.size(); ++index) {
        if (!Researches::CheckTechnologyResearched(
                "graphics_technology_" + std::string(DataManager::GRAPHICS_TECHNOLOGIES[index])))
            break;
        ++level;
    }
    return level;
}

std::string ReleasePlatforms::GetGraphicsTechnology(const std::string& gameSize, int year, int researchedLevel)
{
    const int behind = gameSize == "Small" ? 2 : 1;
    // The later of the two wins: a Medium game in 2001 has 4 from the table, but a researched
    // level of 6 lifts it to 5. The clamp keeps the index inside the technology list.
    const int index = std::clamp(std::max(YearTechnology(gameSize, year), researchedLevel - behind), 0,
        static_cast<int>(DataManager::GRAPHICS_TECHNOLOGIES.size()) - 1);
    return std::string(DataManager::GRAPHICS_TECHNOLOGIES.at(static_cast<std::size_t>(index)));
}

} // namespace brannoch
