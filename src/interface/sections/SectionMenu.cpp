/*
 * Carries out a choice in three ways: by click, at once, or from the bar. The highlight may
 * already be on the new section, so it changes only when it differs, and `section` is stored
 * before listeners hear of it.
 */
#include "interface/sections/SectionMenu.h"

#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"

namespace brannoch {

SectionMenu::SectionMenu(DraggableSectionMenuSelectionHighlighter& highlighter)
    : _highlighter(highlighter)
{ }

void SectionMenu::Choose(std::int32_t index)
{
    if (index != highlitedSection)
        ChangeSectionHighlightning(index, ClickHighlightTime);
    section = index;
    _highlighter.MoveToSection(section);
    onSectionChanged.emit(section);
}

void SectionMenu::ChooseInstantly(std::int32_t index, bool invokeEvent)
{
    if (index != highlitedSection)
        ChangeSectionHighlightning(index, 0);
    section = index;
    _highlighter.MoveToSectionInstantly(section);
    if (invokeEvent)
        onSectionChanged.emit(section);
}

void SectionMenu::SelectSectionFromHighliter(std::int32_t index)
{
    if (index != highlitedSection)
        ChangeSectionHighlightning(index, DropHighlightTime);
    // Returning to the section already chosen moves the highlight back but raises no event.
    if (index != section) {
        section = index;
        onSectionChanged.emit(section);
    }
}

} // namespace brannoch
