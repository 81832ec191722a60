/*
 * Draws four random scores around a rating and then corrects them until their mean fits it. Each
 * draw seeds a new generator from entropy, so two calls with the same rating can differ and a
 * caller that shows the scores again must keep them.
 */
#include "development/rating/ReviewNumbers.h"

#include "core/balance/Conversions.h"
#include "core/random/RandomGenerator.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brannoch {

namespace {
constexpr int MaxNudges = 100;
} // namespace

std::array<std::int32_t, 4> ReviewNumbers::ByRating(float rating)
{
    // Halves go to the even number: 6.5 aims at 6 and 7.5 at 8.
    const std::int32_t target = Conversions::RoundHalfToEven(rating);
    RandomGenerator generator = RandomGenerator::FromEntropy();
    std::array<std::int32_t, 4> scores {};
    // Six in ten scores hit the target, a quarter land one to either side, and the rest two below.
    for (std::int32_t& score : scores) {
        const double u = generator.NextDouble();
        if (u < 0.6)
            score = target;
        else if (u < 0.85)
            score = std::clamp(generator.Range(0, 2) == 0 ? target - 1 : target + 1, 1, 10);
        else
            score = std::clamp(target - 2, 1, 10);
    }
    const auto mean = [&] { return static_cast<float>(std::accumulate(scores.begin(), scores.end(), 0)) / 4.0f; };
    int nudges = 0;
    // One nudge moves the mean by 0.25. For a rating of 7.4, scores of 7, 7, 8 and 5 average 6.75;
    // two nudges up reach 7.25, which is close enough.
    while (std::abs(mean() - rating) > 0.25f) {
        if (nudges == MaxNudges) {
            Log::Warning("Warning: Maximum iterations reached. Returning best approximation.");
            break;
        }
        // A score already at 1 or 10 may be picked and stay put, yet it still uses up a nudge, so
        // the loop ends in any case.
        std::int32_t& score = scores.at(static_cast<std::size_t>(generator.Range(0, 4)));
        score = std::clamp(score + (mean() < rating ? 1 : -1), 1, 10);
        ++nudges;
    }
    return scores;
}

std::array<std::int32_t, 4> ReviewNumbers::ForRating(float raw, float rating)
{
    // Going through ByRating could still turn one of the ones into a 2.
    if (raw <= 1)
        return { 1, 1, 1, 1 };
    if (raw >= 10)
        return { 10, 10, 10, 10 };
    return ByRating(rating);
}

} // namespace brannoch
