/*
 * Places a list's children one after another along y and can size the list to fit them. Frame
 * compares the child count with the last layout's and calls ListUpdate when it differs; the first
 * layout is immediate and later ones take defaultUpdateTime. A change in a child's size or order
 * alone does not trigger it, so the caller must then call ListUpdate.
 */
#include "interface/panels/AnimatedLayoutVertical.h"

#include "interface/animation/Animations.h"

#include <memory>
#include <optional>

namespace brannoch {

AnimatedLayoutVertical::AnimatedLayoutVertical(AnimatedElement& list, Children children, Animations& animations)
    : _list(list)
    , _children(std::move(children))
    , _animations(animations)
{ }

std::size_t AnimatedLayoutVertical::CountChildren(const std::vector<AnimatedElement*>& children) const
{
    std::size_t count = 0;
    for (const AnimatedElement* child : children)
        count += !countOnlyActive || child->IsActive() ? 1 : 0;
    return count;
}

void AnimatedLayoutVertical::ListUpdate(float time)
{
    const std::vector<AnimatedElement*> children = _children();
    _counted = CountChildren(children);
    _laidOut = true;
    _targets.clear();
    float y = paddingUp;
    for (const AnimatedElement* child : children) {
        if (countOnlyActive && !child->IsActive()) {
            // The entry keeps _targets in step with children, since the later loop pairs them by
            // index.
            _targets.push_back(0);
            continue;
        }
        _targets.push_back(y);
        // With paddingUp 10, spacing 5 and heights 20 and 30, the targets are 10 and 35 and y ends
        // at 70; the fit takes off the last 5.
        y += child->Size().y + spacing;
    }
    if (fitContentSize)
        _list.SetSize({ _list.Size().x, y - spacing + paddingDown });

    for (std::size_t i = 0; i < children.size(); ++i) {
        AnimatedElement& child = *children[i];
        const float target = _targets[i];
        if (time <= 0) {
            child.SetPosition({ child.Position().x, target });
            continue;
        }
        // Earlier moves are not stopped: the newest, started last, is applied last each frame and so decides.
        Tweener::Options options;
        options.ease = Ease::InOutQuad;
        options.alive = child.AliveGuard();
        // The start is read on the first step, not now, and shared with later steps, so the move
        // begins where the child then is.
        auto from = std::make_shared<std::optional<float>>();
        _animations.Tweens().Run(
            child.Key(AnimationTarget::Channel::Position), time,
            [&child, from, target](float eased) {
                if (!*from)
                    *from = child.Position().y;
                child.SetPosition({ child.Position().x, **from + (target - **from) * eased });
            },
            options);
    }
}

void AnimatedLayoutVertical::Frame()
{
    if (!autoUpdate)
        return;
    if (!_laidOut || CountChildren(_children()) != _counted)
        ListUpdate(_laidOut ? defaultUpdateTime : 0);
}

} // namespace brannoch
