#pragma once

#include "development/production/DevelopmentTimelineFeature.h"

#include <vector>

namespace brannoch {

/// The timeline strip: the blocks in development order, overlapping a little, and while a block is dragged over
/// it the marker of the place where it would land, with the blocks after that place moved aside.
class DevelopmentTimelineFeaturesDropArea {
public:
    bool compactView = true;
    float padding = 12.5f;
    /// Below zero, neighbouring blocks overlap.
    float spacing = -25;
    float compactViewElementWidth = 210;
    float fullElementWidth = 675;
    /// How fast the strip scrolls while a block is held near either end of its view, in view widths a second.
    float scrollSpeed = 1;
    /// How close to either end of the view a held block scrolls the strip.
    static constexpr float ScrollEdge = 200;

    std::vector<DevelopmentTimelineFeature> features;

    float ElementWidth() const { return compactView ? compactViewElementWidth : fullElementWidth; }
    /// The centre of slot `index`, without any block moved aside.
    float SlotX(int index) const;

    bool MarkerShown() const { return _featurePlaceShown; }
    int MarkerIndex() const { return _currentFeaturePlace; }
    float MarkerX() const { return SlotX(_currentFeaturePlace); }
    float Width() const { return _width; }

    /// A held block moved; `dragged` carries its centre in the strip's coordinates. `insideView` tells whether
    /// the pointer is over the strip's view.
    void UpdateDraggableElement(DevelopmentTimelineFeature& dragged, bool insideView);
    /// The drag ends: with `add` the block joins the strip at the marker. The marker hides.
    void StopDrag(DevelopmentTimelineFeature dragged, bool add);
    /// Places the blocks (around the held one, if any), colours their outputs and sizes the strip.
    void UpdateFeaturesSmoothly(DevelopmentTimelineFeature* dragged = nullptr);

private:
    bool _featurePlaceShown = false;
    int _currentFeaturePlace = 0;
    float _width = 0;
};

} // namespace brannoch
