/*
 * Lays out the strip and finds where a held block would land. The marker's flag and place are
 * shared state: UpdateDraggableElement switches the flag, UpdateFeaturesSmoothly derives the place
 * from the held block's centre, and StopDrag inserts there and clears both. Since the search
 * compares against the centres left by the previous layout, each layout depends on the one before
 * it.
 */
#include "development/production/DevelopmentTimelineFeaturesDropArea.h"

#include "core/data/GameFeature.h"

#include <algorithm>

namespace brannoch {

namespace {
// An output fits when the next block's input on the same side has its type, or when there is no next block.
void UpdateOutputs(DevelopmentTimelineFeature& block, const DevelopmentTimelineFeature* next)
{
    block.topOutputCorrect = !next || next->feature->timelineInputTop == block.feature->timelineOutputTop;
    block.bottomOutputCorrect = !next || next->feature->timelineInputBottom == block.feature->timelineOutputBottom;
}
} // namespace

// With the compact sizes (width 210, padding 12.5, spacing -25) slot 0 is centred at 117.5 and
// slot 1 at 302.5, a step of 185.
float DevelopmentTimelineFeaturesDropArea::SlotX(int index) const
{
    const float width = ElementWidth();
    return padding + width / 2 + static_cast<float>(index) * (width + spacing);
}

void DevelopmentTimelineFeaturesDropArea::UpdateDraggableElement(DevelopmentTimelineFeature& dragged, bool insideView)
{
    if (insideView) {
        if (!_featurePlaceShown) {
            _featurePlaceShown = true;
            // On entering, the place is one past the last block whose centre lies left of the held
            // one: centres 117.5 and 302.5 with the held block at 200 give 1. It stands until the
            // layout finds a place of its own.
            int index = 0;
            if (!features.empty() && dragged.x >= features.front().x) {
                for (std::size_t i = 0; i < features.size(); ++i) {
                    if (features[i].x < dragged.x)
                        index = static_cast<int>(i) + 1;
                }
            }
            _currentFeaturePlace = index;
        }
        UpdateFeaturesSmoothly(&dragged);
    } else if (_featurePlaceShown) {
        _featurePlaceShown = false;
        UpdateFeaturesSmoothly(&dragged);
    }
}

void DevelopmentTimelineFeaturesDropArea::StopDrag(DevelopmentTimelineFeature dragged, bool add)
{
    if (add) {
        // The clamp keeps the insertion inside the list; a place equal to the size appends.
        const auto place
            = static_cast<std::size_t>(std::clamp(_currentFeaturePlace, 0, static_cast<int>(features.size())));
        dragged.isAdded = true;
        features.insert(features.begin() + static_cast<std::ptrdiff_t>(place), std::move(dragged));
    }
    _featurePlaceShown = false;
    _currentFeaturePlace = 0;
    UpdateFeaturesSmoothly();
}

void DevelopmentTimelineFeaturesDropArea::UpdateFeaturesSmoothly(DevelopmentTimelineFeature* dragged)
{
    const float step = ElementWidth() + spacing;
    const bool marker = _featurePlaceShown && dragged != nullptr;
    float shift = 0;
    // Left of the first block, the search below is not needed: the whole strip moves aside from
    // slot 0.
    if (marker && (features.empty() || dragged->x < features.front().x)) {
        _currentFeaturePlace = 0;
        shift = step;
    }
    for (std::size_t i = 0; i < features.size(); ++i) {
        // The next block's place before this layout stands for where it is on screen now.
        const float nextX = i + 1 < features.size() ? features[i + 1].x : 0;
        features[i].x = shift + SlotX(static_cast<int>(i));
        features[i].y = 0;
        // The first gap around the held centre takes the marker, and a nonzero shift stops further
        // searching. With centres 117.5 and 302.5 and the block held at 200, the place is 1 and
        // the second block moves to 487.5. The next layout compares with 487.5, so the marker does
        // not flicker as the held block moves within the widened gap.
        if (marker && shift == 0 && dragged->x > features[i].x && (i + 1 == features.size() || dragged->x < nextX)) {
            _currentFeaturePlace = static_cast<int>(i) + 1;
            shift = step;
        }
    }

    const auto count = static_cast<int>(features.size());
    const int place = marker ? std::clamp(_currentFeaturePlace, 0, count) : count;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const DevelopmentTimelineFeature* next = i + 1 < count ? &features[index + 1] : nullptr;
        // Outputs are coloured as if the block had already landed: the one before the marker is
        // matched with the held block, and the held block with the one after.
        if (marker && i == place - 1)
            next = dragged;
        UpdateOutputs(features[index], next);
    }
    if (marker)
        UpdateOutputs(*dragged, place < count ? &features[static_cast<std::size_t>(place)] : nullptr);

    // Two compact blocks need 25 + 420 - 25 = 420; a marker adds one step and makes it 605.
    _width = shift + 2 * padding;
    if (count > 0)
        _width += static_cast<float>(count) * ElementWidth() + static_cast<float>(count - 1) * spacing;
}

} // namespace brannoch
