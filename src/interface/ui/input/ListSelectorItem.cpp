/*
 * Carries QML's settings into a ListButtonSelector and its change event back out as signals. Until
 * componentComplete, count and selection are only stored, because QML may write them in either
 * order; afterwards they go through the selector's own methods.
 */
#include "interface/ui/input/ListSelectorItem.h"

#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

namespace brannoch {

namespace {

AnimatedElement* ElementOf(QQuickItem* item)
{
    return item ? QuickElement::For(item) : nullptr;
}

} // namespace

ListSelectorItem::ListSelectorItem(QObject* parent)
    : QObject(parent)
    , _selector(std::make_unique<ListButtonSelector>(Tweener::Instance()))
{
    _selector->itemChangedEvent.connect([this](int item) {
        Q_EMIT itemChanged();
        Q_EMIT selected(item);
    });
    // The MEMBER properties have no setter, so this connection is how their changes reach the
    // selector.
    connect(this, &ListSelectorItem::settingsChanged, this, &ListSelectorItem::Apply);
}

void ListSelectorItem::Apply()
{
    _selector->circular = _circular;
    _selector->downButton = ElementOf(_previous);
    _selector->upButton = ElementOf(_next);
    _selector->anchorPosAnimTarget = ElementOf(_marker);
    _selector->activeButtonColor = FromQColor<Rgba>(_active);
    _selector->inactiveButtonColor = FromQColor<Rgba>(_inactive);
    if (_complete)
        Guarded("ListSelector.settings", [this] { _selector->Start(); });
    // previousActive and nextActive notify through itemChanged, so QML reads them again even when
    // the selection stayed.
    Q_EMIT itemChanged();
}

void ListSelectorItem::componentComplete()
{
    // Set before Apply, which calls Start only on a complete item.
    _complete = true;
    // A selection written before the count is brought into its range.
    Guarded("ListSelector.start", [this] { _selector->SelectItem(_selector->selectedItem); });
    Apply();
}

void ListSelectorItem::setCount(int count)
{
    if (count == _selector->numberOfItems)
        return;
    if (!_complete)
        _selector->numberOfItems = count;
    else
        Guarded("ListSelector.count", [&] { _selector->SetNumberOfItems(count); });
    Q_EMIT countChanged();
    Q_EMIT itemChanged();
}

void ListSelectorItem::selectItem(int id)
{
    // With `selectedItem: 3; count: 5` the 3 can arrive before the count, so it is stored
    // unchecked and settled in componentComplete.
    if (!_complete) {
        _selector->selectedItem = id;
        return;
    }
    Guarded("ListSelector.select", [&] { _selector->SelectItem(id); });
}

void ListSelectorItem::switchItem(int add)
{
    Guarded("ListSelector.switch", [&] { _selector->SwitchItem(add); });
}

} // namespace brannoch
