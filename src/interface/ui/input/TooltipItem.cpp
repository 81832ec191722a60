/*
 * Ties the hover and press state of a QML element to a Tooltip that shows a panel. Until
 * componentComplete the setters only store values and signal; from then on Make builds a fresh
 * Tooltip with the stored settings, and does so again at each change of panel. Items that name the
 * same panel share one TooltipGroup through GroupOf. Pointer changes go on to the Tooltip inside
 * Guarded, and shownChanged follows so that QML reads shown again.
 */
#include "interface/ui/input/TooltipItem.h"

#include "interface/input/TooltipGroup.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/services/GameService.h"
#include "platform/time/Tweener.h"

#include <map>

namespace brannoch {

TooltipItem::TooltipItem(QObject* parent)
    : QObject(parent)
{ }

TooltipItem::~TooltipItem()
{
    // Done in the body, while the item is still whole, because the tooltip's text callback
    // captures this.
    _tooltip.reset();
}

std::shared_ptr<TooltipGroup> TooltipItem::GroupOf(QQuickItem* panel)
{
    // The tooltips that name one panel share its group; it goes with the last of them.
    static std::map<QQuickItem*, std::weak_ptr<TooltipGroup>> groups;
    // The map holds weak pointers under raw panel addresses, so entries of dead groups would pile
    // up; each call sweeps them out before it looks the panel up.
    std::erase_if(groups, [](const auto& entry) { return entry.second.expired(); });
    if (const auto known = groups[panel].lock())
        return known;
    auto group = std::make_shared<TooltipGroup>(*QuickElement::For(panel));
    groups[panel] = group;
    return group;
}

void TooltipItem::componentComplete()
{
    _complete = true;
    Make();
}

void TooltipItem::Make()
{
    if (!_complete)
        return;
    _tooltip.reset();
    _group.reset();
    // Without this the end of a former panel would clear the tooltip and group built for the new
    // one.
    disconnect(_panelGone);
    if (_panel) {
        _group = GroupOf(_panel);
        // A panel that goes first takes its tooltips' state with it.
        _panelGone = connect(_panel, &QObject::destroyed, this, [this] {
            _tooltip.reset();
            _group.reset();
        });
    }
    Guarded("Tooltip", [this] {
        _tooltip = std::make_unique<Tooltip>(Tweener::Instance(), _group, PlatformIdentity::IsPhone());
        _tooltip->animationDuration = static_cast<float>(_duration);
        _tooltip->showDelay = static_cast<float>(_delay);
        _tooltip->onTextUpdate.connect([this] {
            // An empty _text leaves the panel's own text alone. textUpdate comes after the write,
            // so an owner that fills in the panel has the last word.
            if (!_text.isEmpty() && _panel)
                _panel->setProperty("text", _text);
            Q_EMIT textUpdate();
            Q_EMIT shownChanged();
        });
    });
}

void TooltipItem::setPanel(QQuickItem* panel)
{
    if (panel == _panel)
        return;
    _panel = panel;
    Make();
    Q_EMIT panelChanged();
}

void TooltipItem::setHovered(bool hovered)
{
    if (hovered == _hovered)
        return;
    _hovered = hovered;
    // The flag above is stored even while the item is disabled, so that setEnabled knows of a
    // pointer that came in meanwhile.
    if (_tooltip && _enabled)
        Guarded("Tooltip.hover", [&] { hovered ? _tooltip->PointerEnter() : _tooltip->PointerLeave(); });
    Q_EMIT hoveredChanged();
    Q_EMIT shownChanged();
}

void TooltipItem::setPressed(bool pressed)
{
    if (pressed == _pressed)
        return;
    _pressed = pressed;
    if (_tooltip && _enabled)
        Guarded("Tooltip.press", [&] { pressed ? _tooltip->PointerDown() : _tooltip->PointerUp(); });
    Q_EMIT pressedChanged();
    Q_EMIT shownChanged();
}

void TooltipItem::setEnabled(bool enabled)
{
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    // Enabling under a resting pointer makes up for the enter that setHovered held back; a held
    // press is not replayed.
    if (!enabled && _tooltip)
        Guarded("Tooltip.disable", [this] { _tooltip->Disable(); });
    else if (enabled && _tooltip && _hovered)
        Guarded("Tooltip.enable", [this] { _tooltip->PointerEnter(); });
    Q_EMIT enabledChanged();
    Q_EMIT shownChanged();
}

void TooltipItem::setAnimationDuration(qreal seconds)
{
    _duration = seconds;
    if (_tooltip)
        _tooltip->animationDuration = static_cast<float>(seconds);
    Q_EMIT settingsChanged();
}

void TooltipItem::setShowDelay(qreal seconds)
{
    _delay = seconds;
    if (_tooltip)
        _tooltip->showDelay = static_cast<float>(seconds);
    Q_EMIT settingsChanged();
}

void TooltipItem::showTooltip()
{
    if (_tooltip)
        Guarded("Tooltip.show", [this] { _tooltip->ShowTooltip(); });
    Q_EMIT shownChanged();
}

void TooltipItem::hideTooltip()
{
    if (_tooltip)
        Guarded("Tooltip.hide", [this] { _tooltip->HideTooltip(); });
    Q_EMIT shownChanged();
}

} // namespace brannoch
