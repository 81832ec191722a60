#pragma once

#include <cstdint>

namespace brannoch {

/// What a disaster in the world does to the rival companies: their values and their latest month's revenue fall
/// with the player's own fortunes. Values may go below zero; whoever prices a company keeps the price at 0 or more.
class RivalShocks {
public:
    /// The chip makers' disaster: each rival keeps 99 % of its value less the player's loss, and 95 % of its newest
    /// monthly revenue.
    static void Catastrophe(std::int64_t loss);
    /// An economic crisis of factor `crisis` (below 1): each value shrinks by crisis^0.4 and each newest monthly
    /// revenue by crisis^0.8.
    static void Crisis(float crisis);

    /// `value` times `factor` taken at the factor's seven significant digits, exact and cut toward zero. The
    /// factor lies in [1e-6, 1], so the result always fits; another throws std::domain_error.
    static std::int64_t ScaleByDecimal(std::int64_t value, float factor);
};

} // namespace brannoch
