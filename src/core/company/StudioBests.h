#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

struct CompanyData;
struct Game;
struct PlayerConsole;

/// The best the studio has made so far, kept in its company record: the technology, the design and the four aspects
/// of its games, overall and for each game size, and those of its consoles. Reviews and the designers measure a new
/// product against them. A list of the wrong length in an old record reads as no best at all.
class StudioBests {
public:
    static constexpr std::size_t Aspects = 4;
    static constexpr std::size_t Sizes = 3;

    /// 0 small, 1 medium, 2 the largest size.
    static int SizeIndex(const std::string& gameSize);
    /// Raises the bests by a game the studio just released.
    static void RaiseByGame(CompanyData& data, const Game& game);
    /// Raises the console bests by a console the studio just made.
    static void RaiseByConsole(CompanyData& data, const PlayerConsole& console);

    /// The best of a size; the overall best for the largest size or one with no game yet.
    static int BestTechnology(const CompanyData& data, const std::string& gameSize);
    static int BestDesign(const CompanyData& data, const std::string& gameSize);
    static std::vector<std::int32_t> GameBestAspects(const CompanyData& data);
    static int GameBestAspect(const CompanyData& data);
    static std::vector<std::int32_t> GameBestAspects(const CompanyData& data, const std::string& gameSize);
    static int GameBestAspect(const CompanyData& data, const std::string& gameSize);
    static int ConsoleBestAspect(const CompanyData& data);
    /// The best of one console aspect, never below `minimum`.
    static int ConsoleBestAspect(const CompanyData& data, int index, int minimum);
};

} // namespace brannoch
