/*
 * Connects a QML item to the layout engine that arranges its children. The QML properties are
 * plain fields here, and Apply copies them into the layout before it runs, either on a frame tick
 * or on an explicit listUpdate. The order of the child items is the order of the list, so
 * moveChild only restacks them and listUpdate then slides them into place.
 */
#include "interface/ui/panels/AnimatedListItem.h"

#include "interface/animation/Animations.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/FrameClock.h"

namespace brannoch {

AnimatedListItem::AnimatedListItem(QQuickItem* parent)
    : QQuickItem(parent)
    , _element(QuickElement::For(this))
{
    _layout = std::make_unique<AnimatedLayoutVertical>(
        *_element,
        [this] {
            // The children are collected afresh at each call, so restacked, added or removed items
            // are picked up.
            std::vector<AnimatedElement*> children;
            for (QQuickItem* child : childItems()) {
                if (QuickElement* element = QuickElement::For(child))
                    children.push_back(element);
            }
            return children;
        },
        Animations::Instance());
    _frames = FrameClock::Instance().onFrame.connect([this](double) { Frame(); });
}

AnimatedListItem::~AnimatedListItem()
{
    // The frame handler captures `this`, and a sigc connection does not disconnect itself when
    // destroyed.
    _frames.disconnect();
}

void AnimatedListItem::Apply()
{
    _layout->autoUpdate = _autoUpdate;
    _layout->countOnlyActive = _countOnlyActive;
    _layout->defaultUpdateTime = static_cast<float>(_defaultUpdateTime);
    _layout->paddingUp = static_cast<float>(_paddingUp);
    _layout->paddingDown = static_cast<float>(_paddingDown);
    _layout->spacing = static_cast<float>(_spacing);
    _layout->fitContentSize = _fitContentSize;
}

void AnimatedListItem::Frame()
{
    // A hidden list has no visible children to count; it lays out again once it shows.
    if (!isComponentComplete() || !isVisible())
        return;
    Guarded("AnimatedList", [this] {
        Apply();
        _layout->Frame();
    });
}

// Unlike Frame, this also runs while the list is hidden.
void AnimatedListItem::listUpdate(qreal time)
{
    Guarded("AnimatedList.listUpdate", [this, time] {
        Apply();
        _layout->ListUpdate(static_cast<float>(time));
    });
}

void AnimatedListItem::moveChild(QQuickItem* child, int index)
{
    const QList<QQuickItem*> children = childItems();
    if (!child || child->parentItem() != this || index < 0 || index >= children.size())
        return;
    QQuickItem* at = children.at(index);
    if (at == child)
        return;
    // Taking the child out shifts the later ones down. In A B C D, moving B to 2 stacks it after
    // C, giving A C B D; moving D to 1 stacks it before B, giving A D B C.
    if (children.indexOf(child) < index)
        child->stackAfter(at);
    else
        child->stackBefore(at);
}

} // namespace brannoch
