/*
 * Turns factor points into category points and later shifts those so that they add up to the
 * critics' mean. Sum works from the table alone. FitToMean takes such a result, rounds it to
 * twentieths and moves single twentieths between what the categories hold and what they may hold.
 */
#include "development/rating/RatingCategories.h"

#include "core/balance/Conversions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace brannoch {

FloatDictionary RatingCategories::Sum(const RatingConfig& config, const FloatDictionary& points)
{
    FloatDictionary categoryPoints;
    for (const RatingCategory& category : config.categories) {
        float value = category.basePoints;
        for (const std::string& factor : category.factors)
            value += points.Get(factor, 0);
        categoryPoints.Set(category.key, std::min(std::max(value, 0.0f), category.maxPoints));
    }
    return categoryPoints;
}

void RatingCategories::FitToMean(const RatingConfig& config, FloatDictionary& categoryPoints, float mean)
{
    // Whole twentieths, counted as whole numbers: a real 2.0 - 1.95 falls short of 0.05 and would stall the fit.
    struct Share {
        std::string key;
        std::int32_t twentieths = 0;
        std::int32_t maxTwentieths = 0;
        float delta = 0;
    };
    std::vector<Share> shares;
    for (const auto& [key, value] : categoryPoints) {
        const RatingCategory* category = config.Category(key);
        Share share;
        share.key = key;
        // The small addition keeps a cap that a float stores slightly low: 1.15 times 20 comes to
        // 22.9999995, which would floor to 22 instead of 23. A key without a category gets a cap
        // of 0.
        share.maxTwentieths = category
            ? std::max(0, static_cast<std::int32_t>(std::floor(static_cast<double>(category->maxPoints) * 20 + 1e-4)))
            : 0;
        share.twentieths = std::min(Conversions::RoundHalfToEven(static_cast<double>(value) * 20), share.maxTwentieths);
        // Records how far rounding moved the share: 1.97 becomes 39 twentieths, or 1.95, so delta
        // is -0.02.
        share.delta = static_cast<float>(share.twentieths) / 20.0f - value;
        shares.push_back(share);
    }
    const auto total = [&] {
        std::int32_t sum = 0;
        for (const Share& share : shares)
            sum += share.twentieths;
        return sum;
    };
    const double target = static_cast<double>(mean) * 20;
    // A hundredth of a point is a fifth of a twentieth.
    constexpr double Tolerance = 0.2;
    // Takes a twentieth from the share that stands highest above its real value. Each step lowers
    // that delta, so the cuts spread over the shares; on a tie the earlier one is picked. The loop
    // stops early once no share has anything left.
    while (total() - target > Tolerance) {
        Share* pick = nullptr;
        for (Share& share : shares) {
            if (share.twentieths >= 1 && (!pick || share.delta > pick->delta))
                pick = &share;
        }
        if (!pick)
            break;
        --pick->twentieths;
        pick->delta -= 0.05f;
    }
    while (target - total() > Tolerance) {
        Share* pick = nullptr;
        for (Share& share : shares) {
            if (share.maxTwentieths - share.twentieths >= 1 && (!pick || share.delta < pick->delta))
                pick = &share;
        }
        if (!pick)
            break;
        ++pick->twentieths;
        pick->delta += 0.05f;
    }
    for (const Share& share : shares)
        categoryPoints.Set(share.key, static_cast<float>(share.twentieths) / 20.0f);
}

} // namespace brannoch
