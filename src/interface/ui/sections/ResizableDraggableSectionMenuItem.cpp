#include "interface/ui/sections/ResizableDraggableSectionMenuItem.h"

#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"
#include "interface/sections/ResizableDraggableSectionMenu.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "interface/ui/sections/SectionColors.h"
#include "platform/time/Tweener.h"

#include <cstddef>

namespace brannoch {

ResizableDraggableSectionMenuItem::ResizableDraggableSectionMenuItem(QQuickItem* parent)
    : QQuickItem(parent)
{ }

ResizableDraggableSectionMenuItem::~ResizableDraggableSectionMenuItem()
{
    Reset();
}

// The menu first: it refers to the bar.
void ResizableDraggableSectionMenuItem::Reset()
{
    _menu.reset();
    _highlighter.reset();
}

void ResizableDraggableSectionMenuItem::setCount(int count)
{
    if (count < 0 || count == this->count())
        return;
    Reset();
    _rects.assign(static_cast<std::size_t>(count), {});
    Q_EMIT countChanged();
    polish();
}

void ResizableDraggableSectionMenuItem::setBar(QQuickItem* bar)
{
    if (bar == _bar)
        return;
    Reset();
    _bar = bar;
    Q_EMIT barChanged();
    polish();
}

int ResizableDraggableSectionMenuItem::section() const
{
    return _menu ? _menu->section : 0;
}

int ResizableDraggableSectionMenuItem::highlightedSection() const
{
    return _menu ? _menu->highlitedSection : 0;
}

qreal ResizableDraggableSectionMenuItem::wideWidth() const
{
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

bool ResizableDraggableSectionMenuItem::Ready()
{
    if (!_menu)
        Build();
    return _menu != nullptr;
}

void ResizableDraggableSectionMenuItem::Build()
{
    if (!_bar || _rects.empty() || width() <= 0)
        return;
    for (const Section& s : _rects)
        if (!s.rect || !s.title || !s.icon)
            return;
    _highlighter
        = std::make_unique<DraggableSectionMenuSelectionHighlighter>(Tweener::Instance(), *QuickElement::For(_bar));
    _menu = std::make_unique<ResizableDraggableSectionMenu>(Tweener::Instance(), *_highlighter);
    for (const Section& s : _rects) {
        _menu->sectionRects.push_back(QuickElement::For(s.rect));
        _menu->sectionTitles.push_back(QuickElement::For(s.title));
        _menu->sectionIcons.push_back(QuickElement::For(s.icon));
    }
    _menu->selectedColor = ToRgba(_selectedColor);
    _menu->deselctedColor = ToRgba(_deselectedColor);
    _menu->deselectedWidth = static_cast<float>(_narrowWidth);
    _menu->padding = static_cast<float>(_padding);
    _menu->spacing = static_cast<float>(_spacing);
    _menu->onSectionChanged.connect([this](std::int32_t section) {
        Q_EMIT sectionChanged();
        Q_EMIT sectionSelected(section);
    });
    Fit();
}

void ResizableDraggableSectionMenuItem::Fit()
{
    _menu->Init(static_cast<float>(width()));
    // Every section passes the highlight on at once, which leaves all but the current one narrow and plain.
    for (std::int32_t i = 0; i < _menu->SectionsCount(); ++i)
        _menu->ChangeSectionHighlightning(i, 0);
    _menu->ChangeSectionHighlightning(_menu->section, 0);
    _highlighter->MoveToSectionInstantly(_menu->section);
    Q_EMIT sectionChanged();
}

void ResizableDraggableSectionMenuItem::updatePolish()
{
    Guarded("ResizableDraggableSectionMenu.layout", [this] { Ready(); });
}

void ResizableDraggableSectionMenuItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() == oldGeometry.width())
        return;
    if (_menu)
        Guarded("ResizableDraggableSectionMenu.resize", [this] { Fit(); });
    else
        polish();
}

void ResizableDraggableSectionMenuItem::selectSection(int section)
{
    Guarded("ResizableDraggableSectionMenu.selectSection", [this, section] {
        if (Ready())
            _menu->SelectSection(section);
    });
}

void ResizableDraggableSectionMenuItem::forceSelectSection(int section, bool invokeEvent)
{
    Guarded("ResizableDraggableSectionMenu.forceSelectSection", [this, section, invokeEvent] {
        if (Ready()) {
            _menu->ForceSelectSection(section, invokeEvent);
            Q_EMIT sectionChanged();
        }
    });
}

void ResizableDraggableSectionMenuItem::barEntered()
{
    if (_highlighter)
        Guarded("ResizableDraggableSectionMenu.barEntered", [this] { _highlighter->PointerEnter(); });
}

void ResizableDraggableSectionMenuItem::barExited()
{
    if (_highlighter)
        Guarded("ResizableDraggableSectionMenu.barExited", [this] { _highlighter->PointerExit(); });
}

void ResizableDraggableSectionMenuItem::barPressed()
{
    if (_highlighter)
        Guarded("ResizableDraggableSectionMenu.barPressed", [this] { _highlighter->PointerDown(); });
}

void ResizableDraggableSectionMenuItem::barReleased()
{
    if (_highlighter)
        Guarded("ResizableDraggableSectionMenu.barReleased", [this] { _highlighter->PointerUp(); });
}

void ResizableDraggableSectionMenuItem::barDragStarted()
{
    if (_highlighter)
        Guarded("ResizableDraggableSectionMenu.barDragStarted", [this] { _highlighter->BeginDrag(); });
}

void ResizableDraggableSectionMenuItem::barDragged(qreal dx)
{
    if (_highlighter)
        Guarded("ResizableDraggableSectionMenu.barDragged", [this, dx] {
            _highlighter->Drag(static_cast<float>(dx));
            Q_EMIT sectionChanged();
        });
}

void ResizableDraggableSectionMenuItem::barDropped()
{
    if (_highlighter)
        Guarded("ResizableDraggableSectionMenu.barDropped", [this] { _highlighter->EndDrag(); });
}

} // namespace brannoch
