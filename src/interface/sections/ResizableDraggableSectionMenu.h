#pragma once

#include "interface/animation/AnimatedElement.h"
#include "interface/sections/SectionMenu.h"

#include <cstdint>
#include <vector>

namespace brannoch {

class DraggableSectionMenuSelectionHighlighter;
class Tweener;

/// The segmented control whose chosen section is wide and shows its title and icon while the others are narrow
/// icons, as the production stage's feature categories use it. When the highlight moves, one section narrows and its
/// title fades while the next widens, and the row follows them frame by frame. Every section can be chosen at any
/// time. The bar is one wide section plus the spacing on either side.
class ResizableDraggableSectionMenu : public SectionMenu {
public:
    ResizableDraggableSectionMenu(Tweener& tweener, DraggableSectionMenuSelectionHighlighter& highlighter);
    ~ResizableDraggableSectionMenu() override;
    ResizableDraggableSectionMenu(const ResizableDraggableSectionMenu&) = delete;
    ResizableDraggableSectionMenu& operator=(const ResizableDraggableSectionMenu&) = delete;

    /// Before the first frame, for a menu `width` wide: the wide width, the row and the bar on section 0.
    void Init(float width);
    /// Places the sections one after another from `padding`.
    void UpdateLayout();
    void ChangeSectionHighlightning(std::int32_t section, float duration) override;
    void SelectSection(std::int32_t section);
    void ForceSelectSection(std::int32_t section, bool invokeEvent = false);

    /// The centre of section `id` when it is the wide one.
    float GetSectionSelectedPos(std::int32_t id) const;
    float SectionCentre(std::int32_t section) const override { return GetSectionSelectedPos(section); }
    float BarWidth() const override { return selectedWidth + 2 * spacing; }
    float RowLength() const override;
    /// The section whose wide centre is nearest; a tie goes to the later one.
    std::int32_t ClosestSection(float x) const override;

    std::int32_t SectionsCount() const { return static_cast<std::int32_t>(sectionRects.size()); }
    bool IsLayingOut() const { return _layoutTime >= 0; }

    // Scene data.
    std::vector<AnimatedElement*> sectionRects;
    std::vector<AnimatedElement*> sectionTitles;
    std::vector<AnimatedElement*> sectionIcons;
    Rgba selectedColor { 175.0f / 255, 240.0f / 255, 1, 1 };
    Rgba deselctedColor { 1, 1, 1, 1 };
    float deselectedWidth = 100;
    float selectedWidth = 0;
    float padding = 25;
    float spacing = 25;

private:
    void StartLayoutTime(float duration);
    const void* LayoutKey() const { return &_layoutKey; }

    Tweener& _tweener;
    float _layoutTime = -1;
    char _layoutKey = 0; // identity of the frame-by-frame layout on the tweener
};

/// The bar of the resizable menu is the draggable menu's, measured against the wide section.
using ResizableSectionHighlighter = DraggableSectionMenuSelectionHighlighter;

} // namespace brannoch
