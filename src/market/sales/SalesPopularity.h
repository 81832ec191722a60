#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

struct Game;
struct PlayerConsole;

/// How the popularity of what the studio sells moves each week: it grows with the rating, the platforms, the
/// marketing and the trends, wears off with the days on sale, and glides down gently near its end. A product whose
/// popularity falls below the threshold leaves the shop.
class SalesPopularity {
public:
    /// One game's weekly popularity change; true when it fell below the stopping threshold.
    static bool UpdateGamePopularity(Game& game, float platformsPopularity, float marketingEffectiveness);
    static bool UpdateConsolePopularity(PlayerConsole& console, float marketingEffectiveness);
    static float CalculateMarketingMultiplier(float marketingEffectiveness);
    static float CalculateCloudFeaturesMultiplier(const std::vector<std::string>& cloudFeatures);
    static double ApplyGlideEffect(
        double delta, std::int32_t current, float glideStart, float glideEnd, float dampingStart, float dampingEnd);
    static void ApplyPopularityDelta(std::int32_t& popularity, double delta);
};

} // namespace brannoch
