#pragma once

#include "core/data/Game.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The sales tool's run: one test game goes on sale under the game's own sales rules and sells week after week
/// until its popularity is spent, with a chosen fan count and platforms' popularity.
class SalesSimulation {
public:
    /// A run stops here even when the popularity never falls low enough (about twenty years of sales).
    static constexpr std::size_t MaxWeeks = 1040;
    /// The game sells while its popularity is above this.
    static constexpr std::int32_t ExhaustedPopularity = 4;

    /// The tunable values of the sales rules that the tool edits, in the order of its inputs.
    static const std::vector<std::string>& TunableKeys();
    /// The sizes of the size list, in order.
    static const std::vector<std::string>& GameSizes();

    struct Result {
        std::vector<std::int64_t> weeklyRevenue;
        /// The popularity at the start of each week.
        std::vector<std::int32_t> weeklyPopularity;

        std::int64_t TotalRevenue() const;
        /// The first week's popularity, 0 when there was no week.
        std::int32_t StartPopularity() const;
    };

    /// The test game of the scene: a medium game of average quality.
    static Game TestGame();

    /// Sells `game` (its popularity, price, days on sale and revenue are set by the run) with the company's fan
    /// count set to `fans` for the run.
    static Result Run(Game& game, float platformsPopularity, std::int64_t fans);

    /// "{weeks} weeks  /  +{total}$" and "{weeks} weeks  /  Start popularity: {first}%".
    static std::string RevenueSummary(const Result& result);
    static std::string PopularitySummary(const Result& result);
};

} // namespace brannoch
