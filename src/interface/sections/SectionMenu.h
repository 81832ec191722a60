#pragma once

#include "interface/sections/SectionRow.h"

#include <cstdint>
#include <sigc++/signal.h>

namespace brannoch {

class DraggableSectionMenuSelectionHighlighter;

/// What the two draggable menus share: the chosen and the highlighted section, the event of a new choice, and how a
/// choice moves the highlight and the bar. Each menu decides which sections may be chosen and how a highlight looks.
class SectionMenu : public SectionRow {
public:
    static constexpr float ClickHighlightTime = 0.5f;
    static constexpr float DropHighlightTime = 0.25f;

    void SelectSectionFromHighliter(std::int32_t section) override;
    std::int32_t Section() const override { return section; }
    std::int32_t HighlightedSection() const override { return highlitedSection; }

    std::int32_t highlitedSection = 0;
    std::int32_t section = 0;
    sigc::signal<void(std::int32_t)> onSectionChanged;

protected:
    explicit SectionMenu(DraggableSectionMenuSelectionHighlighter& highlighter);

    /// The click on a section the menu allows: the highlight follows in the click's time and the bar slides there.
    void Choose(std::int32_t index);
    /// The same at once, telling the listeners only when `invokeEvent`.
    void ChooseInstantly(std::int32_t index, bool invokeEvent);

    DraggableSectionMenuSelectionHighlighter& _highlighter;
};

} // namespace brannoch
