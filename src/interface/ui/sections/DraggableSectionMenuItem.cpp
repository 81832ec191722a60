/*
 * Gathers the labels of a segmented control from its QML delegates and builds a
 * DraggableSectionMenu once the bar and every label are there. Changing the count or a label drops
 * the rules and has them rebuilt at the next polish. Width, visibility and the enabled sections
 * are passed to the living menu instead, and Build reads their current state when it makes a new
 * one.
 */
#include "interface/ui/sections/DraggableSectionMenuItem.h"

#include "interface/sections/DraggableSectionMenu.h"
#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

#include <cstddef>

namespace brannoch {

DraggableSectionMenuItem::DraggableSectionMenuItem(QQuickItem* parent)
    : DraggableSectionBarItem("DraggableSectionMenu", parent)
{ }

// Defaulted here because destroying the menu needs its full type, which the header only declares.
DraggableSectionMenuItem::~DraggableSectionMenuItem() = default;

SectionRow* DraggableSectionMenuItem::Rules() const
{
    return _menu.get();
}

void DraggableSectionMenuItem::DropRules()
{
    _menu.reset();
}

void DraggableSectionMenuItem::setCount(int count)
{
    if (count < 0 || count == this->count())
        return;
    Reset();
    // Every label is forgotten, even when the count grows: going from 3 to 4 sections, all four
    // delegates must hand theirs in again.
    _graphics.assign(static_cast<std::size_t>(count), nullptr);
    _duplicates.assign(static_cast<std::size_t>(count), nullptr);
    Q_EMIT countChanged();
    polish();
}

void DraggableSectionMenuItem::setSectionsEnabled(const QVariantList& enabled)
{
    _enabled = enabled;
    Q_EMIT enabledChanged();
    // Without a menu the list just waits, as Build applies it at its end.
    if (_menu)
        ApplyEnabled();
}

bool DraggableSectionMenuItem::isSectionEnabled(int section) const
{
    // Sections the list does not reach count as enabled. With 4 sections and the list [true,
    // false], section 1 is disabled, section 3 is enabled, and 4 and -1 are not sections at all.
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
    Reset();
    polish();
}

void DraggableSectionMenuItem::Build()
{
    if (!bar() || _graphics.empty())
        return;
    // One missing or destroyed label holds the build back; a missing twin does not.
    for (const QPointer<QQuickItem>& graphic : _graphics)
        if (!graphic)
            return;
    _menu = std::make_unique<DraggableSectionMenu>(Tweener::Instance(), MakeHighlighter());
    for (std::size_t i = 0; i < _graphics.size(); ++i) {
        _menu->sectionGraphics.push_back(QuickElement::For(_graphics[i]));
        _menu->duplicateGraphics.push_back(QuickElement::For(_duplicates[i]));
    }
    _menu->selectedColor = FromQColor<Rgba>(_selectedColor);
    _menu->deselctedColor = FromQColor<Rgba>(_deselectedColor);
    _menu->disabledColor = FromQColor<Rgba>(_disabledColor);
    _menu->sectionChangeDelay = static_cast<float>(_sectionChangeDelay);
    _menu->active = isVisible();
    // Connected before Init, so that a change of section signalled during it would reach the
    // screen too.
    FollowSection(_menu->onSectionChanged);
    _menu->Init();
    _menu->SetWidth(static_cast<float>(width()));
    ApplyEnabled();
    // Until now the section read as 0 for want of rules, so bindings must read it again.
    Q_EMIT sectionChanged();
}

void DraggableSectionMenuItem::ApplyEnabled()
{
    Guarded("DraggableSectionMenu.sectionsEnabled", [this] {
        std::vector<bool> enabled;
        // The list is filled up to the full count, so the menu gets one flag for each section
        // however short the QML list is.
        for (int i = 0; i < count(); ++i)
            enabled.push_back(isSectionEnabled(i));
        _menu->UpdateSectionsEnabled(enabled);
    });
}

void DraggableSectionMenuItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    DraggableSectionBarItem::geometryChange(newGeometry, oldGeometry);
    // Height does not matter to the rules, and a width set before the menu exists is read by
    // Build.
    if (_menu && newGeometry.width() != oldGeometry.width())
        Guarded("DraggableSectionMenu.resize", [this] { _menu->SetWidth(static_cast<float>(width())); });
}

void DraggableSectionMenuItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    DraggableSectionBarItem::itemChange(change, value);
    // This change reports the visibility in effect, so hiding a parent counts as well.
    if (change != ItemVisibleHasChanged || !_menu)
        return;
    _menu->active = value.boolValue;
    if (value.boolValue)
        Guarded("DraggableSectionMenu.show", [this] {
            _menu->OnBecameActive();
            // Build makes the highlighter together with the menu and Reset drops both, so it is
            // there whenever the menu is.
            Highlighter()->OnBecameActive();
        });
}

void DraggableSectionMenuItem::SelectInRules(std::int32_t section)
{
    // The delay is copied again at each choice, so a new setting takes effect without rebuilding
    // the menu.
    _menu->sectionChangeDelay = static_cast<float>(_sectionChangeDelay);
    _menu->SelectSection(section);
}

void DraggableSectionMenuItem::ForceSelectInRules(std::int32_t section, bool invokeEvent)
{
    _menu->ForceSelectSection(section, invokeEvent);
}

} // namespace brannoch
