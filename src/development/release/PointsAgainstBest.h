#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

/// A release's technology and design against the studio's best release of its kind, as the ceremony's first page
/// shows them: each as a bar and, for a new best, with its "+N%" over the old one.
struct PointsAgainstBest {
    std::int32_t technology = 0;
    std::int32_t design = 0;
    float technologyShare = 0;
    float designShare = 0;
    bool technologyBest = false;
    bool designBest = false;
    std::string technologyBonus;
    std::string designBonus;

    /// Each bar is the value over the larger of the value and the best; `emptyShare` is the bar when both are 0.
    static PointsAgainstBest Measure(std::int32_t technology, std::int32_t design, std::int32_t bestTechnology,
        std::int32_t bestDesign, float emptyShare);
    /// "+100%" over a best below 2 (a first release beats it by the whole), else the whole percent by which the
    /// value beats the best.
    static std::string BestBonus(std::int32_t value, std::int32_t best);
};

} // namespace brannoch
