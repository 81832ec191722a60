/*
 * Builds the rules of a tab row from parts that QML delegates hand in one by one, and passes
 * selections on to them. setCount and setTab drop the rules already built and schedule a polish.
 * The polish, or a selection that comes sooner, goes through Ready, which calls Build until every
 * part in use has arrived. While there are no rules, _section holds the selection; once they
 * exist, their own section is the one that counts.
 */
#include "interface/ui/sections/SectionMenuItem.h"

#include "interface/sections/SectionMenuSelector.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

#include <QMetaObject>
#include <cstddef>

namespace brannoch {

SectionMenuItem::SectionMenuItem(QQuickItem* parent)
    : QQuickItem(parent)
{ }

SectionMenuItem::~SectionMenuItem() = default;

void SectionMenuItem::setCount(int count)
{
    if (count < 0 || count == this->count())
        return;
    _menu.reset();
    _tabs.assign(static_cast<std::size_t>(count), {});
    Q_EMIT countChanged();
    polish();
}

int SectionMenuItem::section() const
{
    return _menu ? _menu->section : _section;
}

void SectionMenuItem::setTab(int index, QQuickItem* image, QQuickItem* icon, QQuickItem* title, QQuickItem* sizeTarget)
{
    if (index < 0 || index >= count())
        return;
    _tabs[static_cast<std::size_t>(index)] = { image, icon, title, sizeTarget };
    // While the rules exist they own the selection, so it is copied out before they are dropped;
    // otherwise the rebuilt row would start on an older tab.
    if (_menu)
        _section = _menu->section;
    _menu.reset();
    polish();
}

bool SectionMenuItem::Ready()
{
    if (!_menu)
        Build();
    return _menu != nullptr;
}

void SectionMenuItem::Build()
{
    if (_tabs.empty())
        return;
    auto menu = std::make_unique<SectionMenuSelector>(Tweener::Instance());
    // The first tab decides for the whole row: if it has a background, Build waits until each tab
    // has one.
    const bool images = _tabs.front().image != nullptr;
    for (const Tab& tab : _tabs) {
        // Leaving here discards the half-filled local menu and keeps _menu null, so the next
        // setTab or selection tries again from the start.
        if ((images && !tab.image) || (_useIcons && !tab.icon) || (_useTitles && !tab.title)
            || (_changeSize && !tab.sizeTarget))
            return; // a delegate has not come yet
        if (images)
            menu->sectionImages.push_back(QuickElement::For(tab.image));
        menu->sectionIconImages.push_back(QuickElement::For(tab.icon));
        menu->sectionTitles.push_back(QuickElement::For(tab.title));
        menu->sizeDeltaTargets.push_back(QuickElement::For(tab.sizeTarget));
    }
    menu->transitionLength = static_cast<float>(_transitionLength);
    menu->useSectionIcons = _useIcons;
    menu->useSectionTitles = _useTitles;
    menu->changeSizeDelta = _changeSize;
    menu->targetSizeDelta = { static_cast<float>(_targetSize.width()), static_cast<float>(_targetSize.height()) };
    menu->defaultSizeDelta = { static_cast<float>(_defaultSize.width()), static_cast<float>(_defaultSize.height()) };
    menu->activeColor = FromQColor<Rgba>(_activeColor);
    menu->inactiveColor = FromQColor<Rgba>(_inactiveColor);
    menu->iconActiveColor = FromQColor<Rgba>(_iconActiveColor);
    menu->iconInactiveColor = FromQColor<Rgba>(_iconInactiveColor);
    menu->playSound = _playSound;
    menu->layoutGroupSetDirty = _row != nullptr;
    // The row is captured as a QPointer, which turns null when the row is destroyed. The method is
    // looked up first because a row of another type may have no forceLayout.
    menu->relayoutRow = [row = _row] {
        if (row && row->metaObject()->indexOfMethod("forceLayout()") >= 0)
            QMetaObject::invokeMethod(row, "forceLayout");
    };
    menu->active = isVisible();
    menu->onSectionChangedEvent.connect([this](std::int32_t section) {
        Q_EMIT sectionChanged();
        Q_EMIT sectionSelected(section);
    });
    _menu = std::move(menu);
    // The tabs start in the selected tab's look, whatever their delegates drew.
    for (int i = 0; i < count(); ++i) {
        // Each tab in turn is made the current one before _section is forced. With three tabs and
        // _section 1 the steps are 0 to 1, 1 to 1 and 2 to 1, with the event turned off.
        _menu->section = i;
        _menu->ForceSelectSection(_section, false);
    }
}

void SectionMenuItem::updatePolish()
{
    Guarded("SectionMenu.layout", [this] { Ready(); });
}

void SectionMenuItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Without rules nothing is lost here, since Build reads isVisible itself.
    if (change != ItemVisibleHasChanged || !_menu)
        return;
    _menu->active = value.boolValue;
    if (value.boolValue)
        Guarded("SectionMenu.show", [this] { _menu->OnBecameActive(); });
}

void SectionMenuItem::selectSection(int section)
{
    Guarded("SectionMenu.selectSection", [this, section] {
        if (Ready())
            _menu->SelectSection(section);
    });
}

void SectionMenuItem::forceSelectSection(int section, bool invokeEvent)
{
    Guarded("SectionMenu.forceSelectSection", [this, section, invokeEvent] {
        if (Ready()) {
            _menu->ForceSelectSection(section, invokeEvent);
            Q_EMIT sectionChanged();
        } else {
            // The choice is kept for Build, which applies it once the delegates have come.
            _section = section;
        }
    });
}

} // namespace brannoch
