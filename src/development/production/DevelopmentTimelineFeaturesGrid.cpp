/*
 * Arranges the unplaced blocks in columns, with the row count derived from the height and the
 * column count from the rows. Positions are stored in the blocks, so UpdateLayout must run again
 * after the list, the view or the height changes.
 */
#include "development/production/DevelopmentTimelineFeaturesGrid.h"

#include "core/balance/Conversions.h"

#include <algorithm>

namespace brannoch {

int DevelopmentTimelineFeaturesGrid::Rows(float height) const
{
    // One spacing is added because n rows have n - 1 gaps: a height of 550 gives 475 / 225, so 2
    // rows.
    return std::max(1, Conversions::Truncate((height - 2 * padding + spacing) / (elementHeight + spacing)));
}

int DevelopmentTimelineFeaturesGrid::Columns(float height) const
{
    const int rows = Rows(height);
    const auto count = static_cast<int>(features.size());
    // Rounds up: 5 blocks in 2 rows take 3 columns, and none take 0.
    return (count + rows - 1) / rows;
}

DevelopmentTimelineFeaturesGrid::Place DevelopmentTimelineFeaturesGrid::CalculateElementPosition(
    int x, int y, int rows) const
{
    const float width = ElementWidth();
    // Two rows have their middle at 0.5, which puts them at -112.5 and 112.5.
    const float middleRow = static_cast<float>(rows - 1) / 2;
    return { padding + width / 2 + static_cast<float>(x) * (width + spacing),
        (elementHeight + spacing) * (static_cast<float>(y) - middleRow) };
}

void DevelopmentTimelineFeaturesGrid::UpdateLayout(float height)
{
    const int rows = Rows(height);
    for (std::size_t k = 0; k < features.size(); ++k) {
        const auto index = static_cast<int>(k);
        const Place place = CalculateElementPosition(index / rows, index % rows, rows);
        DevelopmentTimelineFeature& block = features[k];
        block.x = place.x;
        block.y = place.y;
        block.topOutputCorrect = true;
        block.bottomOutputCorrect = true;
    }
}

float DevelopmentTimelineFeaturesGrid::Width(float height) const
{
    const int columns = Columns(height);
    // Without this case the formula would take off a spacing for a gap that does not exist.
    if (columns == 0)
        return 2 * padding;
    return 2 * padding + static_cast<float>(columns) * ElementWidth() + static_cast<float>(columns - 1) * spacing;
}

} // namespace brannoch
