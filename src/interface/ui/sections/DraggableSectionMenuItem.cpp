#include "interface/ui/sections/DraggableSectionMenuItem.h"

#include "interface/sections/DraggableSectionMenu.h"
#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "interface/ui/sections/SectionColors.h"
#include "platform/time/Tweener.h"

#include <cstddef>

namespace brannoch {

DraggableSectionMenuItem::DraggableSectionMenuItem(QQuickItem* parent)
    : QQuickItem(parent)
{ }

// The menu first: it refers to the bar.
DraggableSectionMenuItem::~DraggableSectionMenuItem()
{
    _menu.reset();
    _highlighter.reset();
}

void DraggableSectionMenuItem::setCount(int count)
{
    if (count < 0 || count == this->count())
        return;
    _menu.reset();
    _highlighter.reset();
    _graphics.assign(static_cast<std::size_t>(count), nullptr);
    _duplicates.assign(static_cast<std::size_t>(count), nullptr);
    Q_EMIT countChanged();
    polish();
}

void DraggableSectionMenuItem::setBar(QQuickItem* bar)
{
    if (bar == _bar)
        return;
    _menu.reset();
    _highlighter.reset();
    _bar = bar;
    Q_EMIT barChanged();
    polish();
}

int DraggableSectionMenuItem::section() const
{
    return _menu ? _menu->section : 0;
}

int DraggableSectionMenuItem::highlightedSection() const
{
    return _menu ? _menu->highlitedSection : 0;
}

void DraggableSectionMenuItem::setSectionsEnabled(const QVariantList& enabled)
{
    _enabled = enabled;
    Q_EMIT enabledChanged();
    if (_menu)
        ApplyEnabled();
}

bool DraggableSectionMenuItem::isSectionEnabled(int section) const
{
    if (section < 0 || section >= _enabled.size())
        return section >= 0 && section < count();
    return _enabled.at(section).toBool();
}

void DraggableSectionMenuItem::setSectionGraphic(int index, QQuickItem* graphic, QQuickItem* duplicate)
{
    if (index < 0 || index >= count())
        return;
    _graphics[static_cast<std::size_t>(index)] = graphic;
    _duplicates[static_cast<std::size_t>(index)] = duplicate;
    _menu.reset();
    _highlighter.reset();
    polish();
}

bool DraggableSectionMenuItem::Ready()
{
    if (!_menu)
        Build();
    return _menu != nullptr;
}

void DraggableSectionMenuItem::Build()
{
    if (!_bar || _graphics.empty())
        return;
    for (const QPointer<QQuickItem>& graphic : _graphics)
        if (!graphic)
            return;
    _highlighter
        = std::make_unique<DraggableSectionMenuSelectionHighlighter>(Tweener::Instance(), *QuickElement::For(_bar));
    _menu = std::make_unique<DraggableSectionMenu>(Tweener::Instance(), *_highlighter);
    for (std::size_t i = 0; i < _graphics.size(); ++i) {
        _menu->sectionGraphics.push_back(QuickElement::For(_graphics[i]));
        _menu->duplicateGraphics.push_back(QuickElement::For(_duplicates[i]));
    }
    _menu->selectedColor = ToRgba(_selectedColor);
    _menu->deselctedColor = ToRgba(_deselectedColor);
    _menu->disabledColor = ToRgba(_disabledColor);
    _menu->sectionChangeDelay = static_cast<float>(_sectionChangeDelay);
    _menu->active = isVisible();
    _menu->onSectionChanged.connect([this](std::int32_t section) {
        Q_EMIT sectionChanged();
        Q_EMIT sectionSelected(section);
    });
    _menu->Init();
    _menu->SetWidth(static_cast<float>(width()));
    ApplyEnabled();
    Q_EMIT sectionChanged();
}

void DraggableSectionMenuItem::ApplyEnabled()
{
    Guarded("DraggableSectionMenu.sectionsEnabled", [this] {
        std::vector<bool> enabled;
        for (int i = 0; i < count(); ++i)
            enabled.push_back(isSectionEnabled(i));
        _menu->UpdateSectionsEnabled(enabled);
    });
}

void DraggableSectionMenuItem::updatePolish()
{
    Guarded("DraggableSectionMenu.layout", [this] { Ready(); });
}

void DraggableSectionMenuItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_menu && newGeometry.width() != oldGeometry.width())
        Guarded("DraggableSectionMenu.resize", [this] { _menu->SetWidth(static_cast<float>(width())); });
}

void DraggableSectionMenuItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemVisibleHasChanged || !_menu)
        return;
    _menu->active = value.boolValue;
    if (value.boolValue)
        Guarded("DraggableSectionMenu.show", [this] {
            _menu->OnBecameActive();
            _highlighter->OnBecameActive();
        });
}

void DraggableSectionMenuItem::selectSection(int section)
{
    Guarded("DraggableSectionMenu.selectSection", [this, section] {
        if (Ready()) {
            _menu->sectionChangeDelay = static_cast<float>(_sectionChangeDelay);
            _menu->SelectSection(section);
        }
    });
}

void DraggableSectionMenuItem::forceSelectSection(int section, bool invokeEvent)
{
    Guarded("DraggableSectionMenu.forceSelectSection", [this, section, invokeEvent] {
        if (Ready()) {
            _menu->ForceSelectSection(section, invokeEvent);
            Q_EMIT sectionChanged();
        }
    });
}

void DraggableSectionMenuItem::barEntered()
{
    if (_highlighter)
        Guarded("DraggableSectionMenu.barEntered", [this] { _highlighter->PointerEnter(); });
}

void DraggableSectionMenuItem::barExited()
{
    if (_highlighter)
        Guarded("DraggableSectionMenu.barExited", [this] { _highlighter->PointerExit(); });
}

void DraggableSectionMenuItem::barPressed()
{
    if (_highlighter)
        Guarded("DraggableSectionMenu.barPressed", [this] { _highlighter->PointerDown(); });
}

void DraggableSectionMenuItem::barReleased()
{
    if (_highlighter)
        Guarded("DraggableSectionMenu.barReleased", [this] { _highlighter->PointerUp(); });
}

void DraggableSectionMenuItem::barDragStarted()
{
    if (_highlighter)
        Guarded("DraggableSectionMenu.barDragStarted", [this] { _highlighter->BeginDrag(); });
}

void DraggableSectionMenuItem::barDragged(qreal dx)
{
    if (_highlighter)
        Guarded("DraggableSectionMenu.barDragged", [this, dx] {
            _highlighter->Drag(static_cast<float>(dx));
            Q_EMIT sectionChanged();
        });
}

void DraggableSectionMenuItem::barDropped()
{
    if (_highlighter)
        Guarded("DraggableSectionMenu.barDropped", [this] { _highlighter->EndDrag(); });
}

} // namespace brannoch
