/*
 * Lays out a row with one wide section and moves that width from section to section. A choice goes
 * through the base class to `ChangeSectionHighlightning`, which starts the width and colour
 * changes and then a per-frame callback that places the sections again from their current widths.
 * The bar reads its centres, width and nearest section from the formulas here, which use the final
 * widths and not the animated ones, so its targets hold still during a change.
 */
#include "interface/sections/ResizableDraggableSectionMenu.h"

#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"
#include "interface/sections/SectionTweens.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

AnimatedElement* At(const std::vector<AnimatedElement*>& elements, std::int32_t index)
{
    // An empty list means the menu goes without that kind of element; a list in use must reach
    // `index`, or `at` throws.
    if (elements.empty())
        return nullptr;
    return elements.at(static_cast<std::size_t>(index));
}

void To(Tweener& tweener, AnimatedElement* element, Rgba color, float duration)
{
    if (!element)
        return;
    if (duration > 0) {
        SectionTweens::ColorTo(tweener, *element, color, duration);
        return;
    }
    // A tween still running would write over the colour set here.
    SectionTweens::Stop(tweener, *element, Channel::Color);
    element->SetColor(color);
}

void WidthTo(Tweener& tweener, AnimatedElement* element, float width, float duration)
{
    if (!element)
        return;
    if (duration > 0) {
        SectionTweens::WidthTo(tweener, *element, width, duration);
        return;
    }
    SectionTweens::Stop(tweener, *element, Channel::Size);
    element->SetSize({ width, element->Size().y });
}
} // namespace

ResizableDraggableSectionMenu::ResizableDraggableSectionMenu(
    Tweener& tweener, DraggableSectionMenuSelectionHighlighter& highlighter)
    : SectionMenu(highlighter)
    , _tweener(tweener)
{ }

ResizableDraggableSectionMenu::~ResizableDraggableSectionMenu()
{
    // The layout callback holds `this`, so it must not outlive the menu.
    _tweener.Kill(LayoutKey());
}

void ResizableDraggableSectionMenu::Init(float width)
{
    // The lower bound of 1 keeps the unsigned subtraction from wrapping when there are no titles.
    // With 4 titles, a width of 1000 and the default sizes, 1000 − 50 − 125 · 3 leaves 575 for the
    // wide section.
    const auto others = static_cast<float>(std::max<std::size_t>(sectionTitles.size(), 1) - 1);
    selectedWidth = width - 2 * padding - (spacing + deselectedWidth) * others;
    UpdateLayout();
    _highlighter.Init(*this, SectionsCount());
}

float ResizableDraggableSectionMenu::RowLength() const
{
    return 2 * spacing + selectedWidth + (spacing + deselectedWidth) * static_cast<float>(SectionsCount() - 1);
}

void ResizableDraggableSectionMenu::UpdateLayout()
{
    float x = padding;
    for (AnimatedElement* rect : sectionRects) {
        if (!rect)
            continue;
        const Vec2 size = rect->Size();
        rect->SetPosition({ x, rect->Position().y });
        x += size.x + spacing;
    }
}

float ResizableDraggableSectionMenu::GetSectionSelectedPos(std::int32_t id) const
{
    // Every section before `id` counts as narrow: with a wide width of 575, section 2 is centred
    // at 25 + 125 · 2 + 287.5 = 562.5.
    return padding + (deselectedWidth + spacing) * static_cast<float>(id) + selectedWidth / 2;
}

std::int32_t ResizableDraggableSectionMenu::ClosestSection(float x) const
{
    std::int32_t best = 0;
    float bestDistance = std::abs(x - GetSectionSelectedPos(0));
    for (std::int32_t i = 1; i < SectionsCount(); ++i) {
        const float d = std::abs(x - GetSectionSelectedPos(i));
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void ResizableDraggableSectionMenu::ChangeSectionHighlightning(std::int32_t index, float duration)
{
    // Checked before the old section is narrowed, so a bad index leaves the highlight as it was.
    if (index < 0 || index >= SectionsCount())
        throw std::out_of_range("section menu: no section " + std::to_string(index));
    const Rgba clear { deselctedColor.r, deselctedColor.g, deselctedColor.b, 0 };
    WidthTo(_tweener, At(sectionRects, highlitedSection), deselectedWidth, duration);
    To(_tweener, At(sectionTitles, highlitedSection), clear, duration);
    To(_tweener, At(sectionIcons, highlitedSection), deselctedColor, duration);

    highlitedSection = index;
    WidthTo(_tweener, At(sectionRects, highlitedSection), selectedWidth, duration);
    To(_tweener, At(sectionTitles, highlitedSection), selectedColor, duration);
    To(_tweener, At(sectionIcons, highlitedSection), selectedColor, duration);

    UpdateLayout();
    StartLayoutTime(duration);
}

void ResizableDraggableSectionMenu::StartLayoutTime(float duration)
{
    // A new change only resets the time; a callback already running carries on with it, so the row
    // is not laid out twice a frame.
    _layoutTime = duration;
    if (_tweener.HasTweens(LayoutKey()))
        return;
    _tweener.Every(LayoutKey(), [this](float seconds) {
        // Once more after the time has run out, so that the row ends on the widths' last step.
        const bool more = _layoutTime >= 0;
        _layoutTime -= seconds;
        UpdateLayout();
        return more;
    });
}

void ResizableDraggableSectionMenu::SelectSection(std::int32_t index)
{
    if (index == section)
        return;
    Choose(index);
}

void ResizableDraggableSectionMenu::ForceSelectSection(std::int32_t index, bool invokeEvent)
{
    if (index == section)
        return;
    ChooseInstantly(index, invokeEvent);
}

} // namespace brannoch
