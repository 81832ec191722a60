/*
 * Runs a section menu whose chosen section is wider than the others. Each section hands in its
 * rectangle, title and icon, and Build makes the rules once all of them, the bar and a positive
 * width are known. Fit then lays the sections out for the current width and puts the bar on the
 * current one; a later change of width runs Fit again on the same menu, so the choice is not lost
 * to a rebuild.
 */
#include "interface/ui/sections/ResizableDraggableSectionMenuItem.h"

#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"
#include "interface/sections/ResizableDraggableSectionMenu.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

#include <cstddef>

namespace brannoch {

ResizableDraggableSectionMenuItem::ResizableDraggableSectionMenuItem(QQuickItem* parent)
    : DraggableSectionBarItem("ResizableDraggableSectionMenu", parent)
{ }

ResizableDraggableSectionMenuItem::~ResizableDraggableSectionMenuItem() = default;

SectionRow* ResizableDraggableSectionMenuItem::Rules() const
{
    return _menu.get();
}

void ResizableDraggableSectionMenuItem::DropRules()
{
    _menu.reset();
}

void ResizableDraggableSectionMenuItem::setCount(int count)
{
    if (count < 0 || count == this->count())
        return;
    Reset();
    // The new entries hold no items, so Build waits until every section has been handed in again.
    _rects.assign(static_cast<std::size_t>(count), {});
    Q_EMIT countChanged();
    polish();
}

qreal ResizableDraggableSectionMenuItem::wideWidth() const
{
    // The wide width comes from the rules and is never set here; before they exist the narrow
    // width is given.
    return _menu ? _menu->selectedWidth : _narrowWidth;
}

void ResizableDraggableSectionMenuItem::setSection(int index, QQuickItem* rect, QQuickItem* title, QQuickItem* icon)
{
    if (index < 0 || index >= count())
        return;
    _rects[static_cast<std::size_t>(index)] = { rect, title, icon };
    Reset();
    polish();
}

void ResizableDraggableSectionMenuItem::Build()
{
    // The layout is worked out from the width, so an item that has not been sized yet cannot
    // build.
    if (!bar() || _rects.empty() || width() <= 0)
        return;
    for (const Section& s : _rects)
        if (!s.rect || !s.title || !s.icon)
            return;
    _menu = std::make_unique<ResizableDraggableSectionMenu>(Tweener::Instance(), MakeHighlighter());
    for (const Section& s : _rects) {
        _menu->sectionRects.push_back(QuickElement::For(s.rect));
        _menu->sectionTitles.push_back(QuickElement::For(s.title));
        _menu->sectionIcons.push_back(QuickElement::For(s.icon));
    }
    _menu->selectedColor = FromQColor<Rgba>(_selectedColor);
    _menu->deselctedColor = FromQColor<Rgba>(_deselectedColor);
    _menu->deselectedWidth = static_cast<float>(_narrowWidth);
    _menu->padding = static_cast<float>(_padding);
    _menu->spacing = static_cast<float>(_spacing);
    FollowSection(_menu->onSectionChanged);
    Fit();
}

void ResizableDraggableSectionMenuItem::Fit()
{
    // Init must come first, since the highlighting and the bar's place below rest on the layout
    // for this width.
    _menu->Init(static_cast<float>(width()));
    // Every section passes the highlight on at once, which leaves all but the current one narrow and plain.
    for (std::int32_t i = 0; i < _menu->SectionsCount(); ++i)
        _menu->ChangeSectionHighlightning(i, 0);
    // The current section takes the highlight back last: with three sections and section 1
    // current, the calls go 0, 1, 2, 1.
    _menu->ChangeSectionHighlightning(_menu->section, 0);
    // The bar jumps without a slide, as a resize or a first layout is not a choice by the player.
    Highlighter()->MoveToSectionInstantly(_menu->section);
    Q_EMIT sectionChanged();
}

void ResizableDraggableSectionMenuItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    DraggableSectionBarItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() == oldGeometry.width())
        return;
    // Without a menu the build may have been waiting for this very width, so another polish tries
    // again.
    if (_menu)
        Guarded("ResizableDraggableSectionMenu.resize", [this] { Fit(); });
    else
        polish();
}

void ResizableDraggableSectionMenuItem::SelectInRules(std::int32_t section)
{
    // The base calls this only after Ready has returned true, so the menu exists.
    _menu->SelectSection(section);
}

void ResizableDraggableSectionMenuItem::ForceSelectInRules(std::int32_t section, bool invokeEvent)
{
    _menu->ForceSelectSection(section, invokeEvent);
}

} // namespace brannoch
