/*
 * Keeps running maxima in the company record and reads them back with fallbacks. The raising
 * methods first bring each list to its expected length, then replace an entry when the new product
 * beats it. The reading methods get a const record and cannot repair it, so they check the lengths
 * themselves before they index. The aspects by game size share one flat list, four entries for
 * each size in turn.
 */
#include "core/company/StudioBests.h"

#include "core/company/CompanyData.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"

#include <algorithm>

namespace brannoch {

namespace {
/// A best-value list of the wrong length is started afresh at zero before it is raised.
void Repair(std::vector<std::int32_t>& values, std::size_t length)
{
    // A list of the right length keeps its values; after this call, indexing below the length is
    // within bounds.
    if (values.size() != length)
        values.assign(length, 0);
}

std::int32_t Largest(const std::vector<std::int32_t>& values)
{
    // Dereferences the found element, so the list must not be empty; the callers here pass lists
    // of four.
    return *std::max_element(values.begin(), values.end());
}
} // namespace

int StudioBests::SizeIndex(const std::string& gameSize)
{
    if (gameSize == "Small")
        return 0;
    if (gameSize == "Medium")
        return 1;
    // Every other text lands here, also an empty one or "small" in lower case.
    return 2;
}

void StudioBests::RaiseByGame(CompanyData& data, const Game& game)
{
    // This order fixes what each index means in both aspect lists, so it must not change while
    // records hold the old order.
    const std::vector<std::int32_t> aspects { game.gameplay, game.visuals, game.narrative, game.polish };
    data.maxTechnology = std::max(data.maxTechnology, game.technology);
    data.maxDesign = std::max(data.maxDesign, game.design);
    Repair(data.gameBestAspects, Aspects);
    for (std::size_t i = 0; i < Aspects; ++i)
        data.gameBestAspects[i] = std::max(data.gameBestAspects[i], aspects[i]);

    const auto size = static_cast<std::size_t>(SizeIndex(game.gameSize));
    Repair(data.maxTechnologyByGameSize, Sizes);
    Repair(data.maxDesignByGameSize, Sizes);
    Repair(data.maxAspectsByGameSize, Aspects * Sizes);
    data.maxTechnologyByGameSize[size] = std::max(data.maxTechnologyByGameSize[size], game.technology);
    data.maxDesignByGameSize[size] = std::max(data.maxDesignByGameSize[size], game.design);
    for (std::size_t i = 0; i < Aspects; ++i) {
        // The row of the size comes first, then the aspect: the narrative of a medium game is at 1
        // * 4 + 2 = 6 of the 12 entries.
        std::int32_t& best = data.maxAspectsByGameSize[size * Aspects + i];
        best = std::max(best, aspects[i]);
    }
}

void StudioBests::RaiseByConsole(CompanyData& data, const PlayerConsole& console)
{
    data.maxConsoleTechnology = std::max(data.maxConsoleTechnology, console.technology);
    data.maxConsoleDesign = std::max(data.maxConsoleDesign, console.design);
    Repair(data.consoleBestAspects, Aspects);
    // The console's own list may be shorter than four; aspects it lacks leave the best as it was.
    for (std::size_t i = 0; i < Aspects && i < console.consoleAspects.size(); ++i)
        data.consoleBestAspects[i] = std::max(data.consoleBestAspects[i], console.consoleAspects[i]);
}

int StudioBests::BestTechnology(const CompanyData& data, const std::string& gameSize)
{
    const auto size = static_cast<std::size_t>(SizeIndex(gameSize));
    // The length is tested before the entry is read. An entry of 0 counts as no game of that size:
    // with 0 for small games and 40 overall, a small game is measured against 40.
    if (size == 2 || data.maxTechnologyByGameSize.size() != Sizes || data.maxTechnologyByGameSize[size] == 0)
        return data.maxTechnology;
    return data.maxTechnologyByGameSize[size];
}

int StudioBests::BestDesign(const CompanyData& data, const std::string& gameSize)
{
    const auto size = static_cast<std::size_t>(SizeIndex(gameSize));
    if (size == 2 || data.maxDesignByGameSize.size() != Sizes || data.maxDesignByGameSize[size] == 0)
        return data.maxDesign;
    return data.maxDesignByGameSize[size];
}

std::vector<std::int32_t> StudioBests::GameBestAspects(const CompanyData& data)
{
    const auto& best = data.gameBestAspects;
    return best.size() == Aspects ? best : std::vector<std::int32_t>(Aspects, 0);
}

int StudioBests::GameBestAspect(const CompanyData& data)
{
    const auto& best = data.gameBestAspects;
    // A list of the wrong length gives 1, while a proper list of zeros gives 0.
    return best.size() == Aspects ? Largest(best) : 1;
}

std::vector<std::int32_t> StudioBests::GameBestAspects(const CompanyData& data, const std::string& gameSize)
{
    const auto& bySize = data.maxAspectsByGameSize;
    const auto size = static_cast<std::size_t>(SizeIndex(gameSize));
    if (size == 2 || bySize.size() != Aspects * Sizes)
        return GameBestAspects(data);
    // For a medium game this starts at 1 * 4 = 4 and copies entries 4 to 7.
    const auto first = bySize.begin() + static_cast<std::ptrdiff_t>(size * Aspects);
    std::vector<std::int32_t> chosen(first, first + static_cast<std::ptrdiff_t>(Aspects));
    // Summed in 64 bits, since four large 32-bit values could overflow. A sum of 0 is read as no
    // game of this size yet.
    std::int64_t sum = 0;
    for (const std::int32_t value : chosen)
        sum += value;
    return sum == 0 ? GameBestAspects(data) : chosen;
}

int StudioBests::GameBestAspect(const CompanyData& data, const std::string& gameSize)
{
    // Both ways through the list overload return four entries, so Largest has something to read;
    // without any usable list the result is 0.
    return Largest(GameBestAspects(data, gameSize));
}

int StudioBests::ConsoleBestAspect(const CompanyData& data)
{
    const auto& best = data.consoleBestAspects;
    return best.size() == Aspects ? Largest(best) : 1;
}

int StudioBests::ConsoleBestAspect(const CompanyData& data, int index, int minimum)
{
    const auto& best = data.consoleBestAspects;
    // An index outside 0..3 falls back to the largest of the four. With bests 10, 30, 20, 5, index
    // 7 gives 30, and index 3 with a minimum of 8 gives 8.
    const int value = (index >= 0 && static_cast<std::size_t>(index) < Aspects && best.size() == Aspects)
        ? best[static_cast<std::size_t>(index)]
        : ConsoleBestAspect(data);
    return std::max(value, minimum);
}

} // namespace brannoch
