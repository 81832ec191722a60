#include "interface/layout/CustomHorizontalLayout.h"

#include <algorithm>
#include <numeric>

namespace brannoch {

CustomHorizontalLayout::Arrangement CustomHorizontalLayout::Arrange(
    std::span<const float> widths, float spacing, float rowWidth, float paddingLeft, float paddingRight)
{
    Arrangement arrangement;
    if (widths.empty())
        return arrangement;
    const float total
        = std::accumulate(widths.begin(), widths.end(), 0.0f) + spacing * static_cast<float>(widths.size() - 1);
    // A row of nothing wide needs no shrinking; it also keeps the division below away from zero.
    if (total > 0)
        arrangement.scale = std::min((rowWidth - paddingLeft - paddingRight) / total, 1.0f);
    const float a = arrangement.scale;
    float x = -total / 2 * a;
    for (const float width : widths) {
        arrangement.centres.push_back(x + a * width / 2);
        x += a * (width + spacing);
    }
    return arrangement;
}

} // namespace brannoch
