#include "interface/input/Tooltip.h"

#include "interface/animation/AnimatedElement.h"
#include "interface/input/TooltipGroup.h"
#include "platform/log/Log.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brannoch {

Tooltip::Tooltip(Tweener& tweener, std::shared_ptr<TooltipGroup> group, bool phone)
    : _tweener(tweener)
    , _group(group)
    , _phone(phone)
{
    if (!group) {
        Log::Error("The tooltip's panel is not assigned");
        return;
    }
    group->Panel().SetAlpha(0);
    group->Panel().SetActive(false);
}

Tooltip::~Tooltip()
{
    Disable();
}

bool Tooltip::CountsAsZero(float seconds)
{
    return std::fabs(seconds) < std::max(1e-6f * std::fabs(seconds), std::numeric_limits<float>::min() * 8);
}

bool Tooltip::Owns() const
{
    const auto group = Group();
    return group && group->_owner == this;
}

void Tooltip::PointerEnter()
{
    if (_phone)
        return;
    _pointerOver = true;
    ShowWithDelay();
}

void Tooltip::PointerLeave()
{
    if (_phone)
        return;
    _pointerOver = false;
    _tweener.Kill(DelayKey());
    HideTooltip();
}

void Tooltip::PointerDown()
{
    if (_phone)
        ShowTooltip();
}

void Tooltip::PointerUp()
{
    if (_phone)
        HideTooltip();
}

void Tooltip::ShowTooltip()
{
    StartAnimation(true);
}

void Tooltip::HideTooltip()
{
    // A show still waiting for its delay would bring back what the owner just put away.
    _tweener.Kill(DelayKey());
    StartAnimation(false);
}

void Tooltip::ShowWithDelay()
{
    if (Owns() || CountsAsZero(showDelay)) {
        ShowTooltip();
        return;
    }
    _tweener.Kill(DelayKey());
    _tweener.Delay(
        DelayKey(), showDelay,
        [this] {
            if (_pointerOver)
                ShowTooltip();
        },
        [alive = std::weak_ptr<const char>(_alive)] { return !alive.expired(); });
}

void Tooltip::StartAnimation(bool show)
{
    const auto group = Group();
    if (!group)
        return;
    if (show) {
        group->_owner = this;
        onTextUpdate.emit();
    } else {
        if (group->_owner != this)
            return;
        group->_owner = nullptr;
    }
    AnimatedElement& panel = group->Panel();
    const void* fade = panel.Key(AnimationTarget::Channel::Alpha);
    _tweener.Kill(fade);
    group->_animator = this;
    if (show)
        panel.SetActive(true);

    const float target = show ? 1.0f : 0.0f;
    auto finish = [this, &panel, target, weak = std::weak_ptr<TooltipGroup>(group)] {
        const auto g = weak.lock();
        if (!g)
            return;
        panel.SetAlpha(target);
        if (target == 0)
            panel.SetActive(false);
        if (g->_animator == this)
            g->_animator = nullptr;
        _fade = 0;
    };
    if (CountsAsZero(animationDuration)) {
        finish();
        return;
    }
    const float start = panel.Alpha();
    Tweener::Options options;
    options.ease = Ease::Linear;
    options.onComplete = finish;
    const auto alive = std::weak_ptr<const char>(_alive);
    const auto panelAlive = panel.AliveGuard();
    options.alive = [alive, panelAlive] { return !alive.expired() && panelAlive(); };
    _fade = _tweener.Run(
        fade, animationDuration, [&panel, start, target](float t) { panel.SetAlpha(start + (target - start) * t); },
        std::move(options));
}

void Tooltip::Disable()
{
    _pointerOver = false;
    _tweener.Kill(DelayKey());
    const auto group = Group();
    if (!group)
        return;
    if (group->_animator == this) {
        _tweener.Kill(group->Panel().Key(AnimationTarget::Channel::Alpha));
        group->_animator = nullptr;
    }
    _fade = 0;
    if (group->_owner == this) {
        group->_owner = nullptr;
        group->Panel().SetAlpha(0);
        group->Panel().SetActive(false);
    }
}

} // namespace brannoch
