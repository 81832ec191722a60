/*
 * Supplies the bar with section positions and the nearest section, colours the sections, and
 * filters clicks before they become a choice. `Init` hands the menu to the highlighter as its row,
 * which needs the section graphics in place. Graphics and duplicates share an index and are
 * coloured together. Each accepted click starts a countdown on the tweener that blocks further
 * clicks; a forced selection neither checks nor starts it.
 */
#include "interface/sections/DraggableSectionMenu.h"

#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"
#include "interface/sections/SectionTweens.h"
#include "platform/log/Log.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

AnimatedElement* At(const std::vector<AnimatedElement*>& elements, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size())
        return nullptr;
    return elements[static_cast<std::size_t>(index)];
}
} // namespace

DraggableSectionMenu::DraggableSectionMenu(Tweener& tweener, DraggableSectionMenuSelectionHighlighter& highlighter)
    : SectionMenu(highlighter)
    , _tweener(tweener)
{ }

DraggableSectionMenu::~DraggableSectionMenu()
{
    // The countdown's callback captures `this`, so it has to end with the menu.
    _tweener.Kill(CooldownKey());
}

void DraggableSectionMenu::Init()
{
    // Without graphics the flag stays false, so a later call can still initialise the menu.
    if (_initialised || sectionGraphics.empty())
        return;
    _initialised = true;
    sectionsEnabled.assign(sectionGraphics.size(), true);
    _highlighter.Init(*this, SectionsCount());
}

void DraggableSectionMenu::SetWidth(float width)
{
    // The width is stored even while the menu is inactive; `OnBecameActive` passes it in again to
    // catch up.
    _width = width;
    if (recalcOnSizeChange && _initialised && active && SectionsCount() > 0) {
        _highlighter.Init(*this, SectionsCount());
        // Fitting the bar puts it on section 0, so it has to be moved back to the current one.
        _highlighter.MoveToSectionInstantly(section);
    }
}

void DraggableSectionMenu::OnBecameActive()
{
    active = true;
    SetWidth(_width);
}

float DraggableSectionMenu::BarWidth() const
{
    return SectionsCount() > 0 ? _width / static_cast<float>(SectionsCount()) : 0.0f;
}

float DraggableSectionMenu::SectionCentre(std::int32_t index) const
{
    // A width of 300 with three sections gives centres at 50, 150 and 250.
    return BarWidth() * static_cast<float>(index) + BarWidth() / 2;
}

float DraggableSectionMenu::RowLength() const
{
    return BarWidth() * static_cast<float>(SectionsCount());
}

bool DraggableSectionMenu::IsEnabled(std::int32_t index) const
{
    if (index < 0 || index >= SectionsCount())
        return false;
    // An empty list, as before `Init`, counts as every section enabled.
    return sectionsEnabled.empty() || sectionsEnabled.at(static_cast<std::size_t>(index));
}

std::int32_t DraggableSectionMenu::ClosestSection(float x) const
{
    // With every section disabled nothing may be dropped on: the bar goes back to the current section.
    bool anyEnabled = false;
    for (std::int32_t i = 0; i < SectionsCount(); ++i)
        anyEnabled = anyEnabled || IsEnabled(i);
    if (!anyEnabled)
        return section;

    const float width = BarWidth();
    auto distance = [&](std::int32_t i) { return std::abs(x - width / 2 - width * static_cast<float>(i)); };
    std::int32_t best = 0;
    // A disabled section 0 starts at 999999, and later disabled ones get the larger 1000000, so
    // they cannot replace it while an enabled one nearby can.
    float bestDistance = IsEnabled(0) ? distance(0) : 999999.0f;
    for (std::int32_t i = 1; i < SectionsCount(); ++i) {
        const float d = IsEnabled(i) ? distance(i) : 1000000.0f;
        // The `<=` sends ties to the later section: with sections 100 wide, x = 100 is 50 from
        // both 0 and 1, and 1 wins.
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

Rgba DraggableSectionMenu::RestColor(std::int32_t index) const
{
    return IsEnabled(index) ? deselctedColor : disabledColor;
}

void DraggableSectionMenu::Recolor(std::int32_t index, Rgba color, float duration)
{
    // The duplicates may be fewer or absent, as `At` returns null past the end of a list.
    for (const auto* graphics : { &sectionGraphics, &duplicateGraphics })
        if (AnimatedElement* graphic = At(*graphics, index)) {
            if (duration > 0) {
                SectionTweens::ColorTo(_tweener, *graphic, color, duration);
            } else {
                // A colour tween still running would overwrite the colour set next.
                SectionTweens::Stop(_tweener, *graphic, Channel::Color);
                graphic->SetColor(color);
            }
        }
}

void DraggableSectionMenu::UpdateSectionsEnabled(const std::vector<bool>& enabled)
{
    Init();
    // `IsEnabled` indexes this list by section, so its length must match the graphics.
    if (enabled.size() != sectionGraphics.size()) {
        Log::Error("Wrong sections number!");
        return;
    }
    sectionsEnabled = enabled;
    for (std::int32_t i = 0; i < SectionsCount(); ++i) {
        // Disabled takes precedence over selected: a current section that becomes disabled is
        // dimmed, though it stays current.
        const Rgba color = !IsEnabled(i) ? disabledColor : i == section ? selectedColor : deselctedColor;
        for (const auto* graphics : { &sectionGraphics, &duplicateGraphics })
            if (AnimatedElement* graphic = At(*graphics, i)) {
                SectionTweens::Stop(_tweener, *graphic, Channel::Color);
                graphic->SetColor(color);
            }
    }
}

void DraggableSectionMenu::ChangeSectionHighlightning(std::int32_t index, float duration)
{
    if (sectionGraphics.empty())
        return;
    // A disabled section keeps its dimmed look when the highlight leaves it.
    if (At(sectionGraphics, highlitedSection))
        Recolor(highlitedSection, RestColor(highlitedSection), duration);
    // The empty case has returned above, so the upper bound is at least 0.
    highlitedSection = std::clamp(index, 0, SectionsCount() - 1);
    Recolor(highlitedSection, selectedColor, duration);
}

void DraggableSectionMenu::SelectSection(std::int32_t index)
{
    Init();
    if (SectionsCount() == 0 || index < 0 || index >= SectionsCount() || index == section || !IsEnabled(index)
        || _changeDelay > 0)
        return;
    Choose(index);
    StartCooldown();
}

void DraggableSectionMenu::ForceSelectSection(std::int32_t index, bool invokeEvent)
{
    Init();
    if (SectionsCount() == 0 || index < 0 || index >= SectionsCount() || index == section || !IsEnabled(index))
        return;
    ChooseInstantly(index, invokeEvent);
}

void DraggableSectionMenu::StartCooldown()
{
    _tweener.Kill(CooldownKey());
    _changeDelay = sectionChangeDelay;
    // Written as a negation so that a delay that is not a number also counts as none.
    if (!(_changeDelay > 0)) {
        _changeDelay = 0;
        return;
    }
    // Returning false at 0 ends the countdown, and clicks are accepted again.
    _tweener.Every(CooldownKey(), [this](float seconds) {
        _changeDelay = std::max(0.0f, _changeDelay - seconds);
        return _changeDelay > 0;
    });
}

} // namespace brannoch
