#pragma once

#include "core/company/PlayerConsole.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The console sales tool's run: one test console goes on sale under the game's own console rules and sells week
/// after week until its popularity is spent.
class ConsoleSalesSimulation {
public:
    static constexpr std::size_t MaxWeeks = 1040;
    static constexpr std::int32_t ExhaustedPopularity = 4;

    /// The tunable values of the console rules that the tool edits, in the order of its rows.
    static const std::vector<std::string>& TunableKeys();

    /// What the developer chose beside the console itself.
    struct Inputs {
        std::int64_t fans = 0;
        std::int32_t hype = 0;
        std::int32_t marketingEffectiveness = 0;
        /// The price as a multiple of the production cost.
        float priceMultiplier = 1.5f;
    };

    struct Result {
        std::vector<std::int64_t> weeklyRevenue;
        std::vector<std::int32_t> weeklyPopularity;
        std::vector<std::int64_t> weeklyCopies;
        /// Copies sold × (price − production cost).
        std::int64_t profit = 0;

        std::int64_t TotalRevenue() const;
        std::int64_t TotalCopies() const;
    };

    /// The test console of the scene: a home console of middling hardware.
    static PlayerConsole TestConsole();

    /// The production cost from the console's hardware and the cost tunable values, then the price for the
    /// multiplier, cut to a whole number.
    static void UpdateProductionCost(PlayerConsole& console, float priceMultiplier);
    static void UpdatePrice(PlayerConsole& console, float priceMultiplier);

    /// Sells the console (its popularity, days on sale, copies sold and revenue are set by the run). A console with
    /// copies produced sells no more than those, while the weeks go on until its popularity is spent.
    static Result Run(PlayerConsole& console, const Inputs& inputs);

    static std::string RevenueSummary(const Result& result);
    static std::string PopularitySummary(const Result& result);
    static std::string CopiesSummary(const Result& result);
};

} // namespace brannoch
