/*
 * Compares technology and design with their bests separately, so one can set a record while the
 * other falls short.
 */
#include "development/release/PointsAgainstBest.h"

#include "core/balance/Conversions.h"

#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
// The larger number sets the scale, so the bar never passes full for values from 0 up: 30 against
// 40 gives 0.75, 50 against 40 gives 1.
float Share(std::int32_t value, std::int32_t best, float emptyShare)
{
    const std::int32_t scale = std::max(value, best);
    return scale > 0 ? static_cast<float>(value) / static_cast<float>(scale) : emptyShare;
}
} // namespace

PointsAgainstBest PointsAgainstBest::Measure(std::int32_t technology, std::int32_t design, std::int32_t bestTechnology,
    std::int32_t bestDesign, float emptyShare)
{
    PointsAgainstBest result;
    result.technology = technology;
    result.design = design;
    result.technologyShare = Share(technology, bestTechnology, emptyShare);
    result.designShare = Share(design, bestDesign, emptyShare);
    // A tie is no new best, and its bonus text stays empty.
    result.technologyBest = technology > bestTechnology;
    result.designBest = design > bestDesign;
    if (result.technologyBest)
        result.technologyBonus = BestBonus(technology, bestTechnology);
    if (result.designBest)
        result.designBonus = BestBonus(design, bestDesign);
    return result;
}

std::string PointsAgainstBest::BestBonus(std::int32_t value, std::int32_t best)
{
    // This also keeps a best of 0 out of the division below.
    if (best < 2)
        return "+100%";
    // Working in double keeps the product from overflowing. 50 over 40 is 125, so the text is
    // "+25%".
    return fmt::format("+{}%", Conversions::Truncate(static_cast<double>(value) * 100 / best) - 100);
}

} // namespace brannoch
