#pragma once

#include "interface/animation/AnimatedElement.h"

#include <cstdint>

namespace brannoch {

class SectionRow;
class Tweener;

/// The translucent bar of a segmented control, one section wide. A click on a section sends it springing there;
/// the player can also grab it and drag it along the row, where it squeezes against the ends, and drop it on the
/// nearest section that may be chosen. It takes no pointer input while it springs.
///
/// Positions are the bar's centre from the row's left end, in the row's units; the bar's element is placed by its
/// left edge.
class DraggableSectionMenuSelectionHighlighter {
public:
    static constexpr float MoveTime = 0.5f;
    static constexpr float MoveOvershoot = 1.1f;
    static constexpr float ColorTime = 0.1f;
    /// Past an end of the row the bar gives only a tenth of the pointer's movement, shrinking.
    static constexpr float EndResistance = 0.1f;

    DraggableSectionMenuSelectionHighlighter(Tweener& tweener, AnimatedElement& bar);
    ~DraggableSectionMenuSelectionHighlighter();
    DraggableSectionMenuSelectionHighlighter(const DraggableSectionMenuSelectionHighlighter&) = delete;
    DraggableSectionMenuSelectionHighlighter& operator=(const DraggableSectionMenuSelectionHighlighter&) = delete;

    /// Sets the bar up for `row`, resting on section 0.
    void Init(SectionRow& row, std::int32_t sectionsNumber);
    void MoveToSectionInstantly(std::int32_t section);
    /// The spring onto `section`: out-back with a small overshoot, squeezed at the ends of the row.
    void MoveToSection(std::int32_t section);
    void FinishMoveToSection();
    std::int32_t GetClosestSection() const;
    /// The bar was shown again: the duplicator goes where the bar belongs.
    void OnBecameActive();

    void PointerEnter();
    void PointerExit();
    void PointerDown();
    void PointerUp();
    void BeginDrag();
    /// The pointer moved by `dx` row units while the bar is held.
    void Drag(float dx);
    void EndDrag();

    float X() const { return _x; }
    float Width() const { return _width; }
    float TargetWidth() const { return _targetWidth; }
    bool IsMoving() const { return _moving; }
    bool IsDragged() const { return _dragging; }

    Rgba defaultColor { 1, 1, 1, 10.0f / 255 };
    Rgba pointerEnterColor { 1, 1, 1, 20.0f / 255 };
    Rgba onDragColor { 1, 1, 1, 30.0f / 255 };
    /// A second element that always takes the bar's position and size.
    AnimatedElement* duplicator = nullptr;

private:
    /// Keeps the bar inside the row: past an end it is as wide as twice its distance from it, and a narrowed bar
    /// regains its width as it comes back.
    void KeepInsideRow();
    void Place();
    void ColorTo(Rgba color);
    const void* MoveKey() const { return &_moveKey; }

    Tweener& _tweener;
    AnimatedElement& _bar;
    SectionRow* _row = nullptr;
    std::int32_t _sections = 0;
    float _targetWidth = 0;
    float _x = 0;
    float _width = 0;
    bool _over = false;
    bool _down = false;
    bool _dragging = false;
    bool _moving = false;
    char _moveKey = 0; // identity of the spring and its squeeze on the tweener
};

} // namespace brannoch
