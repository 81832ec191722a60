/*
 * Lays out a line graph as plain positions and draws nothing itself. Values are first averaged
 * into points, labels are settled next, and only then are the points shifted and scaled into the
 * rectangle. Each dot after the first is joined to the one before it. No state is kept between
 * calls.
 */
#include "interface/charts/GraphDrawer.h"

#include "core/math/CustomMath.h"
#include "core/text/StringUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace brannoch {

namespace {
std::int64_t TruncateToInt64(float value)
{
    // Not-a-number fails both comparisons, so the negated test rejects it together with values
    // outside 64 bits, before a cast that would be undefined for them.
    const double cut = std::trunc(static_cast<double>(value));
    if (!(cut >= -9223372036854775808.0 && cut < 9223372036854775808.0))
        throw std::out_of_range("A graph point is too large for its label");
    return static_cast<std::int64_t>(cut);
}

bool NearlyEqual(float a, float b)
{
    // The tolerance grows with the values, and its small floor lets two zeros count as equal under
    // the strict comparison.
    const float tolerance
        = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

GraphDrawer::Connection Join(const GraphDrawer::Dot& from, const GraphDrawer::Dot& to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Dots that coincide have no direction, so the angle is set to 0.
    const float angle = length < 0.00001f ? 0.0f : CustomMath::GetAngleFromVectorFloat(dx, dy);
    return { (from.x + to.x) / 2, (from.y + to.y) / 2, length, angle };
}
} // namespace

std::vector<float> GraphDrawer::Points(std::span<const float> values, int divider)
{
    if (divider < 2)
        return { values.begin(), values.end() };
    const std::size_t group = static_cast<std::size_t>(divider);
    // Seven values in groups of 3 give 2 points and drop the seventh; two values still give 1
    // point.
    const std::size_t count = std::max<std::size_t>(1, values.size() / group);
    std::vector<float> points(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        // Both bounds are limited to the series, so a short group averages just what is there and
        // an empty series yields a single 0.
        const std::size_t begin = std::min(i * group, values.size());
        const std::size_t end = std::min(begin + group, values.size());
        if (end > begin)
            points[i] = CustomMath::Average(values.subspan(begin, end - begin));
    }
    return points;
}

GraphDrawer::Drawing GraphDrawer::Draw(std::span<const float> values, std::span<const std::string> texts,
    const Settings& settings, float width, float height)
{
    Drawing drawing;
    if (values.empty())
        return drawing;
    std::vector<float> points = Points(values, settings.divider);
    const std::size_t n = points.size();

    std::vector<std::string> labels;
    if (settings.pointsToStrings) {
        for (const float point : points)
            labels.push_back(StringUtility::FormatInt3Symbols(TruncateToInt64(point)));
    } else {
        // These texts are matched to the averaged points by index, not to the original values.
        labels.assign(texts.begin(), texts.end());
    }
    // Runs after labelling, so the labels keep the unshifted values, but before the range is
    // taken, so a custom range applies to the shifted points.
    if (settings.removeMin) {
        const float smallest = *std::min_element(points.begin(), points.end());
        for (float& point : points)
            point -= smallest;
    }
    if (width <= 0 || height <= 0)
        return drawing;

    // With too few texts all labels go blank, even those given. From here on there are at least
    // `n` labels, which the indexing below relies on.
    if (labels.size() < n || settings.textHeight == 0)
        labels.assign(n, std::string());
    const bool strip = !labels.empty() && settings.textHeight > 0;
    // At height 100 with the default sizes the strip takes 28, leaving 72 for the dots, so a point
    // halfway up the range stands at 64.
    const float addY = strip ? settings.textHeight + settings.circleSize : 0.0f;
    const float usable = strip ? std::max(0.0f, height - addY) : height;

    // A lone point is centred, as the spacing below would divide by zero.
    if (n == 1) {
        drawing.dots.push_back({ width / 2, addY + usable / 2, labels[0] });
        return drawing;
    }

    float low = *std::min_element(points.begin(), points.end());
    float high = *std::max_element(points.begin(), points.end());
    if (settings.useCustomYRange) {
        low = std::min(settings.customMinY, settings.customMaxY);
        high = std::max(settings.customMinY, settings.customMaxY);
    }
    if (NearlyEqual(low, high))
        high = low + 1;
    for (std::size_t i = 0; i < n; ++i) {
        // For large floats, from about 2^24, `low + 1` can round back to `low`, so equality is
        // tested again before dividing. Points outside a custom range sit on its edge.
        const float t = high == low ? 0.0f : std::clamp((points[i] - low) / (high - low), 0.0f, 1.0f);
        const float x = static_cast<float>(i) * width / static_cast<float>(n - 1);
        drawing.dots.push_back({ x, addY + usable * t, labels[i] });
        if (i > 0)
            drawing.connections.push_back(Join(drawing.dots[i - 1], drawing.dots[i]));
    }
    return drawing;
}

} // namespace brannoch
