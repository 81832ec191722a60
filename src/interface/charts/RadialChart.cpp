/*
 * Works out the sections of a round chart in two steps: amounts become shares of their total, and
 * shares become sections with a start angle. The amounts 1, 1 and 2 give shares 0.25, 0.25 and
 * 0.5, starting at 0, 90 and 180 degrees. An empty result from the first step passes through the
 * second as no sections.
 */
#include "interface/charts/RadialChart.h"

#include "core/math/CustomMath.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace brannoch {

std::vector<float> RadialChart::Shares(std::span<const std::int32_t> values)
{
    // The 64-bit start value makes the whole addition run in 64 bits, where 32-bit amounts could
    // overflow their own type.
    const std::int64_t sum = std::accumulate(values.begin(), values.end(), std::int64_t { 0 });
    if (sum == 0)
        return {};
    std::vector<float> shares;
    for (const std::int32_t value : values)
        shares.push_back(static_cast<float>(value) / static_cast<float>(sum));
    return shares;
}

std::vector<float> RadialChart::Shares(std::span<const std::int64_t> values)
{
    const std::int64_t sum = CustomMath::Sum(values);
    // A total of zero has no shares, also when positive and negative values cancel out.
    if (sum == 0)
        return {};
    std::vector<float> shares;
    for (const std::int64_t value : values)
        shares.push_back(static_cast<float>(static_cast<long double>(value) / static_cast<long double>(sum)));
    return shares;
}

std::vector<RadialChart::Section> RadialChart::Sections(std::span<const float> shares)
{
    if (shares.empty())
        return {};
    const float sum = std::accumulate(shares.begin(), shares.end(), 0.0f);
    const float tolerance = std::max(1e-6f * std::max(1.0f, std::fabs(sum)), 8 * std::numeric_limits<float>::min());
    // A wrong sum is only logged and the sections are still built from the shares as given.
    if (!(std::fabs(1 - sum) < tolerance))
        Log::Error("[RadialChart] Wrong sections sum");
    std::vector<Section> sections;
    float before = 0;
    for (const float share : shares) {
        // The angle uses the shares before this one, so the first section starts at 0.
        sections.push_back({ share, 360 * before });
        before += share;
    }
    return sections;
}

} // namespace brannoch
